#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/ref.h"

namespace zy {

class Object;
class TrailRenderer;
class Weapon;
struct Vector3;

// The swings of a blade, which the sword and the bow sword share: which swing comes next, when it cuts, what it
// reaches, and the trail of light behind it.
class Swordplay {
public:
    // What differs between the two blades.
    struct Style {
        float frontReach;                    // of the normal swing
        uint8_t normalFactor;                // tells the server which cut landed
        std::array<uint8_t, 2> spinFactors;  // the same for the two cuts of the spin
        bool spinCutsSound;
    };

    Swordplay(Weapon& owner, const Style& bladeStyle);

    // Works out reach and damage from the weapon and its carrier's skills.
    void Prepare();
    // Only capable devices draw the trail.
    void FindTrail(Object& model);
    void StartTrail();
    void RestartTrail();
    void StopTrail();

    // Chooses between the normal swing and the spin, and starts it.
    void StartSwing(bool legsOnAllLayers);
    // Between two swings: the legs follow the movement, and the body returns to its pose.
    void Recover();
    void FinishWhenReleased();
    // Cuts and sounds at the moments of the swing that have passed since the last call.
    void Step();

private:
    struct Cut {
        // The offset is in the carrier's space.
        bool Reaches(const Vector3& offset, float targetRadius) const;

        int damage = 0;
        float frontReach = 0;
        float reachAround = 0;
    };

    Vector3 OffsetOf(const Vector3& position) const;
    void CheckHit(const Cut& cut, uint8_t factor);
    void HitEnemies(const Cut& cut);
    void HitDestructibles(const Cut& cut);
    void HitPlayers(const Cut& cut, uint8_t factor);
    void HitShields(const Cut& cut, uint8_t factor);

    Weapon& weapon;
    Style style;
    Cut mSkill1;  // the normal swing
    Cut mSkill2;  // the spin
    std::string mCurrentAttackAnimation;
    bool mLastAnimIsNormalAttack = false;
    float mLastAttackAnimationTime = 0;
    Ref<TrailRenderer> mTrail;
};

}  // namespace zy
