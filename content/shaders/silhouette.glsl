// A shape in one colour: swollen for outlines, or with its depth for the projected shadow's map.
#include "frame.glsl"

#ifdef VERTEX
uniform float _Outline;

void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uViewProjection * vec4(position + normal * _Outline, 1.0);
}

#else
uniform vec4 _OutlineColor;

void main() {
#ifdef SHADOW_CASTER
    oColor = vec4(1.0, gl_FragCoord.z, 0.0, 1.0);
#else
    oColor = _OutlineColor;
#endif
}
#endif
