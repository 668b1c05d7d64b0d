#pragma once
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {

class World;

enum class LoadSceneMode { Single, Additive };

// A scene's content, read and decoded away from the main thread, ready to be built.
class PreparedScene {
 public:
  virtual ~PreparedScene() = default;
};

// Where scenes come from: the content loader in the game, small builders in tests.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual int SceneCount() const = 0;
  virtual std::string SceneName(int buildIndex) const = 0;
  // Any thread: reads, parses and decodes; reports its progress from 0 to 1.
  virtual std::unique_ptr<PreparedScene> Prepare(int buildIndex,
                                                 const std::function<void(float)>& progress) = 0;
  // Main thread: creates the scene's objects as roots of `scene`.
  virtual void Build(PreparedScene& prepared, Scene& scene) = 0;
};

// A background load or unload. A load reports progress up to 0.9 while its activation
// is held back; once allowed, the scene is built at the end of the frame, the progress
// becomes 1 and the operation is done.
class AsyncOperation {
 public:
  float progress() const { return done_ ? 1.0f : progress_.load() * 0.9f; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

 private:
  friend class SceneManager;
  std::atomic<float> progress_{0};
  std::atomic<bool> prepared_{false};
  bool done_ = false;
  bool allowActivation_ = true;
  bool unload_ = false;
  int buildIndex_ = 0;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  std::unique_ptr<PreparedScene> scene_;
  std::exception_ptr failure_;
  std::thread worker_;
};

// Scenes by build index: loads (synchronous ones applied at the end of the frame,
// background ones whose reading runs on a worker thread), unloads and notifications.
class SceneManager {
 public:
  using LoadedListener = std::function<void(Scene&, LoadSceneMode)>;
  using UnloadedListener = std::function<void(Scene&)>;

  explicit SceneManager(World& world) : world_(world) {}
  ~SceneManager();

  static SceneManager& Get();

  void SetSource(SceneSource* source) { source_ = source; }

  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  // Loads at once, outside the frame loop: the first scene of a run.
  void LoadNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

  Scene* GetSceneByBuildIndex(int buildIndex) const;

  int AddLoadedListener(LoadedListener listener);
  void RemoveLoadedListener(int id);
  int AddUnloadedListener(UnloadedListener listener);
  void RemoveUnloadedListener(int id);

  // End of frame: applies requested loads, activations and unloads.
  void ApplyPending();
  // Waits until every background load has finished reading. Frames of a fixed length
  // run far faster than the clock; waiting before each one makes a load take the same
  // frames on every run.
  void AwaitReading() const;
  void CancelBackgroundWork();

 private:
  void Activate(int buildIndex, LoadSceneMode mode, PreparedScene& prepared);
  void Unload(Scene* scene);
  template <class L>
  struct Listener {
    int id;
    L call;
  };

  World& world_;
  SceneSource* source_ = nullptr;
  std::vector<std::shared_ptr<AsyncOperation>> operations_;
  std::vector<Listener<LoadedListener>> loadedListeners_;
  std::vector<Listener<UnloadedListener>> unloadedListeners_;
  int nextListenerId_ = 1;
};

}  // namespace engine
