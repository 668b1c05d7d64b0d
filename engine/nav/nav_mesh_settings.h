#pragma once
#include <string>

namespace engine {

// How a navigation mesh is built: the agent it is made for and the voxel grid the level
// is sampled on. Lengths in metres, angles in degrees, region sizes in cells.
struct NavMeshSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  float cellSize = 0.25f;
  float cellHeight = 0.2f;
  int regionMinSize = 8;
  int regionMergeSize = 20;
  float edgeMaxLength = 12.0f;
  float edgeMaxError = 1.3f;
  float detailSampleDistance = 6.0f;
  float detailSampleMaxError = 1.0f;
};

// The first setting outside its range, with the range ("cellSize: 0 is outside
// 0.01 .. 100 m"), or empty. Lengths run from 0 to the world's width; cells are at
// least 1 cm and at most 100 m, so that every count of cells fits Recast's integers;
// the agent has a height; slopes run 0 .. 90 degrees; a region side is at most
// 10,000 cells (Recast works with its square).
std::string SettingsFault(const NavMeshSettings& settings);

}  // namespace engine
