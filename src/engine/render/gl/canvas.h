// What cameras draw on: colour and depth, and a texture that holds the finished picture.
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
    // Brings the picture up to date with what was drawn.
    void Resolve() const;
    const TextureObject& Picture() const { return mPicture.texture; }
    // The picture as it is now, apart from what is drawn next: for a pass that reads it while drawing over it.
    const TextureObject& Snapshot();
    // Both take the picture as last resolved.
    Image Read() const;
    void CopyToWindow(int width, int height) const;

    // Two small targets that a halo is blurred between.
    const Target& Halo(int which);

private:
    void Copy(GLuint from, const Target& to) const;

    bool mAntiAliased;
    Target mPicture;
    Handle mFramebuffer{glGenFramebuffers, glDeleteFramebuffers};
    Handle mColor{glGenRenderbuffers, glDeleteRenderbuffers};
    Handle mDepth{glGenRenderbuffers, glDeleteRenderbuffers};
    std::optional<Target> mHalos[2];
    std::optional<Target> mSnapshot;
};

}  // namespace zy::gl
