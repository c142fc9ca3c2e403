/*
 * Finds or builds textures for resource paths, keeps their copies on the graphics card up to date,
 * and resolves sprite names to places in the sprite sheet. A Texture holds its pixels in memory;
 * SetPixels changes those and notes what is stale, and the next Bind uploads it. A RenderTexture
 * has a canvas instead of pixels, made when it is first asked for.
 */
#include "engine/render/texture.h"

#include "engine/assets/resources.h"
#include "engine/render/gl/canvas.h"
#include "engine/render/stock_images.h"
#include "engine/render/stock_sprite.h"

namespace zy {
namespace {

constexpr std::string_view STOCK_FOLDER = "Textures/";

std::shared_ptr<Texture> Named(std::string_view name, Image image, Sampling sampling) {
    auto texture = std::make_shared<Texture>(std::move(image), sampling);
    texture->name = name;
    return texture;
}

// The path must start with STOCK_FOLDER, which FindTexture checks: "Textures/noise" is looked up
// as "noise". An unknown name gives null.
std::shared_ptr<Texture> FindStockTexture(std::string_view path) {
    const std::string_view name = path.substr(STOCK_FOLDER.size());
    if (name == "white") return Texture::White();
    if (name == "sprites") return Named(path, stock_images::SpriteSheet(), {.mipmaps = true});
    if (name == "noise") return Named(path, stock_images::Noise(), {.repeat = true, .mipmaps = true});
    if (name == "noise_normals") return Named(path, stock_images::NoiseNormals(), {.repeat = true, .mipmaps = true});
    const std::optional<int> sprite = stock_images::FindSprite(name);
    return sprite ? Named(path, stock_images::Sprite(*sprite), {.repeat = true, .mipmaps = true}) : nullptr;
}

std::shared_ptr<Texture> FindTexture(std::string_view path) {
    if (auto target = Resources::TryLoad<RenderTexture>(path)) return target;
    // The empty extension serves paths that already carry theirs. A file that is missing or does
    // not decode passes the search on to the next one, and the built-in pictures come last, so a
    // file can take the place of one of them.
    for (const char* extension : {".png", ".svg", ""}) {
        const std::optional<std::string> bytes = Resources::ReadFile(std::string(path) + extension);
        if (std::optional<Image> image = bytes ? Image::Decode(*bytes) : std::nullopt) {
            return Named(path, std::move(*image), {.mipmaps = true});
        }
    }
    return path.starts_with(STOCK_FOLDER) ? FindStockTexture(path) : nullptr;
}

std::shared_ptr<Texture> BuildTexture(const Node& node) {
    node.AllowOnly({"path", "file", "repeat", "size", "mipmaps"});
    const std::optional<std::string> bytes = Resources::ReadFile(node.Get("file"));
    // The next lines dereference the optional, so they count on FailAttribute not returning.
    if (!bytes) node.FailAttribute("file", "cannot be read");
    const Vector2 size = node.Get("size", Vector2{});
    // A size means that the file is read as an SVG and drawn at that many pixels.
    std::optional<Image> image =
        node.Has("size") ? Image::FromSvg(*bytes, ToInt(size.x), ToInt(size.y)) : Image::Decode(*bytes);
    if (!image) node.FailAttribute("file", "is not a picture");
    // One that is never drawn smaller than it is, such as a cover stretched over the picture, needs no smaller copies,
    // and a processor samples it faster without them.
    return Named(node.Get("path"), std::move(*image),
                 {.repeat = node.Get("repeat", false), .mipmaps = node.Get("mipmaps", true)});
}

std::shared_ptr<RenderTexture> BuildRenderTexture(const Node& node) {
    node.AllowOnly({"path", "size"});
    const Vector2 size = node.Get<Vector2>("size");
    if (size.x < 1 || size.y < 1) node.FailAttribute("size", "must be at least 1");
    return std::make_shared<RenderTexture>(ToInt(size.x), ToInt(size.y));
}

}  // namespace

ZY_ASSET(Texture, Texture, BuildTexture);
ZY_ASSET(RenderTexture, RenderTexture, BuildRenderTexture);
ZY_ASSET_FINDER(Texture, FindTexture);

Texture::Texture(Image image, Sampling sampling) : mImage(std::move(image)), mSampling(sampling) {}

Texture::~Texture() = default;

// Made on the first call and shared from then on, so changing its pixels would change it for every
// user.
const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = [] {
        Image pixel(1, 1);
        pixel.pixels.assign(Image::CHANNELS, 255);
        return Named("white", pixel, {});
    }();
    return white;
}

