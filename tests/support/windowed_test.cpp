#include "windowed.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets an environment variable for the length of a scope (unsets it for null).
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Windowed, OnlyACiRunRequiresXvfb) {
  struct Case {
    const char* ci;
    bool required;
  } cases[] = {{nullptr, false}, {"", false},    {"0", false}, {"false", false},
               {"False", false}, {"true", true}, {"1", true},  {"TRUE", true}};
  for (const Case& c : cases)
    EXPECT_EQ(test::XvfbRequired(c.ci), c.required) << (c.ci ? c.ci : "(unset)");
}

// On a machine without xvfb-run (none on an empty search path), a CI run fails the
// windowed test; elsewhere it only skips.
TEST(Windowed, AMissingXvfbFailsTheTestUnderCiAndOnlySkipsElsewhere) {
  ScopedEnv path("PATH", "/nonexistent");
  {
    ScopedEnv ci("CI", "true");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(test::HasXvfb()), "xvfb-run is not installed");
  }
  ScopedEnv ci("CI", nullptr);
  EXPECT_FALSE(test::HasXvfb());
}

}  // namespace
