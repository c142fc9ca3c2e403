/*
 * Makes objects from XML text and measures pictures by point, brightness or difference. The
 * counter gives each template a new path, so later objects don't redefine earlier ones.
 */
#include "support/pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"

namespace zy {

Ref<Object> MakeObject(std::string_view xml) {
    static int count = 0;
    const std::string path = fmt::format("Test/Object{}", ++count);
    Resources::Define(fmt::format("<Resources><Template path=\"{}\">{}</Template></Resources>", path, xml));
    return Instantiate(path);
}

Color ColorAt(const Image& picture, Vector3 world) {
    const Vector3 place = Camera::Main()->WorldToViewportPoint(world);
    // Viewport y grows upwards but picture rows run down, so y 0.25 in a height of 600 reads row
    // 450. Clamping keeps a point on the far edge, or out of view, inside the picture.
    const uint8_t* pixel = picture.At(Clamp(ToInt(place.x * picture.width), 0, picture.width - 1),
                                      Clamp(ToInt((1 - place.y) * picture.height), 0, picture.height - 1));
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

int ChangedPixels(const Image& a, const Image& b, int threshold) {
    int changed = 0;
    for (int y = 0; y < a.height; y++) {
        for (int x = 0; x < a.width; x++) {
            // The largest of the three colour differences decides, so a pixel counts once; alpha
            // is ignored.
            int most = 0;
            for (int channel = 0; channel < 3; channel++) {
                most = std::max(most, std::abs(int(a.At(x, y)[channel]) - int(b.At(x, y)[channel])));
            }
            changed += most > threshold;
        }
    }
    return changed;
}

}  // namespace zy