void Texture::SetPixels(Image image) {
    mImage = std::move(image);
    // The new image may have another size, so the card's copy is dropped and Bind makes a fresh
    // one, with all its rows stale.
    mObject.reset();
}

void Texture::SetPixels(const Image& part, int x, int y) {
    mImage.Paste(part, x, y);
    const int first = Clamp(y, 0, mImage.height);
    // Stale rows are a half-open range counted from the top, widened to cover each part: 16 rows
    // at y 40 and then 8 at y 100 give 40 to 108. An empty range must not take part in the
    // minimum, or its 0 would drag the start up to the top row.
    mFirstStaleRow = mFirstStaleRow < mEndOfStaleRows ? std::min(mFirstStaleRow, first) : first;
    mEndOfStaleRows = std::max(mEndOfStaleRows, Clamp(y + part.height, 0, mImage.height));
}

void Texture::Bind() const {
    if (!mObject) {
        mObject = std::make_shared<gl::TextureObject>(mImage.width, mImage.height, GL_RGBA8, mSampling);
        mFirstStaleRow = 0;
        mEndOfStaleRows = mImage.height;
    }
    // Must come before the upload, which writes to whatever texture is bound.
    mObject->Bind();
    if (mFirstStaleRow >= mEndOfStaleRows) return;
    Image rows(mImage.width, mEndOfStaleRows - mFirstStaleRow);
    rows.Paste(mImage, 0, -mFirstStaleRow);
    // OpenGL counts rows from the bottom, so the strip is flipped and its place turned round: rows
    // 40 to 56 of 256 start at 256 - 56 = 200.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, mImage.height - mEndOfStaleRows, rows.width, rows.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, rows.Flipped().pixels.data());
    // The smaller copies are worked out from the full picture, and would go on showing the old one
    // without this.
    if (mSampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    mFirstStaleRow = mEndOfStaleRows = 0;
}

RenderTexture::RenderTexture(int width, int height, bool antiAliased)
    : Texture(Image()), mWidth(width), mHeight(height), mAntiAliased(antiAliased) {}

void RenderTexture::Bind() const {
    // Until something has asked for the canvas there is nothing to show, so materials get plain
    // white.
    if (!mCanvas) return Texture::White()->Bind();
    mCanvas->Picture().Bind();
}

Image RenderTexture::Read() const { return GetCanvas().Read(); }

gl::Canvas& RenderTexture::GetCanvas() const {
    // Waiting until here lets a RenderTexture be constructed before a display is open.
    if (!mCanvas) mCanvas = std::make_shared<gl::Canvas>(mWidth, mHeight, mAntiAliased);
    return *mCanvas;
}

StockSprite::StockSprite(std::string_view name) {
    const std::optional<int> index = stock_images::FindSprite(name);
    if (!index) throw std::invalid_argument("needs one of: " + stock_images::SpriteNames());
    mIndex = *index;
    const stock_images::Region region = stock_images::SpriteRegion(*index);
    mCorner = {region.left, region.bottom};
    // Kept as corner and size so that Uv is one multiply and add: with a left of 0.25 and a right
    // of 0.5, u = 0.5 gives 0.375.
    mSize = {region.right - region.left, region.top - region.bottom};
}

std::span<const Vector2> StockSprite::Outline() const {
    const stock_images::Outline& outline = stock_images::SpriteOutline(mIndex);
    // Covers just the corners in use. The span points into the outline held by stock_images and
    // owns nothing.
    return {outline.corners.data(), static_cast<size_t>(outline.count)};
}

// An unknown name throws before the assignment, so the old value survives.
void ReadValue(std::string_view text, StockSprite& value) { value = StockSprite(text); }

}  // namespace zy
