/*
 * Keeps the fog, sky, sun and ambient light in one State shared by the whole process, which the
 * getters and setters read and write directly. Ambient colours are stored unscaled and multiplied
 * by the intensity on each read, so a new intensity shows at once. A new sky does not: the ambient
 * colours follow it only when UpdateEnvironment is called. Reset puts every value back, and
 * Capture turns the current ones into JSON.
 */
#include "engine/render/render_settings.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/codec.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/scene/ref.h"

namespace engine::RenderSettings {
namespace {
struct State {
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogStart = 0, fogEnd = 300;
  Ref<Material> skybox;
  Ref<Light> sun;
  Color ambientSky{0.4f, 0.4f, 0.4f, 1}, ambientEquator{0.4f, 0.4f, 0.4f, 1},
      ambientGround{0.4f, 0.4f, 0.4f, 1};
  float ambientIntensity = 1;
};
// Built on the first call, so it is ready even for code that runs during static initialisation.
State& state() {
  static State s;
  return s;
}
const char* FogModeName(FogMode mode) {
  switch (mode) {
    case FogMode::Linear:
      return "Linear";
    case FogMode::Exponential:
      return "Exponential";
    default:
      return "ExponentialSquared";
  }
}
}  // namespace

bool fog() {
  return state().fog;
}
void SetFog(bool enabled) {
  state().fog = enabled;
}
Color fogColor() {
  return state().fogColor;
}
void SetFogColor(Color color) {
  state().fogColor = color;
}
float fogDensity() {
  return state().fogDensity;
}
void SetFogDensity(float density) {
  // A negative density is stored as 0, which means no haze rather than an inverted one.
  state().fogDensity = density < 0 ? 0 : density;
}
FogMode fogMode() {
  return state().fogMode;
}
void SetFogMode(FogMode mode) {
  state().fogMode = mode;
}
float fogStartDistance() {
  return state().fogStart;
}
float fogEndDistance() {
  return state().fogEnd;
}
void SetFogDistances(float start, float end) {
  state().fogStart = start;
  state().fogEnd = end;
}

Material* skybox() {
  return state().skybox.get();
}
void SetSkybox(Material* sky) {
  state().skybox.Reset(sky);
}
Light* sun() {
  return state().sun.get();
}
void SetSun(Light* light) {
  state().sun.Reset(light);
}

Color ambientSkyColor() {
  // Scaled on reading: a stored 0.4 with an intensity of 0.5 reads as 0.2, and the stored colour
  // is unchanged.
  return state().ambientSky * state().ambientIntensity;
}
Color ambientEquatorColor() {
  return state().ambientEquator * state().ambientIntensity;
}
Color ambientGroundColor() {
  return state().ambientGround * state().ambientIntensity;
}
float ambientIntensity() {
  return state().ambientIntensity;
}
void SetAmbientIntensity(float intensity) {
  state().ambientIntensity = intensity < 0 ? 0 : intensity;
}

// The sky's light reaching a surface is mostly its own colour from each direction,
// softened: half of it, which keeps sunlit sides clearly brighter than shaded ones.
void UpdateEnvironment() {
  State& s = state();
  const Material* sky = s.skybox.get();
  if (!sky) {
    // The same grey as State starts with, so removing the sky and updating gives the default
    // ambient light again.
    s.ambientSky = s.ambientEquator = s.ambientGround = Color(0.4f, 0.4f, 0.4f, 1);
    return;
  }
  s.ambientSky = sky->skyTopColor * 0.5f;
  s.ambientEquator = sky->skyHorizonColor * 0.5f;
  s.ambientGround = sky->groundColor * 0.5f;
  // Alpha is set to 1 whatever the halving made of it.
  s.ambientSky.a = s.ambientEquator.a = s.ambientGround.a = 1;
}

void Reset() {
  // Replacing the whole State also drops the references to the sky and the sun.
  state() = State{};
}

Json Capture() {
  const State& s = state();
  // The ambient colours come from the getters, so they are already scaled by the intensity.
  // Without a skybox the entry is a JSON null.
  return {{"fog", s.fog},
          {"fogMode", FogModeName(s.fogMode)},
          {"fogColor", codec::Write(s.fogColor)},
          {"fogDensity", s.fogDensity},
          {"skybox", s.skybox ? Json(s.skybox->contentPath()) : Json()},
          {"sun", codec::WritePath(s.sun.get())},
          {"ambientSkyColor", codec::Write(ambientSkyColor())},
          {"ambientEquatorColor", codec::Write(ambientEquatorColor())},
          {"ambientGroundColor", codec::Write(ambientGroundColor())}};
}

}  // namespace engine::RenderSettings
