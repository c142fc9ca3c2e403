#pragma once

#include <cstdint>
#include <vector>

#include "drive/dummy.h"
#include "game/frame/damage_property.h"
#include "game/frame/effect_pool_type.h"
#include "game/frame/game_mode.h"
#include "game/net/request_tap.h"
#include "game/player/remote_player.h"
#include "game/weapons/weapon.h"
#include "support/battle.h"

namespace zy {

// The arena, with a soldier who holds one weapon and whatever a test puts before him.
class FiringRange : public Battle {
public:
    using Bytes = std::vector<uint8_t>;

    explicit FiringRange(int gunId, int level = 1);

    Weapon& Gun() const { return *Soldier().weapon; }
    // Changes to a weapon of level 1, and waits until it is ready.
    void Equip(int gunId);
    Dummy& AddDummy(Vector3 position, Vector3 size = {1.2f, 2, 1.2f});
    void AddWall(Vector3 centre, Vector3 size);
    // From here on the rules are those of an online battle, in which another player stands there.
    RemotePlayer& AddOpponent(Mode mode, Vector3 position, int gunId = 1);

    // Waits until the camera has settled on the point.
    void TakeAim(Vector3 point);
    void TakeAim(const GameUnit& unit) { TakeAim(unit.GetPosition() + Vector3::UP * 1.2f); }
    void HoldFire(float seconds) { Hold("mouse 0", seconds); }
    void Tap() { HoldFire(0.05f); }

    // The bodies of the requests of that id, in the order they were sent.
    std::vector<Bytes> Sent(int requestId) const;
    // The instances of a pool that are out now.
    static std::vector<Ref<Object>> Shown(EffectPoolType pool);

private:
    int mDummies = 0;
    std::vector<std::pair<int, Bytes>> mSent;
    RequestTap mTap;
};

}  // namespace zy
