#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>

#include "engine/core/scene.h"
#include "engine/render/studio.h"
#include "game/missions/kinds/hold_zone.h"
#include "support/pictures.h"

namespace zy {
namespace {

// Pixels of the picture for which `counts` holds.
template <class Counts>
int PixelsWhere(const Image& picture, Counts counts) {
    int n = 0;
    for (int y = 0; y < picture.height; y++) {
        for (int x = 0; x < picture.width; x++) n += counts(picture.At(x, y));
    }
    return n;
}

// Pixels whose green stands at least this far over their red and their blue.
int GreenPixels(const Image& picture, int over) {
    return PixelsWhere(picture,
                       [over](const uint8_t* pixel) { return pixel[1] >= std::max(pixel[0], pixel[2]) + over; });
}

// Pixels whose red and green both stand at least this far over their blue: the charges' yellow.
int YellowPixels(const Image& picture, int over) {
    return PixelsWhere(picture,
                       [over](const uint8_t* pixel) { return std::min(pixel[0], pixel[1]) >= pixel[2] + over; });
}

// A ring's look photographed from a few steps behind him as he comes, as it waits and, when it has a held look, as it
// holds him: what `colour` counts in each picture (-1 for no held look).
struct RingShots {
    int waiting = -1;
    int holding = -1;
};
template <class Colour>
RingShots PhotographRing(const Ref<Object>& made, Colour colour) {
    Studio studio(*made);
    DestroyNow(made);
    Object& look = *studio.Subject().FindDescendant("Look");
    look.SetActive(true);
    studio.Look({0, 2.6f, -7}, {0, 0, 0});
    RingShots shots;
    shots.waiting = colour(studio.Photograph(960, 640));
    if (const Ref<Object> held = look.FindDescendant("Held")) {
        held->SetActive(true);
        shots.holding = colour(studio.Photograph(960, 640));
    }
    return shots;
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
        const RingShots shots = PhotographRing(made, [](const Image& picture) { return GreenPixels(picture, 40); });
        EXPECT_GT(shots.waiting, 5000) << "the ring's line on " << floor;
        EXPECT_GT(shots.holding, shots.waiting * 3 / 2) << "the ring that holds him on " << floor;
    }
}

// A charge's ring lights its floor while it holds him, as the beacons' rings do. Seen from behind him, a ring a step or
// two ahead of him lies round his legs in the picture: played by hand on 4-1, a new player stood there three times for
// up to 8 s waiting for a bar that never came, and only on the pad did it start.
TEST(RingLooks, AChargesRingLightsItsFloorWhileItHoldsHim) {
    const Ref<Object> made = MakeObject(
        R"(<Model><Box size="16 .2 16" pos="0 -.1 0" color="#5a5e68"/></Model><BombCache number="1" position="0 0 0"/>)");
    EXPECT_TRUE(made->FindDescendant("Look")->GetComponent<HoldZoneLook>()) << "nothing lights the ring as it holds him";
    const RingShots shots = PhotographRing(made, [](const Image& picture) { return YellowPixels(picture, 60); });
    EXPECT_GT(shots.waiting, 3000) << "the ring's line";
    ASSERT_GE(shots.holding, 0) << "nothing in the look says that the ring holds him";
    EXPECT_GT(shots.holding, shots.waiting * 3 / 2) << "the ring that holds him";
}

}  // namespace
}  // namespace zy
