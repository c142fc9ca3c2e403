// A shape in one colour: swollen for outlines, or with its depth for the projected shadow's map.
#include "frame.glsl"

#ifdef VERTEX
#ifdef RIM
// How wide the rim runs out of the shape, as a share of the picture's height, however near or far the shape stands.
uniform float _RimWidth;
out float vDepth;

// Its back faces pushed out across the picture along their normals as the picture draws them, the same width
// everywhere: those behind the shape are hidden by its own depth, and what shows is a line along its outer edge. The
// halo runs twice as wide, pale, and is drawn first: the line is dark along a light one, and reads over a dark floor
// as over a pale wall. With HALO the faces come twice in one draw, the halo's first and then the line's, told apart
// by the depth's sign.
void main() {
    vec3 position, normal;
    Place(position, normal);
    vec4 place = uViewProjection * vec4(position, 1.0);
    vec4 turn = uViewProjection * vec4(normal, 0.0);
    vec2 across = turn.xy * place.w - place.xy * turn.w;
    // The picture's width over its height, from how much the projection widens each of its axes.
    float wide = length(vec3(uViewProjection[0][1], uViewProjection[1][1], uViewProjection[2][1])) /
                 max(length(vec3(uViewProjection[0][0], uViewProjection[1][0], uViewProjection[2][0])), 1e-6);
    vec2 square = normalize(vec2(across.x * wide, across.y) + 1e-9);
#ifdef HALO
    bool halo = gl_InstanceID == 0;
#else
    bool halo = false;
#endif
    float width = halo ? _RimWidth * 2.0 : _RimWidth;
    place.xy += vec2(square.x / wide, square.y) * (2.0 * width * place.w);
    vDepth = halo ? -place.w : place.w;
    gl_Position = place;
}
#else
uniform float _Outline;

void main() {
    vec3 position, normal;
    Place(position, normal);
    gl_Position = uViewProjection * vec4(position + normal * _Outline, 1.0);
}
#endif

#else
#ifdef RIM
uniform vec4 _GhostInk;
// How strongly the rim is drawn: 0 draws none.
uniform float _GhostRim;
// `_RimFromLens`: metres from the lens out of which the rim is whole, gone within a third of that, as the picture shows
// it (a narrow sight draws a thing as large as the wide view would that much nearer): the edge of a limb a hand from the
// lens runs as a long line right across the picture. 0 draws it whole however near. The painter hands it over as a ramp
// along the depth, as depth times x plus y, as it does the nearness's.
uniform vec2 uRimNearness;
// 1 for a body that fades near the lens only in part, as an enemy does: its rim runs only where it is drawn faded, as
// the body's own fading shader works it out, so that what of it stands whole keeps its own look. 0 rims it all.
uniform float _RimWhereFaded;
uniform float _Alpha;
uniform float _AlphaAfterDead;
uniform float _NearFloor;
in float vDepth;  // below 0 for the halo

// A ghost at the trace its body gives way to, and fainter, keeps all of it.
const float GHOST = 0.3;

float RimKept() {
    float depth = abs(vDepth);
    float rim = _GhostRim * SmoothStep(clamp(depth * uRimNearness.x + uRimNearness.y, 0.0, 1.0));
    float strength = _Alpha * _AlphaAfterDead * max(_NearFloor, Nearness(depth));
    return rim * mix(1.0, clamp((1.0 - strength) / (1.0 - GHOST), 0.0, 1.0), _RimWhereFaded);
}
#else
uniform vec4 _OutlineColor;
#endif

void main() {
#ifdef SHADOW_CASTER
    oColor = vec4(1.0, gl_FragCoord.z, 0.0, 1.0);
#elif defined(RIM)
    oColor = vec4(vDepth < 0.0 ? mix(_GhostInk.rgb, vec3(1.0), 0.75) : _GhostInk.rgb, RimKept());
#else
    oColor = _OutlineColor;
#endif
}
#endif
