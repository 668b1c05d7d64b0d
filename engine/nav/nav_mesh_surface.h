#pragma once
#include <memory>
#include <vector>

#include "engine/nav/nav_mesh_settings.h"
#include "engine/scene/component.h"

namespace engine {

class NavMeshData;

// The navigation mesh of the walkable static geometry under this object (a level's
// root). It is built once the level is live (on its first frame, or at the first query
// before that) and again on Build().
class NavMeshSurface : public Component {
 public:
  NavMeshSettings settings;

  NavMeshSurface();
  ~NavMeshSurface() override;

  // Builds the mesh from the geometry as it stands now; logs a warning if nothing
  // walkable is found, and an error (building nothing) for settings out of range or a
  // level too large for the grid.
  void Build();
  // The mesh, built first if it is due; null if nothing is walkable.
  NavMeshData* data();
  int polygonCount() const;

  // The enabled surfaces, in the order they were enabled.
  static const std::vector<NavMeshSurface*>& live();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  std::unique_ptr<NavMeshData> data_;
  bool due_ = true;
};

}  // namespace engine
