#include "engine/content/json_text.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/content_error.h"

namespace engine {
namespace {

// "line L, column C" of a byte offset.
std::string Position(const std::string& text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the bracket that opens level `depth`, outside strings.
size_t OpeningOfLevel(const std::string& text, int depth) {
  int level = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++level == depth) return i;
    } else if (c == ']' || c == '}') {
      --level;
    }
  }
  return text.size();
}

// Builds the document through the library's own DOM builder, counting the depth and
// keeping the place of the value being read, so a failure can say where it is.
class Reader {
 public:
  using Dom = nlohmann::detail::json_sax_dom_parser<Json>;
  explicit Reader(Json& out) : dom_(out, false) {}

  bool null() { return Value(dom_.null()); }
  bool boolean(bool v) { return Value(dom_.boolean(v)); }
  bool number_integer(Json::number_integer_t v) { return Value(dom_.number_integer(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return Value(dom_.number_unsigned(v)); }
  bool number_float(Json::number_float_t v, const std::string& s) {
    return Value(dom_.number_float(v, s));
  }
  bool string(std::string& v) { return Value(dom_.string(v)); }
  bool binary(Json::binary_t& v) { return Value(dom_.binary(v)); }
  bool start_object(std::size_t n) { return Open(false) && dom_.start_object(n); }
  bool key(std::string& k) {
    place_.back().key = k;
    return dom_.key(k);
  }
  bool end_object() { return Close(dom_.end_object()); }
  bool start_array(std::size_t n) { return Open(true) && dom_.start_array(n); }
  bool end_array() { return Close(dom_.end_array()); }
  bool parse_error(std::size_t offset, const std::string& token,
                   const nlohmann::detail::exception& e) {
    // The offset is past the token; point at its start.
    offset_ = offset > token.size() ? offset - token.size() : 0;
    // 406: a number the lexer read but a double cannot hold.
    problem_ = e.id == 406 ? "a number beyond the range of a double" : "bad JSON";
    return false;
  }

  // Why parsing stopped, for a text of `file`.
  [[noreturn]] void Fail(const std::string& text, const std::string& file) const {
    if (tooDeep_)
      throw ContentError(file, "", "",
                         "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at " +
                             Position(text, OpeningOfLevel(text, kMaxJsonDepth + 1)));
    std::string where = problem_ + " at " + Position(text, offset_);
    if (!place_.empty()) where += ", in " + Place();
    throw ContentError(file, "", "", where);
  }

 private:
  struct Level {
    bool array;
    size_t index = 0;
    std::string key;
  };
  bool Value(bool ok) {
    if (!place_.empty() && place_.back().array) ++place_.back().index;
    return ok;
  }
  bool Open(bool array) {
    if (static_cast<int>(place_.size()) >= kMaxJsonDepth) {
      tooDeep_ = true;
      return false;
    }
    place_.push_back({array, 0, {}});
    return true;
  }
  bool Close(bool ok) {
    place_.pop_back();
    return Value(ok);
  }
  // "objects/0/components/1/fields/speed"
  std::string Place() const {
    std::string text;
    for (const Level& l : place_) {
      if (!text.empty()) text += '/';
      text += l.array ? std::to_string(l.index) : l.key;
    }
    return text;
  }

  Dom dom_;
  std::vector<Level> place_;
  size_t offset_ = 0;
  std::string problem_ = "bad JSON";
  bool tooDeep_ = false;
};

}  // namespace

Json ParseJsonText(const std::string& text, const std::string& file) {
  Json out;
  Reader reader(out);
  if (!Json::sax_parse(text, &reader)) reader.Fail(text, file);
  return out;
}

}  // namespace engine
