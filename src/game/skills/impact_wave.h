/*
 * Declares a wave that counts its contacts for each unit, so that a unit with several colliders is
 * affected only a limited number of times.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace zy {

class GameUnit;
class Player;

// A wave that rolls forward through everything, hurting opponents and healing friends.
class ImpactWave : public Component {
public:
    static constexpr float flySpeed = 13;
    static constexpr float life = 10;
    static constexpr int healDpsFacor = 10;

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void Impact(Ref<GameUnit> target);

    // Must be set before the first contact, or the wave destroys itself there.
    Ref<Player> owner;

private:
    bool CountContact(GameUnit& unit);
    void ImpactPlayer(Player& target);
    void HitShield(Collider& dome);

    float startTime = 0;
    std::vector<std::pair<Ref<GameUnit>, int>> hitCountDic;
    int MaxDamageCount = 2;
};

}  // namespace zy
