// The game in a window under Xvfb on the demo scene: a script taps the HUD's button and
// its toggle, and screenshots show the sky, the lit and shadowed world in fog, the HUD
// with its rich text, and what the taps changed.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "scenario.h"

namespace {
namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  Rgb At(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // Pixels in the box [x0, x1) × [y0, y1) that pass `test`.
  template <class F>
  int Count(int x0, int y0, int x1, int y1, F test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
    return n;
  }
};

Picture Load(const fs::path& file) {
  Picture p;
  int channels = 0;
  stbi_uc* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
  if (data) p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
  stbi_image_free(data);
  return p;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

double Distance(Rgb a, Rgb b) {
  return std::sqrt(
      double((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)));
}

bool SkyBlue(Rgb c) {
  return c.b > 200 && c.b > c.r + 30;
}
bool Red(Rgb c) {
  return c.r > 120 && c.r > 1.8 * c.g && c.r > 1.8 * c.b;
}
bool Green(Rgb c) {
  return c.g > 180 && c.r < 100 && c.b < 120;
}
bool White(Rgb c) {
  return c.r > 220 && c.g > 220 && c.b > 220;
}
bool Yellow(Rgb c) {
  return c.r > 200 && c.g > 160 && c.b < 100;
}

// Runs the game windowed on Xvfb with `script` in a fresh folder; returns the status.
// Leak checks are off for this run only: the GL driver unloads itself before the
// check, leaving allocations no one can attribute; headless runs keep the check.
int RunWindowed(const fs::path& dir, const std::string& script) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  const std::string command =
      "cd '" + dir.string() + "' && ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" " +
      "xvfb-run -a -s '-screen 0 1280x720x24' '" + test::GameExecutable() + "' --content '" +
      SR_CONTENT_DIR "' --scene 3 --data-dir data --log log.txt --script script.txt 2> stderr.txt";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(WindowedSmoke, TheDemoSceneShowsTheWorldTheHudAndWhatTheTapsDid) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path dir = fs::temp_directory_path() / ("sr-windowed-" + std::to_string(::getpid()));
  const int status = RunWindowed(dir,
                                 "frames 10\n"
                                 "screenshot before.png\n"
                                 "tap /Canvas/PlayButton\n"
                                 "frames 2\n"
                                 "screenshot clicked.png\n"
                                 "tap /Canvas/Hud/FogToggle\n"
                                 "frames 1\n"
                                 "screenshot clear.png\n"
                                 "dump state.json\n"
                                 "quit\n");
  ASSERT_EQ(status, 0) << ReadFile(dir / "stderr.txt") << ReadFile(dir / "log.txt");
  const Picture before = Load(dir / "before.png");
  const Picture clicked = Load(dir / "clicked.png");
  const Picture clear = Load(dir / "clear.png");
  ASSERT_EQ(before.width, 1280);
  ASSERT_EQ(before.height, 720);

  EXPECT_TRUE(SkyBlue(before.At(640, 150)));
  EXPECT_TRUE(SkyBlue(before.At(100, 60)));
  // The red box's lit side, and its shadow darkening the sunlit grass beside it.
  EXPECT_TRUE(Red(before.At(880, 360)));
  EXPECT_TRUE(Red(before.At(800, 380)));
  EXPECT_LT(before.At(720, 395).g + 40, before.At(600, 470).g);
  // The fog: the far grass is near the fog's colour, the near grass is not; without
  // fog the far grass is green again.
  const Rgb fogColor{199, 219, 242};
  EXPECT_LT(Distance(before.At(640, 225), fogColor) * 2, Distance(before.At(300, 480), fogColor));
  EXPECT_GT(Distance(clear.At(640, 225), fogColor), Distance(before.At(640, 225), fogColor) + 30);

  // The HUD: its panel, the title's white and coloured rich text, the button.
  const Rgb panel = before.At(400, 620);
  EXPECT_LT(panel.r, 60);
  EXPECT_GT(panel.b, panel.r + 30);
  EXPECT_GT(before.Count(36, 510, 440, 556, White), 150);
  EXPECT_GT(before.Count(190, 510, 310, 556, Yellow), 80);
  EXPECT_GT(before.Count(1030, 620, 1250, 690, White), 150);  // "PLAY"

  // The tap ran the button's bindings: the badge shows and the status label changed.
  EXPECT_FALSE(Green(before.At(560, 40)));
  EXPECT_TRUE(Green(clicked.At(560, 40)));
  const auto state = nlohmann::json::parse(ReadFile(dir / "state.json"));
  EXPECT_EQ(test::FieldOf(test::ObjectAt(state, "/Canvas/Status"), "Text", "text"), "Clicked!");
  EXPECT_EQ(test::FieldOf(test::ObjectAt(state, "/Canvas/Hud/FogToggle"), "Toggle", "isOn"), false);
  EXPECT_EQ(state["render"]["fog"], false);
  EXPECT_NE(state["device"]["graphicsDeviceName"], "Null Device");
  fs::remove_all(dir);
}

TEST(WindowedSmoke, AHeadlessScreenshotStopsTheScriptWithAMessage) {
  auto run = test::RunScenario("frames 1\nscreenshot shot.png\n", {"--scene", "3"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("screenshot needs a window, and this run is headless"),
            std::string::npos)
      << run.output;
}

}  // namespace
