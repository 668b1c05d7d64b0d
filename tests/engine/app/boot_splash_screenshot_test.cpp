// The boot scene in a window: its splash is there on the very first frame.
#include <gtest/gtest.h>

#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using test::Rgb;

bool Cream(Rgb c) {
  return c.r > 230 && c.g > 220 && c.b > 180;
}
bool Black(Rgb c) {
  return c.r < 20 && c.g < 20 && c.b < 20;
}

TEST(BootSplash, ShowsTheTitleAndLoadingFromTheFirstFrame) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path dir = test::ScreenshotFolder("boot_splash");
  const int status = test::RunWindowed(dir, "frames 1\nscreenshot boot.png\nquit\n", "--scene 0");
  ASSERT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  const auto boot = test::LoadPicture(dir / "boot.png");
  ASSERT_EQ(boot.width, 1280);
  // The picture's rows run from the top. The title across the middle, the loading
  // line near the bottom, and the sky everywhere: no bare clear colour.
  EXPECT_GT(boot.Count(200, 240, 1080, 360, Cream), 15000);
  EXPECT_GT(boot.Count(500, 620, 780, 680, Cream), 250);
  EXPECT_EQ(boot.Count(0, 0, 1280, 720, Black), 0);
}

}  // namespace
