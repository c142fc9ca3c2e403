// How the soldier is drawn when he gives way to the lens.
#include <algorithm>
#include <cstdlib>

#include "engine/render/display.h"
#include "engine/render/image.h"
#include "game/player/soldier_gives_way.h"
#include "game/vehicles/rider_fade.h"
#include "hud_fixture.h"

namespace zy {
namespace {

// How many pixels differ by more than that in one channel between the two pictures.
int ChangedPixels(const Image& a, const Image& b, int threshold) {
    int changed = 0;
    for (int y = 0; y < a.height; y++) {
        for (int x = 0; x < a.width; x++) {
            int most = 0;
            for (int channel = 0; channel < 3; channel++) {
                most = std::max(most, std::abs(int(a.At(x, y)[channel]) - int(b.At(x, y)[channel])));
            }
            changed += most > threshold;
        }
    }
    return changed;
}

// A faint ghost of the soldier keeps his outline: the plates that he shows side on, which run along it, stay stronger,
// while those that face the lens are as faint as the rest of the ghost. So the outline changes a thin part of what the
// ghost covers, and not the whole of it.
TEST(SoldierGhost, AFaintGhostKeepsTheOutlineOfHisPlates) {
    Battle battle;
    battle.Step(1);
    Player& soldier = battle.Soldier();
    RiderFade fade;
    fade.Hide(soldier, RiderFade::Extent::WholeBody, SoldierGivesWay::PRESSED_ALPHA);
    const Image plain = Display::Capture();
    fade.Hide(soldier, RiderFade::Extent::WholeBody, SoldierGivesWay::PRESSED_ALPHA, SoldierGivesWay::OUTLINE_KEPT);
    const Image outlined = Display::Capture();
    fade.Show();
    const Image solid = Display::Capture();

    constexpr int SEEN = 24;
    const int ghost = ChangedPixels(plain, solid, SEEN);
    const int outline = ChangedPixels(plain, outlined, SEEN);
    ASSERT_GT(ghost, 500) << "no ghost to outline";
    EXPECT_GT(outline, ghost / 40) << "no outline";
    EXPECT_LT(outline, ghost / 3) << "the whole ghost grew stronger, not its outline";
}

}  // namespace
}  // namespace zy
