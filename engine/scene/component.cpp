/*
 * Forwards a component's identity queries to its scene object and tells the world when enabling
 * changes whether it is effectively active. The forwarding accessors need an attached object; the
 * two enabling methods also accept none.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
  return object_->transform();
}
const std::string& Component::name() const {
  return object_->name();
}
const std::string& Component::tag() const {
  return object_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
  return object_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy();
}

// On an inactive or missing object only the flag changes. Otherwise the world is told after
// enabled_ is set, so code it runs already sees the new state. Setting the same value again does
// nothing.
void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_ || !object_->activeInHierarchy()) return;
  if (enabled)
    object_->world().OnActivated(this);
  else
    object_->world().OnDeactivated(this, false);
}

}  // namespace engine
