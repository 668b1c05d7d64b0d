#include "windowed.h"

#include <stb_image.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "scenario.h"

namespace test {
namespace fs = std::filesystem;

Picture LoadPicture(const fs::path& file) {
  Picture p;
  int channels = 0;
  stbi_uc* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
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

bool HasXvfb() {
  return std::system("command -v xvfb-run > /dev/null 2>&1") == 0;
}

fs::path ScreenshotFolder(const std::string& name) {
  return fs::current_path() / "screenshots" / name;
}

int RunWindowed(const fs::path& dir, const std::string& script, const std::string& args,
                WindowSize size) {
  const std::string pixels = std::to_string(size.width) + "x" + std::to_string(size.height);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  const std::string command = "cd '" + dir.string() +
                              "' && ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\" " +
                              "xvfb-run -a -s '-screen 0 " + pixels + "x24' '" + GameExecutable() +
                              "' --window " + pixels + " --content '" + SR_CONTENT_DIR "' " + args +
                              " --data-dir data --log log.txt --script script.txt 2> stderr.txt";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace test
