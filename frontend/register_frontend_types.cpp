#include "frontend/register_frontend_types.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "frontend/event_relays.h"

void RegisterFrontendTypes() {
  using engine::TypeBuilder;
  TypeBuilder<CustomActions>("CustomActions")
      .Field("DelayTime", &CustomActions::DelayTime)
      .Field("OnCustomEvent", &CustomActions::OnCustomEvent)
      .Op("InvokeCustomEvent", &CustomActions::InvokeCustomEvent);
  TypeBuilder<DebuggerObj>("DebuggerObj").Op("Print", &DebuggerObj::Print);
  TypeBuilder<LifeCycleActions>("LifeCycleActions")
      .Field("OnStartEvent", &LifeCycleActions::OnStartEvent)
      .Field("OnAwakeEvent", &LifeCycleActions::OnAwakeEvent)
      .Field("OnEnableEvent", &LifeCycleActions::OnEnableEvent)
      .Field("OnDisableEvent", &LifeCycleActions::OnDisableEvent)
      .Field("ShowLifeCycleEvents", &LifeCycleActions::ShowLifeCycleEvents);
  TypeBuilder<SceneActions>("SceneActions")
      .Field("OnLevelLoaded", &SceneActions::OnLevelLoaded)
      .Field("OnLevelUnloaded", &SceneActions::OnLevelUnloaded);
  TypeBuilder<ColliderActions>("ColliderActions")
      .Field("ObservedTag", &ColliderActions::ObservedTag)
      .Field("OnTriggerEnterEvent", &ColliderActions::OnTriggerEnterEvent)
      .Field("OnTriggerExitEvent", &ColliderActions::OnTriggerExitEvent)
      .Field("OnTriggerStayEvent", &ColliderActions::OnTriggerStayEvent)
      .Field("Player", &ColliderActions::Player)
      .Field("Player2D", &ColliderActions::Player2D)
      .Field("ShowCallBackEvents", &ColliderActions::ShowCallBackEvents)
      .Field("TagIndex", &ColliderActions::TagIndex)
      .Op("DestroyPlayer", &ColliderActions::DestroyPlayer)
      .Op("Destroy2DPlayer", &ColliderActions::Destroy2DPlayer);
  TypeBuilder<SceneChange>("SceneChange")
      .SceneIndexField("SceneBuildIndex", &SceneChange::SceneBuildIndex)
      .Field("mode", &SceneChange::mode)
      .Op("LoadScene", &SceneChange::LoadScene)
      .Op("UnloadScene", &SceneChange::UnloadScene);
}
