// Glow, bloom and colour curves: GATHER picks what shines at a quarter of the size, BLUR spreads it, and
// COMPOSE adds it to the picture and grades the result.
#include "screen.glsl"

#ifndef VERTEX
uniform sampler2D _MainTex;
uniform sampler2D _Halo;
uniform vec4 _Step;
uniform vec4 _GlowTint;
uniform vec4 _Bloom;  // threshold, intensity
uniform vec4 _Constant, _Linear, _Square;
uniform float _Saturation;

vec4 Around() {
    vec2 across = vec2(_Step.x, -_Step.y);
    return 0.25 * (textureLod(_MainTex, vUv + _Step.xy, 0.0) + textureLod(_MainTex, vUv - _Step.xy, 0.0) +
                   textureLod(_MainTex, vUv + across, 0.0) + textureLod(_MainTex, vUv - across, 0.0));
}

void main() {
#if defined(GATHER)
    vec4 color = Around();
    vec3 glow = color.rgb * _GlowTint.rgb * (color.a + _GlowTint.a);
    oColor = vec4(glow + max(color.rgb - _Bloom.x, 0.0) * _Bloom.y, 1.0);
#elif defined(BLUR)
    oColor = Around();
#else
    vec3 color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb;
    color = min(color + textureLod(_Halo, vUv, 0.0).rgb * (1.0 - 0.6 * color), 1.0);
    color = _Constant.rgb + color * (_Linear.rgb + color * _Square.rgb);
    oColor = vec4(mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, _Saturation), 1.0);
#endif
}
#endif
