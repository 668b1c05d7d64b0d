/*
 * Runs the game in a virtual X display and measures the screenshots it leaves. RunWindowed fills a
 * folder with the script, log and output of one run; LoadPicture and ReadText read files back, and
 * Shot::Share relates a picture's pixels to an element's rectangle in the dump. HasXvfb tells a
 * test beforehand whether such a run is possible.
 */
#include "windowed.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "scenario.h"

namespace test {
namespace fs = std::filesystem;

Picture LoadPicture(const fs::path& file) {
  Picture p;
  int channels = 0;
  stbi_uc* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
  // The 4 passed to stbi_load asks for four bytes a pixel whatever the file holds. When loading
  // fails, data is null and rgba stays empty.
  if (data) p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
  stbi_image_free(data);
  return p;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

double Shot::Share(const std::string& path, const std::function<bool(Rgb)>& test) const {
  for (const nlohmann::json& e : dump["ui"]["elements"]) {
    if (e["path"] != path) continue;
    const int x0 = std::max(0, static_cast<int>(e["rect"][0].get<float>()) + 2);
    const int x1 = std::min(picture.width, static_cast<int>(e["rect"][2].get<float>()) - 2);
    // Dumped rectangles count up from the bottom, picture rows down from the top.
    const int y0 = std::max(0, picture.height - static_cast<int>(e["rect"][3].get<float>()) + 2);
    // In a 720-row picture, a rectangle [100, 50, 300, 90] gives columns 102 to 298 and rows 632
    // to 668, end excluded: 196 × 36 = 7056 pixels to divide by.
    const int y1 =
        std::min(picture.height, picture.height - static_cast<int>(e["rect"][1].get<float>()) - 2);
    // An element thinner than its rim, or outside the picture, has no pixels left; returning here
    // avoids a division by zero.
    if (x1 <= x0 || y1 <= y0) return 0;
    return static_cast<double>(picture.Count(x0, y0, x1, y1, test)) / ((x1 - x0) * (y1 - y0));
  }
  ADD_FAILURE() << path << " is not drawn";
  return 0;
}

bool XvfbRequired(const char* ci) {
  if (!ci) return false;
  std::string value = ci;
  std::transform(value.begin(), value.end(), value.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return value != "" && value != "0" && value != "false";
}

bool HasXvfb() {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") == 0) return true;
  if (XvfbRequired(std::getenv("CI")))
    ADD_FAILURE() << "xvfb-run is not installed, and a CI run must take the screenshots "
                     "(install xvfb and xauth)";
  return false;
}

fs::path ScreenshotFolder(const std::string& name) {
  return fs::current_path() / "screenshots" / name;
}

int RunWindowed(const fs::path& dir, const std::string& script, const std::string& args,
                WindowSize size) {
  const std::string pixels = std::to_string(size.width) + "x" + std::to_string(size.height);
  // Clearing the folder first keeps an earlier run's screenshots from passing for this one's.
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  // The shell expands ASAN_OPTIONS, so options already set are kept and leak detection is switched
  // off after them. The args are unquoted and split into words by the shell.
  const std::string command =
      "cd '" + dir.string() + "' && ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" " +
      "xvfb-run -a -s '-screen 0 " + pixels + "x24' '" + GameExecutable() + "' --window " + pixels +
      " --content '" + SR_CONTENT_DIR + "' --data-dir data --log log.txt --script script.txt " +
      kTestDevice + " " + args + " 2> stderr.txt";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace test
