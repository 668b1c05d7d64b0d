#pragma once
// Baking the navigation meshes of a content folder's templates ahead of time, so a
// level starts without building one (tools/bake_navmesh.cpp, and the validator's check
// that the baked files fit the content).
#include <string>
#include <vector>

#include "engine/base/content_error.h"
#include "engine/nav/baked_nav_mesh.h"

namespace engine {

class ContentLibrary;

// The meshes of one template's surfaces, as the game will find that template's
// geometry when the level starts, for its baked file.
struct NavMeshBake {
  std::string file;  // the baked file's content path ("templates/levels/x.navmesh")
  std::string templateFile;
  std::vector<BakedNavMesh> meshes;
  // A surface whose mesh cannot be built (nothing walkable, settings at fault).
  std::vector<ContentError> faults;
};

// Every template under the content root that authors a NavMeshSurface. Without
// `tiles`, only the input hashes are worked out (no mesh is built). A template that
// cannot be read or built is left out, its error added to `broken`.
std::vector<NavMeshBake> BakeNavMeshes(ContentLibrary& library, bool tiles,
                                       std::vector<ContentError>& broken);

// The baked files under the content root that no template's surfaces are baked into.
std::vector<std::string> OrphanBakedNavMeshes(const ContentLibrary& library,
                                              const std::vector<NavMeshBake>& bakes);

// What the validator reports: a template whose baked file is missing, corrupt, or was
// made from other geometry or settings than it holds now, and a baked file left with
// no template.
std::vector<ContentError> CheckBakedNavMeshes(ContentLibrary& library);

}  // namespace engine
