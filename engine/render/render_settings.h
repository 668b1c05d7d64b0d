#pragma once
#include "engine/base/math.h"
#include "engine/reflect/json.h"

namespace engine {

class Material;
class Light;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// How the world is lit and hazed: fog, the sky, the sun and the ambient light. They
// last until something changes them; when the last scene goes (a single-mode load
// replaces it) they return to their defaults, so each scene brings its own.
namespace RenderSettings {
bool fog();
void SetFog(bool enabled);
Color fogColor();
void SetFogColor(Color color);
float fogDensity();
void SetFogDensity(float density);
FogMode fogMode();
void SetFogMode(FogMode mode);
// Linear fog's range in world units.
float fogStartDistance();
float fogEndDistance();
void SetFogDistances(float start, float end);

// The sky drawn behind everything (a Skybox material); null for the camera's colour.
Material* skybox();
void SetSkybox(Material* sky);
// The sun light; null lets the renderer take the first enabled light.
Light* sun();
void SetSun(Light* light);

// Ambient light from above, from the horizon and from below, scaled by the intensity.
Color ambientSkyColor();
Color ambientEquatorColor();
Color ambientGroundColor();
float ambientIntensity();
void SetAmbientIntensity(float intensity);
// Recomputes the ambient light from the current sky (after changing it); without a
// sky the ambient light is a flat grey.
void UpdateEnvironment();

void Reset();
// The settings as the state dump shows them.
Json Capture();
}  // namespace RenderSettings

}  // namespace engine
