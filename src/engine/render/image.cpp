/*
 * Turns encoded pictures into plain RGBA memory and back, and edits that memory. Decode, FromSvg
 * and Load differ only in where SDL_image gets its data; each hands the surface to FromSurface,
 * which answers none for a null one. EncodePng writes into a string, and SavePng puts that string
 * in a file. The editing methods copy whole rows where they can.
 */
#include "engine/render/image.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace zy {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Takes ownership of `decoded` and frees it on every path.
std::optional<Image> FromSurface(SDL_Surface* decoded) {
    const Surface source(decoded, SDL_FreeSurface);
    if (!source) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    // Goes row by row because a surface may pad its rows: its pitch can exceed width * 4, while an
    // Image has no gaps.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.At(0, y), static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    image.width * Image::CHANNELS);
    }
    return image;
}

// The stream borrows `bytes` without copying, so they must outlive it. It closes itself, which is
// why the loaders pass SDL_FALSE.
Stream Reading(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

}  // namespace

// Widened before multiplying, as 30000 x 30000 x 4 is 3.6 billion and would overflow an int.
Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height * CHANNELS) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    const Stream stream = Reading(bytes);
    return stream ? FromSurface(IMG_Load_RW(stream.get(), SDL_FALSE)) : std::nullopt;
}

std::optional<Image> Image::FromSvg(std::string_view text, int width, int height) {
    const Stream stream = Reading(text);
    return stream ? FromSurface(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

std::optional<Image> Image::Load(const std::string& file) { return FromSurface(IMG_Load(file.c_str())); }

std::string Image::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                             width * CHANNELS, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for a picture that does not compress at all.
    std::string bytes(pixels.size() + pixels.size() / 8 + height + 1024, '\0');
    // A memory stream cannot grow, so its room is fixed beforehand: 100 x 100 pixels get 40000 +
    // 5000 + 100 + 1024 = 46124 bytes. The write position then tells how many were used.
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0) return {};
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

bool Image::SavePng(const std::string& file) const {
    const std::string bytes = EncodePng();
    if (bytes.empty()) return false;
    std::error_code reportedByTheWrite;
    // An error here is ignored, since a missing folder makes the write below fail anyway.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), reportedByTheWrite);
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed first, so that an error in writing the buffered bytes still counts.
    return out.flush().good();
}

// Clips first, then copies. At x = -3, a source 10 wide on an image 5 wide gives left 0 and right
// 5, read from source column 3 on. `source` must be another image, as memcpy allows no overlap.
void Image::Paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::memcpy(At(left, row), source.At(left - x, row - y), (right - left) * CHANNELS);
    }
}

Image Image::Flipped() const {
    Image flipped(width, height);
    // With no width there are no pixels, and At would index an empty vector.
    for (int y = 0; y < height && width > 0; ++y) {
        std::memcpy(flipped.At(0, height - 1 - y), At(0, y), width * CHANNELS);
    }
    return flipped;
}

// An odd last row or column is dropped: 5 x 3 becomes 2 x 1. Adding 2 before dividing rounds to
// the nearest: 10, 10, 11, 11 give 44 / 4 = 11.
Image Image::Halved() const {
    Image half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const uint8_t* upper = At(x * 2, y * 2);
            const uint8_t* lower = At(x * 2, y * 2 + 1);
            for (int c = 0; c < CHANNELS; ++c) {
                half.At(x, y)[c] = (upper[c] + upper[c + CHANNELS] + lower[c] + lower[c + CHANNELS] + 2) / 4;
            }
        }
    }
    return half;
}

}  // namespace zy
