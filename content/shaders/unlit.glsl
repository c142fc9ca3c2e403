// Flat colour: markers, beams, particles, overlays, and shields (RIM), holograms (SCAN_LINES) and scanners (SWEEP).
#include "frame.glsl"

VARYING vec4 vColor;
VARYING vec3 vUv;  // z: how much the fog lets through
VARYING float vDepth;  // from the lens
#ifdef SCAN_LINES
VARYING float vHeight;
#endif
#if defined(RIM) || defined(FACE_ON)
VARYING float vFacing;
#endif
#ifdef FILLS_SCREEN
VARYING vec2 vPlace;  // on the screen, from -1 to 1, y up
#endif

#ifdef VERTEX
uniform vec4 _TintColor;
uniform vec4 _Color;
uniform float _Alpha;
uniform float _MMultiplier;
uniform vec4 _MainTex_ST;

void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uViewProjection * vec4(position, 1.0);
#ifdef FILLS_SCREEN
    gl_Position = vec4(aUv * 2.0 - 1.0, 0.0, 1.0);
    vPlace = gl_Position.xy;
#endif
    vColor = aColor * _TintColor * _Color * vec4(vec3(_MMultiplier), clamp(_Alpha, 0.0, 1.0));
    vUv = vec3(aUv * _MainTex_ST.xy + _MainTex_ST.zw, 1.0);
    vDepth = gl_Position.w;
#ifndef NO_FOG
    vUv.z = 0.3 + 0.7 * Clearness(gl_Position.w);
#endif
#if defined(RIM) || defined(FACE_ON)
    vFacing = dot(normal, normalize(uEye - position));
#endif
#ifdef SCAN_LINES
    vHeight = position.y;
#endif
}

#else
uniform sampler2D _MainTex;
uniform sampler2D _InterlacePattern;
uniform vec4 _InterlacePattern_ST;
uniform float _Glow;
uniform float _Roll;
uniform float _Width;
uniform float _RollFromX;
#ifdef FILLS_SCREEN
// The side of the screen towards which a cover gathers, x to the right and y up; zero for all round. The blood of a
// blow is thickest on the side it came from, half as thick at the two sides across, and gone on the far side.
uniform vec4 _From;
const float GATHER_ACROSS = 0.5;
const float GATHER_TOWARD = 1.3;
const float GATHER_MOST = 1.8;
#endif
#ifdef FACE_ON
// How a face is seen, as the cosine between its normal and the way to the eye: gone up to the first, whole from the second.
const float FACE_ON_GONE = 0.15;
const float FACE_ON_WHOLE = 0.7;
#endif

void main() {
    vec4 color = vColor;
#ifdef RIM
    float edge = 1.0 - min(abs(vFacing), 1.0);
    color.a *= 0.1 + 0.9 * edge * edge;
#elif !defined(UNTEXTURED)
    color *= texture(_MainTex, vUv.xy);
#endif
#ifdef FILLS_SCREEN
    float toward = dot(vPlace / max(length(vPlace), 0.001), _From.xy);
    color.a *= mix(1.0, clamp(GATHER_ACROSS + GATHER_TOWARD * toward, 0.0, GATHER_MOST), length(_From.xy));
#endif
#ifdef SCAN_LINES
    vec2 line = vec2(0.5, vHeight * _InterlacePattern_ST.y + _InterlacePattern_ST.w);
    color.a = min(color.a + 0.25 * vColor.a, 1.0) * (0.45 + 0.55 * texture(_InterlacePattern, line).a);
#endif
#ifdef SWEEP
    float offBand = abs(mix(vUv.y, vUv.x, _RollFromX) - _Roll);
    color.a *= 0.15 + 0.85 * clamp(2.0 - offBand / max(_Width, 0.001), 0.0, 1.0);
#endif

#if defined(ADDITIVE)
    // The densest part of a light burns out towards white. It also hides some of what lies behind it, so that it
    // keeps its colour against snow and in a heap.
    float strength = color.a * vUv.z;
    strength *= Nearness(vDepth);
#ifdef FACE_ON
    // Gone where the eye looks along the face (within 9 degrees of it), whole from a slant of 45 degrees.
    strength *= smoothstep(FACE_ON_GONE, FACE_ON_WHOLE, abs(vFacing));
    // A narrower view shows it larger, its face over more of the picture and its bars thicker, and their light with the
    // glow round it would burn what lies beyond to white: it fades by the share of the picture it comes to cover.
    float shownLarger = max(ShownLarger(), 1.0);
    strength /= shownLarger * shownLarger;
#endif
    float value = max(color.r, max(color.g, color.b));
    vec3 light = (color.rgb + value * color.a * color.a * color.a * 0.14) * strength;
    oColor = vec4(light, min(value, 1.0) * strength * 0.6);
#elif defined(BLENDED)
    oColor = vec4(mix(uFogColor, color.rgb, vUv.z), color.a);
#else
    oColor = vec4(mix(uFogColor, color.rgb, vUv.z), mix(1.0, _Glow, uGlowInAlpha));
#endif
}
#endif
