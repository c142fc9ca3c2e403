// Lit surfaces. Faces are flat, so nearly all of the light is worked out at the vertices.
#include "frame.glsl"

VARYING vec4 vShaded;  // the colour out of the sun, and the glow
VARYING vec4 vSunlit;  // what the sun adds, and the depth
#ifdef PATTERNED
VARYING vec4 vPattern;  // the place on the pattern, its layer, and how much of it shows
#endif
#ifdef PIXEL_LIGHTS
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec3 vAlbedo;
#endif
#ifdef SUN_SHADOW
VARYING vec3 vSunShadow;
#endif
#ifdef RECEIVE_SHADOW
VARYING vec4 vShadow;
#endif
#if defined(PARALLAX) && defined(PATTERNED)
VARYING vec3 vSlant;
#endif
#ifdef FADING
VARYING float vSideOn;  // 1 for a face seen edge on, 0 for one that faces the eye
#endif

uniform int uLampCount;
uniform vec4 uLampPlaces[4];  // w: 1 / range squared
uniform vec3 uLampColors[4];

vec3 LampLight(vec3 position, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLampCount; ++i) {
        vec3 toLamp = uLampPlaces[i].xyz - position;
        float squared = dot(toLamp, toLamp);
        float reach = max(1.0 - squared * uLampPlaces[i].w, 0.0);
        float facing = max(dot(normal, toLamp) * inversesqrt(squared + 1e-6) * 0.75 + 0.25, 0.0);
        sum += uLampColors[i] * (reach * reach * facing * 0.8);
    }
    return sum;
}

uniform float _EmissivePower;
uniform vec4 _GlowColor;

#ifdef VERTEX
uniform vec3 uAmbient;
uniform vec3 uToSun[2];
uniform vec3 uSunColors[2];
uniform mat4 uSunShadowMatrix;
uniform vec4 _ShadowScale;
uniform vec4 _Color;
uniform vec4 _RimColor;
uniform float _Rim;
uniform float _lightRate;
uniform mat4 _LocalToShadowMatrix;

#ifdef PATTERN_TONES
// Each pattern as it looks from afar, by layer: what it does to a colour on the mean, and its glow's share.
uniform vec2 uPatternTones[32];
#endif

#ifdef PAINT
uniform float _useCustomColor;
uniform vec4 _paintColor;
uniform vec4 _seXiang_vector1;
uniform vec4 _seXiang_vector2;

// The pure colour of the hue, from its sector flags and the blend inside the sector.
vec3 Hue() {
    vec4 a = _seXiang_vector1, b = _seXiang_vector2;
    return b.y * vec3(1.0, b.z, 0.0) + a.w * vec3(b.w, 1.0, 0.0) + a.z * vec3(0.0, 1.0, b.z) +
           a.y * vec3(0.0, b.w, 1.0) + a.x * vec3(b.z, 0.0, 1.0) + b.x * vec3(1.0, 0.0, b.w);
}

// Plates take the paint and keep their light and dark; glowing trim takes the hue.
vec3 Painted(vec3 albedo, float glow) {
    float value = max(albedo.r, max(albedo.g, albedo.b));
    vec3 paint = _paintColor.rgb;
    float colourful = max(paint.r, max(paint.g, paint.b)) - min(paint.r, min(paint.g, paint.b));
    vec3 painted = mix(albedo, (paint * 0.85 + 0.08) * (0.45 + 0.6 * value), aSurface.y / 255.0);
    painted = mix(painted, (Hue() * 0.75 + 0.25) * value, glow * min(colourful * 4.0, 1.0));
    return mix(albedo, painted, _useCustomColor);
}
#endif

void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uViewProjection * vec4(position, 1.0);

    float glow = aSurface.x / 255.0;
    vec3 albedo = aColor.rgb * _Color.rgb;
#ifdef PAINT
    albedo = Painted(albedo, glow);
#endif
    vec3 toEye = normalize(uEye - position);
    float facing = max(dot(normal, toEye), 0.0);
    float upright = 1.0 - normal.y * normal.y;

    // Sky above, darker ground below, and a little from the viewer so that no side is ever flat.
    vec3 light = uAmbient * (0.85 + 0.3 * normal.y + 0.3 * facing * upright + 0.1 * normal.x);
    light += uSunColors[1] * max(dot(normal, uToSun[1]), 0.0);
#ifdef PIXEL_LIGHTS
    vPosition = position;
    vNormal = normal;
    vAlbedo = (albedo + 0.04) * (1.0 - glow);
#else
    light += LampLight(position, normal);
#endif
    vec3 shaded = albedo * light;
    float sun = max(dot(normal, uToSun[0]) * 0.85 + 0.15, 0.0);
    vec3 sunlit = albedo * uSunColors[0] * sun;
