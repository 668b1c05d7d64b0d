#pragma once

namespace engine {

// Game time as the components read it. The frame loop advances it once per frame;
// deltaTime is the frame time (capped at 1/3 s) scaled by the time scale.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaxFrameTime = 1.0f / 3.0f;

  static float deltaTime() { return delta_; }
  static float unscaledDeltaTime() { return unscaledDelta_; }
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static float timeScale() { return scale_; }
  static void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  // Scaled seconds since start, and unscaled seconds since start.
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static double realtimeSinceStartup() { return unscaledTime_; }
  static long frameCount() { return frame_; }
  // Frames per second the windowed loop holds at most; -1 leaves it to the platform.
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Frame loop only: begins frame number `frame` with `frameSeconds` of frame time.
  static void BeginFrame(long frame, float frameSeconds);
  static void Reset();

 private:
  static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
  static inline double time_ = 0, unscaledTime_ = 0;
  static inline long frame_ = 0;
  static inline int targetFrameRate_ = -1;
};

}  // namespace engine
