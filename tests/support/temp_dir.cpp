/*
 * Makes a uniquely named folder with mkdtemp and deletes it on destruction, unless the current
 * test has failed by then. An empty path_ marks a folder that was never made, and the destructor
 * then does nothing.
 */
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <vector>

namespace test {
namespace fs = std::filesystem;

namespace {
// Long parametrised names would pass the file system's limit on one name's length.
constexpr size_t kLongestLabel = 120;

std::string TestLabel() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "program";
  std::replace_if(
      name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c) && c != '-'; }, '_');
  return name.substr(0, kLongestLabel);
}
}  // namespace

TempDir::TempDir(const std::string& label) {
  std::string pattern =
      (fs::temp_directory_path() / ("sr-" + label + "-" + TestLabel() + "-XXXXXX")).string();
  // mkdtemp writes the unique suffix over the six X's in place, so it needs a writable,
  // null-terminated buffer.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data())) {
    ADD_FAILURE() << "cannot make a temporary folder like " << pattern;
    return;
  }
  path_ = buffer.data();
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  if (::testing::Test::HasFailure()) {
    std::cerr << "kept the failed test's folder " << path_.string() << "\n";
    return;
  }
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace test
