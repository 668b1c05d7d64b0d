/*
 * Keeps an index into the beam templates and at most one current beam object. Update and Start
 * change the index through Counter, a press creates the beam under the emitter, and a release
 * starts its fade and schedules its destruction. Stepping affects the next press, not a beam
 * already firing.
 */
#include "levels/laser_emitter.h"

#include "engine/base/time.h"
#include "engine/content/instantiate.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "levels/laser_beam.h"

namespace {
// Seconds a held key or stick waits before it steps the beam again.
constexpr float kSwitchPause = 0.4f;
// Equal to the default FadeTime of LaserBeam, so the beam has narrowed away when it is destroyed.
// A longer fade would be cut off.
constexpr float kBeamLinger = 0.3f;
}  // namespace

void LaserEmitter::Awake() {
  instance = this;
}

void LaserEmitter::Start() {
  // A step of 0 only brings an index set in content into range.
  Counter(0);
}

void LaserEmitter::Update() {
  const float stick = engine::Input::GetAxis("Horizontal");
  if ((engine::Input::GetKey("a") || stick < 0) && buttonSaver >= kSwitchPause) {
    buttonSaver = 0;
    Counter(-1);
  }
  if ((engine::Input::GetKey("d") || stick > 0) && buttonSaver >= kSwitchPause) {
    buttonSaver = 0;
    Counter(1);
  }
  buttonSaver += engine::Time::deltaTime();
}

// With three beams, 2 + 1 = 3 becomes 0 and 0 - 1 becomes 2.
void LaserEmitter::Counter(int count) {
  const int last = static_cast<int>(Prefabs.size()) - 1;
  Prefab += count;
  if (Prefab > last) Prefab = 0;
  if (Prefab < 0) Prefab = last;
}

void LaserEmitter::LaserButtonDown() {
  // The last beam may still be fading; removing it now keeps two from showing together.
  if (Instance) gameObject().world().DestroyNow(Instance.get());
  // Content requires beams; with none there is nothing to fire.
  if (Prefab < 0 || Prefab >= static_cast<int>(Prefabs.size())) return;
  const engine::Transform& from = FirePoint->transform();
  Instance = engine::Instantiate(Prefabs[Prefab], from.position(), from.rotation());
  Instance->transform().SetParent(&gameObject().transform(), true);
  LaserScript = Instance->GetComponentInChildren<LaserBeam>(true);
  LaserScript2 = Instance->GetComponentInChildren<LaserSparks>(true);
}

// A full meter calls this itself, and the player's own release calls it again.
void LaserEmitter::LaserButtonUp() {
  if (LaserScript) LaserScript->DisablePrepare();
  if (LaserScript2) LaserScript2->DisablePrepare();
  if (Instance) gameObject().world().Destroy(Instance.get(), kBeamLinger);
}
