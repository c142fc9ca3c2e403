// Pictures that materials draw with. Texture coordinates start at the bottom left. Nothing reaches the graphics
// card until it is drawn. As a resource: a PNG or SVG file by its path (the extension may be left out), or
// <Texture path="..." file="..." repeat="true" size="256 256"/>, or <RenderTexture path="..." size="512"/>.
#pragma once

#include <memory>
#include <string>

#include "engine/render/image.h"

namespace zy {

namespace gl {
class Canvas;
struct TextureObject;
}  // namespace gl

struct Sampling {
    bool repeat = false;
    bool mipmaps = false;
};

class Texture {
public:
    explicit Texture(Image image, Sampling sampling = {});
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static const std::shared_ptr<Texture>& White();

    virtual int Width() const { return mImage.width; }
    virtual int Height() const { return mImage.height; }

    const Image& Pixels() const { return mImage; }
    // The size may change.
    void SetPixels(Image image);
    // Rewrites a part; (x, y) is its top left corner, counted from the top left.
    void SetPixels(const Image& part, int x, int y);

    // Brings the card's copy up to date and binds it to the active unit.
    virtual void Bind() const;

    std::string name;

private:
    Image mImage;
    Sampling mSampling;
    mutable std::shared_ptr<gl::TextureObject> mObject;
    mutable int mFirstStaleRow = 0;
    mutable int mEndOfStaleRows = 0;
};

// What a camera draws into in place of the screen.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, bool antiAliased = false);

    int Width() const override { return mWidth; }
    int Height() const override { return mHeight; }
    void Bind() const override;

    // What was last drawn. These need an open display.
    Image Read() const;
    gl::Canvas& GetCanvas() const;

private:
    int mWidth;
    int mHeight;
    bool mAntiAliased;
    mutable std::shared_ptr<gl::Canvas> mCanvas;
};

}  // namespace zy
