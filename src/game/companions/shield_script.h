// The dome of a heavy companion, which takes the damage meant for its owner and the allies inside.
#pragma once

#include <optional>

#include "engine/core/component.h"

namespace zy {

struct DamageProperty;
class Material;
class Player;
class ZyVoidHeavy;

class ShieldScript : public Component {
public:
    void Update() override;

    void InitShield(int hp, float radius, float duration);
    void StartShield();
    // Online the server holds the dome's hit points.
    void SetShieldHP(int hp, bool isMaximum);
    // An enemy's damage, and a hostile player's.
    void AbsorbDamage(int damage);
    void PlayerHitShield(const DamageProperty& hit);
    // The dome's brightness. Without a value, that of its hit points.
    void SetAlpha(float brightness);
    void SetAlpha();
    float GetAlpha() const;

    Ref<Player> ownedPlayer;
    Ref<ZyVoidHeavy> ownedZyVoid;
    int shieldCurrentHP = 0;
    int shieldMaxHP = 0;
    float shieldRadius = 0;
    float shieldDuringTime = 0;
    bool shieldInited = false;   // its hit points are known
    bool shieldStarted = false;  // it is up and protecting

private:
    Material& Surface() const;
    float RestingBrightness() const;

    std::optional<float> OnHitStartTime;  // while it flashes
};

}  // namespace zy
