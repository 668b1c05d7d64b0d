#include "services/register_services_types.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/auto_ad_controller.h"
#include "services/auto_graphics_settings.h"

void RegisterServicesTypes() {
  using engine::TypeBuilder;
  TypeBuilder<AutoGraphicsSettings>("AutoGraphicsSettings");
  TypeBuilder<AutoAdController>("AutoAdController")
      .Field("AdSpawnTime", &AutoAdController::AdSpawnTime)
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
