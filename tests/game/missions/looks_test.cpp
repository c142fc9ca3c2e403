#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/render/studio.h"
#include "game/missions/kinds/hold_zone.h"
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

// Pixels whose red and green both stand at least this far over their blue: the charges' yellow.
int YellowPixels(const Image& picture, int over) {
    int yellow = 0;
    for (int y = 0; y < picture.height; y++) {
        for (int x = 0; x < picture.width; x++) {
            const uint8_t* pixel = picture.At(x, y);
            yellow += std::min(pixel[0], pixel[1]) >= pixel[2] + over;
        }
    }
    return yellow;
}

// A charge's ring lights its floor while it holds him, as the beacons' rings do. Seen from behind him, a ring a step or
// two ahead of him lies round his legs in the picture: played by hand on 4-1, a new player stood there three times for
// up to 8 s waiting for a bar that never came, and only on the pad did it start.
TEST(RingLooks, AChargesRingLightsItsFloorWhileItHoldsHim) {
    const Ref<Object> made = MakeObject(
        R"(<Model><Box size="16 .2 16" pos="0 -.1 0" color="#5a5e68"/></Model><BombCache number="1" position="0 0 0"/>)");
    EXPECT_TRUE(made->FindDescendant("Look")->GetComponent<HoldZoneLook>()) << "nothing lights the ring as it holds him";
    Studio studio(*made);
    DestroyNow(made);
    Object& look = *studio.Subject().FindDescendant("Look");
    look.SetActive(true);
    studio.Look({0, 2.6f, -7}, {0, 0, 0});
    const int line = YellowPixels(studio.Photograph(960, 640), 60);
    EXPECT_GT(line, 3000) << "the ring's line";

    const Ref<Object> held = look.FindDescendant("Held");
    ASSERT_TRUE(held) << "nothing in the look says that the ring holds him";
    held->SetActive(true);
    EXPECT_GT(YellowPixels(studio.Photograph(960, 640), 60), line * 3 / 2) << "the ring that holds him";
}

}  // namespace
}  // namespace zy
