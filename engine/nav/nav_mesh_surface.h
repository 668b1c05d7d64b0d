#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_sourced.h"
#include "engine/nav/nav_mesh_settings.h"
#include "engine/scene/component.h"

namespace engine {

class NavMeshData;
struct NavGeometry;

// The navigation mesh of the walkable static geometry under this object (a level's
// root). It is made once the level is live (on its first frame, or at the first query
// before that) and again on Build(). A surface of a template takes the mesh baked
// beside it (baked_nav_mesh.h) when that was made from the geometry it finds then;
// otherwise, and for a surface made in code, it builds the mesh there and then.
class NavMeshSurface : public Component, public ContentSourced {
 public:
  NavMeshSettings settings;

  NavMeshSurface();
  ~NavMeshSurface() override;

  // Builds the mesh from the geometry as it stands now; logs a warning if nothing
  // walkable is found, and an error (building nothing) for settings out of range or a
  // level too large for the grid.
  void Build();
  // The mesh, made first if it is due; null if nothing is walkable.
  NavMeshData* data();
  int polygonCount() const;
  // Whether the mesh in use came baked.
  bool baked() const { return baked_; }

  // The enabled surfaces, in the order they were enabled.
  static const std::vector<NavMeshSurface*>& live();

  void SetContentSource(const std::string& file, const std::string& objectPath) override;
  // The content file this surface was authored in, and its object's path there; empty
  // for one made in code.
  const std::string& sourceFile() const { return sourceFile_; }
  const std::string& sourcePath() const { return sourcePath_; }
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void MakeMesh();
  void BuildFrom(const NavGeometry& geometry);
  // Takes the baked mesh if it fits `geometry`; else logs why it builds instead.
  bool TakeBaked(const NavGeometry& geometry);
  std::string BakedFault(const NavGeometry& geometry, const std::string& bakedFile);

  std::unique_ptr<NavMeshData> data_;
  bool due_ = true;
  bool baked_ = false;
  std::string sourceFile_, sourcePath_;
};

}  // namespace engine
