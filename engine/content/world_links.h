#pragma once
#include "engine/reflect/live_links.h"

namespace engine {

// The scene links with assets and templates from the live content library; the
// library installs them as the game's live links while it is open.
class WorldLinks : public SceneLinks {
 public:
  static WorldLinks& Get();
  Object* LoadAsset(const std::string& path) override;
  std::shared_ptr<const TemplateData> LoadTemplate(const std::string& path) override;
  int SceneCount() override;
};

}  // namespace engine
