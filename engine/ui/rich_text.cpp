/*
 * Turns a marked-up string into runs of uniform style, in one pass from left to right with a stack
 * of open tags. ParseRichText copies the text up to each '<' and asks ReadTag whether a known tag
 * with a valid value starts there. An opening tag takes effect only if ClosedLater finds its end
 * tag further on; it then saves the current style and merges its change into it, and the end tag
 * restores the saved style. A '<' that starts no usable tag is copied as plain text.
 */
#include "engine/ui/rich_text.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {
namespace {
enum class TagKind { Bold, Italic, Color, Size };

struct Tag {
  TagKind kind;
  bool closing = false;
  TextStyle applied;  // an opening tag's change, merged into the current style
  size_t length = 0;  // characters from '<' to '>' inclusive
};

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char can hold in UTF-8 text,
  // hence the cast to unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Unquoted(const std::string& value) {
  // The length check keeps a lone quote mark from counting as both its opening and closing quote.
  // Unmatched quotes stay in the value, which then fails to parse.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

bool ParseSize(const std::string& value, float& out) {
  if (value.empty()) return false;
  char* end = nullptr;
  out = std::strtof(value.c_str(), &end);
  // The whole value must be consumed, so "12px" fails, and the comparison also turns down zero,
  // negatives and NaN.
  return end && *end == '\0' && out > 0;
}

// The tag starting at `at` ('<'), if it is one we know with a valid value.
std::optional<Tag> ReadTag(const std::string& text, size_t at) {
  // The first '>' ends the tag even inside quotes, so a value cannot contain one.
  const size_t close = text.find('>', at);
  if (close == std::string::npos) return std::nullopt;
  const std::string body = text.substr(at + 1, close - at - 1);
  Tag tag;
  tag.length = close - at + 1;
  tag.closing = !body.empty() && body[0] == '/';
  // A closing tag's name is everything after the slash, so "</color=red>" matches no known name
  // and stays text.
  const std::string name = Lower(tag.closing ? body.substr(1) : body.substr(0, body.find('=')));
  const std::string value =
      body.find('=') == std::string::npos ? "" : Unquoted(body.substr(body.find('=') + 1));
  if (name == "b")
    tag.kind = TagKind::Bold;
  else if (name == "i")
    tag.kind = TagKind::Italic;
  else if (name == "color")
    tag.kind = TagKind::Color;
  else if (name == "size")
    tag.kind = TagKind::Size;
  else
    return std::nullopt;
  const bool hasValue = body.find('=') != std::string::npos;
  if (tag.closing) return hasValue ? std::nullopt : std::optional<Tag>(tag);
  switch (tag.kind) {
    case TagKind::Bold:
      if (hasValue) return std::nullopt;
      tag.applied.bold = true;
      break;
    case TagKind::Italic:
      if (hasValue) return std::nullopt;
      tag.applied.italic = true;
      break;
    case TagKind::Color: {
      Color c;
      if (!ParseColorValue(value, c)) return std::nullopt;
      tag.applied.color = c;
      break;
    }
    case TagKind::Size: {
      float s = 0;
      if (!ParseSize(value, s)) return std::nullopt;
      tag.applied.size = s;
      break;
    }
  }
  return tag;
}

// Whether an opening tag of `kind` ending before `from` is closed later on.
bool ClosedLater(const std::string& text, size_t from, TagKind kind) {
  // Counts nested tags of the same kind. In "<b>x<b>y</b>" the depth seen from the first tag goes
  // 1, 2, 1 and never reaches 0, so that tag stays text and the inner one gets the end tag.
  int depth = 1;
  for (size_t i = text.find('<', from); i != std::string::npos; i = text.find('<', i + 1)) {
    const auto tag = ReadTag(text, i);
    if (!tag || tag->kind != kind) continue;
    depth += tag->closing ? -1 : 1;
    if (depth == 0) return true;
  }
  return false;
}

// Bold and italic can only be switched on by a nested tag, while an inner colour or size replaces
// the outer one.
TextStyle Merge(TextStyle base, const TextStyle& change) {
  base.bold = base.bold || change.bold;
  base.italic = base.italic || change.italic;
  if (change.color) base.color = change.color;
  if (change.size) base.size = change.size;
  return base;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

// Writes `out` only on success, so a caller's colour survives a bad value.
bool ParseColorValue(const std::string& value, Color& out) {
  // Keys must be lower case, because the lookup lowers the value first.
  static const std::map<std::string, Color> names = {{"black", {0, 0, 0, 1}},
                                                     {"white", {1, 1, 1, 1}},
                                                     {"red", {1, 0, 0, 1}},
                                                     {"green", {0, 0.5f, 0, 1}},
                                                     {"lime", {0, 1, 0, 1}},
                                                     {"blue", {0, 0, 1, 1}},
                                                     {"yellow", {1, 1, 0, 1}},
                                                     {"cyan", {0, 1, 1, 1}},
                                                     {"aqua", {0, 1, 1, 1}},
                                                     {"magenta", {1, 0, 1, 1}},
                                                     {"fuchsia", {1, 0, 1, 1}},
                                                     {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                                     {"gray", {0.5f, 0.5f, 0.5f, 1}},
                                                     {"orange", {1, 0.65f, 0, 1}},
                                                     {"purple", {0.5f, 0, 0.5f, 1}},
                                                     {"brown", {0.65f, 0.16f, 0.16f, 1}},
                                                     {"navy", {0, 0, 0.5f, 1}},
                                                     {"teal", {0, 0.5f, 0.5f, 1}},
                                                     {"maroon", {0.5f, 0, 0, 1}},
                                                     {"olive", {0.5f, 0.5f, 0, 1}},
                                                     {"silver", {0.75f, 0.75f, 0.75f, 1}}};
  if (value.empty()) return false;
  if (value[0] != '#') {
    auto it = names.find(Lower(value));
    if (it == names.end()) return false;
    out = it->second;
    return true;
  }
  const std::string digits = value.substr(1);
  // Checks all the digits before any arithmetic, since Hex gives -1 for a character that is not
  // one.
  for (char c : digits)
    if (Hex(c) < 0) return false;
  // Takes the position of a pair's first digit, not a byte number: in "#FF8000", byte(2) reads
  // "80" and gives 128 / 255, about 0.5.
  auto byte = [&](size_t i) { return (Hex(digits[i]) * 16 + Hex(digits[i + 1])) / 255.0f; };
  if (digits.size() == 3) {
    // One digit spans the full range by itself, so "#F80" gives 1, 8 / 15 and 0.
    out = Color(Hex(digits[0]) / 15.0f, Hex(digits[1]) / 15.0f, Hex(digits[2]) / 15.0f, 1);
  } else if (digits.size() == 6 || digits.size() == 8) {
    out = Color(byte(0), byte(2), byte(4), digits.size() == 8 ? byte(6) : 1.0f);
  } else {
    return false;
  }
  return true;
}

std::vector<TextRun> ParseRichText(const std::string& text) {
  std::vector<TextRun> runs;
  std::vector<std::pair<TagKind, TextStyle>> open;  // each tag with the style before it
  TextStyle style;
  auto append = [&](const std::string& piece) {
    if (piece.empty()) return;
    // Extends the last run while the style is unchanged, so a rejected tag does not split the
    // text: "a<x>b" comes out as one run although it is appended in three pieces.
    if (runs.empty() || !(runs.back().style == style)) runs.push_back({"", style});
    runs.back().text += piece;
  };
  size_t i = 0;
  while (i < text.size()) {
    const size_t lt = text.find('<', i);
    append(text.substr(i, lt == std::string::npos ? std::string::npos : lt - i));
    if (lt == std::string::npos) break;
    const auto tag = ReadTag(text, lt);
    bool used = false;
    if (tag && !tag->closing && ClosedLater(text, lt + tag->length, tag->kind)) {
      // Saves the style from before the merge, which is what the end tag has to bring back.
      open.emplace_back(tag->kind, style);
      style = Merge(style, tag->applied);
      used = true;
    } else if (tag && tag->closing && !open.empty() && open.back().first == tag->kind) {
      style = open.back().second;
      open.pop_back();
      used = true;
    }
    if (used) {
      i = lt + tag->length;
    } else {
      // Only the '<' is consumed, so a real tag inside the rejected stretch is still found: in "x
      // < y <b>z</b>" the first '<' reads up to the '>' of "<b>", fails, and the scan then reaches
      // "<b>" itself.
      append("<");
      i = lt + 1;
    }
  }
  return runs;
}

}  // namespace engine
