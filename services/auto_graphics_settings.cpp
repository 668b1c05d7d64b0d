/*
 * Sorts the device into one of three quality classes and applies that class's quality level and
 * frame rate target. Start launches a routine that waits, detects, applies and only then begins
 * the frame count, so the average measures the chosen class and not the scene's first moments. A
 * low average leads back to ApplyQualitySettings once, with Low. The component keeps no state of
 * its own: the choice lives on in the engine's settings.
 */
#include "services/auto_graphics_settings.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/system_info.h"
#include "engine/render/quality_settings.h"
#include "services/number_format.h"

namespace {
constexpr float kStartDelay = 0.5f;
constexpr float kWatchSeconds = 10.0f;
constexpr float kLowestSmoothFps = 25.0f;
// An index into the engine's quality list, not a QualityLevel value: Medium is 1 in the enum but 2
// here.
constexpr int kMediumListIndex = 2;

bool ContainsAny(const std::string& name, std::initializer_list<const char*> words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const char* word) { return name.find(word) != std::string::npos; });
}
}  // namespace

void AutoGraphicsSettings::Start() {
  StartRoutine(StartUp());
}

engine::Routine AutoGraphicsSettings::StartUp() {
  co_await engine::Wait::Seconds(kStartDelay);
  const QualityLevel level = DetectQualityLevel();
  ApplyQualitySettings(level);
  engine::Log::Info("Graphics set to: " + Name(level));
  StartRoutine(MonitorPerformance());
}

AutoGraphicsSettings::QualityLevel AutoGraphicsSettings::DetectQualityLevel() {
  const int memoryMB = engine::SystemInfo::systemMemorySize();
  const int processors = engine::SystemInfo::processorCount();
  std::string gpu = engine::SystemInfo::graphicsDeviceName();
  // find() is case-sensitive and the words below are in lower case, so "Mali-400 MP" must be
  // lowered to match. Taking unsigned char keeps tolower defined for bytes above 127.
  std::transform(gpu.begin(), gpu.end(), gpu.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The low-end words go first: "mali-400" and "adreno 3" also hold a mid-range word.
  const bool lowEndGpu = ContainsAny(gpu, {"powervr", "mali-400", "adreno 3"});
  const bool midRangeGpu = ContainsAny(gpu, {"mali", "adreno", "tegra"});
  // One weak trait is enough for Low: 8 processors and 6000 MB with a "mali-400" still give Low. A
  // name with none of the words and 3000 MB gives Medium, with 6000 MB High.
  if (processors < 5 || memoryMB <= 2000 || lowEndGpu) return QualityLevel::Low;
  if (midRangeGpu || memoryMB <= 4000) return QualityLevel::Medium;
  return QualityLevel::High;
}

void AutoGraphicsSettings::ApplyQualitySettings(QualityLevel level) {
  const int last = static_cast<int>(engine::QualitySettings::levels().size()) - 1;
  switch (level) {
    case QualityLevel::Low:
      engine::QualitySettings::SetQualityLevel(0);
      engine::Time::SetTargetFrameRate(30);
      break;
    case QualityLevel::Medium:
      engine::QualitySettings::SetQualityLevel(kMediumListIndex);
      engine::Time::SetTargetFrameRate(45);
      break;
    case QualityLevel::High:
      engine::QualitySettings::SetQualityLevel(last);
      engine::Time::SetTargetFrameRate(60);
      break;
  }
  engine::Log::Info("Applied Quality: " + Name(level));
}

std::string AutoGraphicsSettings::Name(QualityLevel level) {
  switch (level) {
    case QualityLevel::Low:
      return "Low";
    case QualityLevel::Medium:
      return "Medium";
    case QualityLevel::High:
      return "High";
  }
  return std::to_string(static_cast<int>(level));
}

// Counts game time, so a paused game counts frames without time and reads faster.
engine::Routine AutoGraphicsSettings::MonitorPerformance() {
  float timer = 0;
  int frames = 0;
  do {
    ++frames;
    timer += engine::Time::deltaTime();
    co_await engine::Wait::Frame();
  } while (timer < kWatchSeconds);
  // The loop ends only once timer has reached 10, so this never divides by zero. The last frame
  // overshoots, hence the counted time as divisor: 240 frames in 10.02 s give about 23.95, which
  // is below 25 and leads to Low.
  const float average = static_cast<float>(frames) / timer;
  engine::Log::Info("Average FPS over 10s: " + DefaultNumberText(average));
  if (average < kLowestSmoothFps) {
    engine::Log::Warning("Low average FPS detected! Switching to Low Quality.");
    ApplyQualitySettings(QualityLevel::Low);
  }
}
