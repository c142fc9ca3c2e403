// What cameras draw on: colour and depth, and a texture that the finished picture is copied to.
#pragma once

#include <optional>

#include "engine/render/gl/objects.h"

namespace zy::gl {

class Canvas {
public:
    Canvas(int width, int height, bool antiAliased);

    int Width() const { return mPicture.width; }
    int Height() const { return mPicture.height; }
    bool IsAntiAliased() const { return mAntiAliased; }

    void Use() const;
    // Copies what was drawn to the picture.
    void Resolve() const;
    const TextureObject& Picture() const { return mPicture.texture; }
    // Both take the picture as last resolved.
    Image Read() const;
    void CopyToWindow(int width, int height) const;

    // Two small targets that a halo is blurred between.
    const Target& Halo(int which);

private:
    bool mAntiAliased;
    Target mPicture;
    Handle mFramebuffer{glGenFramebuffers, glDeleteFramebuffers};
    Handle mColor{glGenRenderbuffers, glDeleteRenderbuffers};
    Handle mDepth{glGenRenderbuffers, glDeleteRenderbuffers};
    std::optional<Target> mHalos[2];
};

}  // namespace zy::gl
