/*
 * Queues scene loads and unloads and carries them out in order when ApplyPending is called.
 * Background loads read their content on a worker thread, but building the scene, changing the
 * world and calling listeners happen on the thread that applies the queue. LoadNow skips the queue
 * and shares Activate with it. Operations stay in the queue until applied or cancelled, which also
 * keeps them alive for their workers.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/content_error.h"
#include "engine/scene/world.h"

namespace engine {

SceneManager::~SceneManager() {
  CancelBackgroundWork();
}

SceneManager& SceneManager::Get() {
  return World::current().sceneManager();
}

// Waits for readers to finish rather than interrupting them; a std::thread destroyed while
// joinable would terminate the program. Queued requests are then dropped unapplied.
void SceneManager::CancelBackgroundWork() {
  for (auto& op : operations_)
    if (op->worker_.joinable()) op->worker_.join();
  operations_.clear();
}

// Starts no worker, and that is how ApplyPending knows to read and activate this scene in one go.
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = buildIndex;
  op->mode_ = mode;
  operations_.push_back(op);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = buildIndex;
  op->mode_ = mode;
  AsyncOperation* raw = op.get();
  SceneSource* source = source_;
  // The worker has only a raw pointer, so the operation must not be released before the thread is
  // joined.
  op->worker_ = std::thread([raw, source, buildIndex] {
    try {
      if (!source) throw ContentError("(no content)", "", "", "no scene source is set");
      raw->scene_ = source->Prepare(buildIndex, [raw](float p) { raw->progress_ = p; });
    } catch (...) {
      // An exception may not leave the thread, so it is kept for ApplyPending to rethrow.
      raw->failure_ = std::current_exception();
    }
    raw->progress_ = 1.0f;
    // Set last, on success and failure alike, because ApplyPending takes it as the sign that
    // scene_ or failure_ is filled in.
    raw->prepared_ = true;
  });
  operations_.push_back(op);
  return op;
}

// Blocks until background reading has ended, but activates nothing.
void SceneManager::AwaitReading() const {
  for (const auto& op : operations_)
    while (op->worker_.joinable() && !op->prepared_)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = buildIndex;
  op->unload_ = true;
  op->prepared_ = true;
  operations_.push_back(op);
  return op;
}

// Preparing comes before Activate, so if reading throws, the current scenes are still in place.
void SceneManager::LoadNow(int buildIndex, LoadSceneMode mode) {
  if (!source_) throw ContentError("(no content)", "", "", "no scene source is set");
  auto prepared = source_->Prepare(buildIndex, [](float) {});
  Activate(buildIndex, mode, *prepared);
}

// Requests run in the order made; a background load holds back the ones after it until
// it is activated, so scenes always arrive in the order they were asked for.
void SceneManager::ApplyPending() {
  // Requests that listeners add while a scene is activated go to the back and are handled by this
  // same loop.
  while (!operations_.empty()) {
    std::shared_ptr<AsyncOperation> op = operations_.front();
    const bool background = op->worker_.joinable();
    if (op->unload_) {
      Unload(GetSceneByBuildIndex(op->buildIndex_));
    } else if (!background) {
      LoadNow(op->buildIndex_, op->mode_);
    } else {
      if (!op->prepared_ || !op->allowActivation_) return;
      op->worker_.join();
      if (op->failure_) {
        // Removed before rethrowing, so the next call goes on with the following request instead
        // of meeting this failure again.
        operations_.erase(operations_.begin());
        std::rethrow_exception(op->failure_);
      }
      Activate(op->buildIndex_, op->mode_, *op->scene_);
      op->scene_.reset();
    }
    op->done_ = true;
    operations_.erase(operations_.begin());
  }
}

void SceneManager::Activate(int buildIndex, LoadSceneMode mode, PreparedScene& prepared) {
  if (mode == LoadSceneMode::Single) {
    // Gathered first because Unload removes scenes from the list being walked. The persistent
    // scene is left out and survives.
    std::vector<Scene*> old;
    for (auto& s : world_.scenes())
      if (s->buildIndex != kPersistentSceneIndex) old.push_back(s.get());
    for (Scene* s : old) Unload(s);
  }
  // In Single mode the new scene is already the active one while its objects are built; an
  // additive load leaves the active scene as it was. Listeners hear of it only after Build.
  Scene& scene = world_.AddScene(buildIndex, source_->SceneName(buildIndex));
  if (mode == LoadSceneMode::Single) world_.SetActiveScene(&scene);
  source_->Build(prepared, scene);
  auto listeners = loadedListeners_;  // a listener may unregister itself
  for (auto& l : listeners) l.call(scene, mode);
}

// A null scene, as when the index is not loaded, is ignored. Listeners run after removal, so they
// get a copy carrying just the index and name, with no roots.
void SceneManager::Unload(Scene* scene) {
  if (!scene) return;
  Scene gone;
  gone.buildIndex = scene->buildIndex;
  gone.name = scene->name;
  world_.RemoveScene(scene);
  auto listeners = unloadedListeners_;
  for (auto& l : listeners) l.call(gone);
}

// Returns the first match when the same index is loaded more than once, or null when there is
// none.
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
  for (auto& s : world_.scenes())
    if (s->buildIndex == buildIndex) return s.get();
  return nullptr;
}

// Both listener lists draw ids from one counter, so a loaded and an unloaded listener do not share
// an id.
int SceneManager::AddLoadedListener(LoadedListener listener) {
  loadedListeners_.push_back({nextListenerId_, std::move(listener)});
  return nextListenerId_++;
}

void SceneManager::RemoveLoadedListener(int id) {
  std::erase_if(loadedListeners_, [id](auto& l) { return l.id == id; });
}

int SceneManager::AddUnloadedListener(UnloadedListener listener) {
  unloadedListeners_.push_back({nextListenerId_, std::move(listener)});
  return nextListenerId_++;
}

void SceneManager::RemoveUnloadedListener(int id) {
  std::erase_if(unloadedListeners_, [id](auto& l) { return l.id == id; });
}

}  // namespace engine
