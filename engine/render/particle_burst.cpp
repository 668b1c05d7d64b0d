/*
 * Simulates particles on the CPU and turns them into quads for drawing. Play and the loop timer in
 * Update both go through Emit, which appends to particles_; Update then moves, ages and drops
 * them, and BuildQuads rewrites the caller's mesh from whatever is left. Positions and velocities
 * are in world space from birth, so moving or turning the object leaves particles already in
 * flight alone.
 */
#include "engine/render/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/transform.h"

namespace engine {

ParticleBurst::ParticleBurst() {
  castShadows = false;
  receiveShadows = false;
}

// Particles of an earlier burst stay in flight. `loop` is copied into looping_ here, so changing
// it later has no effect until the next Play.
void ParticleBurst::Play() {
  Emit(count);
  looping_ = loop;
  untilNext_ = interval;
}

void ParticleBurst::Stop() {
  particles_.clear();
  looping_ = false;
}

// The quality level's effects share thins each burst, keeping at least one particle of
// a burst that has any, so an effect that marks something never vanishes.
void ParticleBurst::Emit(int particles) {
  // With effects at 0.5, 20 particles become 10; at 0.1, 3 round to 0 and are raised to 1. Zero or
  // a negative count skips this and emits nothing.
  if (particles > 0)
    particles =
        std::max(1, static_cast<int>(std::lround(particles * QualitySettings::current().effects)));
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const float maxAngle = glm::radians(std::clamp(spread, 0.0f, 180.0f));
  const Vec3 origin = transform().position();
  const Quat rotation = transform().rotation();
  for (int i = 0; i < particles; ++i) {
    // Uniform over the spherical cap around the up axis.
    const float cosAngle = 1 - unit(random_) * (1 - std::cos(maxAngle));
    // A spread of 180 lets cosAngle run from 1 to -1, and 90 from 1 to about 0. The max keeps a
    // rounding error from putting a negative number under the root.
    const float sinAngle = std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle));
    const float turn = 6.2831853f * unit(random_);
    const Vec3 local(sinAngle * std::cos(turn), cosAngle, sinAngle * std::sin(turn));
    particles_.push_back({origin, rotation * local * speed, 0.0f});
  }
}

void ParticleBurst::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play();
}

void ParticleBurst::Update() {
  const float dt = Time::deltaTime();
  for (Particle& p : particles_) {
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  // Expired particles go before the loop emits, so a repeated burst starts at age 0 and is not
  // aged in the frame that makes it.
  std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
  if (looping_ && (untilNext_ -= dt) <= 0) {
    Emit(count);
    // Adding instead of assigning carries the overshoot: 0.02 s late with an interval of 1 leaves
    // 0.98. At most one burst leaves per Update, however long the frame.
    untilNext_ += std::max(interval, 0.01f);
  }
}

void ParticleBurst::BuildQuads(const Vec3& right, const Vec3& up, Mesh& out) const {
  out.positions.clear();
  out.normals.clear();
  out.uvs.clear();
  out.colors.clear();
  out.indices.clear();
  const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const Particle& p : particles_) {
    // The test avoids dividing by a zero lifetime; such a particle takes the end colour.
    const float t = lifetime > 0 ? p.age / lifetime : 1.0f;
    const Color color = startColor + (endColor - startColor) * t;
    const uint32_t first = static_cast<uint32_t>(out.positions.size());
    for (const Vec2& c : corners) {
      out.positions.push_back(p.position + (right * c.x + up * c.y) * (size * 0.5f));
      out.normals.push_back(Vec3(0, 1, 0));
      out.uvs.push_back((c + Vec2(1)) * 0.5f);
      out.colors.push_back(color);
    }
    out.indices.insert(out.indices.end(),
                       {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

}  // namespace engine
