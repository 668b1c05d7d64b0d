#pragma once
#include "engine/scene/scene_manager.h"

namespace engine {

class ContentLibrary;
class ContentChecks;
struct SceneData;

// Scenes from the content files listed in "scenes/build.json". With `checks`, a scene
// with an authoring fault (in its own file or in a template or asset it reaches) is
// refused before anything of it is built.
class ContentSceneSource : public SceneSource {
 public:
  explicit ContentSceneSource(ContentLibrary& library, const ContentChecks* checks = nullptr)
      : library_(library), checks_(checks) {}
  int SceneCount() const override;
  std::string SceneName(int buildIndex) const override;
  std::unique_ptr<PreparedScene> Prepare(int buildIndex,
                                         const std::function<void(float)>& progress) override;
  void Build(PreparedScene& prepared, Scene& scene) override;

 private:
  void Check(const SceneData& scene) const;

  ContentLibrary& library_;
  const ContentChecks* checks_;
};

}  // namespace engine
