/*
 * Turns a message into one escaped, tab-separated line and sends it to the open log file, or to
 * standard error when there is none. Info, Warning and Error go through Write, which escapes the
 * text and passes it to WriteLine; that adds the frame and time last stored by SetClock. When a
 * file write fails, Write closes the file and repeats the message on standard error, so the
 * message is not lost with it.
 */
#include "engine/base/log.h"

#include <cerrno>
#include <cstring>

namespace engine::Log {
namespace {
// Null means standard error. A file held here is owned by this code and given up through Close().
FILE* file = nullptr;
std::string filePath;
long currentFrame = 0;
double currentTime = 0.0;

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

// The length of the well-formed UTF-8 sequence at `i` (1 for ASCII), or 0.
size_t Utf8Length(std::string_view s, size_t i) {
  // Plain char may be signed, and a negative byte would pass the ASCII test below.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF, so they get 0
  // just as a stray continuation byte does.
  size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (length == 0 || i + length > s.size()) return 0;
  for (size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  // No overlong forms, no surrogates, nothing past U+10FFFF.
  const unsigned char second = byte(i + 1);
  // For example, E0 80 AF would be an overlong "/", and ED A0 80 the surrogate U+D800.
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
    return 0;
  return length;
}

void AppendHexDigits(std::string& out, unsigned char byte) {
  static const char digits[] = "0123456789abcdef";
  out += digits[byte >> 4];
  out += digits[byte & 0xF];
}

void AppendHex(std::string& out, unsigned char byte) {
  out += "\\x";
  AppendHexDigits(out, byte);
}

bool WriteLine(FILE* out, LogLevel level, const std::string& text) {
  std::fprintf(out, "%ld\t%.3f\t%s\t%s\n", currentFrame, currentTime, LevelName(level),
               text.c_str());
  // Output is buffered, so a full disk may show only at the flush; flushing each line lets the
  // caller learn of it while it still has the text.
  return std::fflush(out) == 0 && !std::ferror(out);
}
}  // namespace

std::string Escaped(std::string_view message) {
  std::string out;
  out.reserve(message.size());
  for (size_t i = 0; i < message.size();) {
    const unsigned char c = static_cast<unsigned char>(message[i]);
    const size_t length = Utf8Length(message, i);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == 0x1B) {
      out += "\\e";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (length == 0 || c < 0x20 || c == 0x7F) {
      // Only this one byte is escaped and the scan goes on at the next, so valid text after a
      // broken sequence survives.
      AppendHex(out, c);
    } else if (c == 0xC2 && static_cast<unsigned char>(message[i + 1]) < 0xA0) {
      out += "\\u00";  // a C1 control, U+0080..U+009F
      AppendHexDigits(out, static_cast<unsigned char>(message[i + 1]));
      i += 2;
      continue;
    } else {
      out.append(message.substr(i, length));
      i += length;
      continue;
    }
    ++i;
  }
  return out;
}

void Write(LogLevel level, std::string_view message) {
  const std::string text = Escaped(message);
  if (!file) {
    WriteLine(stderr, level, text);
    return;
  }
  if (WriteLine(file, level, text)) return;
  // Built before Close(), which clears filePath and may change errno.
  const std::string lost = "cannot write the log file " + filePath + ": " + std::strerror(errno) +
                           "; the log goes on on standard error";
  Close();
  WriteLine(stderr, LogLevel::Error, Escaped(lost));
  WriteLine(stderr, level, text);
}

void Info(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Warning(std::string_view message) {
  Write(LogLevel::Warning, message);
}
void Error(std::string_view message) {
  Write(LogLevel::Error, message);
}

bool OpenFile(const std::string& path, std::string& error) {
  // The former file is closed first, so if the new one is refused, lines go to standard error and
  // not to the old file.
  Close();
  FILE* opened = std::fopen(path.c_str(), "w");
  if (opened && WriteLine(opened, LogLevel::Info, Escaped("debug log " + path))) {
    file = opened;
    filePath = path;
    return true;
  }
  error = "cannot write the log file " + path + ": " + std::strerror(errno);
  if (opened) std::fclose(opened);
  return false;
}

void Close() {
  if (file) std::fclose(file);
  file = nullptr;
  filePath.clear();
}

void SetClock(long frame, double gameTime) {
  currentFrame = frame;
  currentTime = gameTime;
}

}  // namespace engine::Log
