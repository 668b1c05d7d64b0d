/*
 * Copies the source label's text before layout, doing nothing if either label is missing or both
 * are the same.
 */
#include "engine/ui/mirror_text.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace engine {

void MirrorText::BeforeLayout() {
  Text* own = gameObject().GetComponent<Text>();
  const Text* from = source.get();
  if (own && from && own != from) own->SetText(from->text);
}

}  // namespace engine
