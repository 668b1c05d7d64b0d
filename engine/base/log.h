#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

// The debug log. Each line is "frame<TAB>game-time<TAB>info|warning|error<TAB>message",
// written to standard error unless a log file was opened.
enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Where lines go; false if the file cannot be opened (the log stays on stderr).
bool OpenFile(const std::string& path);
void Close();
// The frame counter and game time stamped on each line, fed by the frame loop.
void SetClock(long frame, double gameTime);
}  // namespace Log

}  // namespace engine
