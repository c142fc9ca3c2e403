#pragma once

#include "game/weapons/launcher.h"

namespace zy {

class Enemy;

// A shoulder launcher whose rocket flies straight.
class RPG : public Launcher {
public:
    WeaponType GetWeaponType() const override { return WeaponType::RPG; }
    std::string GetAnimationSuffix() const override { return "RPG"; }
    int BulletCount() const override { return sbulletCount; }
    void SetBulletCount(int count) override { sbulletCount = count; }
    virtual EffectPoolType GetRocketEffect() const { return EffectPoolType::W3_ROCKET; }

    void GunOn() override;
    void Attack(float deltaTime) override;
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;

private:
    static inline int sbulletCount = 0;
};

// Its shot is a pair of rockets to the eye, and a plain rocket to the rules.
class TwinRPG : public RPG {
public:
    EffectPoolType GetRocketEffect() const override { return EffectPoolType::W15_ROCKET; }
};

// Its rocket homes on the enemy nearest to the middle of the screen.
class TrackingRPG : public Launcher {
public:
    WeaponType GetWeaponType() const override { return WeaponType::TrackingRPG; }
    std::string GetAnimationSuffix() const override { return "RPG"; }

    void GunOn() override;
    // Only arms the shot, which leaves once the carrier's clip has begun.
    void Attack(float deltaTime) override;
    void Loop(float deltaTime) override;
    void CreateTrajectory() override;
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;

    Ref<Enemy> GetNearestAimEnemy() const;
    Ref<Player> GetNearestAimPlayer() const;

protected:
    bool HomesOnEnemies() const;
    void AnnounceHomingRocket(const ProjectileScript& rocket) const;

private:
    bool shotArmed = false;
};

// Its rocket bursts into small homing rockets.
class SplitRPG : public TrackingRPG {
public:
    WeaponType GetWeaponType() const override { return WeaponType::SplitRPG; }

    void Init(Player& carrier) override;
    void Attack(float deltaTime) override;
    void Loop(float /*deltaTime*/) override {}
    void CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) override;

    void Split(const Vector3& position, const Vector3& projectileDir);
    // The targets of a small rocket: the last in the world's order that is near, in sight and ahead of the carrier.
    Ref<Enemy> GetNearestAimEnemy(const Vector3& position) const;
    Ref<Player> GetNearestAimPlayer(const Vector3& position) const;

    float PVETrackingRadius = 30;
    float PVPTrackingRadius = 8;
    float ForwardAngle = 60;

private:
    void GenerateSmallRPG(const Vector3& position, const Vector3& projectileDir, EffectPoolType pool);
    bool IsAhead(const Vector3& point) const;
};

}  // namespace zy
