/*
 * Owns scenes and objects and decides when component callbacks run. Components sit in an array
 * parallel to hooks_, whose bits say which frame callbacks each one takes, with blockHooks_
 * summarising them per block. Destroying something during a frame leaves an empty slot instead of
 * shifting the others, so passes under way keep valid indices; Compact closes the gaps as the
 * frame ends. Deferred destroys and scene loads also wait for that point.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/frame_system.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene_manager.h"

namespace engine {
namespace {
World* liveWorld = nullptr;
// Slack in seconds for times summed from frame lengths, so that a sum which rounding leaves just
// short still counts as reached.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

World::World() : sceneManager_(std::make_unique<SceneManager>(*this)) {
  liveWorld = this;
  Time::Reset();
  Input::Reset();
  // Added first, so it stays at the front of scenes_, which RemoveScene relies on when it picks a
  // new active scene.
  AddScene(kPersistentSceneIndex, "DontDestroyOnLoad");
}

World::~World() {
  sceneManager_->CancelBackgroundWork();
  while (scenes_.size() > 0) RemoveScene(scenes_.back().get());
  // Parts go after the scenes, because destroying the scenes' objects still notifies them.
  for (auto& part : parts_) part.reset();
  // A World created later may have taken this place already.
  if (liveWorld == this) liveWorld = nullptr;
}

World& World::current() {
  // Needs a live World; exists() tells whether there is one.
  return *liveWorld;
}
bool World::exists() {
  return liveWorld != nullptr;
}

Scene& World::AddScene(int buildIndex, std::string name) {
  auto scene = std::make_unique<Scene>();
  scene->buildIndex = buildIndex;
  scene->name = std::move(name);
  scene->isLoaded = true;
  scenes_.push_back(std::move(scene));
  if (buildIndex != kPersistentSceneIndex && !activeScene_) activeScene_ = scenes_.back().get();
  return *scenes_.back();
}

void World::RemoveScene(Scene* scene) {
  while (!scene->roots.empty()) DestroyNow(scene->roots.back());
  scene->isLoaded = false;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
  // Keeps the scene alive to the end of the function, past its removal from the list.
  std::unique_ptr<Scene> gone = std::move(*it);
  scenes_.erase(it);
  // With more than one scene left, the last is an ordinary one; with one left, it is the
  // persistent scene, which does not become active.
  if (activeScene_ == scene) activeScene_ = scenes_.size() > 1 ? scenes_.back().get() : nullptr;
}

SceneObject* World::CreateObject(std::string name, Transform* parent, Scene* scene) {
  // A scene passed in wins, then the parent's, then the active one.
  if (!scene) scene = parent ? parent->gameObject().scene() : activeScene_;
  if (!scene) scene = &AddScene(0, "Untitled");
  auto object = std::make_unique<SceneObject>(*this, scene, std::move(name));
  SceneObject* raw = object.get();
  raw->worldIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  if (parent) {
    // Linked directly, not by SetParent: a new object has no world pose to keep, is in no root
    // list, and its transform starts out dirty.
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  } else {
    scene->roots.push_back(raw);
  }
  // activeInHierarchy_ starts false; without this, components attached later would not be
  // activated.
  raw->RefreshActive();
  return raw;
}

void World::AddRoot(SceneObject* object) {
  Scene* scene = object->scene_ ? object->scene_ : activeScene_;
  object->scene_ = scene;
  if (scene) scene->roots.push_back(object);
}

void World::ForgetRoot(SceneObject* object) {
  if (!object->scene_) return;
  auto& roots = object->scene_->roots;
  roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
}

void World::DontDestroyOnLoad(SceneObject* object) {
  SceneObject* root = &object->transform().root()->gameObject();
  // Must come before scene_ changes, as it looks in the scene the root belongs to now. A repeated
  // call thus leaves a single entry.
  ForgetRoot(root);
  root->scene_ = persistentScene();
  persistentScene()->roots.push_back(root);
  // Called for the scene pointer, which it passes down to the descendants.
  root->RefreshActive();
}

void World::RegisterComponent(Component* component) {
  component->worldIndex_ = components_.size();
  components_.push_back(component);
  hooks_.push_back(0);
  if (blockHooks_.size() * kHookBlock < hooks_.size()) blockHooks_.push_back(0);
}

void World::SetHooks(size_t index, unsigned char hooks) {
  hooks_[index] = hooks;
  // Bits are only added here. A summary bit set in vain costs a scan of the block, while a missing
  // one would silently skip a component.
  blockHooks_[index / kHookBlock] |= hooks;
}

// A block's summary may keep hooks its components gave up; a pass that finds the
// block without them clears them.
void World::TrimBlock(size_t block, unsigned char hook) {
  const size_t begin = block * kHookBlock, end = std::min(hooks_.size(), begin + kHookBlock);
  for (size_t i = begin; i < end; ++i)
    if (hooks_[i] & hook) return;
  blockHooks_[block] &= static_cast<unsigned char>(~hook);
}

void World::RefreshHooks(const Component* c) {
  // Hooks stay empty until the component is both live and started, which keeps Update from running
  // before Start.
  SetHooks(c->worldIndex_, c->live_ && c->started_ ? Component::kFrameHooks & ~c->idle_
                                                   : static_cast<unsigned char>(0));
}

void World::RunHook(unsigned char hook, const char* name, void (Component::*call)()) {
  // Few components take part in a hook: blocks whose summary lacks it are passed over,
  // and within a block, runs of eight that all sit out, in one read.
  const uint64_t inAnyOfEight = 0x0101010101010101ull * hook;
  // Fixed before the calls: components registered by a callback lie beyond n and sit out this
  // pass.
  const size_t n = components_.size();
  for (size_t block = 0; block * kHookBlock < n; ++block) {
    if (!(blockHooks_[block] & hook)) continue;
    const size_t end = std::min(n, (block + 1) * kHookBlock);
    bool kept = false;  // a component called keeps the hook: the block's summary stays
    for (size_t i = block * kHookBlock; i < end; ++i) {
      // For hook 2 the mask holds 0x02 in each byte. If none of the eight matches, i += 7 and the
      // loop's own increment lead to the next eight. The bound keeps the read inside the block.
      if (i % 8 == 0 && i + 8 <= end) {
        uint64_t eight;
        std::memcpy(&eight, hooks_.data() + i, sizeof eight);
        if (!(eight & inAnyOfEight)) {
          i += 7;
          continue;
        }
      }
      if (!(hooks_[i] & hook)) continue;
      // Not null here: Unlist clears the hook byte together with the pointer.
      Component* c = components_[i];
      Guarded(c, name, [&] { (c->*call)(); });
      // Read after the call, so a component that gives up the hook during it is dropped from the
      // next pass on.
      if (c->idle_ & hook)
        hooks_[i] &= ~hook;
      else
        kept = true;
    }
    if (!kept) TrimBlock(block, hook);
  }
}

void World::OnActivated(Component* c) {
  if (c->destroying_) return;
  // Awake runs once, on first activation, even for a disabled component.
  if (!c->awoken_) {
    c->awoken_ = true;
    Guarded(c, "Awake", [&] { c->Awake(); });
  }
  // Tested after Awake, which may itself disable the component or deactivate the object.
  if (!c->enabled_ || c->live_ || !c->gameObject().activeInHierarchy()) return;
  // Set before OnEnable, so that a deactivation from within it finds a live component and runs
  // OnDisable.
  c->live_ = true;
  RefreshHooks(c);
  Guarded(c, "OnEnable", [&] { c->OnEnable(); });
  // startQueued_ stays set while the entry waits, so switching off and on before Start does not
  // queue it twice.
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    pendingStart_.emplace_back(c);
  }
}

void World::OnDeactivated(Component* c, bool objectDeactivated) {
  // Comes before the live_ test, so parts also hear about disabled components of a deactivated
  // object.
  if (objectDeactivated)
    for (auto& part : parts_)
      if (part) part->OnOwnerDeactivated(c);
  if (!c->live_) return;
  c->live_ = false;
  RefreshHooks(c);
  Guarded(c, "OnDisable", [&] { c->OnDisable(); });
}

void World::Destroy(SceneObject* object, float delay) {
  if (!object || object->destroyQueued_) return;
  // Marked only when there is no delay, so an object due in five seconds can still be destroyed
  // sooner by a second call.
  if (delay <= 0) object->destroyQueued_ = true;
  // The Ref reads empty if the target goes earlier, and EndFrame then does nothing. A delay of 2
  // asked for at time 10 falls due at the end of the first frame to reach 12.
  pendingDestroy_.push_back({Ref<Object>(object), Time::time() + std::max(delay, 0.0f)});
}

void World::Destroy(Component* component, float delay) {
  if (!component) return;
  pendingDestroy_.push_back({Ref<Object>(component), Time::time() + std::max(delay, 0.0f)});
}

void World::DestroyNow(SceneObject* object) {
  if (!object || object->destroyed_) return;
  object->SetActive(false);  // OnDisable down the tree, routines end
  // OnDestroy runs across the whole tree before anything is unlinked or freed, so callbacks can
  // still reach parents and children.
  DestroyObjectTree(object);
  SceneObject* rootOfGone = object;
  if (rootOfGone->transform_.parent_)
    rootOfGone->transform_.Detach();
  else
    ForgetRoot(rootOfGone);
  Release(rootOfGone);
}

void World::DestroyObjectTree(SceneObject* object) {
  // Set first, so a nested DestroyNow on this object returns at once and RefreshActive cannot make
  // it active again.
  object->destroyed_ = true;
  for (auto& c : object->components_) {
    c->destroying_ = true;
    // Repeated for each component, because an OnDestroy may look up a sibling and fill the cache
    // again.
    object->ForgetLookups();
    if (c->awoken_) Guarded(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
    ForgetOwner(c.get());
  }
  for (size_t i = 0; i < object->transform_.children_.size(); ++i)
    DestroyObjectTree(&object->transform_.children_[i]->gameObject());
}

// Frees a destroyed tree, children first; Refs read empty from here on.
void World::Release(SceneObject* object) {
  for (Transform* child : object->transform_.children_) Release(&child->gameObject());
  // The children are freed by now, so these pointers must not be followed again.
  object->transform_.children_.clear();
  for (auto& c : object->components_) Unlist(c.get());
  // Copied out, since the reset frees the object that holds it.
  const size_t index = object->worldIndex_;
  objects_[index].reset();
  componentsDirty_ = true;
}

void World::DestroyNow(Component* c) {
  if (!c || c->destroying_) return;
  OnDeactivated(c, false);
  c->destroying_ = true;
  c->object_->ForgetLookups();
  if (c->awoken_) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
  ForgetOwner(c);
  // Comes before the erase, which frees the component whose index Unlist reads.
  Unlist(c);
  auto& list = c->object_->components_;
  list.erase(std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }));
}

void World::Unlist(Component* c) {
  components_[c->worldIndex_] = nullptr;
  hooks_[c->worldIndex_] = 0;
  componentsDirty_ = true;
}

std::vector<Component*> World::AllComponents() const {
  std::vector<Component*> live;
  for (Component* c : components_)
    if (c) live.push_back(c);
  return live;
}

std::vector<SceneObject*> World::AllObjects() const {
  std::vector<SceneObject*> all;
  auto visit = [&](auto& self, SceneObject* o) -> void {
    all.push_back(o);
    for (Transform* child : o->transform().children()) self(self, &child->gameObject());
  };
  for (auto& scene : scenes_)
    for (SceneObject* root : scene->roots) visit(visit, root);
  return all;
}

WorldPart& World::SetPart(WorldPartSlot slot, std::unique_ptr<WorldPart> part) {
  auto& held = parts_[static_cast<int>(slot)];
  held = std::move(part);
  return *held;
}

void World::ForgetOwner(const Component* c) {
  for (auto& part : parts_)
    if (part) part->OnOwnerDestroyed(c);
}

void World::AddSystem(FrameSystem* system) {
  systems_.push_back(system);
}

void World::RemoveSystem(FrameSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// The frame order:
//  1. poll input; UI pointer events are dispatched
//  2. Start of components that became active since the last frame, in creation order
//  3. fixed steps of 0.02 s game time: FixedUpdate, physics step and trigger callbacks
//  4. Update
//  5. timed routines whose wait is over resume; due delayed and repeating calls run
//  6. tweens advance; their callbacks run
//  7. LateUpdate
//  8. render
//  9. end of frame: deferred destroys; a requested scene load replaces the scene
void World::Step(float frameSeconds) {
  ++frame_;
  Time::BeginFrame(frame_, frameSeconds);
  Log::SetClock(frame_, Time::time());
  for (FrameSystem* s : systems_) s->PollInput();
  RunStarts();
  RunFixedSteps();
  RunHook(Component::kUpdateHook, "Update", &Component::Update);
  for (auto& part : parts_)
    if (part) part->Step();
  RunHook(Component::kLateUpdateHook, "LateUpdate", &Component::LateUpdate);
  for (FrameSystem* s : systems_) s->AfterLateUpdate();
  for (FrameSystem* s : systems_) s->Render();
  EndFrame();
  Input::EndFrame();
}

void World::RunStarts() {
  if (pendingStart_.empty()) return;
  std::vector<Ref<Component>> batch;
  // Taken out as a batch: components activated by a Start go into the emptied list and wait for
  // the next frame.
  batch.swap(pendingStart_);
  std::sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    // Indices rise in creation order, and Compact keeps that order. Emptied Refs sort as 0 and are
    // skipped below.
    const size_t ia = a ? a.get()->worldIndex_ : 0, ib = b ? b.get()->worldIndex_ : 0;
    return ia < ib;
  });
  for (auto& ref : batch) {
    Component* c = ref.get();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_ || !c->live_) continue;  // queued again when it next becomes active
    // Set before RefreshHooks, which gives no hooks to an unstarted component; Update can then
    // follow in this same frame.
    c->started_ = true;
    RefreshHooks(c);
    Guarded(c, "Start", [&] { c->Start(); });
  }
}

void World::RunFixedSteps() {
  fixedAccumulator_ += Time::deltaTime();
  // With steps of 0.02, a frame of 0.05 runs two and carries 0.01 over; a next frame of 0.03
  // brings 0.04 and runs two more.
  while (fixedAccumulator_ + kTimeEpsilon >= Time::kFixedDeltaTime) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    RunHook(Component::kFixedUpdateHook, "FixedUpdate", &Component::FixedUpdate);
    for (FrameSystem* s : systems_) s->FixedStep(Time::kFixedDeltaTime);
  }
}

void World::EndFrame() {
  const double now = Time::time();
  std::vector<PendingDestroy> due;
  // Entries not yet due move to the front and due ones to the back, each group in the order of
  // request.
  auto split =
      std::stable_partition(pendingDestroy_.begin(), pendingDestroy_.end(),
                            [&](const PendingDestroy& p) { return p.due > now + kTimeEpsilon; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(pendingDestroy_.end()));
  // The list is cut before any callback runs, as an OnDestroy may call Destroy and append to it;
  // such requests wait for the next frame's end.
  pendingDestroy_.erase(split, pendingDestroy_.end());
  for (auto& p : due) {
    Object* target = p.target.get();
    // If a parent earlier in the batch took this target with it, the pointer is null, both casts
    // fail and nothing happens.
    if (auto* o = dynamic_cast<SceneObject*>(target))
      DestroyNow(o);
    else if (auto* c = dynamic_cast<Component*>(target))
      DestroyNow(c);
  }
  sceneManager_->ApplyPending();
  for (FrameSystem* s : systems_) s->EndFrame();
  // Comes last, when no pass over components_ still holds an index.
  Compact();
}

void World::Compact() {
  if (!componentsDirty_) return;
  componentsDirty_ = false;
  size_t out = 0;
  for (Component* c : components_)
    if (c) {
      // Packing in place works because out never passes the slot being read: with A, empty, B, the
      // last moves from 2 to 1.
      hooks_[out] = hooks_[c->worldIndex_];
      c->worldIndex_ = out;
      components_[out++] = c;
    }
  components_.resize(out);
  hooks_.resize(out);
  // Rounded up so that a partly filled block gets a summary too. Rebuilding also drops bits left
  // over from hooks given up.
  blockHooks_.assign((out + kHookBlock - 1) / kHookBlock, 0);
  for (size_t i = 0; i < out; ++i) blockHooks_[i / kHookBlock] |= hooks_[i];
  out = 0;
  for (auto& o : objects_)
    if (o) {
      o->worldIndex_ = out;
      // Ahead of the first gap this moves a pointer onto itself, which leaves a unique_ptr
      // unchanged.
      objects_[out++] = std::move(o);
    }
  objects_.resize(out);
}

void World::Quit() {
  // Goes through a copy of the list, so components registered by a callback are not called.
  for (Component* c : AllComponents())
    if (c->awoken_) Guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  quitRequested_ = true;
}

}  // namespace engine
