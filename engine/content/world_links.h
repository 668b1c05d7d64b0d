#pragma once
#include "engine/reflect/link_context.h"

namespace engine {

// References by absolute path into the loaded scenes ("/Canvas/Panel"), with assets
// and templates from the live content library: for scenario commands and for event
// arguments read while the game runs.
class WorldLinks : public LinkContext {
 public:
  static WorldLinks& Get();
  SceneObject* FindObject(const std::string& path) override;
  Object* LoadAsset(const std::string& path) override;
  std::shared_ptr<const TemplateData> LoadTemplate(const std::string& path) override;
  int SceneCount() override;
};

}  // namespace engine
