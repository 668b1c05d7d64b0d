#pragma once
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

// Picks the graphics quality and frame rate from the device when its scene starts,
// then watches the frame rate for 10 s of game time and drops to Low if the device
// cannot keep up. It never raises the quality again.
class AutoGraphicsSettings : public engine::Component {
 public:
  enum class QualityLevel { Low = 0, Medium = 1, High = 2 };

  void Start() override;

  // From the device's memory, processor count and graphics device name.
  static QualityLevel DetectQualityLevel();
  // Low: the first level of the quality list at 30 fps; Medium: the third at 45;
  // High: the last at 60. A value outside the classes changes nothing but is logged.
  static void ApplyQualitySettings(QualityLevel level);
  // The class name, or the number of a value outside the classes.
  static std::string Name(QualityLevel level);

  engine::Routine MonitorPerformance();

 private:
  engine::Routine StartUp();
};
