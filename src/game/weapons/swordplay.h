#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/ref.h"
#include "game/frame/creature_skill.h"

namespace zy {

class Object;
class TrailRenderer;
class Weapon;
struct Vector3;

// The swings of a blade, which the sword and the bow sword share: which swing comes next, when it cuts, what it
// reaches, and the trail of light behind it.
class Swordplay {
public:
    // Moments of the swing clips, as shares of their length.
    static constexpr std::array<float, 2> MeleeAttackTriggerTime1 = {0.25f, 0.5f};  // the normal swing's cuts
    static constexpr std::array<float, 2> MeleeAttackTriggerTime2 = {9.0f / 47, 26.0f / 47};  // the spin's
    static constexpr std::array<float, 2> MeleeAttackSoundTimeNormal = {0.25f, 0.5f};
    static constexpr std::array<float, 2> MeleeAttackSoundTimeRotate = {2.0f / 47, 18.0f / 47};
    static constexpr float MeleeAttackDamageFactor1 = 1.5f;
    static constexpr float MeleeAttackDamageFactor2 = 1.8f;
    static constexpr float MeleeHitRadius2 = 4;  // of the spin, all around
    static constexpr float SpecialSwordAttackChance = 0.3f;

    // What differs between the two blades.
    struct Style {
        float MeleeAttackRadius1;            // of the normal swing, in front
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

    // Chooses between the normal swing and the spin, and names its clip.
    std::string GetAttackAnim(bool enableFly, bool isMoving);
    // Chooses a swing as GetAttackAnim does, and starts it.
    void StartSwing(bool legsOnAllLayers);
    // Between two swings: the legs follow the movement, and the body returns to its pose.
    void Recover();
    void FinishWhenReleased();
    // Cuts and sounds at the moments of the swing that have passed since the last call.
    void Step();

private:
    using Cut = CreatureMeleeAttackSkill;

    // The offset is in the carrier's space.
    static bool Reaches(const Cut& cut, const Vector3& offset, float targetRadius);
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
