#include "engine/render/gl/canvas.h"

#include <algorithm>

namespace zy::gl {
namespace {

constexpr int SAMPLES = 4;
// A halo is worked out at about this height, so that it looks the same on every screen.
constexpr int HALO_HEIGHT = 160;

}  // namespace

Canvas::Canvas(int width, int height, bool antiAliased) : mAntiAliased(antiAliased), mPicture(width, height) {
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, antiAliased ? SAMPLES : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Without samples to resolve, the picture itself is drawn on, and nothing has to be copied when it is done.
    if (antiAliased) {
        attach(mColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mPicture.texture.id, 0);
    }
    // The stencil marks where a faded body's rim may not be drawn (the painter's `MarkInside`).
    attach(mDepth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void Canvas::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glViewport(0, 0, Width(), Height());
}

void Canvas::Resolve() const {
    if (mAntiAliased) Copy(mFramebuffer, mPicture);
}

const TextureObject& Canvas::Snapshot() {
    Resolve();
    if (mAntiAliased) return mPicture.texture;
    if (!mSnapshot) mSnapshot.emplace(Width(), Height());
    Copy(mPicture.framebuffer, *mSnapshot);
    return mSnapshot->texture;
}

void Canvas::Copy(GLuint from, const Target& to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image Canvas::Read() const {
    Image image(Width(), Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mPicture.framebuffer);
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image.Flipped();
}

void Canvas::CopyToWindow(int width, int height) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mPicture.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool sameSize = width == Width() && height == Height();
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

const Target& Canvas::Halo(int which) {
    const int divisor = std::clamp(Height() / HALO_HEIGHT, 2, 8);
    if (!mHalos[which]) mHalos[which].emplace(std::max(Width() / divisor, 1), std::max(Height() / divisor, 1));
    return *mHalos[which];
}

}  // namespace zy::gl
