// The renderer's shader programs. They keep to what GLSL ES 3.00 allows (explicit
// attribute and output locations, no binding layouts, samplers with precision), so the
// same text serves phones.
#include "engine/render/gl_program.h"

namespace engine::GlSources {

// The world's surfaces. LIGHTING adds the sun and the ambient light, SHADOWS the sun's
// shadow map: each is a separate program rather than a branch, since a software
// renderer runs both sides of a branch for every pixel.
const char* kLitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
uniform mat4 u_lightViewProjection;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_lightPosition;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_worldPosition = world.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_uv = a_uv;
  v_color = a_color;
#ifdef SHADOWS
  v_lightPosition = u_lightViewProjection * world;
#else
  v_lightPosition = vec4(0.0);
#endif
  gl_Position = u_viewProjection * world;
}
)";

// The albedo is the product of material colour, vertex colour and texel; each lighting step scales
// only its rgb, so alpha passes through untouched. Back faces flip their normal, which lets both
// sides of a sheet be lit. u_sunDirection points away from the sun, hence the minus. Shadow treats
// points outside the map as lit, and its 0.002 offset keeps a surface from shadowing itself
// through rounding. FogFactor is the share of surface colour kept, with u_fogParams holding
// density, start and end: in mode 1, start 10, end 50 and distance 30 give 20 / 40 = 0.5. Mode 0
// gives 1, no fog.
const char* kLitFragment = R"(
precision highp float;
in vec3 v_worldPosition;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_lightPosition;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform vec4 u_uvTransform;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientEquator;
uniform vec3 u_ambientGround;
uniform highp sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;
uniform int u_fogMode;
uniform vec3 u_fogColor;
uniform vec3 u_fogParams;
uniform vec3 u_cameraPosition;
layout(location = 0) out vec4 o_color;

#ifdef SHADOWS
float Shadow() {
  vec3 p = v_lightPosition.xyz / v_lightPosition.w * 0.5 + 0.5;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  // Four filtered lookups half a texel off the centre cover the same 3x3 texels as
  // nine would, at less than half the cost per fragment.
  float lit = 0.0;
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y)
      lit += texture(u_shadowMap, vec3(p.xy + (vec2(float(x), float(y)) - 0.5) * u_shadowTexel, p.z - 0.002));
  return lit * 0.25;
}
#endif

float FogFactor(float d) {
  if (u_fogMode == 1) return clamp((u_fogParams.z - d) / max(u_fogParams.z - u_fogParams.y, 0.0001), 0.0, 1.0);
  if (u_fogMode == 2) return exp(-u_fogParams.x * d);
  if (u_fogMode == 3) {
    float f = u_fogParams.x * d;
    return exp(-f * f);
  }
  return 1.0;
}

void main() {
  vec4 albedo = u_color * v_color * texture(u_texture, v_uv * u_uvTransform.xy + u_uvTransform.zw);
  vec3 rgb = albedo.rgb;
#ifdef LIGHTING
  vec3 n = normalize(gl_FrontFacing ? v_normal : -v_normal);
  vec3 ambient = n.y >= 0.0 ? mix(u_ambientEquator, u_ambientSky, n.y)
                            : mix(u_ambientEquator, u_ambientGround, -n.y);
  float light = max(dot(n, -u_sunDirection), 0.0);
#ifdef SHADOWS
  light *= Shadow();
#endif
  rgb *= ambient + u_sunColor * light;
#endif
  rgb = mix(u_fogColor, rgb, FogFactor(distance(v_worldPosition, u_cameraPosition)));
  o_color = vec4(rgb, albedo.a);
}
)";

// Places casters with the same light matrix that kLitVertex uses for v_lightPosition, so the
// depths stored here and those compared in Shadow are in one space. Position stays at location 0
// as in kLitVertex, letting one mesh layout feed both.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProjection;
void main() {
  gl_Position = u_lightViewProjection * u_model * vec4(a_position, 1.0);
}
)";

// The body is empty because the rasteriser writes depth by itself and the shadow target has no
// colour buffer. No texture is read, so a caster's transparent texels still cast shadow.
const char* kDepthFragment = R"(
precision mediump float;
void main() {}
)";

