#pragma once
// Windowed runs of the game under Xvfb, and reading back their screenshots.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace test {

struct Rgb {
  int r, g, b;
};

// A colour of the HUD's palette (0..1 each): a pixel matches it when it is that colour
// shaded darker or lighter (a bevel, a dimmed backdrop) and stays close to that shade.
struct Tint {
  float r, g, b;
  bool Matches(Rgb c) const {
    const float k = (c.r * r + c.g * g + c.b * b) / (255 * (r * r + g * g + b * b));
    if (k < 0.5f || k > 1.15f) return false;
    const float dr = c.r - 255 * k * r, dg = c.g - 255 * k * g, db = c.b - 255 * k * b;
    return dr * dr + dg * dg + db * db < 45 * 45;
  }
};

// The interface skin's colours (tools/scenegen/widgets.py), as screenshots see them.
namespace skin {
constexpr Tint kOrange{1.0f, 0.62f, 0.12f};
constexpr Tint kGreen{0.36f, 0.8f, 0.28f};
constexpr Tint kBlue{0.26f, 0.56f, 0.98f};
constexpr Tint kPurple{0.7f, 0.38f, 0.95f};
constexpr Tint kPink{1.0f, 0.42f, 0.6f};
constexpr Tint kGold{1.0f, 0.86f, 0.3f};
}  // namespace skin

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

Picture LoadPicture(const std::filesystem::path& file);

// A screenshot with the dump taken on the same frame.
struct Shot {
  Picture picture;
  nlohmann::json dump;
  // The share of the pixels inside the dumped interface element at `path` (less a
  // two-pixel rim) that pass `test`; a failure when the element is not drawn.
  double Share(const std::string& path, const std::function<bool(Rgb)>& test) const;
  double Share(const std::string& path, Tint tint) const {
    return Share(path, [&](Rgb c) { return tint.Matches(c); });
  }
};
std::string ReadText(const std::filesystem::path& file);
// Whether windowed tests can run here: xvfb-run is installed. Where it is not they
// skip, except under CI, where the screenshots are part of what the run must check: the
// calling test then fails, with the reason, before it skips.
bool HasXvfb();
// Whether a missing xvfb-run fails the test, for the value of the CI variable (null
// when it is not set): any value but "", "0" or "false" means a CI run.
bool XvfbRequired(const char* ci);

struct WindowSize {
  int width = 1280, height = 720;
};

// Runs the game in a window of `size` on Xvfb with `script` in a fresh folder `dir`, on
// the real content with `args` (given last, so they may override the data folder);
// returns the exit status. Leak checks are off for this
// run only: the GL driver unloads itself before the check, leaving allocations no one
// can attribute; headless runs keep the check.
// Where a windowed test keeps its run and its screenshots for a reviewer to look at:
// screenshots/NAME in the tests' working folder (build/tests), replaced by each run.
std::filesystem::path ScreenshotFolder(const std::string& name);

int RunWindowed(const std::filesystem::path& dir, const std::string& script,
                const std::string& args, WindowSize size = {});

}  // namespace test
