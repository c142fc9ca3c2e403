// HUD panels that lie over the picture, where enemies are seen, give way to what they cover.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/math/shapes.h"

namespace zy {

class Enemy;

namespace gui {
class Panel;
}  // namespace gui

// While an enemy in play is seen under a panel of the HUD (within `Within` metres of the soldier, when that is set, and
// a boss at any distance: its fight is the whole battle), or a goal is, for a panel that says so, the panel's plate is
// drawn faint, and the whole of it a little, so that what lies under it shows through and its words and buttons still
// read. It comes back once nothing is under it. Its buttons take their taps as ever: only how it is drawn changes.
// A panel that says so gives way further while the enemy that the crosshair holds, among those, has its middle under
// it, or the crosshair's mark on it and the plate lie over each other's middle, or a boss, which the crosshair never
// holds, has the point he aims at under it: what he is to shoot lies there, and its `Aimed` part, marks and words too,
// is drawn at `AimedWhole` only.
class PanelGivesWay : public Component {
public:
    static constexpr float FAINT_PLATE = 0.3f;  // of the plate's own alpha
    static constexpr float FAINT_WHOLE = 0.8f;  // of the whole panel's
    // Seconds between two looks at what lies under the plate: a look goes limb by limb over every enemy's body, so
    // it looks a little round the plate too, and gives way fast, that what comes under it is seen as it comes.
    static constexpr float LOOK_EVERY = 0.1f;
    // How far round the plate a look reaches, as a share of the screen's height: what crosses the picture at a
    // third of its height a second is under the plate no sooner than the plate has given way.
    static constexpr float LEAD = 0.05f;
    // Seconds it stays faint once nothing is under it: a limb that sways at its edge does not make it blink.
    static constexpr float LINGER = 0.4f;

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    // Whether what it gives way to lies under the plate on the screen now, or within its lead of it.
    bool SomethingUnder() const;
    // Whether the enemy that the crosshair holds, among those it gives way to, has its middle under the plate, or the
    // crosshair's mark on it and the plate lie over each other's middle, or a boss in sight has the point of it that
    // the crosshair aims at under the plate.
    bool AimedUnder() const;
    // 0 while drawn as it is, 1 when wholly faint.
    float Faintness() const { return mFaint; }

    // Where a widget's object covers the screen, in screen pixels; none without a widget or a root above it.
    static std::optional<Rect> ScreenRect(const Object& widget);
    // Whether the body of an enemy in play is drawn over part of that rectangle of the screen, where no wall hides it
    // from the lens, counting only those within that many metres of the local soldier (every one for 0).
    static bool EnemyDrawnOver(const Rect& screen, float within);
    // The same for each of those rectangles at once, in their order: each enemy's body is looked at once for them all.
    static std::vector<bool> EnemiesDrawnOver(std::span<const Rect> screens, float within);
    // Whether a panel that gives way to enemies within that many metres of the soldier (every one for 0) gives way to
    // that one, wherever it is seen.
    static bool Counts(const Enemy& enemy, Vector3 soldier, float within);
    // Which of those rectangles that enemy's body is drawn over now, by the main camera, where no wall hides it.
    static std::vector<bool> BodyDrawnOver(const Enemy& enemy, std::span<const Rect> screens);

private:
    Ref<gui::Panel> Fading;   // the whole panel, when it fades a little too
    Ref<gui::Panel> Aimed;    // what fades further while the crosshair's mark stands under it
    Ref<Object> Plate;        // its plate, which covers the picture
    float FadeSpeed = 4;      // a second, from wholly faint back to drawn as it is
    float GiveWaySpeed = 10;  // a second, from drawn as it is to wholly faint
    float Within = 0;         // metres from the soldier; 0 for an enemy at any distance
    bool Goals = false;       // a goal's point under it counts too
    float Whole = FAINT_WHOLE;
    float AimedWhole = 1;
    float mPlateAlpha = 1;
    float mFaint = 0;
    float mLookIn = 0;    // seconds to the next look
    bool mUnder = false;  // what the last look saw
    float mLingers = 0;   // seconds it stays faint for
    bool mAimedUnder = false;
    float mAimedLingers = 0;
    float mAimedFaint = 0;
};

}  // namespace zy
