// The one-seat vehicles. A kind names the parts of its model and mounts its weapons.
#pragma once

#include "game/vehicles/vehicle.h"

namespace zy {

// What the two all-terrain carriers share: a gun on either hand and a saw under the deck.
class AllTerrainCarrier : public Carrier {
public:
    std::string GetNamePrefex() const override { return "ATV_mini"; }
    void AdjustAnimationAfterFrame(float deltaTime) override;

protected:
    using Carrier::Carrier;

    void InitParts(const std::string& chassis);
};

class VehicleATVMini : public AllTerrainCarrier {
public:
    VehicleATVMini() : AllTerrainCarrier(EVehicleType::ATV_MINI) {}

    void Init(Object& model) override;
    void Loop() override;

private:
    void InitWeapons() override;

    // The exhaust, long and short.
    Ref<Object> mTraceMove;
    Ref<Object> mTraceStay;
};

class VehicleATVLaser : public AllTerrainCarrier {
public:
    // Its recoil, and its rider's, plays at this speed.
    static constexpr float RECOIL_SPEED = 0.25f;

    VehicleATVLaser() : AllTerrainCarrier(EVehicleType::ATV_LASER) {}

    void Init(Object& model) override;

private:
    void InitWeapons() override;
};

// What the fixed turrets share: the rider stands on the part that turns. Seen from behind its gunner, the turret
// stands in the lower middle of the picture, where what rushes at its foot comes: while it hides an enemy, it is drawn
// see-through, its outline kept.
class Turret : public Cannon {
public:
    // How much of its strength it keeps while it hides an enemy.
    static constexpr float SEE_THROUGH_ALPHA = 0.3f;

    std::string GetNamePrefex() const override { return "ZAVE_Turret"; }
    std::string GetOpenSoundName() const override;
    Vector3 GetForward() const override;
    void AdjustAnimationAfterFrame(float deltaTime) override;
    void Loop() override;
    // 1 while it is drawn solid.
    float Strength() const { return mStrength; }

protected:
    using Cannon::Cannon;

    void InitParts(const std::string& turntable, const std::string& cradle);
    void AttachRider() override;
    void ShowHead() override;

private:
    // A paint of its model as it was before it gave way.
    struct Paint {
        std::shared_ptr<Material> material;
        std::string shader;
    };

    bool HidesAnEnemy() const;
    bool PartsStandBefore(Vector3 eye, Vector3 point) const;
    void DrawWithStrength(float strength);

    std::vector<Paint> mPaints;
    float mStrength = 1;
};

class VehicleZaveTurret : public Turret {
public:
    explicit VehicleZaveTurret(EVehicleType type = EVehicleType::ZAVE_TURRET) : Turret(type) {}

    void Init(Object& model) override;

private:
    void InitWeapons() override;
};

// The same turret with a row of its own in the sheet.
class VehicleZaveTurretForMission : public VehicleZaveTurret {
public:
    VehicleZaveTurretForMission() : VehicleZaveTurret(EVehicleType::ZAVE_TURRET_FOR_MISSION) {}
};

// The heavy turret: two guns that fire together.
class RPGTurret : public Turret {
public:
    RPGTurret() : Turret(EVehicleType::RPG_TURRET) {}

    void Init(Object& model) override;

private:
    void InitWeapons() override;
};

}  // namespace zy
