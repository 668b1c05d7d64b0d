/*
 * Checks both ends of a TempDir's life: the folder's name and place while it exists, and whether
 * it is gone afterwards. Paths are copied out of an inner scope, so they can be checked once the
 * destructor has run. The failing case runs in a forked child.
 */
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

TEST(TempDir, TwoAtOnceGetFoldersOfTheirOwnAndAPassedTestLeavesNone) {
  fs::path first, second;
  {
    // Both share a label and a test name, so only the suffix from mkdtemp can tell them apart.
    test::TempDir a("scenario"), b("scenario");
    first = a.path();
    second = b.path();
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::is_directory(first));
    EXPECT_TRUE(fs::is_directory(second));
    EXPECT_NE(first.filename().string().find("sr-scenario-TempDir-TwoAtOnce"), std::string::npos)
        << first;
    fs::create_directories(a / "data" / "nested");
    std::ofstream(a / "data" / "nested" / "prefs.sqlite") << "x";
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(second));
}

class TempDirNames : public ::testing::TestWithParam<int> {};

TEST_P(TempDirNames, AParametrisedNameMakesOneFolderNotANest) {
  fs::path made;
  {
    test::TempDir dir("store");
    made = dir.path();
    // The slashes of a parametrised name would otherwise add levels between the folder and the
    // temporary folder.
    EXPECT_EQ(made.parent_path(), fs::temp_directory_path()) << made;
  }
  EXPECT_FALSE(fs::exists(made));
}
INSTANTIATE_TEST_SUITE_P(Some, TempDirNames, ::testing::Values(1));

// The failure happens in a child process, so this test itself passes; the child's
// standard error, where the kept folder is named, comes back through a pipe.
TEST(TempDir, AFailedTestKeepsItsFolderAndNamesIt) {
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    ::dup2(pipe[1], STDERR_FILENO);
    // The child's intended failure is printed to standard output, which is discarded here to keep
    // it out of this program's results.
    if (!std::freopen("/dev/null", "w", stdout)) ::_exit(2);
    {
      // Declared before the failure, so its destructor runs after it and finds the test failed.
      test::TempDir dir("kept");
      ADD_FAILURE() << "the failure the folder is kept for";
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<size_t>(n));
  ::close(pipe[0]);
  ::waitpid(child, nullptr, 0);
  const std::string prefix = "kept the failed test's folder ";
  const size_t at = said.find(prefix);
  ASSERT_NE(at, std::string::npos) << said;
  const fs::path kept = said.substr(at + prefix.size(), said.find('\n', at) - at - prefix.size());
  EXPECT_NE(kept.filename().string().find("sr-kept-TempDir-AFailedTest"), std::string::npos)
      << kept;
  EXPECT_TRUE(fs::is_directory(kept)) << kept;
  // The child kept this folder on purpose, so the parent has to remove it.
  fs::remove_all(kept);
}

}  // namespace
