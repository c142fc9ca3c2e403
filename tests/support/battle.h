#pragma once

#include <functional>
#include <string>

#include "base/ref.h"
#include "engine/math/vector.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"
#include "game/profile/user_state.h"

namespace zy {

struct BattleSetup {
    int weapon = 0;  // the gun id of the first slot; 0 keeps that of a new profile
    int weaponLevel = 1;
    std::string scene = "Arena";
    bool withoutMission = false;  // runs the scene as the arena is run
    // Runs on the new profile before the battle starts.
    std::function<void(UserState&)> prepare;
};

// A real single-player battle, from its first playable frame:
//
//     Battle battle({.weapon = 3});
//     Enemy& drone = battle.Spawn(EnemyType::DRONE, {0, 0, 10});
//     battle.Fire(true);
//     EXPECT_TRUE(battle.StepUntil([&] { battle.AimAt(drone); return drone.Hp() <= 0; }));
//
// The arena is a flat square of 80 units with no mission and no enemies of its own. The soldier starts at its centre,
// which is the origin, and faces +z. Within 20 units of him nothing stands in the way.
class Battle {
public:
    explicit Battle(const BattleSetup& setup = {});
    // Lets go of the keys and buttons it held.
    ~Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    GameWorld& World() const;
    LocalPlayer& Soldier() const;
    static UserState& Profile();

    // An ordinary enemy, as if it had come through a door, or a boss.
    Enemy& Spawn(EnemyType type, Vector3 position, bool elite = false);

    void Step(float seconds = 0);  // at least one frame
    // Asks before each frame; false when the time ran out.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& holds, float limitSeconds = 20);

    void Key(const std::string& key, bool down);
    void Hold(const std::string& key, float seconds);
    void Fire(bool down) { Key("mouse 0", down); }
    // Turns the camera so that the reticle lies on the point, or on the unit's body.
    void AimAt(Vector3 point);
    void AimAt(const GameUnit& unit);

private:
    int mNextEnemyId = 1;
};

}  // namespace zy