#ifndef MATTE
    float edge = 1.0 - facing;
    shaded += _RimColor.rgb * (albedo * 0.6 + 0.4) * (_Rim * edge * edge * edge * (0.4 + 0.6 * upright));
    float glint = pow(max(dot(normal, normalize(uToSun[0] + toEye)), 0.0), 20.0);
    sunlit += uSunColors[0] * (albedo * 0.6 + 0.4) * (glint * aNormal.w * min(sun * 4.0, 1.0));
#endif

    // Bright faces roll off instead of clipping, so that white armour and snow keep their form.
    vec3 full = shaded + sunlit;
    float exposure = 1.0 / (1.0 + 0.85 * max(max(full.r, max(full.g, full.b)) - 0.72, 0.0));
    shaded *= exposure;
    sunlit *= exposure;

    float power = _EmissivePower * (0.8 + 0.4 * _lightRate);
    vShaded = vec4(mix(shaded, albedo * power + 0.08 * power, glow), glow * power);
    vSunlit = vec4(sunlit * (1.0 - glow), gl_Position.w);
#ifdef PATTERN_TONES
    // The pattern in one tone, laid as the patterned surface's texels would be on the mean.
    vec2 tone = uPatternTones[int(aSurface.z)];
    float toned = min(aColor.a * 2.0, 1.0);
    float kept = 1.0 + toned * (tone.x - 1.0);
    vShaded.rgb = vShaded.rgb * kept + _GlowColor.rgb * (_EmissivePower * tone.y * toned);
    vShaded.a += tone.y * _EmissivePower * toned;
    vSunlit.rgb *= kept;
#ifdef PIXEL_LIGHTS
    vAlbedo *= kept;
#endif
#endif
#ifdef PATTERNED
    // A surface's alpha says how much of its pattern shows.
    vPattern = vec4(aUv, aSurface.z, aColor.a);
#endif
#ifdef SUN_SHADOW
    vSunShadow = (uSunShadowMatrix * vec4(position + normal * 0.12, 1.0)).xyz * 0.5 + 0.5;
#endif
#ifdef RECEIVE_SHADOW
    // The matrix expects vertices that are already scaled.
    vShadow = _LocalToShadowMatrix * vec4(aPosition * _ShadowScale.xyz, 1.0);
#endif
#if defined(PARALLAX) && defined(PATTERNED)
    vSlant = (uEye - position) * step(0.7, normal.y);
#endif
#ifdef FADING
    vSideOn = 1.0 - facing;
#endif
}

#else
uniform mediump sampler2DArray uPatterns;
uniform highp sampler2DShadow uSunShadowMap;
uniform float _Alpha;
uniform float _AlphaAfterDead;
// How much of its strength a faded body keeps on the faces that it shows side on, from 0 (none) to 1 (they stay
// solid): those faces run along its outline, so that a faint ghost still shows its shape.
uniform float _GhostEdge;
// What is left of it where it has faded so, at the least: 0 lets it go.
uniform float _NearFloor;
// How strongly the faces it shows side on are drawn, at the least, however far it has faded, for the lens's nearness
// or its own strength, and inked: a live enemy that gives way to the lens is a faint fill inside its outline, not a
// flat wash. 0 keeps no such outline.
uniform float _TraceEdge;
// The colour its outline is inked in as it fades, and in its alpha how much: a pale body faded over a pale floor keeps
// an outline as pale as the floor, which hardly reads there. 0 leaves the outline in the body's own colours.
uniform vec4 _GhostInk;
// 1 for a body whose faces lay their depth however far the lens's nearness fades them, as a big enemy's do: its limbs
// before him hide its own farther limbs and flanks, so that it stays one faint layer over him. 0 for one whose faces
// faded so lay none, as the soldier's do: what of himself his faded helmet fades to show still shows.
uniform float _NearFadedLaysDepth;
uniform sampler2D _ShadowMap;
uniform float _ShadowDarkness;
uniform vec4 _ShadowColor;
uniform sampler2D _BumpMap;
uniform sampler2D _ParallaxMap;
uniform vec4 _LightDir;
uniform float _Parallax;

#ifdef FADING
// What the lens's nearness leaves of it, 0 to 1.
const float NEAREST_KEPT = 0.999;
// A body faded to this, or fainter, is inked along its whole outline.
const float GHOST = 0.3;
float NearnessKept() { return max(_NearFloor, Nearness(vSunlit.a)); }

// Its outline, as the faces it shows nearly side on: whole from 0.6 m out of the lens, none of it within 0.2 m, where a
// face that passes by the lens is seen side on across half the picture.
float TraceEdge() {
    return _TraceEdge * smoothstep(0.6, 0.95, vSideOn) * smoothstep(0.2, 0.6, vSunlit.a);
}

float FadedStrength() {
    float nearness = NearnessKept();
    float edge = smoothstep(0.35, 0.9, vSideOn);
    float alpha = mix(_Alpha, 1.0, _GhostEdge * edge);
    return max(alpha * _AlphaAfterDead * nearness, TraceEdge());
}
#endif

