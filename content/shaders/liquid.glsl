// Lava, acid and coolant: two layers of the noise pattern drift against each other and glow where they meet.
#include "frame.glsl"

VARYING vec3 vColor;
VARYING vec3 vPlace;  // z: depth

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uViewProjection * vec4(position, 1.0);
    vColor = aColor.rgb * _Color.rgb;
    vPlace = vec3(position.x + position.y * 0.3, position.z + position.y, gl_Position.w);
}

#else
uniform sampler2D uNoise;
uniform float _Flow;
uniform float _EmissivePower;

void main() {
    float drift = uTime * _Flow;
    float swell = texture(uNoise, vPlace.xy * 0.031 + drift * vec2(0.011, 0.007)).r;
    float heat = texture(uNoise, vPlace.xy * 0.07 + swell * 0.25 + drift * vec2(-0.006, 0.02)).r;
    heat = smoothstep(0.3, 0.75, heat);
    vec3 color = vColor * (0.3 + 0.9 * heat) + sqrt(vColor) * (heat * heat * 0.35);
    float clearness = 0.3 + 0.7 * Clearness(vPlace.z);
    oColor = vec4(mix(uFogColor, color, clearness), mix(1.0, heat * 0.5 * clearness * _EmissivePower, uGlowInAlpha));
}
#endif
