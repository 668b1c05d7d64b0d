#pragma once
#include "engine/scene/scene_manager.h"

namespace engine {

class ContentLibrary;

// Scenes from the content files listed in "scenes/build.json".
class ContentSceneSource : public SceneSource {
 public:
  explicit ContentSceneSource(ContentLibrary& library) : library_(library) {}
  int SceneCount() const override;
  std::string SceneName(int buildIndex) const override;
  std::unique_ptr<PreparedScene> Prepare(int buildIndex,
                                         const std::function<void(float)>& progress) override;
  void Build(PreparedScene& prepared, Scene& scene) override;

 private:
  ContentLibrary& library_;
};

}  // namespace engine
