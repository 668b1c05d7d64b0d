#pragma once
#include <string>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/reflect/json.h"

namespace engine {

// One step of the graphics quality list: what it costs to draw a frame.
struct QualityLevel {
  std::string name = "Default";
  bool shadows = true;
  int shadowResolution = 2048;
  // Samples per pixel (0 or 1: none).
  int msaa = 0;
  // Smooths the 3D view's edges in one pass after it is drawn, in place of (or on top
  // of) multisampling, at a small part of its cost.
  bool smoothEdges = false;
  // The 3D view's resolution as a share of the window's; the interface stays sharp.
  float renderScale = 1.0f;
  // Nothing farther from the camera is drawn (and the camera sees no farther).
  float drawDistance = 1000.0f;
  // The share (0 to 1) of each particle burst's particles that are made: sparkles and
  // blasts thin out on the cheap levels.
  float effects = 1.0f;
};

// The quality list from content ("assets/quality_levels.json"), cheapest first.
class QualityLevels : public Asset {
 public:
  static constexpr const char* kContentPath = "assets/quality_levels.json";
  std::vector<QualityLevel> levels;
  // The level a run starts with; -1 for the last (most expensive) one.
  int startLevel = -1;

  // At least one level, and a start level of the list.
  void Check() const override;
};

// The graphics quality in use. Changing the level applies every setting of it at
// once, the expensive ones (shadow maps, multisampling) included.
namespace QualitySettings {
const std::vector<QualityLevel>& levels();
std::vector<std::string> names();
int GetQualityLevel();
// Out-of-range levels are clamped into the list, with a warning.
void SetQualityLevel(int index);
const QualityLevel& current();

// Reads the list from the live content; without the file there is one default level.
// A broken file is a ContentError.
void Load();
void Set(std::vector<QualityLevel> levels, int startLevel);
Json Capture();
}  // namespace QualitySettings

}  // namespace engine
