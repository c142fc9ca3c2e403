// A gradient sky with drifting clouds, stars and the sun.
#include "screen.glsl"

#ifndef VERTEX
uniform sampler2D uNoise;
uniform vec3 uToSun[2];
uniform vec3 uSunColors[2];
uniform vec4 _Forward, _Right, _Up;
uniform vec4 _Top, _Horizon, _Bottom, _CloudColor;
uniform vec4 _Amounts;  // clouds, stars, sun

float Stars(vec3 view) {
    vec3 cell = view * 130.0;
    vec3 hash = fract(floor(cell) * vec3(0.1031, 0.1130, 0.0973));
    hash += dot(hash, hash.yzx + 33.33);
    float chance = fract((hash.x + hash.y) * hash.z);
    vec3 offset = fract(cell) - 0.5;
    return max(chance - 0.97, 0.0) * 45.0 * max(1.0 - dot(offset, offset) * 7.0, 0.0);
}

void main() {
    vec2 spot = vUv * 2.0 - 1.0;
    vec3 view = normalize(_Forward.xyz + _Right.xyz * spot.x + _Up.xyz * spot.y);
    float height = max(view.y, 0.0);
    float low = 1.0 - height;
    vec3 color = mix(_Top.rgb, _Horizon.rgb, low * low * low * low);
    color = mix(color, _Bottom.rgb, clamp(-view.y * 4.0, 0.0, 1.0));
    color += Stars(view) * _Amounts.y * min(height * 5.0, 1.0);

    float toward = max(dot(view, uToSun[0]), 0.0);
    float disc = clamp((toward - 0.9985) * 2500.0, 0.0, 1.0) * _Amounts.z;
    toward *= toward;
    toward *= toward;
    toward *= toward;
    color += uSunColors[0] * (toward * toward * 0.35 * _Amounts.z + disc);

    float noise = textureLod(uNoise, view.xz / (height + 0.22) * 0.17 + uTime * 0.002, 0.0).r;
    float cloud = smoothstep(0.8 - 0.5 * _Amounts.x, 1.1 - 0.4 * _Amounts.x, noise) * min(height * 6.0, 1.0);
    color = mix(color, _CloudColor.rgb, cloud * min(_Amounts.x * 4.0, 0.85));
    oColor = vec4(color, mix(1.0, disc, uGlowInAlpha));
}
#endif
