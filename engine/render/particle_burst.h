#pragma once
#include <random>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// A burst of small glowing quads thrown out from the object (a pickup's sparkle, a
// blast): `count` particles leave at `speed` within `spread` degrees of the object's
// up axis (180: every way), fall with `gravity`, fade from the start to the end colour
// and vanish after `lifetime` seconds of game time. Looping bursts repeat every
// `interval` seconds. Its randomness is its own, so effects never shift the game's.
class ParticleBurst : public Renderer {
 public:
  ParticleBurst();

  int count = 20;
  float lifetime = 1.0f;
  float speed = 2.0f;
  float spread = 180.0f;
  float size = 0.2f;
  float gravity = 0.0f;
  Color startColor{1.0f};
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  bool playOnEnable = true;
  bool loop = false;
  float interval = 1.0f;

  void Play();
  void Stop();
  void Emit(int particles);
  // Particles in flight, or a loop that will emit again.
  bool isPlaying() const { return !particles_.empty() || looping_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Camera-facing quads in world space, `right` and `up` being the camera's axes.
  void BuildQuads(const Vec3& right, const Vec3& up, Mesh& out) const;

  void OnEnable() override;
  void Update() override;

 protected:
  ShaderKind defaultShader() const override { return ShaderKind::Additive; }

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
  };
  std::vector<Particle> particles_;
  std::mt19937 random_{7};
  bool looping_ = false;
  float untilNext_ = 0;
};

}  // namespace engine
