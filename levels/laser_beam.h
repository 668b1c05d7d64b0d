#pragma once
// The two effects a laser beam template carries. The emitter only tells each of them
// to get ready to go before it destroys the beam.
#include "engine/scene/component.h"

// The beam itself: the line renderer on its object, drawn each frame from the object
// straight ahead for `MaxLength`. Once ready to go it narrows to nothing in
// `FadeTime`.
class LaserBeam : public engine::Component {
 public:
  float MaxLength = 20;
  float FadeTime = 0.3f;

  void Update() override;
  void DisablePrepare();

 private:
  bool fading_ = false;
  float fadeLeft_ = 0;
  float startWidth_ = 0, endWidth_ = 0;  // the widths when the fade began
};

// Sparks along the beam: the particle bursts under its object, which stop (and clear)
// once it is ready to go.
class LaserSparks : public engine::Component {
 public:
  void DisablePrepare();
};
