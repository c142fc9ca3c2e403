// A shader compiled with a set of features, and the places of its uniforms.
#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/material.h"

namespace zy::gl {

// Each is a define in the source, so that no draw pays for what it does not use.
// `DEPTH_ONLY` lays the depth alone, with the colour writes off: a source may skip its colour then. `PATTERN_TONES`
// shows each surface's pattern as it looks from afar, in one tone, where `PATTERNED` reads its texels. `EVERY_DEPTH`
// lays the depth of every face, however far it fades: with no face that a source might throw away, the card can test
// each one's depth before it runs the shader. `UNTEXTURED` is a flat colour's on the white texture, which would read a
// texel of 1 for every pixel.
enum Feature : unsigned {
    SKINNED = 1,
    PATTERNED = 2,
    PIXEL_LIGHTS = 4,
    SUN_SHADOW = 8,
    SMOOTH = 16,
    DEPTH_ONLY = 32,
    PATTERN_TONES = 64,
    EVERY_DEPTH = 128,
    UNTEXTURED = 256
};

// The texture units of what the engine supplies; a material's textures follow.
enum Unit { PATTERNS_UNIT, SUN_SHADOW_UNIT, NOISE_UNIT, FIRST_MATERIAL_UNIT };

class Program {
public:
    // One that does not compile is logged, and is not valid.
    static Program& Of(const Shader& shader, unsigned features);

    Program(const Shader& shader, unsigned features);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool IsValid() const { return mId != 0; }
    void Use() const { glUseProgram(mId); }
    // Sets the uniforms whose names begin with an underscore.
    void Apply(const Material& material) const;
    // Puts another texture in the place of a property's.
    void Bind(std::string_view property, const TextureObject& texture) const;

    // The uniforms that the engine sets; -1 where the program has none.
    struct Locations {
        GLint viewProjection, eye, focus, halfHeight, time, glowInAlpha, fogColor, fog;
        GLint ambient, toSun, sunColors, sunShadowMatrix, lampCount, lampPlaces, lampColors;
        GLint model, bones, noise, patternTones, nearness, rimNearness;
    } at{};

    // The pass whose camera and light it was last given.
    int pass = 0;

private:
    struct Property {
        std::string name;
        GLint location;
        GLenum type;
        int unit;
    };

    void FindUniforms();

    GLuint mId = 0;
    std::vector<Property> mProperties;
};

}  // namespace zy::gl
