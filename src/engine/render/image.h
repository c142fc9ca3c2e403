#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zy {

// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), the top row first.
struct Image {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Image() = default;
    // Transparent black.
    Image(int width, int height);

    // From the bytes of a PNG, JPEG or SVG file; none when they are no picture.
    static std::optional<Image> Decode(std::string_view bytes);
    // SVG text drawn to fit a size.
    static std::optional<Image> FromSvg(std::string_view text, int width, int height);
    static std::optional<Image> Load(const std::string& file);

    std::string EncodePng() const;
    // Makes the file's folder if need be.
    bool SavePng(const std::string& file) const;

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * CHANNELS]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * CHANNELS]; }
    // Copies `source` in with its top left corner at (x, y); what falls outside is dropped.
    void Paste(const Image& source, int x, int y);
    Image Flipped() const;
    // Each pixel is the mean of four.
    Image Halved() const;
};

}  // namespace zy
