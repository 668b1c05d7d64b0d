#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

// One named sound of a scene's sound table: its clip variants (one is picked at random
// for each play), volume, pitch and loop flag, and how far it holds the music down
// while it plays (0: not at all; the outcome stings duck it).
struct Sound {
  Sound() = default;
  explicit Sound(std::string names) : name(std::move(names)) {}

  std::string name;
  std::vector<std::shared_ptr<engine::AudioClip>> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  float duck = 0.0f;

  // The clips as content names them ("audio/Button.wav").
  std::vector<std::string> clipPaths() const;
  void SetClipPaths(std::vector<std::string> paths);
};
