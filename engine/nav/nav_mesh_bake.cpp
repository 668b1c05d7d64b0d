/*
 * Works out what the navigation meshes of each surface-authoring template should be, and compares
 * the baked files with that. BakeNavMeshes goes through the template files, builds each one that
 * authors a surface in a scratch scene of one shared World, and gathers a NavMeshBake for it.
 * CheckBakedNavMeshes takes the same path without tiles, so it compares input hashes only, then
 * looks for baked files that belong to no bake.
 */
#include "engine/nav/nav_mesh_bake.h"

#include <algorithm>

#include "engine/base/file_bytes.h"
#include "engine/content/builder.h"
#include "engine/content/content_library.h"
#include "engine/content/object_data.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_input_hash.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
// Whether the template authors a surface itself (one inside a template placed in it is
// baked with that template).
bool AuthorsSurface(const ObjectData& object) {
  // If the surface type is not registered, no component can match and the answer is false for
  // every template.
  const TypeInfo* surface = Registry::Get().Find(typeid(NavMeshSurface));
  for (const ComponentData& c : object.components)
    if (surface && c.type->IsA(*surface)) return true;
  return std::any_of(object.children.begin(), object.children.end(), AuthorsSurface);
}

void BakeSurface(const NavMeshSurface& surface, bool tiles, NavMeshBake& bake) {
  const NavGeometry geometry = CollectAuthoredWalkableGeometry(surface.gameObject());
  // The hash comes from the same geometry and settings that the tile is built from, so the two
  // belong together. Without `tiles`, the mesh joins the bake with its hash and an empty tile.
  BakedNavMesh mesh{surface.sourcePath(), NavInputHash(geometry, surface.settings), {}};
  if (tiles) {
    NavTileBuild built = BuildNavTile(geometry, surface.settings);
    // BuildNavTile does not count bare ground as a fault, but a bake does: any empty tile is
    // reported here, whatever `built.fault` says.
    if (built.tile.empty()) {
      bake.faults.emplace_back(bake.templateFile, surface.sourcePath(), "NavMeshSurface",
                               "no navigation mesh to bake: " + built.error);
      return;
    }
    mesh.tile = std::move(built.tile);
  }
  bake.meshes.push_back(std::move(mesh));
}

// Builds the template as the game instantiates it, but not live (no game code runs),
// and bakes each of its own surfaces.
NavMeshBake BakeTemplate(World& world, const TemplateData& data, bool tiles) {
  NavMeshBake bake;
  bake.templateFile = data.file;
  bake.file = ContentLibrary::CompanionPath(data.file, kBakedNavMeshExtension);
  Scene& scratch = world.AddScene(1000, "navigation bake");
  Builder builder(world);
  builder.SetSceneReferencesUnbound(true);
  SceneObject* root = builder.Add(data.root, data.file, nullptr, &scratch);
  try {
    builder.Link();
    // The whole tree is built, so surfaces of templates placed inside this one turn up too;
    // comparing source files leaves those to their own template's bake.
    for (NavMeshSurface* surface : root->GetComponentsInChildren<NavMeshSurface>(true))
      if (surface->sourceFile() == data.file) BakeSurface(*surface, tiles, bake);
  } catch (...) {
    world.RemoveScene(&scratch);
    throw;
  }
  world.RemoveScene(&scratch);
  return bake;
}

std::string Rerun() {
  return std::string("; bake again with ") + kBakeCommand;
}

// Reports a missing or corrupt file once and stops, since there is nothing to compare; otherwise
// each surface gets at most one error.
void CheckBake(const ContentLibrary& library, const NavMeshBake& bake,
               std::vector<ContentError>& errors) {
  std::string error;
  const auto bytes = ReadFileBytes(library.root() / bake.file, error);
  if (!bytes) {
    errors.emplace_back(bake.file, "", "",
                        "the navigation mesh of " + bake.templateFile + " is not baked" + Rerun());
    return;
  }
  const BakedNavMeshFile file = ReadBakedNavMeshFile(*bytes);
  if (!file.fault.empty()) {
    errors.emplace_back(bake.file, "", "",
                        "corrupt baked navigation mesh: " + file.fault + Rerun());
    return;
  }
  for (const BakedNavMesh& mesh : bake.meshes) {
    // The match is by object path, so a surface whose path has changed reads as missing rather
    // than stale.
    const BakedNavMesh* found = file.Find(mesh.objectPath);
    if (!found)
      errors.emplace_back(
          bake.file, mesh.objectPath, "",
          "no baked navigation mesh for this surface of " + bake.templateFile + Rerun());
    else if (found->inputHash != mesh.inputHash)
      errors.emplace_back(bake.file, mesh.objectPath, "",
                          "the baked navigation mesh is stale: the geometry or settings of " +
                              bake.templateFile + " changed" + Rerun());
  }
}
}  // namespace

std::vector<NavMeshBake> BakeNavMeshes(ContentLibrary& library, bool tiles,
                                       std::vector<ContentError>& broken) {
  std::vector<NavMeshBake> bakes;
  World world;
  for (const std::string& file : library.FilesUnder("templates", ".json")) {
    // A ContentError costs only the template that raised it; any other exception ends the whole
    // run.
    try {
      const auto data = library.LoadTemplate(file);
      // The authored data is searched first, so templates without a surface of their own are never
      // instantiated.
      if (AuthorsSurface(data->root)) bakes.push_back(BakeTemplate(world, *data, tiles));
    } catch (const ContentError& e) {
      broken.push_back(e);
    }
  }
  return bakes;
}

// A file is an orphan if no bake names its path, so `bakes` has to come from the whole library: a
// partial list would make files in use look abandoned.
std::vector<std::string> OrphanBakedNavMeshes(const ContentLibrary& library,
                                              const std::vector<NavMeshBake>& bakes) {
  std::vector<std::string> orphans;
  for (const std::string& file : library.FilesUnder("templates", kBakedNavMeshExtension))
    if (std::none_of(bakes.begin(), bakes.end(),
                     [&](const NavMeshBake& bake) { return bake.file == file; }))
      orphans.push_back(file);
  return orphans;
}

std::vector<ContentError> CheckBakedNavMeshes(ContentLibrary& library) {
  std::vector<ContentError> errors, broken;  // a broken template is the validator's own finding
  // With `tiles` false no mesh is built and `faults` stays empty, so the check costs only
  // collecting and hashing the geometry.
  const std::vector<NavMeshBake> bakes = BakeNavMeshes(library, false, broken);
  for (const NavMeshBake& bake : bakes) CheckBake(library, bake, errors);
  for (const std::string& orphan : OrphanBakedNavMeshes(library, bakes))
    errors.emplace_back(orphan, "", "",
                        "a baked navigation mesh with no template authoring a surface beside it; "
                        "remove it or bake again with " +
                            std::string(kBakeCommand));
  return errors;
}

}  // namespace engine
