// Curtains of polar light, for a dome over the level. They go by the direction of view, so they seem infinitely far.
#include "frame.glsl"

VARYING vec3 vView;

#ifdef VERTEX
void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uViewProjection * vec4(position, 1.0);
    vView = position - uEye;
}

#else
uniform sampler2D uNoise;
uniform vec4 _Hem, _Crest;

// `rise` is the height above the curtain's lower edge, which is sharp.
vec3 Curtain(float rise, float rays) {
    float fade = clamp(1.0 - rise / (0.1 + 0.3 * rays), 0.0, 1.0);
    return mix(_Crest.rgb, _Hem.rgb, fade * fade) * (smoothstep(0.0, 0.025, rise) * fade * (0.25 + 0.75 * rays));
}

void main() {
    vec2 bearing = normalize(vView.xz);
    float height = normalize(vView).y;
    float drift = uTime * 0.002;
    float fold = textureLod(uNoise, bearing * 0.13 + drift, 0.0).r;
    float rays = textureLod(uNoise, bearing * 1.3 - drift * 4.0, 0.0).r;
    float sweep = bearing.x * bearing.y * 0.2;
    vec3 light = Curtain(height - 0.08 - fold * 0.3 - sweep, rays) * smoothstep(0.15, 0.55, fold) +
                 Curtain(height - 0.55 + fold * 0.3 + sweep, 1.0 - rays) * 0.55;
    oColor = vec4(light, 0.0);
}
#endif
