/*
 * Holds the GLSL source of the four programs the renderer draws with, and puts the right version
 * line in front of a body when it is compiled. Each body is written without a version line, so
 * WithHeader has to be applied to the vertex and the fragment text before either reaches the GL
 * compiler. The lit and shadow programs share one set of instance inputs and one fog function,
 * pasted in as string literals, so a change to either macro affects both programs. Names passed
 * between a vertex and a fragment body, such as vWorld, must match in both.
 */
#include "engine/render/gl/GlShaders.h"

namespace gs::gl {

// GLSL accepts nothing but white space and comments before the version line, so it is written
// first and the precision statement after it.
std::string WithHeader(Dialect dialect, const char* body, bool fragment) {
  std::string s = dialect == Dialect::Desktop330 ? "#version 330 core\n" : "#version 300 es\n";
  // ES has no default float precision in fragment shaders; highp keeps fog and sky smooth.
  if (dialect == Dialect::Es300 && fragment) s += "precision highp float;\n";
  s += body;
  return s;
}

namespace {

// Instance attributes shared by the lit and shadow programs: a model matrix in four
// columns, a colour and an emission.
#define GS_INSTANCE_INPUTS                  \
  "layout(location = 0) in vec3 aPos;\n"    \
  "layout(location = 1) in vec3 aNormal;\n" \
  "layout(location = 2) in vec4 iModel0;\n" \
  "layout(location = 3) in vec4 iModel1;\n" \
  "layout(location = 4) in vec4 iModel2;\n" \
  "layout(location = 5) in vec4 iModel3;\n" \
  "layout(location = 6) in vec4 iColor;\n"  \
  "layout(location = 7) in vec4 iEmission;\n"

// The amount is 0 at the start distance and 1 from the end on: with start 10, end 30 and a
// distance of 20 it is 0.5. The max keeps the division defined when start and end are equal, and a
// z of 0 turns fog off whatever the distances.
#define GS_FOG                                                                 \
  "uniform vec3 uFogColor;\n"                                                  \
  "uniform vec3 uFog;\n" /* start, end, on (0 or 1) */                         \
  "float FogAmount(float dist) {\n"                                            \
  "  return uFog.z * clamp((dist - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);\n" \
  "}\n"

// For example, a scale of (2, 1, 1) and a normal of (1, 1, 0) give s2 = (4, 1, 1), so the normal
// becomes (0.25, 1, 0) and then (0.5, 1, 0) after the matrix, still at right angles to the
// stretched surface. The 1e-8 floor avoids a division by zero when an axis is scaled flat. The
// result is not unit length; the fragment shader normalises it.
const char* kLitVertex = GS_INSTANCE_INPUTS R"(
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec3 vEmission;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPos, 1.0);
  // Inverse-transpose of a rotation-and-scale matrix without a matrix inverse: divide by
  // the squared axis scales, then rotate.
  vec3 s2 = vec3(dot(iModel0.xyz, iModel0.xyz), dot(iModel1.xyz, iModel1.xyz), dot(iModel2.xyz, iModel2.xyz));
  vNormal = mat3(model) * (aNormal / max(s2, vec3(1e-8)));
  vWorld = world.xyz;
  vColor = iColor;
  vEmission = iEmission.rgb;
  gl_Position = uViewProj * world;
}
)";

// uSunDir is the direction the light travels, hence the minus, and must be unit length as it is
// not normalised here. Diffuse is 1 facing the sun, 0.075 side-on and 0 facing away. Emission is
// added before the fog, so distant glowing parts fade too, while alpha is left as the instance
// gave it.
const char* kLitFragment = GS_FOG R"(
uniform vec3 uCameraPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec3 vEmission;
layout(location = 0) out vec4 oColor;
void main() {
  vec3 n = normalize(vNormal);
  // Half-Lambert keeps the shaded side of a toy building readable rather than black.
  float d = dot(n, -uSunDir);
  float diffuse = max(d, 0.0) * 0.85 + max(d * 0.5 + 0.5, 0.0) * 0.15;
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 lit = vColor.rgb * (ambient + uSunColor * diffuse) + vEmission;
  lit = mix(lit, uFogColor, FogAmount(length(vWorld - uCameraPos)));
  oColor = vec4(lit, vColor.a);
}
)";

