#include "engine/base/log.h"

namespace engine::Log {
namespace {
FILE* file = nullptr;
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
}  // namespace

void Write(LogLevel level, std::string_view message) {
  FILE* out = file ? file : stderr;
  std::fprintf(out, "%ld\t%.3f\t%s\t%.*s\n", currentFrame, currentTime, LevelName(level),
               static_cast<int>(message.size()), message.data());
  std::fflush(out);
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

bool OpenFile(const std::string& path) {
  Close();
  file = std::fopen(path.c_str(), "w");
  return file != nullptr;
}

void Close() {
  if (file) std::fclose(file);
  file = nullptr;
}

void SetClock(long frame, double gameTime) {
  currentFrame = frame;
  currentTime = gameTime;
}

}  // namespace engine::Log
