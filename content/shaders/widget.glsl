// Widgets and text: a tinted texture inside a clip rectangle with soft edges.
#include "frame.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;
#ifdef CLIPPED
VARYING vec2 vPlace;
#endif

#ifdef VERTEX
uniform vec4 _Color;

void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uViewProjection * vec4(position, 1.0);
    vColor = aColor * _Color;
    vUv = aUv;
#ifdef CLIPPED
    vPlace = aPosition.xy;
#endif
}

#else
uniform sampler2D _MainTex;
uniform vec4 _ClipRect;  // centre and half size, in the mesh's own space
uniform vec4 _ClipSoftness;

void main() {
    oColor = vColor * texture(_MainTex, vUv);
#ifdef CLIPPED
    vec2 inside = (_ClipRect.zw - abs(vPlace - _ClipRect.xy)) / max(_ClipSoftness.xy, 0.001);
    oColor.a *= clamp(min(inside.x, inside.y), 0.0, 1.0);
#endif
    oColor.rgb *= oColor.a;
}
#endif
