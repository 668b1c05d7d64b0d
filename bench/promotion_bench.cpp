// The menu banner's frames while the largest pictures a server may send are downloaded
// and decoded: a 4096x4096 PNG and a GIF of 16 frames of 1024x1024 (the whole budget a
// GIF may hold), served from the loopback address. Decoding runs on the platform's
// worker, so the longest frame should stay within a few milliseconds of the median one.
// Counters, in milliseconds of wall time: the median frame, the longest frame and the
// frame that first shows the GIF (its first frame becomes a texture then), and the
// real time from the first frame to the GIF on screen; and the most processor time the
// main thread spent in one frame, which on a busy machine tells the frame's own work
// from the time it waited for a core.
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <httplib.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/register_engine_types.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/gif_player.h"
#include "engine/ui/image.h"
#include "promotion/cross_promotion_gif.h"
#include "promotion/register_promotion_types.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kStillSide = 4096, kGifSide = 1024, kGifFrames = 16;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The processor time this thread has used: unlike wall time, it leaves out the time
// the thread waited for a core that other programs held.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A pattern that compresses under the download limit but still takes a full decode.
uint8_t Shade(int x, int y, int frame) {
  return static_cast<uint8_t>(((x >> 4) + (y >> 4) + frame) & 3);
}

std::string StillPng() {
  std::vector<uint8_t> rgb(static_cast<size_t>(kStillSide) * kStillSide * 3);
  for (int y = 0; y < kStillSide; ++y)
    for (int x = 0; x < kStillSide; ++x)
      rgb[(static_cast<size_t>(y) * kStillSide + x) * 3] = Shade(x, y, 0) * 60;
  std::string png;
  stbi_write_png_to_func(
      [](void* out, void* data, int n) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), n);
      },
      &png, kStillSide, kStillSide, 3, rgb.data(), kStillSide * 3);
  return png;
}

std::string FullGif() {
  std::string bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(
      &bytes,
      [](GifFileType* g, const GifByteType* data, int n) {
        static_cast<std::string*>(g->UserData)->append(reinterpret_cast<const char*>(data), n);
        return n;
      },
      &error);
  GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colors);
  EGifPutScreenDesc(gif, kGifSide, kGifSide, 2, 0, map);
  std::vector<GifPixelType> line(kGifSide);
  for (int frame = 0; frame < kGifFrames; ++frame) {
    GraphicsControlBlock gcb{DISPOSE_DO_NOT, false, 10, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE,
                     static_cast<int>(EGifGCBToExtension(&gcb, extension)), extension);
    EGifPutImageDesc(gif, 0, 0, kGifSide, kGifSide, false, nullptr);
    for (int y = 0; y < kGifSide; ++y) {
      for (int x = 0; x < kGifSide; ++x) line[x] = Shade(x, y, frame);
      EGifPutLine(gif, line.data(), kGifSide);
    }
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return bytes;
}

void BM_BannerFramesWhileTheLargestPicturesDecode(benchmark::State& state) {
  httplib::Server server;
  const std::string png = StillPng(), gif = FullGif();
  server.Get("/still.png", [&](const httplib::Request&, httplib::Response& r) {
    r.set_content(png, "image/png");
  });
  server.Get("/moving.gif", [&](const httplib::Request&, httplib::Response& r) {
    r.set_content(gif, "image/gif");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread listener([&] { server.listen_after_bind(); });
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  server.Get("/banner.txt", [&](const httplib::Request&, httplib::Response& r) {
    r.set_content("a<next>" + base + "/moving.gif<next>s\nb<next>" + base + "/still.png<next>s\n",
                  "text/plain");
  });

  std::vector<double> frames;
  double longest = 0, longestCpu = 0, showing = 0, shownAfter = 0;
  for (auto _ : state) {
    engine::World world;
    engine::SceneObject* banner = world.CreateObject("Banner");
    banner->AddComponent<engine::Image>();
    banner->AddComponent<engine::GifPlayer>()->playOnEnable = false;
    auto* button = banner->AddComponent<engine::Button>();
    banner->SetActive(false);
    auto* promotion = world.CreateObject("Promotion")->AddComponent<CrossPromotionGif>();
    promotion->urlPromo = base + "/banner.txt";
    promotion->promoImage = banner->GetComponent<engine::Image>();
    promotion->DownloadButton = button;
    const Clock::time_point start = Clock::now();
    auto* player = banner->GetComponent<engine::GifPlayer>();
    while (!player->isPlaying() && Clock::now() - start < std::chrono::seconds(30)) {
      const Clock::time_point before = Clock::now();
      const double cpuBefore = ThreadCpuMs();
      const bool wasPlaying = player->isPlaying();
      world.Step(1.0f / 60);
      const double ms = Ms(Clock::now() - before);
      frames.push_back(ms);
      longest = std::max(longest, ms);
      longestCpu = std::max(longestCpu, ThreadCpuMs() - cpuBefore);
      if (!wasPlaying && player->isPlaying()) showing = ms;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    shownAfter = Ms(Clock::now() - start);
    if (!player->isPlaying()) state.SkipWithError("the banner never showed its GIF");
  }
  server.stop();
  listener.join();
  std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
  state.counters["median_frame_ms"] = frames[frames.size() / 2];
  state.counters["longest_frame_ms"] = longest;
  state.counters["longest_frame_cpu_ms"] = longestCpu;
  state.counters["gif_shown_frame_ms"] = showing;
  state.counters["shown_after_ms"] = shownAfter;
}
BENCHMARK(BM_BannerFramesWhileTheLargestPicturesDecode)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  engine::RegisterEngineTypes();
  RegisterPromotionTypes();  // the banner's delayed download is called by name
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
