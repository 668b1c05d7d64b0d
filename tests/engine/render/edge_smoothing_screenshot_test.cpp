// The demo scene in a window at two graphics levels that differ only in edge smoothing:
// the smoothed picture softens the stair-stepped silhouettes of the 3D view and leaves
// its flat areas and the interface as they were. Screenshots stay in
// build/tests/screenshots/edge_smoothing for a reviewer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "temp_dir.h"
#include "windowed.h"

namespace {
namespace fs = std::filesystem;
using test::Picture;

// The shipped content with a quality list of one level, smoothed or not. Files are hard
// links where the file system allows; the list is written as a file of its own.
void CopyContentWithOneLevel(const fs::path& content, bool smooth) {
  std::error_code linked;
  fs::copy(SR_CONTENT_DIR, content,
           fs::copy_options::recursive | fs::copy_options::create_hard_links, linked);
  if (linked) fs::copy(SR_CONTENT_DIR, content, fs::copy_options::recursive);
  const fs::path list = content / "assets/quality_levels.json";
  fs::remove(list);
  std::ofstream(list) << R"({"type": "QualityLevels", "fields": {"levels": [{"name": "Only", )"
                      << R"("shadows": true, "shadowResolution": 2048, "msaa": 0, "smoothEdges": )"
                      << (smooth ? "true" : "false") << "}]}}\n";
}

Picture Shoot(const fs::path& dir, bool smooth) {
  const test::TempDir folder(smooth ? "edge-smoothing-smooth" : "edge-smoothing-plain");
  const fs::path content = folder / "content";
  CopyContentWithOneLevel(content, smooth);
  const int status = test::RunWindowed(dir, "frames 10\nscreenshot shot.png\nquit\n",
                                       "--scene 3 --seed 1 --content " + content.string());
  EXPECT_EQ(status, 0) << test::ReadText(dir / "stderr.txt") << test::ReadText(dir / "log.txt");
  return test::LoadPicture(dir / "shot.png");
}

int Difference(test::Rgb a, test::Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The squared colour steps between neighbours across the box [x0, x1) × [y0, y1) summed:
// one hard step counts for more than the same change spread over a few pixels.
double Steps(const Picture& p, int x0, int y0, int x1, int y1) {
  double sum = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0 + 1; x < x1; ++x) {
      const double step = Difference(p.At(x, y), p.At(x - 1, y));
      sum += step * step;
    }
  return sum;
}

TEST(EdgeSmoothingScreenshots, SoftensTheWorldsEdgesAndLeavesTheRestAsItWas) {
  if (!test::HasXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path root = test::ScreenshotFolder("edge_smoothing");
  const Picture plain = Shoot(root / "plain", false);
  const Picture smooth = Shoot(root / "smooth", true);
  ASSERT_EQ(plain.width, 1280);
  ASSERT_EQ(smooth.width, 1280);

  // The 3D view above the HUD's panel: a few pixels change, along the edges only.
  const int viewBottom = 480;
  int changed = 0;
  for (int y = 0; y < viewBottom; ++y)
    for (int x = 0; x < plain.width; ++x)
      changed += Difference(plain.At(x, y), smooth.At(x, y)) > 12 ? 1 : 0;
  EXPECT_GT(changed, 200);
  EXPECT_LT(changed, plain.width * viewBottom / 20);
  // The silhouettes there step less from pixel to pixel.
  EXPECT_LT(Steps(smooth, 0, 0, plain.width, viewBottom) * 1.05,
            Steps(plain, 0, 0, plain.width, viewBottom));

  // The interface is drawn after the smoothing and stays sharp: the HUD's panel with
  // its title and the button are the same to the pixel.
  int hudChanged = 0;
  for (int y = 500; y < 700; ++y)
    for (int x = 20; x < 460; ++x) hudChanged += Difference(plain.At(x, y), smooth.At(x, y));
  for (int y = 610; y < 700; ++y)
    for (int x = 1020; x < 1260; ++x) hudChanged += Difference(plain.At(x, y), smooth.At(x, y));
  EXPECT_EQ(hudChanged, 0);
}

}  // namespace
