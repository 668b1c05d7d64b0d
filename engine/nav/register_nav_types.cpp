#include "engine/nav/register_nav_types.h"

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/reflect/type_builder.h"

namespace engine {

void RegisterNavTypes() {
  TypeBuilder<NavMeshSettings>("NavMeshSettings")
      .Field("agentRadius", &NavMeshSettings::agentRadius)
      .Field("agentHeight", &NavMeshSettings::agentHeight)
      .Field("agentMaxClimb", &NavMeshSettings::agentMaxClimb)
      .Field("agentMaxSlope", &NavMeshSettings::agentMaxSlope)
      .Field("cellSize", &NavMeshSettings::cellSize)
      .Field("cellHeight", &NavMeshSettings::cellHeight)
      .Field("regionMinSize", &NavMeshSettings::regionMinSize)
      .Field("regionMergeSize", &NavMeshSettings::regionMergeSize)
      .Field("edgeMaxLength", &NavMeshSettings::edgeMaxLength)
      .Field("edgeMaxError", &NavMeshSettings::edgeMaxError)
      .Field("detailSampleDistance", &NavMeshSettings::detailSampleDistance)
      .Field("detailSampleMaxError", &NavMeshSettings::detailSampleMaxError);
  TypeBuilder<NavMeshSurface> surface("NavMeshSurface");
  surface.CheckedField("settings", &NavMeshSurface::settings, SettingsFault);
  surface.Op("Build", &NavMeshSurface::Build);
  TypeBuilder<NavAgent>("NavAgent")
      .Field("speed", &NavAgent::speed)
      .Field("angularSpeed", &NavAgent::angularSpeed)
      .Field("stoppingDistance", &NavAgent::stoppingDistance)
      .Field("isStopped", &NavAgent::isStopped)
      .Field("updateRotation", &NavAgent::updateRotation)
      .Property("destination", &NavAgent::destination, &NavAgent::SetDestinationTo)
      .Op("SetDestination", &NavAgent::SetDestinationTo)
      .Op("Warp", &NavAgent::Warp)
      .Op("ResetPath", &NavAgent::ResetPath);
}

}  // namespace engine
