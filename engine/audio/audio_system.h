#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/frame_system.h"
#include "engine/service/service.h"

namespace engine {

class AudioDevice;
class AudioSource;

// The sound output and the sources playing into it. After each frame's camera
// update (step 7) the listener moves to the live camera and every active source
// passes on its volume, pitch and place. Headless runs, and machines without an
// output, use the null device.
class AudioSystem : public Service, public FrameSystem {
 public:
  bool Start(ServiceContext& context, std::string& error) override;
  void Stop() override;
  void AfterLateUpdate() override;

  // The device in use (the null device until the service starts).
  static AudioDevice& device();
  // Sets the device (null: the null device). Only while no source has a voice yet:
  // voices belong to the device that made them.
  static void UseDevice(std::unique_ptr<AudioDevice> device);
  static Vec3 listenerPosition();
  // Moves the listener and updates every active source, as each frame does.
  static void Update(float realSeconds);

  // Silence every source but music (the game's sound setting), or every music source
  // (its music setting); they keep playing.
  static void SetEffectsMuted(bool muted);
  static bool effectsMuted();
  static void SetMusicMuted(bool muted);
  static bool musicMuted();

  // Every clip started since the record was cleared, in the order each first
  // started, with how often: for the state dump and for checking what a play sounded.
  struct Started {
    std::string clip;
    int count = 0;
  };
  static const std::vector<Started>& startedClips();
  static void NoteStarted(const std::string& clip);
  static void ClearStarted();

  static void Add(AudioSource* source);
  static void Remove(AudioSource* source);
};

}  // namespace engine
