/*
 * Feeds drags on one object to a camera rig named by another. LookDragRelay::Start adds a reader
 * to the area and links it back, each drag step then goes from reader to relay to rig, and the
 * relay destroys its reader when it goes.
 */
#include "engine/ui/look_drag_relay.h"

#include "engine/camera/orbit_rig.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

bool LookDragReader::HandlesPointer(PointerCall call) const {
  return call == PointerCall::BeginDrag || call == PointerCall::Drag;
}

// A drag begins where the press was, so its first step counts from there.
void LookDragReader::OnPointer(PointerCall call, const PointerData& data) {
  if (call == PointerCall::BeginDrag) last_ = data.pressPosition;
  const Vec2 delta = data.position - last_;
  // Moves on even when the relay is disabled, so enabling it in mid-drag brings no sudden jump.
  last_ = data.position;
  if (LookDragRelay* r = relay.get(); r && r->isActiveAndEnabled()) r->Dragged(delta);
}

void LookDragRelay::Start() {
  SceneObject* target = area.get();
  if (!target) return;
  reader_.Reset(target->AddComponent<LookDragReader>());
  reader_->relay.Reset(this);
}

void LookDragRelay::OnDestroy() {
  if (LookDragReader* reader = reader_.get()) gameObject().world().Destroy(reader);
}

void LookDragRelay::Dragged(Vec2 delta) {
  if (OrbitRig* r = rig.get()) r->Drag(delta);
}

}  // namespace engine
