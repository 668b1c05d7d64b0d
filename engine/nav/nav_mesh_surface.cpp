/*
 * Gives a surface its mesh, either from a baked file or by building it from the geometry under its
 * object. The work waits behind due_: whichever of Start() or data() comes first runs MakeMesh(),
 * which collects the geometry once, tries the baked mesh and falls back to a build. Build() clears
 * the same flag but goes straight to building. Enabled surfaces also stand in one shared list,
 * which OnEnable() and OnDisable() keep.
 */
#include "engine/nav/nav_mesh_surface.h"

#include <algorithm>
#include <memory>

#include "engine/base/content_error.h"
#include "engine/base/log.h"
#include "engine/content/content_library.h"
#include "engine/nav/baked_nav_mesh.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_input_hash.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
// A function-local static is constructed at its first use, so the list is ready whatever the order
// of static initialisation.
std::vector<NavMeshSurface*>& Surfaces() {
  static std::vector<NavMeshSurface*> surfaces;
  return surfaces;
}

// Searching backwards from position 0 can match only at the start: "templates/a" passes,
// "x/templates/a" does not.
bool IsTemplate(const std::string& file) {
  return file.rfind("templates/", 0) == 0;
}
}  // namespace

// Constructor and destructor are defined here because the header only declares NavMeshData, and
// the unique_ptr needs the full type to delete it.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

const std::vector<NavMeshSurface*>& NavMeshSurface::live() {
  return Surfaces();
}

// Has to run before the mesh is made to affect it: TakeBaked() derives the baked file's name from
// the first string, and BakedFault() looks up the mesh in it by the second.
void NavMeshSurface::SetContentSource(const std::string& file, const std::string& objectPath) {
  sourceFile_ = file;
  sourcePath_ = objectPath;
}

// Clearing due_ keeps a later Start() or data() from making the mesh a second time.
void NavMeshSurface::Build() {
  due_ = false;
  BuildFrom(CollectWalkableGeometry(gameObject()));
}

// A level starting takes its baked mesh: building one costs a level tens of
// milliseconds on its first frame.
void NavMeshSurface::MakeMesh() {
  due_ = false;
  const NavGeometry geometry = CollectWalkableGeometry(gameObject());
  if (!TakeBaked(geometry)) BuildFrom(geometry);
}

// The old mesh is replaced even when the build fails, so data() then returns null, and pointers it
// gave out earlier are dead after any build.
void NavMeshSurface::BuildFrom(const NavGeometry& geometry) {
  baked_ = false;
  NavMeshBuild build = BuildNavMesh(geometry, settings);
  data_ = std::move(build.data);
  if (!data_)
    Log::Write(build.fault ? LogLevel::Error : LogLevel::Warning,
               "navigation mesh of " + gameObject().Path() + " not built: " + build.error);
}

bool NavMeshSurface::TakeBaked(const NavGeometry& geometry) {
  // Scenes are not baked, nor is a surface made in code.
  if (!IsTemplate(sourceFile_) || !ContentLibrary::exists()) return false;
  const std::string bakedFile = ContentLibrary::CompanionPath(sourceFile_, kBakedNavMeshExtension);
  const std::string fault = BakedFault(geometry, bakedFile);
  if (fault.empty()) {
    Log::Info("navigation mesh of " + gameObject().Path() + " baked in " + bakedFile);
    // Set only once BakedFault() has stored a mesh in data_.
    return baked_ = true;
  }
  Log::Warning("navigation mesh of " + gameObject().Path() + " (" + sourceFile_ + "): " + fault +
               "; built at load (bake it again with " + kBakeCommand + ")");
  return false;
}

// Why the baked mesh cannot serve, or empty when it now does.
std::string NavMeshSurface::BakedFault(const NavGeometry& geometry, const std::string& bakedFile) {
  // Load failures are turned into text here, so a missing or unreadable baked file leads to a
  // build instead of an exception leaving Start() or data().
  std::shared_ptr<const BakedNavMeshFile> file;
  try {
    // The cast is unchecked. It relies on the baked extension being registered with
    // DecodeBakedNavMesh, which produces a BakedNavMeshFile.
    file =
        std::static_pointer_cast<const BakedNavMeshFile>(ContentLibrary::Get().Resource(bakedFile));
  } catch (const BadContentPath& e) {
    return "no baked mesh (" + e.Reason() + ")";
  } catch (const ContentError& e) {
    return "the baked mesh cannot be read (" + std::string(e.what()) + ")";
  }
  if (!file->fault.empty()) return "the baked mesh " + bakedFile + " is corrupt: " + file->fault;
  const BakedNavMesh* mesh = file->Find(sourcePath_);
  if (!mesh) return bakedFile + " holds no mesh for " + sourcePath_;
  // The hash is compared before the tile is loaded, so a mesh made from other geometry or settings
  // never reaches data_.
  if (mesh->inputHash != NavInputHash(geometry, settings))
    return "the baked mesh " + bakedFile + " is stale (the level's geometry or settings changed)";
  // A refused tile leaves data_ null; MakeMesh() then fills it through BuildFrom().
  data_ = LoadNavTile(mesh->tile, settings);
  if (!data_) return "Detour refused the baked mesh " + bakedFile;
  return {};
}

// After a failed attempt due_ is already false, so this returns null without trying again until
// Build() is called.
NavMeshData* NavMeshSurface::data() {
  if (due_) MakeMesh();
  return data_.get();
}

// Does not make a mesh that is still due; it counts 0 until then.
int NavMeshSurface::polygonCount() const {
  return data_ ? data_->polygonCount() : 0;
}

// The children are not yet active while this runs; the mesh waits for them.
void NavMeshSurface::OnEnable() {
  Surfaces().push_back(this);
}

void NavMeshSurface::Start() {
  if (due_) MakeMesh();
}

// Takes the surface out of the list and keeps the others in order. The mesh itself stays, so
// enabling again needs no new build.
void NavMeshSurface::OnDisable() {
  auto& list = Surfaces();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
