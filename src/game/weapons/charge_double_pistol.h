#pragma once

#include <array>

#include "game/weapons/double_pistol.h"
#include "game/weapons/nightmare_laser_script.h"

namespace zy {

class GameUnit;

// Pistols that charge with every hit. Once full they turn into beams for a while, which chain to the targets nearby,
// and two power effects leave the guns to fight on their own.
class ChargeDoublePistol : public DoublePistol {
public:
    static constexpr float POWER_TIME = 15;
    static constexpr int CHARGE_TIME = 100;  // the full charge

    WeaponType GetWeaponType() const override { return WeaponType::ChargeDoublePistol; }
    EffectPoolType GetTrajectoryEffect() const override;
    EffectPoolType GetShootMark() const override;

    void Init(Player& carrier) override;
    void GunOn() override;
    void GunOff() override;
    void ClearEffect() override;
    void DoLogic() override;
    void PlaySound() override;

    void UIInit(Object& weaponObj, Ref<Object> weaponObjL) override;
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;

    uint8_t GetCharge() const { return charge; }
    bool IsPower() const { return isPower; }
    bool isAttacking() const;

    // The hit detection calls these two for every target of a local shot.
    void AddStack();
    void AttackTarget(Ref<GameUnit> unit, const Vector3& position);

    // The server's answers.
    void setInfo(uint8_t newCharge, bool power);
    void PlayVfxFromServer(uint8_t type, bool isLeft, int beginID, int targetID);

private:
    using BeamType = NightmareLaserScript::EFireLineType;

    static constexpr int RIGHT = 0;
    static constexpr int LEFT = 1;

    // What each of the two guns has of its own.
    struct Side {
        std::vector<Ref<Object>> slices;  // light up as the charge grows
        Ref<Object> powerEffect;
        Ref<Object> root;  // the spinning part of the power effect
        Ref<GameUnit> powerEffectTarget;
        Ref<NightmareLaserScript> powerFireLine;
        Ref<NightmareLaserScript> subPowerFireLine;
        Ref<NightmareLaserScript> powerEffectFireLine;
    };

    void DrawShot(bool left, const Vector3& direction) override;
    bool FlashesWhenShown() const override { return !isPower; }

    void InitEffectList();
    void InitPowerEffect();
    // Where a power effect hovers: above the soldier, to one side.
    Vector3 getEndPos(int side) const;
    Ref<Object> Model(int side) const;
    void updateEffect();
    void HideSlices();
    void PowerOn();
    void PowerOnFromSever(uint8_t senderCharge);
    void PowerAttack();
    void PowerOff();
    void MovePowerEffect(int side, float elapsed);
    void SetCharge(int value);
    bool IsEffectAttackCoolDown() const;
    void EffectAttack(Ref<GameUnit> unit);
    std::vector<Ref<GameUnit>> ChainCandidates(Ref<GameUnit> unit, const Vector3& position) const;
    void HitWithBeam(GameUnit& target);
    bool ShowBeam(Ref<NightmareLaserScript>& slot, Object& start, const Vector3& direction, float length);
    bool AimBeam(Ref<NightmareLaserScript>& slot, BeamType type, Object& start, GameUnit& target);

    std::array<Side, 2> sides;
    Vector3 endPos{0.8f, 2.5f, 0};  // right, up, forward of the soldier
    Vector3 endPosL{-0.8f, 2.5f, 0};
    uint8_t charge = 0;
    bool isPower = false;
    bool isInUi = false;
    bool isLocalWaitResponse = false;
    bool noFoundEnemy = false;
    float powerStartTime = 0;
    float lastEffectAttackTime = 0;
};

}  // namespace zy
