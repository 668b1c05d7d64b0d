#pragma once
#include "engine/reflect/link_context.h"

namespace engine {

// References by absolute path into the loaded scenes ("/Canvas/Panel"). Without a
// content library there are no assets, templates or scene list.
class SceneLinks : public LinkContext {
 public:
  SceneObject* FindObject(const std::string& path) override;
  Object* LoadAsset(const std::string& path) override;
  std::shared_ptr<const TemplateData> LoadTemplate(const std::string& path) override;
  int SceneCount() override;
};

// The links of the running game, for event arguments, delayed calls and scenario
// commands: the open content library's (installed by it), else the scene links alone.
LinkContext& LiveLinks();
void SetLiveLinks(LinkContext* links);

}  // namespace engine
