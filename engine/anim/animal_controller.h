#pragma once
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/event.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Animator;
class Collider;
class MountTrigger;
class Rigidbody;
class SceneObject;

// State ids of the animal controller.
namespace AnimalState {
constexpr int Idle = 0;
constexpr int Locomotion = 1;
constexpr int Jump = 2;
constexpr int Fall = 3;
constexpr int Death = 10;
}  // namespace AnimalState

// An action a character can play (rear, wave, attack ...): mode `id`, ability
// `ability`. While it plays the character stands (a rider may play one in the saddle)
// and the animator's bool `parameter` is true; it ends after `duration` seconds (0:
// when stopped).
struct AnimalMode {
  int id = 0;
  int ability = 0;
  std::string parameter;
  float duration = 1.0f;
};

// A mode to activate, for content bindings: {"mode": 1, "ability": 1}.
struct ModeRequest {
  int mode = 0;
  int ability = 0;
};

// The character controller of riders and horses. Each fixed step it reads where to go
// (the movement input relative to the main camera when `useInput`, or the direction an
// AI control gives), turns towards it, walks or runs, jumps and falls, and keeps its
// object on the ground found by a ray cast below it. With a simulated rigid body it
// steers the body's velocity (the simulation handles gravity and collisions); without
// one, or with a kinematic one, it moves the transform itself.
//
// States: Idle (0), Locomotion (1), Jump (2), Fall (3) follow from the movement;
// Death (10) holds until another state is activated. The animator on the same object
// gets bool parameters named Idle, Locomotion, Jump, Fall, Death, Run and Mounted, as
// far as its controller has them, and the ground speed, which picks the gait and its
// rate; a mounted rider's animator gets its horse's ground speed.
//
// A rider (`isRider`) near a horse's MountTrigger is offered the horse (onCanMount
// true); Mount() seats it on the horse, which then takes the rider's input and carries
// it; Dismount() puts it down beside the horse. Both happen at once; the animator draws
// the rider gliding there.
class AnimalController : public Component {
 public:
  float walkSpeed = 1.5f;
  float runSpeed = 4.0f;
  float turnSpeed = 360.0f;  // degrees per second
  float jumpSpeed = 5.0f;    // upward speed when a jump starts
  bool running = false;
  bool useInput = true;
  bool isRider = false;
  // The state to start in instead of Idle; -1 for none.
  int overrideStartState = -1;
  std::vector<AnimalMode> modes;
  EventOf<bool> onCanMount;
  Event onMounted;
  Event onDismounted;

  int currentState() const { return state_; }
  void ActivateState(int id);
  int currentMode() const { return mode_; }
  int currentAbility() const { return ability_; }
  void ActivateMode(int mode, int ability);
  void ActivateModeRequest(ModeRequest request) { ActivateMode(request.mode, request.ability); }
  void StopMode();

  // Teleports: the character is put there at once, at rest; a mounted rider gets off
  // first.
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  // The gait and the jump of a mounted rider go to its horse.
  void Walk() { SetRunning(false); }
  void Run() { SetRunning(true); }
  void SetRunning(bool run);
  // Jumps at the next fixed step if standing on the ground.
  void Jump();

  // Steering by an AI control: a world direction (length up to 1); it replaces the
  // input until cleared.
  void SetMoveDirection(const Vec3& direction);
  void ClearMoveDirection();

  bool Mount();
  bool Dismount();
  void ToggleMount();
  void SetMounted(bool mounted) { mounted ? (void)Mount() : (void)Dismount(); }
  bool isMounted() const { return mounted_; }
  AnimalController* mount() const { return mount_.get(); }
  AnimalController* rider() const { return rider_.get(); }
  // A MountTrigger offering its horse, or withdrawing the offer.
  void OfferMount(MountTrigger& trigger);
  void WithdrawMount(MountTrigger& trigger);

  bool grounded() const { return grounded_; }
  Vec3 velocity() const { return velocity_; }

  // The enabled characters, in the order they were enabled.
  static const std::vector<AnimalController*>& live();

  void Start() override;
  void FixedUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 WantedMove() const;
  void ProbeGround();
  void Move(const Vec3& move, float dt);
  void UpdateState(const Vec3& move);
  void UpdateMode(float dt);
  void FeedAnimator();
  void Seat(AnimalController& horse, Transform& seat);
  void Unseat();
  void GlideFrom(const Vec3& position, const Quat& rotation);
  void FinishGlide();
  Rigidbody* body() const;

  int state_ = AnimalState::Idle;
  int mode_ = -1, ability_ = -1;
  std::string modeParameter_;
  float modeLeft_ = 0;
  bool jumpWanted_ = false;
  bool grounded_ = false;
  bool rising_ = false;  // from a jump, until it tops out
  float groundHeight_ = 0;
  Vec3 velocity_{0.0f};
  bool steered_ = false;
  Vec3 steer_{0.0f};

  // Riding.
  bool mounted_ = false;
  Ref<MountTrigger> offer_;
  Ref<AnimalController> mount_;
  Ref<AnimalController> rider_;
  Ref<SceneObject> dismountParent_;
  int dismountSibling_ = 0;
  bool riderUsedInput_ = false;
  bool horseUsedInput_ = false;
  bool bodyWasKinematic_ = false;
  std::vector<Ref<Collider>> stowedColliders_;
};

}  // namespace engine
