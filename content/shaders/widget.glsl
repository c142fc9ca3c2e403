// Sprites and text of the widget layer. A glyph is a distance field in the texture's alpha, with its edge at one half.
#include "frame.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;
flat VARYING vec3 vStyle;  // additive, highlight, ink

#ifdef VERTEX
void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uViewProjection * vec4(position, 1.0);
    vColor = aColor;
    vUv = aUv;
    vStyle = vec3(aSurface.x, (aSurface.y - 128.0) / 127.0, aSurface.z);
}

#else
uniform sampler2D _MainTex;

const float GLYPH = 1.0;
const float OUTLINE = 2.0;
const float HALO = 3.0;
const float FIELD_RANGE = 12.0;  // texels from 0 to 1

void main() {
    vec4 texel = texture(_MainTex, vUv);
    float ink = vStyle.z;
    float edge = ink == OUTLINE ? 0.26 : 0.49;
    vec2 texels = vUv * vec2(textureSize(_MainTex, 0));
    float pixel = 0.5 * (length(dFdx(texels)) + length(dFdy(texels))) / FIELD_RANGE;
    float coverage = ink == HALO ? smoothstep(0.05, 0.65, texel.a) : clamp((texel.a - edge) / pixel + 0.5, 0.0, 1.0);
    if (ink >= GLYPH) texel = vec4(1.0, 1.0, 1.0, coverage * step(0.02, texel.a));

    vec4 color = texel * vColor;
    color.rgb = color.rgb * (1.0 + vStyle.y) + max(vStyle.y, 0.0) * 0.08;
    oColor = vec4(min(color.rgb, 1.0) * color.a, color.a * (1.0 - vStyle.x));
}
#endif
