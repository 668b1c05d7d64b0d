#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

// The debug log. Each line is "frame<TAB>game-time<TAB>info|warning|error<TAB>message",
// written to standard error unless a log file was opened. Messages carry outside text
// (links, file names, script lines), so the writer escapes every control character
// (C0, DEL, C1), the backslash and every byte that is not UTF-8 (\n, \t, \r, \e, \\,
// \u0085, \xHH): one message is always one line and one field, and nothing reaches a
// terminal as a command.
enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);
// The message as the log writes it.
std::string Escaped(std::string_view message);

// Where lines go. The file is tried with a first line at once, so a file that cannot
// be written (a full disk, /dev/full) is refused here with `error` saying why, and the
// log stays on standard error. A file that fails later hands the log back to standard
// error with a line saying so.
bool OpenFile(const std::string& path, std::string& error);
void Close();
// The frame counter and game time stamped on each line, fed by the frame loop.
void SetClock(long frame, double gameTime);
}  // namespace Log

}  // namespace engine
