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

// How much of a surface that fades near the lens is drawn at this depth: nothing nearer than a third of `nearFade`, all
// of it from `nearFade` out (0 never fades). One that also gives way to the one the lens follows is gone when it
// stands `beforeFocus` nearer the lens than he does, and whole from a quarter of that on.
float Nearness(float depth, float nearFade, float beforeFocus) {
    if (nearFade <= 0.0) return 1.0;
    float nearness = smoothstep(0.35 * nearFade, nearFade, depth);
    if (beforeFocus <= 0.0 || uFocus <= 0.0) return nearness;
    return min(nearness, smoothstep(uFocus - beforeFocus, uFocus - 0.25 * beforeFocus, depth));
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
