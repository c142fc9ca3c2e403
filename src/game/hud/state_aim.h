// The crosshair, with its hit marks and aim assist.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/shapes.h"
#include "engine/math/vector.h"
#include "game/frame/timer.h"

namespace zy {

class Camera;
class Collider;
class GameUnit;
class LocalPlayer;

namespace gui {
class Sprite;
}

class StateAim : public Component {
public:
    static inline Ref<StateAim> mInstance;

    void ChangeWeapon(const std::string& spriteName);
    void HitTarget(bool isZyVoidHit);
    void Show();
    void Hide();
    void ClearPlayerSign();

    // The unit in range and in sight that is nearest to the middle of the screen, and its point in the viewport.
    Ref<GameUnit> AssistAim(Vector3& adsorbViewportPoint);
    // Turns the camera a little towards that point, unless the player is turning it.
    void AutoRecenter();
    // Reads the player's aim-assist option again.
    void RefreshToggle();
    bool HasAimAssisted() const { return static_cast<bool>(mAimAssistedTarget); }
    Vector3 AssistedAimPositionInViewport() const { return mAssistedAimPositionInViewport; }
    // The same point in the world. The view may narrow or move between the frame's search and a shot, and the shot
    // still goes through the point on the target.
    Vector3 AssistedAimPoint() const { return mAssistedAimPoint; }
    Ref<GameUnit> GetAssistedTarget() const { return mAimAssistedTarget; }
    // The body of what the crosshair is on: of the unit it holds, or of the enemy under it; none otherwise.
    Ref<Collider> TargetBody() const;
    // Where the crosshair, with its lock-on mark while that is shown, lies on the screen, in pixels from the bottom
    // left: none while it is hidden.
    std::optional<Rect> ScreenRect() const;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

    // In front of the camera and within the tolerances of the middle of the screen: where what it takes is seen, and
    // so where the crosshair goes.
    bool IsNearMiddle(Vector3 viewportPoint) const;
    // Whether the picture of that camera shows any of the unit's body.
    static bool IsInThePicture(const Camera& camera, Ref<GameUnit> unit);

    // What the search makes of one unit, by the first of its tests that the unit fails, in the order they run.
    enum class Verdict {
        TAKEN,
        OUT_OF_RANGE,
        OUT_OF_BOX,
        FARTHER_FROM_THE_MIDDLE,
        OUT_OF_PICTURE,
        BEFORE_THE_SHOT,
        HIDDEN
    };
    struct Tested {
        Verdict verdict = Verdict::OUT_OF_RANGE;
        Vector3 aimPoint, viewportPoint;
        float offset = 0;  // from the line down the middle of the picture, in shares of its width
        // What the search weighs, least first: the offset, and one more for a unit that stands off him, so that one
        // at his side is taken before any that stands farther off, however near the middle that one is.
        float rank = 0;
    };
    // BEST_RANK is the rank of the one taken so far in the search.
    Tested Test(Ref<GameUnit> unit, float bestRank) const;

private:
    bool TakePlayer();
    bool WeaponHasAssist() const;
    bool HoldsTarget() const;
    bool IsInRange(float distance) const;

    void UpdateScale();
    bool ShowsShot();
    void UpdateLockOn();
    bool IsOnTarget();
    void ShowOnTarget(bool onTarget);
    void UpdateChargeFills();

    Ref<gui::Sprite> m_Cross;
    Ref<gui::Sprite> m_CrossHit;
    Ref<gui::Sprite> m_CrossHitZyVoid;
    Ref<gui::Sprite> ChargeBarSprite1;  // of the rail gun
    Ref<gui::Sprite> LockonMark;
    Ref<Object> CrossObj;  // carries the crosshair to the assisted point
    // The two halves of the charge pistols' crosshair, and their fills.
    Ref<gui::Sprite> CrossNightmareL, CrossNightmareR;
    Ref<gui::Sprite> CrossNightmareLCharge, CrossNightmareRCharge;
    std::vector<float> AssistAimDistance;
    std::vector<float> AssistAimToleranceX;  // in shares of the screen
    float AssistAimToleranceY = 0.15f;
    float mCheckTargetCD = 0.2f;  // seconds for which a target found is held without a new search
    Vector2 CrossAutoRecenterSpeed{0.1f, 0.05f};

    Ref<LocalPlayer> player;
    Vector3 mBaseScale = Vector3::ONE;
    Timer mAimFireTimer;
    float mLastUpdateAimColorTime = 0;
    std::string crossSpriteName = "front star1";
    bool mIsChargePistolForm = false;

    bool mNeedAimAssist = true;
    bool mAimAssistToggle = true;
    Vector3 mAssistedAimPositionInViewport;
    Vector3 mAssistedAimPoint;
    Ref<GameUnit> mAimAssistedTarget;
    float mLastCheckTargetTime = 0;
    Vector2 mLockRestSize;         // the lock-on mark's size before its scale, in design pixels
    bool mHeldOutOfSight = false;  // the target held lies wholly out of the picture
};

}  // namespace zy
