#pragma once
// Windowed runs of the game under Xvfb, and reading back their screenshots.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace test {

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

Picture LoadPicture(const std::filesystem::path& file);
std::string ReadText(const std::filesystem::path& file);
bool HasXvfb();

struct WindowSize {
  int width = 1280, height = 720;
};

// Runs the game in a window of `size` on Xvfb with `script` in a fresh folder `dir`, on
// the real content with `args`; returns the exit status. Leak checks are off for this
// run only: the GL driver unloads itself before the check, leaving allocations no one
// can attribute; headless runs keep the check.
int RunWindowed(const std::filesystem::path& dir, const std::string& script,
                const std::string& args, WindowSize size = {});

}  // namespace test
