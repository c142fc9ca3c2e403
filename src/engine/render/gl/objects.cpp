/*
 * Wraps the GL objects that drawing needs: textures, mesh buffers, targets to draw into and the
 * layered pattern texture. Each constructor makes its object ready through GL's current bindings,
 * so the order of the binds matters and a context must be current. A mesh's data follows later
 * through `Upload`. Patterns are worked out on demand, with one bit mask for the layers on the
 * card and another for the averages kept in memory.
 */
#include "engine/render/gl/objects.h"

#include <bit>

#include "base/text.h"
#include "engine/render/mesh.h"
#include "engine/render/stock_images.h"

namespace zy::gl {
namespace {

constexpr GLenum MAX_ANISOTROPY = 0x84FE;  // of EXT_texture_filter_anisotropic

std::string_view Description(GLenum what) { return reinterpret_cast<const char*>(glGetString(what)); }

// Levels of a full mipmap chain down to one texel: a size of 256 gives 9, and 960 gives 10.
int LevelsOf(int size) { return std::bit_width(static_cast<unsigned>(size)); }

// Acts on whichever texture is bound to `kind`, so the caller binds first.
void SetSampling(GLenum kind, Sampling sampling) {
    // Blending two levels doubles the work of a processor, and is free on a card.
    const GLint minified = IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? minified : GL_LINEAR);
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Asked once, at the first call, and kept for the rest of the run.
    static const bool anisotropic = !IsSoftware() && HasText(Description(GL_EXTENSIONS), "texture_filter_anisotropic");
    if (anisotropic && sampling.mipmaps) glTexParameterf(kind, MAX_ANISOTROPY, 8);
}

}  // namespace

bool IsSoftware() {
    static const bool software =
        HasText(Description(GL_RENDERER), "llvmpipe") || HasText(Description(GL_RENDERER), "softpipe");
    return software;
}

TextureObject::TextureObject(int width, int height, GLenum format, Sampling sampling) {
    // GL refuses storage with a side below 1, so an empty size becomes a single texel.
    width = std::max(width, 1);
    height = std::max(height, 1);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, sampling.mipmaps ? LevelsOf(std::max(width, height)) : 1, format, width, height);
    SetSampling(GL_TEXTURE_2D, sampling);
}

MeshBuffers::MeshBuffers() {
    // The vertex array comes first, because it records the index buffer and the attributes set
    // after it.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    // In the order of the locations in frame.glsl.
    GLuint location = 0;
    const auto attribute = [&](int size, GLenum type, bool normalised, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, normalised, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(3, GL_FLOAT, false, offsetof(Vertex, position));
    attribute(4, GL_BYTE, true, offsetof(Vertex, normal));
    attribute(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    attribute(2, GL_FLOAT, false, offsetof(Vertex, uv));
    // Not normalised, unlike the colour: the shader gets these bytes as 0 to 255, not 0 to 1.
    attribute(4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, glow));
}

// The index data goes to the element buffer of the bound vertex array, so `Bind` must come first,
// with the mesh's own indices in place. The vertex buffer is not part of that state and is bound
// here.
void MeshBuffers::Upload(const Mesh& mesh) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(), usage);
    usage = GL_STREAM_DRAW;  // one that changes once will change again
}

// Any format but GL_RGBA8 is taken for depth. The last line sets the comparison on the texture
// that its own constructor left bound.
Target::Target(int width, int height, GLenum format) : width(width), height(height), texture(width, height, format) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const bool depth = format != GL_RGBA8;
    glFramebufferTexture2D(GL_FRAMEBUFFER, depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           texture.id, 0);
    if (depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Target::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

// A pattern has a brightness and a glow, and nothing else is kept: half the texels of four channels to read, which
// a processor that draws feels in every patterned pixel.
PatternLayers::PatternLayers() {
    constexpr int SIZE = stock_images::PATTERN_SIZE;
    glBindTexture(GL_TEXTURE_2D_ARRAY, mId);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, LevelsOf(SIZE), GL_RG8, SIZE, SIZE, stock_images::PatternCount());
    SetSampling(GL_TEXTURE_2D_ARRAY, {.repeat = true, .mipmaps = true});
}

void PatternLayers::Bind(uint32_t patterns) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, mId);
    // Layer 0 is always included. With `patterns` 5 and layer 0 already loaded, `missing` is 4:
    // the loop passes over layers 0 and 1 and fills layer 2.
    const uint32_t missing = (patterns | 1) & ~mLoaded;
    mLoaded |= missing;
    for (int layer = 0; missing >> layer; ++layer) {
        if (!(missing >> layer & 1)) continue;
        // GL takes the bottom row first.
        Image image = stock_images::Pattern(layer).Flipped();
        for (int level = 0; image.width > 0; ++level, image = image.Halved()) {
            std::vector<uint8_t> brightnessAndGlow;
            brightnessAndGlow.reserve(image.pixels.size() / 2);
            for (size_t texel = 0; texel < image.pixels.size(); texel += Image::CHANNELS)
                brightnessAndGlow.insert(brightnessAndGlow.end(), {image.pixels[texel], image.pixels[texel + 1]});
            // The smallest levels have rows of two bytes.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
            glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, layer, image.width, image.height, 1, GL_RG,
                            GL_UNSIGNED_BYTE, brightnessAndGlow.data());
            // Back to GL's initial value, so that later uploads are not read with this alignment.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        }
    }
}

// A texel's brightness doubles the colour at a half, and its glow takes the colour's place as far as it glows.
const std::array<PatternLayers::Tone, PatternLayers::MOST>& PatternLayers::Tones(uint32_t patterns) {
    // Kept apart from `mLoaded`, so a pattern can have its tone without being on the card, and the
    // other way round.
    const uint32_t missing = (patterns | 1) & ~mToned;
    mToned |= missing;
    for (int layer = 0; missing >> layer; ++layer) {
        if (!(missing >> layer & 1)) continue;
        // Not flipped, since a mean does not depend on the order of the rows.
        const Image image = stock_images::Pattern(layer);
        double brightness = 0, glow = 0;
        for (size_t texel = 0; texel < image.pixels.size(); texel += Image::CHANNELS) {
            const double lit = image.pixels[texel] * 2 / 255.0, glowing = image.pixels[texel + 1] / 255.0;
            // Only the part that does not glow shows the surface's colour. A texel with bytes 255
            // and 51 has `lit` 2 and `glowing` 0.2, and adds 1.6 to the brightness and 0.2 to the
            // glow.
            brightness += lit * (1 - glowing);
            glow += glowing;
        }
        const double texels = static_cast<double>(image.pixels.size() / Image::CHANNELS);
        mTones[layer] = {static_cast<float>(brightness / texels), static_cast<float>(glow / texels)};
    }
    // Layers not yet asked for stay at zero, and later calls fill in this same array.
    return mTones;
}

}  // namespace zy::gl
