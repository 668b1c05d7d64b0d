/*
 * Keeps the quality list and the index of the level in use as one process-wide state. Load takes
 * the list from content and hands it to Set, which replaces list and index together;
 * SetQualityLevel moves only the index. The list is never empty and the index always lies within
 * it, which lets current() index without a check.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/content_error.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/content/content_library.h"

namespace engine {

void QualityLevels::Check() const {
  // Tested first because the range below needs at least one level. With three levels, startLevel
  // may be -1 to 2.
  if (levels.empty()) Refuse("levels", "the list needs at least one level");
  const int count = static_cast<int>(levels.size());
  if (startLevel < -1 || startLevel >= count)
    Refuse("startLevel", "expected -1 (the last level) or a level from 0 to " +
                             std::to_string(count - 1) + ", got " + std::to_string(startLevel));
}

}  // namespace engine

namespace engine::QualitySettings {
namespace {
struct State {
  std::vector<QualityLevel> levels{QualityLevel{}};
  int current = 0;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

const std::vector<QualityLevel>& levels() {
  return state().levels;
}

std::vector<std::string> names() {
  std::vector<std::string> out;
  for (const QualityLevel& l : state().levels) out.push_back(l.name);
  return out;
}

int GetQualityLevel() {
  return state().current;
}

void SetQualityLevel(int index) {
  State& s = state();
  const int last = static_cast<int>(s.levels.size()) - 1;
  // Needs a list that is not empty, or the upper limit would be below 0. With three levels 7
  // becomes 2, and -1 becomes 0, unlike in Set, where -1 picks the last level.
  const int clamped = std::clamp(index, 0, last);
  if (clamped != index)
    Log::Warning("quality level " + std::to_string(index) + " is not in the list (0 to " +
                 std::to_string(last) + "); using " + std::to_string(clamped));
  s.current = clamped;
}

// The reference points into the list, so it must not be kept across a call to Set.
const QualityLevel& current() {
  return state().levels[state().current];
}

void Load() {
  // Both early returns leave the present list alone, which is the single default level if nothing
  // was set before.
  if (!ContentLibrary::exists()) return;
  ContentLibrary& library = ContentLibrary::Get();
  if (!std::filesystem::exists(library.root() / QualityLevels::kContentPath)) return;
  auto* list = dynamic_cast<QualityLevels*>(library.LoadAsset(QualityLevels::kContentPath));
  if (!list)
    throw ContentError(QualityLevels::kContentPath, "", "type", "expected a QualityLevels asset");
  Set(list->levels, list->startLevel);
}

void Set(std::vector<QualityLevel> levels, int startLevel) {
  State& s = state();
  // An empty list becomes one default level before the index is worked out from its size. With
  // three levels, a start of -1 or 5 gives 2, without a warning.
  s.levels = levels.empty() ? std::vector<QualityLevel>{QualityLevel{}} : std::move(levels);
  s.current = startLevel < 0 ? static_cast<int>(s.levels.size()) - 1
                             : std::min(startLevel, static_cast<int>(s.levels.size()) - 1);
}

Json Capture() {
  return {{"qualityLevel", GetQualityLevel()},
          {"qualityName", current().name},
          {"qualityNames", names()},
          {"targetFrameRate", Time::targetFrameRate()}};
}

}  // namespace engine::QualitySettings
