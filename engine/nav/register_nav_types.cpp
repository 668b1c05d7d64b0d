/*
 * Connects the navigation code to the content library and to reflection. It registers the decoder
 * for baked mesh files, then describes the settings, the surface and the agent by name.
 * NavMeshSurface::BakedFault() later receives what the decoder made and reads its fault text
 * before searching it for a mesh.
 */
#include "engine/nav/register_nav_types.h"

#include "engine/base/file_bytes.h"
#include "engine/content/content_library.h"
#include "engine/nav/baked_nav_mesh.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/reflect/type_builder.h"

namespace engine {

namespace {
// A baked file always decodes: one that cannot be used says why, and the surface that
// asks for it reports that and builds its mesh at load.
std::shared_ptr<void> DecodeBakedNavMesh(const std::filesystem::path& file) {
  // A read failure ends up in the same fault field as a decoding failure, so the surface has one
  // place to look. The result is never null, and BakedFault() depends on that when it dereferences
  // it untested.
  std::string error;
  const auto bytes = ReadFileBytes(file, error);
  auto decoded = std::make_shared<BakedNavMeshFile>();
  if (bytes)
    *decoded = ReadBakedNavMeshFile(*bytes);
  else
    decoded->fault = error;
  return decoded;
}
}  // namespace

void RegisterNavTypes() {
  // Uses the same extension constant from which TakeBaked() forms the companion's path; the two
  // must agree for the decoder to be found. This has to run before the first surface asks for its
  // baked mesh.
  ContentLibrary::RegisterCompanion(kBakedNavMeshExtension, DecodeBakedNavMesh);
  // The strings are separate from the C++ members: renaming a member leaves the registered name
  // alone, while editing a string changes it. A setting added to the struct needs its own line
  // here as well as a range row beside SettingsFault().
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
  // SettingsFault() is handed over as the field's check; it answers with an empty string for good
  // settings and otherwise names the first bad one.
  surface.CheckedField("settings", &NavMeshSurface::settings, SettingsFault);
  surface.Op("Build", &NavMeshSurface::Build);
  // SetDestinationTo serves twice, as the setter of the destination property and as an operation,
  // so both ways run the same code.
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