void main() {
#ifdef DEPTH_ONLY
    // Only its depth is laid: nothing of its colour is written. A face that fades for the lens's nearness lays none,
    // unless its body says so: it fades so that what lies behind it shows, and its depth would hide that.
#if defined(FADING) && !defined(EVERY_DEPTH)
    if (_NearFadedLaysDepth < 0.5 && NearnessKept() < NEAREST_KEPT) discard;
#endif
    oColor = vec4(0.0);
    return;
#endif
    float sun = 1.0;
#ifdef SUN_SHADOW
    vec2 border = abs(vSunShadow.xy - 0.5);
#ifdef SMOOTH
    const vec3 TEXEL = vec3(0.9, 0.35, 0.0) / 2048.0;
    const vec3 TURNED = vec3(-TEXEL.y, TEXEL.x, 0.0);
    sun = 0.25 * (texture(uSunShadowMap, vSunShadow + TEXEL) + texture(uSunShadowMap, vSunShadow - TEXEL) +
                  texture(uSunShadowMap, vSunShadow + TURNED) + texture(uSunShadowMap, vSunShadow - TURNED));
#else
    sun = texture(uSunShadowMap, vSunShadow);
#endif
    sun = max(sun, clamp(max(border.x, border.y) * 12.0 - 5.0, 0.0, 1.0));
#endif
    vec3 color = vShaded.rgb + vSunlit.rgb * sun;
    float glow = vShaded.a;
#ifdef PIXEL_LIGHTS
    color += vAlbedo * LampLight(vPosition, vNormal);
#endif

#ifdef PATTERNED
    vec3 place = vPattern.xyz;
    // Whole down to an alpha of a half, then less and less, to none at 0: a patch laid on the ground whose alpha goes
    // from 1 at its middle to 0 at its rim keeps its pattern whole over its inner half and fades it out towards its
    // rim with its colour, instead of ending it at a straight edge.
    float shown = min(vPattern.w * 2.0, 1.0);
#ifdef PARALLAX
    vec3 slant = vSlant * inversesqrt(dot(vSlant, vSlant) + 1e-6);
    place.xy += slant.xz * ((texture(_ParallaxMap, place.xy).r - 0.5) * _Parallax);
    vec3 bump = texture(_BumpMap, place.xy).xzy * 2.0 - 1.0;
    color *= 1.0 + 0.6 * shown * dot(bump - vec3(0.0, 1.0, 0.0), normalize(_LightDir.xyz));
#endif
    vec2 pattern = texture(uPatterns, place, -0.75).rg;
    color = mix(color, mix(color * (pattern.r * 2.0), _GlowColor.rgb * _EmissivePower, pattern.g), shown);
    glow += pattern.g * _EmissivePower * shown;
#endif

#ifdef RECEIVE_SHADOW
    // The map holds cover in red and the caster's depth, times cover, in green. Its border is always empty.
    vec3 spot = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    vec2 caster = textureLod(_ShadowMap, spot.xy, 0.0).rg;
    vec2 offCentre = abs(spot.xy - 0.5);
    float cover = caster.r * step(max(offCentre.x, offCentre.y), 0.49) * step(caster.g, spot.z * caster.r + 0.004);
    color = mix(color, _ShadowColor.rgb * color, cover * _ShadowDarkness * step(spot.z, 1.0));
#endif

#ifdef FADING
    // The ink runs a little wider than the strength the outline keeps, so that it rims the plates that turn away, and
    // only as far as the body has faded.
    // The faces turned furthest away take the ink itself and those turned a little less a pale tint of it, so that the
    // outline is a dark line along a light one and reads over whatever stands behind him: a pale floor as a dark body.
    vec3 ink = mix(mix(_GhostInk.rgb, vec3(1.0), 0.8), _GhostInk.rgb, smoothstep(0.5, 0.75, vSideOn));
    color = mix(color, ink, _GhostInk.a * _GhostEdge * smoothstep(0.1, 0.6, vSideOn) * (1.0 - _Alpha));
    // Its outline is inked only as far as it is drawn faded there: what of a biter at his heels stands solid by him
    // keeps its own look, with no dark red lines across its plates.
    float faded = clamp((1.0 - _Alpha * _AlphaAfterDead * NearnessKept()) / (1.0 - GHOST), 0.0, 1.0);
    color = mix(color, _GhostInk.rgb, _GhostInk.a * min(TraceEdge() * 2.0, 1.0) * faded);
#endif

    // Lights show through the fog further than lit surfaces do.
    float clearness = Clearness(vSunlit.a);
    clearness += (1.0 - clearness) * min(glow, 1.0) * 0.45;
    color = mix(uFogColor, color, clearness);
#ifdef FADING
    oColor = vec4(color, FadedStrength());
#else
    oColor = vec4(color, mix(1.0, glow * clearness, uGlowInAlpha));
#endif
}
#endif
