/*
 * Checks navigation mesh settings against two tables of ranges and describes the first value that
 * fails. A table row ties a printed name to a pointer to member, so one loop per table reads the
 * fields from whichever settings object it is given. A setting without a row here goes unchecked.
 */
#include "engine/nav/nav_mesh_settings.h"

#include "engine/physics/world_bound.h"

namespace engine {
namespace {
// A region side of 10,000 cells squares to 100,000,000, which still fits a 32-bit integer.
constexpr double kSmallestCell = 0.01, kLargestCell = 100, kLargestRegion = 10000;

struct FloatRange {
  const char* name;
  float NavMeshSettings::*member;
  double lo, hi;
  const char* unit;
};
struct IntRange {
  const char* name;
  int NavMeshSettings::*member;
  double lo, hi;
};

// Rows are tried from the top, so their order decides which of several faults is reported. An
// agentHeight of 0 fails because its range starts at kSmallestCell, while an agentRadius of 0
// passes.
const FloatRange kFloatRanges[] = {
    {"agentRadius", &NavMeshSettings::agentRadius, 0, kWorldWidth, "m"},
    {"agentHeight", &NavMeshSettings::agentHeight, kSmallestCell, kWorldWidth, "m"},
    {"agentMaxClimb", &NavMeshSettings::agentMaxClimb, 0, kWorldWidth, "m"},
    {"agentMaxSlope", &NavMeshSettings::agentMaxSlope, 0, 90, "degrees"},
    {"cellSize", &NavMeshSettings::cellSize, kSmallestCell, kLargestCell, "m"},
    {"cellHeight", &NavMeshSettings::cellHeight, kSmallestCell, kLargestCell, "m"},
    {"edgeMaxLength", &NavMeshSettings::edgeMaxLength, 0, kWorldWidth, "m"},
    {"edgeMaxError", &NavMeshSettings::edgeMaxError, 0, kWorldWidth, "m"},
    {"detailSampleDistance", &NavMeshSettings::detailSampleDistance, 0, kWorldWidth, "cells"},
    {"detailSampleMaxError", &NavMeshSettings::detailSampleMaxError, 0, kWorldWidth, "cells"},
};
const IntRange kIntRanges[] = {
    {"regionMinSize", &NavMeshSettings::regionMinSize, 0, kLargestRegion},
    {"regionMergeSize", &NavMeshSettings::regionMergeSize, 0, kLargestRegion},
};
}  // namespace

// Float settings come before integer ones: with cellSize 0 and regionMinSize -1, the text names
// cellSize alone.
std::string SettingsFault(const NavMeshSettings& s) {
  for (const FloatRange& r : kFloatRanges)
    if (std::string fault = RangeFault(s.*r.member, r.lo, r.hi, r.unit); !fault.empty())
      return r.name + std::string(": ") + fault;
  for (const IntRange& r : kIntRanges)
    if (std::string fault = RangeFault(s.*r.member, r.lo, r.hi, "cells"); !fault.empty())
      return r.name + std::string(": ") + fault;
  return {};
}

}  // namespace engine