// Doubling the local x and z puts the rim of the disc at length 1 for a mesh reaching 0.5 from its
// centre. Of the instance colour only the alpha is used.
const char* kShadowVertex = GS_INSTANCE_INPUTS R"(
uniform mat4 uViewProj;
out vec2 vLocal;
out vec3 vWorld;
out float vOpacity;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPos, 1.0);
  vLocal = aPos.xz * 2.0;
  vWorld = world.xyz;
  vOpacity = iColor.a;
  gl_Position = uViewProj * world;
}
)";

// Opacity is full out to 0.35 of the radius and reaches 0 at 1. Fog lowers the alpha instead of
// mixing in the fog colour, so a far shadow vanishes rather than painting a patch; this relies on
// alpha blending being on.
const char* kShadowFragment = GS_FOG R"(
uniform vec3 uCameraPos;
in vec2 vLocal;
in vec3 vWorld;
in float vOpacity;
layout(location = 0) out vec4 oColor;
void main() {
  float r = length(vLocal);
  float a = vOpacity * (1.0 - smoothstep(0.35, 1.0, r));
  a *= 1.0 - FogAmount(length(vWorld - uCameraPos));
  oColor = vec4(0.0, 0.0, 0.0, a);
}
)";

// Needs a draw of three vertices and no vertex attributes. Index 1 gives x = 4 - 1 = 3 and y = -1;
// index 2 gives x = -1 and y = 3.
const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  // One triangle that covers the screen: (-1,-1), (3,-1), (-1,3).
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vNdc = p;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The view ray runs from the camera through the pixel's point on the far plane. uSunSize is
// measured as 1 minus a cosine, not as an angle: 0.01 is a radius of about 8 degrees. Negating h
// below the horizon keeps the base of pow from being negative. With uStars at 1, cells hashing to
// 0.98 or more hold a star, and stars fade in above the horizon.
const char* kSkyFragment = R"(
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uSunSize;
uniform float uStars;
in vec2 vNdc;
layout(location = 0) out vec4 oColor;
float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
void main() {
  vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPos);
  float h = dir.y;
  vec3 c = h >= 0.0 ? mix(uHorizon, uZenith, pow(h, 0.55)) : mix(uHorizon, uGround, pow(-h, 0.35));
  float toSun = 1.0 - dot(dir, -uSunDir);
  float disc = 1.0 - smoothstep(uSunSize * 0.7, uSunSize, toSun);
  float glow = exp(-toSun * 60.0) * 0.35;
  c = mix(c, uSunColor, clamp(disc + glow, 0.0, 1.0));
  if (uStars > 0.0 && h > 0.02) {
    vec3 cell = floor(dir * 220.0);
    float star = step(1.0 - uStars * 0.02, Hash(cell));
    c += vec3(star * 0.8 * smoothstep(0.02, 0.25, h));
  }
  oColor = vec4(c, 1.0);
}
)";

const char* kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uProj * vec4(aPos, 0.0, 1.0);
}
)";

// Texture and vertex colour are multiplied, alpha included, so a white texel leaves the vertex
// colour unchanged.
const char* kUiFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 oColor;
void main() {
  oColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace

const ProgramSource& LitProgram() {
  static const ProgramSource s{"lit", kLitVertex, kLitFragment};
  return s;
}
const ProgramSource& ShadowProgram() {
  static const ProgramSource s{"shadow", kShadowVertex, kShadowFragment};
  return s;
}
const ProgramSource& SkyProgram() {
  static const ProgramSource s{"sky", kSkyVertex, kSkyFragment};
  return s;
}
const ProgramSource& UiProgram() {
  static const ProgramSource s{"ui", kUiVertex, kUiFragment};
  return s;
}

}  // namespace gs::gl
