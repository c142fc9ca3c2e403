// Things on the graphics card, each freed with its owner.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <utility>

#include "engine/render/texture.h"

namespace zy {
class Mesh;
}

namespace zy::gl {

// Caches may outlive the display; once it has gone there is nothing left to free.
inline bool contextAlive = false;

class Handle {
public:
    using Make = void (*)(GLsizei, GLuint*);
    using Free = void (*)(GLsizei, const GLuint*);

    Handle(Make make, Free free) : mFree(free) { make(1, &mId); }
    ~Handle() {
        if (contextAlive) mFree(1, &mId);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return mId; }

private:
    GLuint mId = 0;
    Free mFree;
};

struct TextureObject {
    // Leaves it bound.
    TextureObject(int width, int height, GLenum format, Sampling sampling = {});
    void Bind() const { glBindTexture(GL_TEXTURE_2D, id); }

    Handle id{glGenTextures, glDeleteTextures};
};

struct MeshBuffers {
    MeshBuffers();
    void Bind() const { glBindVertexArray(layout); }
    void Upload(const Mesh& mesh);

    Handle layout{glGenVertexArrays, glDeleteVertexArrays};
    Handle vertices{glGenBuffers, glDeleteBuffers};
    Handle indices{glGenBuffers, glDeleteBuffers};
    GLenum usage = GL_STATIC_DRAW;
    // Indices that stand in for its own, and whether they are bound in their place.
    Handle some{glGenBuffers, glDeleteBuffers};
    bool someBound = false;
};

// A texture that can be drawn into: colour, or depth to compare with.
struct Target {
    Target(int width, int height, GLenum format = GL_RGBA8);
    void Use() const;

    int width;
    int height;
    TextureObject texture;
    Handle framebuffer{glGenFramebuffers, glDeleteFramebuffers};
};

// All the surface patterns as the layers of one texture. Each is worked out when a mesh first needs it.
class PatternLayers {
public:
    PatternLayers();
    // Binds it to the active unit. `patterns` has a bit for each that must be there.
    void Bind(uint32_t patterns);

    // Each pattern as it looks from afar, by layer: what it does to a colour on the mean, and its glow's share. Those
    // of `patterns`, and "none", are worked out.
    struct Tone {
        float brightness, glow;
    };
    static constexpr int MOST = 32;  // layers, one for each bit of a mesh's patterns
    const std::array<Tone, MOST>& Tones(uint32_t patterns);

private:
    Handle mId{glGenTextures, glDeleteTextures};
    uint32_t mLoaded = 0;
    std::array<Tone, MOST> mTones{};
    uint32_t mToned = 0;
};

// A mark in the stream of commands, which the card passes once it has carried out all that came before it.
class Fence {
public:
    Fence() = default;
    // Marks the stream as it stands.
    static Fence Now() { return Fence(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)); }
    ~Fence() { Free(); }
    Fence(Fence&& other) noexcept : mSync(std::exchange(other.mSync, nullptr)) {}
    Fence& operator=(Fence&& other) noexcept {
        if (this != &other) {
            Free();
            mSync = std::exchange(other.mSync, nullptr);
        }
        return *this;
    }

    // Without waiting for it; a fence never laid has been passed.
    bool Passed() const { return !mSync || glClientWaitSync(mSync, 0, 0) != GL_TIMEOUT_EXPIRED; }

private:
    explicit Fence(GLsync sync) : mSync(sync) {}
    void Free() {
        if (mSync && contextAlive) glDeleteSync(mSync);
        mSync = nullptr;
    }

    GLsync mSync = nullptr;
};

// Whether the processor does the drawing.
bool IsSoftware();

}  // namespace zy::gl