// One triangle covering the screen; each pixel looks up the sky along its view ray.
const char* kSkyVertex = R"(
out vec2 v_ndc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  v_ndc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Unprojecting the pixel at the near and far planes and subtracting gives the view ray; each point
// needs its own divide by w first. Above the horizon an exponent over 1 brings the top colour in
// sooner: with 1.5, a dir.y of 0.125 gives 0.125^(1/1.5) = 0.25, a quarter of the way up the
// gradient. Below it, the ground colour is complete at dir.y = -0.125. u_sunCos is the cosine of
// the disc's angular radius, and the narrow smoothstep softens its rim.
const char* kSkyFragment = R"(
precision highp float;
in vec2 v_ndc;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform float u_exponent;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform float u_sunCos;
layout(location = 0) out vec4 o_color;
void main() {
  vec4 near = u_inverseViewProjection * vec4(v_ndc, -1.0, 1.0);
  vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
  vec3 sky = dir.y >= 0.0 ? mix(u_horizon, u_top, pow(dir.y, 1.0 / max(u_exponent, 0.01)))
                          : mix(u_horizon, u_ground, clamp(-dir.y * 8.0, 0.0, 1.0));
  float towardSun = dot(dir, -u_sunDirection);
  sky += u_sunColor * smoothstep(u_sunCos - 0.0004, u_sunCos + 0.0004, towardSun);
  o_color = vec4(sky, 1.0);
}
)";

// The 3D view copied into the frame with its stair-stepped edges smoothed: where the
// brightness around a pixel jumps, it is blended along the edge's direction. One pass
// of nine lookups, far cheaper than multisampling on a phone or a software renderer.
const char* kSmoothVertex = R"(
out vec2 v_uv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kSmoothFragment = R"(
precision highp float;
in vec2 v_uv;
uniform sampler2D u_scene;
uniform vec2 u_texel;
layout(location = 0) out vec4 o_color;
const vec3 kLuma = vec3(0.299, 0.587, 0.114);
// The neighbours lie on whole texels: fetched as they are, not filtered.
float Luma(ivec2 at) {
  return dot(texelFetch(u_scene, clamp(at, ivec2(0), textureSize(u_scene, 0) - 1), 0).rgb, kLuma);
}
void main() {
  ivec2 at = ivec2(v_uv / u_texel);
  vec3 centre = texture(u_scene, v_uv).rgb;
  float m = dot(centre, kLuma);
  float nw = Luma(at + ivec2(-1, -1));
  float ne = Luma(at + ivec2(1, -1));
  float sw = Luma(at + ivec2(-1, 1));
  float se = Luma(at + ivec2(1, 1));
  float lo = min(m, min(min(nw, ne), min(sw, se)));
  float hi = max(m, max(max(nw, ne), max(sw, se)));
  // Flat areas and faint texture detail stay as they are.
  if (hi - lo < max(0.0312, hi * 0.125)) {
    o_color = vec4(centre, 1.0);
    return;
  }
  vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + reduce), -8.0, 8.0) * u_texel;
  vec3 inner = 0.5 * (texture(u_scene, v_uv - along / 6.0).rgb +
                      texture(u_scene, v_uv + along / 6.0).rgb);
  vec3 outer = inner * 0.5 + 0.25 * (texture(u_scene, v_uv - along * 0.5).rgb +
                                     texture(u_scene, v_uv + along * 0.5).rgb);
  float l = dot(outer, kLuma);
  // The wide blend may reach across another edge; then the narrow one is kept.
  o_color = vec4(l < lo || l > hi ? inner : outer, 1.0);
}
)";

// Maps positions from 0..u_screenSize to clip space, with (0, 0) at the bottom left corner of clip
// space: on an 800 by 600 screen, (400, 150) becomes (0, -0.5). Both components of u_screenSize
// must be non-zero.
const char* kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Tints the texel by the vertex colour, alpha included; an opaque white texel leaves the vertex
// colour as it is. Alpha is not multiplied into rgb here.
const char* kUiFragment = R"(
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
layout(location = 0) out vec4 o_color;
void main() {
  o_color = v_color * texture(u_texture, v_uv);
}
)";

}  // namespace engine::GlSources
