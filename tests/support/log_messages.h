#pragma once
// The messages of debug log lines, for tests that capture the log.
#include <sstream>
#include <string>
#include <vector>

namespace test {

// Each line as "level: message", without its frame and game time.
inline std::vector<std::string> LogMessages(const std::string& log) {
  std::vector<std::string> messages;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    size_t at = 0;
    for (int tab = 0; tab < 2 && at != std::string::npos; ++tab) at = line.find('\t', at + 1);
    std::string rest = at == std::string::npos ? line : line.substr(at + 1);
    if (size_t level = rest.find('\t'); level != std::string::npos) rest.replace(level, 1, ": ");
    messages.push_back(rest);
  }
  return messages;
}

}  // namespace test
