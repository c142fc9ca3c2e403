// How the lock-on's bracket reads beside what lies in the field.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "game/hud/state_aim.h"
#include "game/hud/target_markers.h"
#include "hud_fixture.h"
#include "support/pictures.h"

namespace zy {
namespace {

// A colour's hue and depth, its brightness aside: each channel's share of the three.
struct Tint {
    float red, green, blue;
    float brightness = 0;  // the three channels' sum, of 765
    float Apart(const Tint& other) const {
        return std::max({std::abs(red - other.red), std::abs(green - other.green), std::abs(blue - other.blue)});
    }
};

Tint TintOf(const uint8_t* pixel) {
    const float sum = std::max(1.0f, float(pixel[0]) + pixel[1] + pixel[2]);
    return {pixel[0] / sum, pixel[1] / sum, pixel[2] / sum, sum};
}

// The bright pixels that `with` draws over `without`, those whose brightest channel is at least this: the lit stroke
// of a mark, the glowing ring of a pickup, not its rim or its shade.
constexpr int BRIGHT = 150;
constexpr int CHANGED = 40;

// Within `box`, in pixels from the picture's bottom left.
std::vector<Tint> DrawnTints(const Image& without, const Image& with, const Rect& box) {
    std::vector<Tint> tints;
    const int top = std::clamp(ToInt(with.height - box.Top()), 0, with.height);
    const int bottom = std::clamp(ToInt(with.height - box.y), 0, with.height);
    const int left = std::clamp(ToInt(box.x), 0, with.width), right = std::clamp(ToInt(box.Right()), 0, with.width);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const uint8_t *a = without.At(x, y), *b = with.At(x, y);
            int change = 0;
            for (int channel = 0; channel < 3; ++channel) change = std::max(change, std::abs(int(a[channel]) - b[channel]));
            if (change > CHANGED && std::max({b[0], b[1], b[2]}) >= BRIGHT) tints.push_back(TintOf(b));
        }
    }
    return tints;
}

Tint Mean(const std::vector<Tint>& tints) {
    Tint sum{0, 0, 0};
    for (const Tint& t : tints) sum = {sum.red + t.red, sum.green + t.green, sum.blue + t.blue};
    const float n = std::max<float>(1, tints.size());
    return {sum.red / n, sum.green / n, sum.blue / n};
}

// How deep a tint is: how far its strongest channel stands over an even grey.
float Depth(const Tint& t) { return std::max({t.red, t.green, t.blue}) - 1.0f / 3; }

// The colour of a mark as it is drawn: the mean of the brightest quarter of its bright pixels, the core of its stroke
// rather than its edges blended into the battle.
Tint MarkTint(std::vector<Tint> tints) {
    std::ranges::sort(tints, [](const Tint& a, const Tint& b) { return a.brightness > b.brightness; });
    tints.resize(std::max<size_t>(1, tints.size() / 4));
    return Mean(tints);
}

// The colour of a pickup as it is drawn: the mean of the deepest quarter of its bright pixels, its glowing ring and
// emblem rather than the steel round them.
Tint PickupTint(std::vector<Tint> tints) {
    std::ranges::sort(tints, [](const Tint& a, const Tint& b) { return Depth(a) > Depth(b); });
    tints.resize(std::max<size_t>(1, tints.size() / 4));
    return Mean(tints);
}

// Played by hand, a new player took an ammo pickup's orange ring for the lock-on's bracket, orange too, and an enemy
// locked for a pickup. The bracket is drawn in a colour that no pickup wears: of the seventeen, as the battle draws
// them, none comes near its colour, as an orange bracket comes near the ammo pickup's ring.
TEST(LockOnLooks, TheBracketWearsNoPickupsColour) {
    Battle battle;
    battle.Step(1);
    StateAim::mInstance->SetEnabled(false);  // the bracket stays where it is put
    Object& mark = HudPiece("LockOn");
    mark.SetActive(true);
    battle.Step(0.3f);  // its tween is over
    // Both pictures of one moment, so that only the bracket tells them apart.
    const Image locking = Display::Capture();
    mark.SetActive(false);
    const Image plain = Display::Capture();
    const std::optional<Rect> box = DrawnAt(*mark.GetComponent<gui::Widget>());
    ASSERT_TRUE(box);
    const std::vector<Tint> bracket = DrawnTints(plain, locking, *box);
    ASSERT_GT(bracket.size(), 200u) << "the bracket is drawn";
    const Tint locked = MarkTint(bracket);
    battle.Step(0.3f);

    const LocalPlayer& soldier = battle.Soldier();
    for (int number = 1; number <= 17; ++number) {
        SCOPED_TRACE("pickup " + std::to_string(number));
        const Ref<Object> pickup = Instantiate("Pickup/Battle" + std::to_string(number));
        pickup->SetPosition(soldier.GetObject()->TransformPoint({2.5f, 1, 5}));  // clear of him and the crosshair
        battle.Step();
        const Image with = Display::Capture();
        pickup->SetActive(false);
        const Image without = Display::Capture();
        constexpr float REACH = 80;  // pixels about its middle
        const Vector3 middle = Camera::Main()->WorldToScreenPoint(pickup->Position());
        const Rect around{middle.x - REACH, middle.y - REACH, 2 * REACH, 2 * REACH};
        const std::vector<Tint> drawn = DrawnTints(without, with, around);
        DestroyNow(pickup);
        ASSERT_GT(drawn.size(), 100u) << "the pickup is drawn";
        const Tint worn = PickupTint(drawn);
        EXPECT_GT(locked.Apart(worn), 0.12f)
            << "the bracket " << locked.red << " " << locked.green << " " << locked.blue << ", the pickup " << worn.red
            << " " << worn.green << " " << worn.blue;
    }
}

}  // namespace
}  // namespace zy
