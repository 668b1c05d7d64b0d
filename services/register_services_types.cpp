/*
 * Makes the two service components known to the engine's type registry under their class names,
 * with the countdown's fields and its two operations.
 */
#include "services/register_services_types.h"

#include <cmath>
#include <string>

#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/auto_ad_controller.h"
#include "services/auto_graphics_settings.h"

namespace {
// The period the countdown's share is measured against: without one it has no share.
std::string PeriodFault(float seconds) {
  // An empty text means no fault. 120 passes; 0 and -5 fail the comparison, and infinity, though
  // above 0, fails isfinite.
  return std::isfinite(seconds) && seconds > 0 ? "" : "must be a number of seconds above 0";
}
}  // namespace

void RegisterServicesTypes() {
  using engine::TypeBuilder;
  TypeBuilder<AutoGraphicsSettings>("AutoGraphicsSettings");
  // Only AdSpawnTime is checked: Start copies it into TotalSpawnTime, the divisor of the share, so
  // a sound starting time gives a sound period.
  TypeBuilder<AutoAdController>("AutoAdController")
      .CheckedField("AdSpawnTime", &AutoAdController::AdSpawnTime, PeriodFault)
      .Field("TotalSpawnTime", &AutoAdController::TotalSpawnTime)
      .Field("IsTimerStart", &AutoAdController::IsTimerStart)
      .Field("IsAlarmStart", &AutoAdController::IsAlarmStart)
      .Field("IsShowPercentage", &AutoAdController::IsShowPercentage)
      .Field("AdFiller", &AutoAdController::AdFiller)
      .Field("TimerText", &AutoAdController::TimerText)
      .Field("FillPercentageText", &AutoAdController::FillPercentageText)
      .Field("AlarmBG", &AutoAdController::AlarmBG)
      .Field("AutoAdPanel", &AutoAdController::AutoAdPanel)
      .Field("IgnorePanels", &AutoAdController::IgnorePanels)
      .Op("Initialize", &AutoAdController::Initialize)
      .Op("Reset", &AutoAdController::Reset);
}
