// How the soldier is drawn when he gives way to the lens.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy.h"
#include "game/player/soldier_gives_way.h"
#include "game/vehicles/rider_fade.h"
#include "game/weapons/weapon.h"
#include "hud_fixture.h"
#include "support/pictures.h"

namespace zy {
namespace {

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

// Three pictures of the same moment: what stands where he does with his body left out, his body drawn solid, and
// his body as the faintest ghost (a biter right behind him). Only his body is measured: the gun keeps no outline.
struct GhostPictures {
    Image without;
    Image solid;
    Image ghost;
};

GhostPictures PictureHimAsTheFaintestGhost(Player& soldier) {
    std::vector<Ref<Renderer>> body;
    for (const Ref<Object>& part :
         {soldier.GetHeadObj(), soldier.GetBodyObj(), soldier.GetHandObj(), soldier.GetFootObj()}) {
        for (const Ref<Renderer>& paint : part->GetComponentsInChildren<Renderer>(Search::IncludeInactive))
            body.push_back(paint);
    }
    if (soldier.GetWeapon()) {
        for (const Ref<Renderer>& paint : soldier.GetWeapon()->ModelRenderers()) paint->SetEnabled(false);
    }
    const auto bodyShown = [&](bool shown) {
        for (const Ref<Renderer>& paint : body) paint->SetEnabled(shown);
    };
    GhostPictures pictures;
    bodyShown(false);
    pictures.without = Display::Capture();
    bodyShown(true);
    pictures.solid = Display::Capture();
    RiderFade fade;
    fade.Hide(soldier, RiderFade::Extent::WholeBody, SoldierGivesWay::BITER_BEHIND_ALPHA,
              SoldierGivesWay::BITER_BEHIND_OUTLINE_KEPT);
    pictures.ghost = Display::Capture();
    fade.Show();
    return pictures;
}

// How far apart in hue and depth of colour two pixels are, brightness aside: each channel's step away from the pixel's
// own grey, the two compared, in steps of 255.
int ColourGap(const uint8_t* a, const uint8_t* b) {
    const int greyA = a[0] + a[1] + a[2], greyB = b[0] + b[1] + b[2];
    int gap = 0;
    for (int channel = 0; channel < 3; channel++) gap += std::abs((3 * a[channel] - greyA) - (3 * b[channel] - greyB));
    return gap / 3;
}

// As faint as he gets, while what bites him stands behind him, he keeps an outline that reads on the palest floor, the
// proving ground's: drawn in the colours of his own pale plates, it was as pale and grey as the floor under him, and
// his upper body all but vanished. It is inked in a colour of its own.
TEST(SoldierGhost, HisFaintestOutlineReadsOnAPaleFloor) {
    Battle battle;
    battle.Step(1);
    Player& soldier = battle.Soldier();
    const auto [floor, solid, ghost] = PictureHimAsTheFaintestGhost(soldier);

    constexpr int SEEN = 24;   // in one channel, of 255
    constexpr int APART = 60;  // in colour, at a glance
    const int footprint = ChangedPixels(floor, solid, SEEN);
    ASSERT_GT(footprint, 2000) << "he is not in the picture";
    int apart = 0;
    for (int y = 0; y < floor.height; y++) {
        for (int x = 0; x < floor.width; x++) apart += ColourGap(ghost.At(x, y), floor.At(x, y)) > APART;
    }
    EXPECT_GT(apart, footprint / 10) << apart << " of " << footprint;
    // Still a ghost that what stands behind him reads through, not a body in a new colour.
    EXPECT_LT(apart, footprint / 3) << apart << " of " << footprint;
}

// Over a big dark body right behind him, as a Stalker's that comes to bite him, his faintest ghost keeps an outline
// that reads too: inked in one dark blue it was dark on dark there, and his upper body all but vanished. On the pale
// floor round his legs it reads as before.
TEST(SoldierGhost, HisFaintestOutlineReadsOverADarkBodyBehindHim) {
    Battle battle;
    battle.Step(1);
    Player& soldier = battle.Soldier();
    Enemy& stalker = battle.Spawn(EnemyType::STALKER, soldier.GetObject()->TransformPoint({0, 0, 2.2f}));
    stalker.LookAtPointHorizontalAtOnce(soldier.GetPosition());
    battle.Step(0.1f);
    const auto [behind, solid, ghost] = PictureHimAsTheFaintestGhost(soldier);

    constexpr int SEEN = 24;     // in one channel, of 255
    constexpr int DARK = 110;    // the brightest channel of a dark pixel, of 255
    constexpr int LIGHTER = 40;  // in brightness, at a glance
    constexpr int APART = 60;    // in colour, at a glance
    // Where he stands over the dark body and where over the pale floor, and how much of each he reads on: over the
    // dark body by brightness, for a dark blue over a dark purple differs in hue and still does not read.
    int overDark = 0, overPale = 0, apartOverDark = 0, apartOverPale = 0;
    for (int y = 0; y < behind.height; y++) {
        for (int x = 0; x < behind.width; x++) {
            const uint8_t* back = behind.At(x, y);
            const uint8_t* him = solid.At(x, y);
            bool covers = false;
            for (int channel = 0; channel < 3; channel++)
                covers |= std::abs(int(him[channel]) - int(back[channel])) > SEEN;
            if (!covers) continue;
            const bool dark = std::max({back[0], back[1], back[2]}) < DARK;
            const uint8_t* seen = ghost.At(x, y);
            if (dark) {
                overDark++;
                apartOverDark += std::abs(seen[0] + seen[1] + seen[2] - back[0] - back[1] - back[2]) / 3 > LIGHTER;
            } else {
                overPale++;
                apartOverPale += ColourGap(seen, back) > APART;
            }
        }
    }
    ASSERT_GT(overDark, 1500) << "no dark body behind him";
    ASSERT_GT(overPale, 1500) << "no pale floor round him";
    EXPECT_GT(apartOverDark, overDark / 6) << apartOverDark << " of " << overDark << " over the dark body";
    EXPECT_GT(apartOverPale, overPale / 10) << apartOverPale << " of " << overPale << " over the pale floor";
    EXPECT_LT(apartOverDark, overDark / 2) << "the dark body no longer reads through him";
}

// How far the picture moves over all pixels between the two, summed over the channels.
long TotalChange(const Image& a, const Image& b) {
    long total = 0;
    for (int y = 0; y < a.height; y++) {
        for (int x = 0; x < a.width; x++) {
            for (int channel = 0; channel < 3; channel++)
                total += std::abs(int(a.At(x, y)[channel]) - int(b.At(x, y)[channel]));
        }
    }
    return total;
}

// The gun in his hands fades with him, outline or not: its barrel points along the view and is seen side on nearly
// everywhere, so it must not keep the outline's strength and stand out nearly solid in front of a faint ghost.
TEST(SoldierGhost, TheGunInHisHandsIsAsFaintAsHeIs) {
    Battle battle;
    battle.Step(1);
    Player& soldier = battle.Soldier();
    ASSERT_TRUE(soldier.GetWeapon());
    const auto show = [&](bool shown) {
        for (const Ref<Renderer>& paint : soldier.GetWeapon()->ModelRenderers()) paint->SetEnabled(shown);
    };
    // Only the gun is measured: his body, which it hides or shows, stays out of the picture.
    const auto bodyShown = [&](bool shown) {
        for (const Ref<Object>& part :
             {soldier.GetHeadObj(), soldier.GetBodyObj(), soldier.GetHandObj(), soldier.GetFootObj()}) {
            if (!part) continue;
            for (const Ref<Renderer>& paint : part->GetComponentsInChildren<Renderer>(Search::IncludeInactive))
                paint->SetEnabled(shown);
        }
        if (soldier.GetBagObj()) soldier.GetBagObj()->SetActive(shown);
    };
    const auto gunShows = [&] {
        bodyShown(false);
        const Image with = Display::Capture();
        show(false);
        const Image without = Display::Capture();
        show(true);
        bodyShown(true);
        return TotalChange(with, without);
    };
    const long solid = gunShows();
    RiderFade fade;
    fade.Hide(soldier, RiderFade::Extent::WholeBody, SoldierGivesWay::PRESSED_ALPHA, SoldierGivesWay::OUTLINE_KEPT);
    const long ghost = gunShows();
    fade.Show();
    ASSERT_GT(solid, 20000) << "no gun in the picture";
    // At his 0.2 it changes a fifth of what it does solid; with his outline kept on it, a third.
    EXPECT_LT(ghost, solid / 4) << ghost << " of " << solid;
}

// Pressed against a wall with his body beside the middle of the picture, he is a ghost at the edge, and the gun in his
// hands can lie within a metre of the lens across the bottom of it: there it is fainter still than he is.
TEST(SoldierGhost, HisGunRightAtTheLensFadesFurther) {
    Battle battle;
    battle.Step(1);
    Player& soldier = battle.Soldier();
    ASSERT_TRUE(soldier.GetWeapon());
    const std::vector<Ref<Renderer>> gun = soldier.GetWeapon()->ModelRenderers();
    ASSERT_FALSE(gun.empty());
    const auto show = [&](bool shown) {
        for (const Ref<Renderer>& paint : gun) paint->SetEnabled(shown);
    };
    RiderFade fade;
    const auto gunChange = [&](float gap, bool faded) {
        if (faded) fade.Hide(soldier, RiderFade::Extent::WholeBody, SoldierGivesWay::PRESSED_ASIDE_ALPHA);
        for (const Ref<Object>& part :
             {soldier.GetHeadObj(), soldier.GetBodyObj(), soldier.GetHandObj(), soldier.GetFootObj()}) {
            for (const Ref<Renderer>& paint : part->GetComponentsInChildren<Renderer>(Search::IncludeInactive))
                paint->SetEnabled(false);
        }
        // The lens that far behind the gun's middle, looking along it.
        Object& lens = Camera::Main()->Owner();
        const Vector3 middle = gun.front()->WorldBounds().Center();
        lens.SetPosition(middle - lens.Forward() * gap);
        const Image with = Display::Capture();
        show(false);
        const Image without = Display::Capture();
        show(true);
        fade.Show();
        return TotalChange(with, without);
    };
    const long solid = gunChange(0.8f, false);
    ASSERT_GT(solid, 20000) << "no gun in the picture";
    // Out at the lens's usual distance, it is as faint as he is.
    const long far = gunChange(3, true);
    EXPECT_GT(far, gunChange(3, false) / 4);
    EXPECT_LT(gunChange(0.8f, true), solid / 6);
}

}  // namespace
}  // namespace zy
