// For tests that look at what is drawn.
#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/render/image.h"

namespace zy {

// An instance of a template with that content.
Ref<Object> MakeObject(std::string_view xml);
// The colour that a picture from the main camera has at a point of the world.
Color ColorAt(const Image& picture, Vector3 world);
float Brightness(Color color);
// How many pixels differ by more than `threshold` in one channel between two pictures of the same size.
int ChangedPixels(const Image& a, const Image& b, int threshold);

}  // namespace zy
