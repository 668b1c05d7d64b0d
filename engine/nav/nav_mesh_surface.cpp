#include "engine/nav/nav_mesh_surface.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/nav_mesh_data.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {
std::vector<NavMeshSurface*>& Surfaces() {
  static std::vector<NavMeshSurface*> surfaces;
  return surfaces;
}
}  // namespace

NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

const std::vector<NavMeshSurface*>& NavMeshSurface::live() {
  return Surfaces();
}

void NavMeshSurface::Build() {
  due_ = false;
  NavMeshBuild build = BuildNavMesh(CollectWalkableGeometry(gameObject()), settings);
  data_ = std::move(build.data);
  if (!data_)
    Log::Write(build.fault ? LogLevel::Error : LogLevel::Warning,
               "navigation mesh of " + gameObject().Path() + " not built: " + build.error);
}

NavMeshData* NavMeshSurface::data() {
  if (due_) Build();
  return data_.get();
}

int NavMeshSurface::polygonCount() const {
  return data_ ? data_->polygonCount() : 0;
}

// The children are not yet active while this runs; the build waits for them.
void NavMeshSurface::OnEnable() {
  Surfaces().push_back(this);
}

void NavMeshSurface::Start() {
  if (due_) Build();
}

void NavMeshSurface::OnDisable() {
  auto& list = Surfaces();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace engine
