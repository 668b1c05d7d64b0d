#pragma once
// The messages of debug log lines, for tests that capture the log.
#include <sstream>
#include <string>
#include <vector>

namespace test {

// Each line's message, after its frame, game time and level.
inline std::vector<std::string> LogMessages(const std::string& log) {
  std::vector<std::string> messages;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    size_t at = 0;
    for (int tab = 0; tab < 3 && at != std::string::npos; ++tab) at = line.find('\t', at + 1);
    messages.push_back(at == std::string::npos ? line : line.substr(at + 1));
  }
  return messages;
}

}  // namespace test
