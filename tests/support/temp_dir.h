#pragma once
// A test's own working folder: a unique name under the system's temporary folder, so
// two runs at once never meet; removed when the test passes, kept and named in the
// output when it fails, so the files that show the fault are there to read.
#include <filesystem>
#include <string>

namespace test {

class TempDir {
 public:
  // `label` starts the folder's name ("store", "scenario"); the current test's suite
  // and name follow, with any '/' of a parametrised name made safe.
  explicit TempDir(const std::string& label);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace test
