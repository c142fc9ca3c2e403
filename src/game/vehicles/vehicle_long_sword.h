// The two-seat carrier. Its summoner drives; a friend can man the gun at its back, which is a second vehicle bound to
// the same model and lasts as long as the driver keeps his.
#pragma once

#include "game/vehicles/vehicle.h"

namespace zy {

class VehicleLongSword : public Carrier {
public:
    VehicleLongSword();

    // Whether the gun seat may be taken.
    bool CanGetOn() const { return mState == EInnerState::FinishGetOn; }
    Ref<Player> GetSubRider() const { return mSubRider; }
    void SetSubRider(Ref<Player> gunner);
    void SubRiderGetOff() { mSubRider = nullptr; }

    std::string GetNamePrefex() const override { return "ZAVE_BUDDY01"; }
    float GetDeltaHeight() const override;
    void Init(Object& model) override;
    void DeadOff() override;
    void AdjustAnimationAfterFrame(float deltaTime) override;

private:
    void InitWeapons() override;

    Ref<Player> mSubRider;
};

// To seat a gunner: SetSubRider on the long sword, GenerateVirtualVehicle on its model, SetMainRider, GetOn.
class VehicleLongSwordCannon : public Cannon {
public:
    // How far the seat turns to either side of straight back, in degrees.
    static constexpr float mHorizontalLimitAngle = 70;

    VehicleLongSwordCannon();

    Ref<Player> GetMainRider() const { return mMainRider; }
    void SetMainRider(Player& driver, Player& gunner);
    // Leaves the seat without telling the server, which knows already.
    void ForceGetOff();

    std::string GetNamePrefex() const override { return "ZAVE_BUDDY02"; }
    std::string GetOpenSoundName() const override;
    std::string GetMoveSoundName() const override;
    std::string GetIdleSoundName() const override;
    float GetDeltaHeight() const override;
    Vector3 GetForward() const override;
    void Init(Object& model) override;
    void GetOn() override;
    void FinishGetOn() override;
    void GetOff() override;
    void DeadOff() override;
    void Loop() override;
    void AdjustAnimationAfterFrame(float deltaTime) override;
    // The model's clips are the driver's to choose: this only starts and stops the rear gun's.
    void PlayAnimation(const std::string& name, WrapMode mode, float blendTime) override;
    using Cannon::PlayAnimation;

private:
    void InitWeapons() override;
    void AttachRider() override;
    void HideHead(float alpha) override;
    void ShowHead() override;
    // None once the driver has left it.
    Ref<VehicleLongSword> LongSword() const;
    void Vacate(float floorReach);
    void Release();
    // The long sword's paints fade near the lens, so that its tail does not fill its driver's view as the view swings
    // ahead of it; its gunner holds its rear guns right before the lens, and for him they stay whole.
    void KeepWholeBeforeTheLens();
    void FadeBeforeTheLensAgain();

    struct KeptFade {
        std::shared_ptr<Material> paint;
        float nearFade, beforeFocus;
    };

    Ref<Player> mMainRider;
    RiderFade mMainRiderFade;
    std::vector<KeptFade> mKeptFades;
};

}  // namespace zy
