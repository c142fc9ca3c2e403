#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/render/studio.h"
#include "support/pictures.h"

namespace zy {
namespace {

// Pixels whose green stands at least this far over their red and their blue.
int GreenPixels(const Image& picture, int over) {
    int green = 0;
    for (int y = 0; y < picture.height; y++) {
        for (int x = 0; x < picture.width; x++) {
            const uint8_t* pixel = picture.At(x, y);
            green += pixel[1] >= std::max(pixel[0], pixel[2]) + over;
        }
    }
    return green;
}

// The rings he is sent to stand on metal, sand, snow and rock. Drawn as light added to the floor, a ring's green went
// white or cyan on pale metal and snow: a new player on 1-1 took the rings for a decoration and waited in them. Its line
// keeps its own green on every floor, seen from a few steps as he comes, and the floor within turns plainly green while
// it holds him.
TEST(RingLooks, ARingReadsGreenOnEveryFloorAndPlainlyGreenerWhileItHoldsHim) {
    for (const char* floor : {"#9a9ea8", "#c8a070", "#e4ecf6", "#4a4452"}) {
        const Ref<Object> made = MakeObject(fmt::format(
            R"(<Model><Box size="16 .2 16" pos="0 -.1 0" color="{}"/></Model><Destination number="1" position="0 0 0"/>)",
            floor));
        Studio studio(*made);
        DestroyNow(made);
        Object& look = *studio.Subject().FindDescendant("Look");
        look.SetActive(true);
        studio.Look({0, 2.6f, -7}, {0, 0, 0});
        const int line = GreenPixels(studio.Photograph(960, 640), 40);
        EXPECT_GT(line, 5000) << "the ring's line on " << floor;

        look.FindDescendant("Held")->SetActive(true);
        const int held = GreenPixels(studio.Photograph(960, 640), 40);
        EXPECT_GT(held, line * 3 / 2) << "the ring that holds him on " << floor;
    }
}

}  // namespace
}  // namespace zy
