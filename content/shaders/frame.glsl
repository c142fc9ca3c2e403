// What every shader knows of the camera and the fog. Each source file holds both stages, told apart by VERTEX.

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform float uTime;
// 1 when the picture's alpha is the mask of the camera's glow, 0 when it is coverage.
uniform float uGlowInAlpha;
uniform vec3 uFogColor;
// The three fog modes as one formula: exponential, squared exponential, linear slope, linear offset.
uniform vec4 uFog;

float Clearness(float depth) {
    return exp2(-depth * (uFog.x + depth * uFog.y)) * clamp(depth * uFog.z + uFog.w, 0.0, 1.0);
}

// How far ahead of the lens stands the one it follows; 0 when it follows no one.
uniform float uFocus;
// Half the height the picture shows one metre ahead; 0 when not known.
uniform float uHalfHeight;

// How much larger than a view 60 degrees high draws a thing: about three times in a gun's narrow sight.
float ShownLarger() {
    return uHalfHeight > 0.0 ? 0.57735 / uHalfHeight : 1.0;
}

// How much of a surface that fades near the lens is drawn at this depth. Its material says how it fades:
// - `_NearFade`: within this many metres of the lens it fades out, so that it does not hide what the camera follows or
//   blind the picture: nothing of it nearer than a third of that, all of it from there out. 0 never fades.
// - `_FadeAsShown`: 1 for one whose near fade goes by the size the picture shows it at: in a narrower view, which draws
//   it larger, it fades as it would that much nearer the lens in a wide one. 0 keeps the near fade in metres.
// - `_FadeBeforeFocus`: one that also gives way to the one the lens follows is gone when it stands this far nearer the
//   lens than he does, and whole from a quarter of that on. 0 never does.
// Each is a smooth step over a ramp along the depth, and the lesser of the two is the step of the lower ramp. The
// painter works out both ramps of the material for the view, as depth times x plus y and depth times z plus w, so that
// a pixel pays a multiply and an add for each.
uniform vec4 uNearness;

// What smoothstep makes of a ramp from 0 to 1.
float SmoothStep(float ramp) { return ramp * ramp * (3.0 - 2.0 * ramp); }

float Nearness(float depth) {
    return SmoothStep(clamp(min(depth * uNearness.x + uNearness.y, depth * uNearness.z + uNearness.w), 0.0, 1.0));
}

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;  // w: gloss
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aSurface;  // glow, paint, pattern, bone: each 0 to 255

#ifdef SKINNED
uniform vec4 uBones[192];
#else
uniform vec4 uModel[3];
#endif

void Place(out vec3 position, out vec3 normal) {
#ifdef SKINNED
    int row = int(aSurface.w) * 3;
    vec4 x = uBones[row], y = uBones[row + 1], z = uBones[row + 2];
#else
    vec4 x = uModel[0], y = uModel[1], z = uModel[2];
#endif
    vec4 local = vec4(aPosition, 1.0);
    position = vec3(dot(x, local), dot(y, local), dot(z, local));
    // Dividing by the squared scale keeps normals upright on stretched objects.
    vec3 n = aNormal.xyz / (x.xyz * x.xyz + y.xyz * y.xyz + z.xyz * z.xyz + 1e-12);
    normal = normalize(vec3(dot(x.xyz, n), dot(y.xyz, n), dot(z.xyz, n)) + 1e-12);
}
#else
#define VARYING in
layout(location = 0) out vec4 oColor;
#endif
