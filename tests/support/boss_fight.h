#pragma once

#include <gtest/gtest.h>

#include <set>

#include "game/bosses/enemy_boss.h"
#include "support/battle.h"

namespace zy {

// A battle against one boss, which has just entered at the scene's boss spawn point. The soldier cannot die: what he
// loses is counted and given back in every frame that these functions step.
class BossFight : public Battle {
public:
    explicit BossFight(EnemyType type, const std::string& scene = "Arena",
                       EDifficultMode difficulty = EDifficultMode::NORMAL);

    EnemyBoss& Boss() const { return *mBoss; }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& holds, float limitSeconds = 20);
    [[nodiscard]] bool RunUntilIn(const EnemyState& state, float limitSeconds = 20);
    void Run(float seconds);

    void PlaceSoldier(Vector3 position);
    // Puts the boss down, facing the soldier and with him as its target, and enters the state.
    void Start(EnemyState& state, Vector3 bossPosition);
    // The soldier hits the boss for that share of its greatest hit points.
    void Wound(float share);
    // The harm that the soldier took since the last call.
    int TakeHarm();

    // One attack, and how far in front of the boss the soldier stands for it.
    struct Blow {
        EnemyState& attack;
        float distance;
        int damageIndex;
    };
    // The harm that one attack does to a soldier who stands still 15 south of the origin, from its start until the
    // boss is back in `rest`. The boss then waits 2 s in a node that decides nothing. `prepare` runs as it starts.
    int HarmOf(const Blow& blow, const EnemyState& rest, float height = 0, const std::function<void()>& prepare = {});
    // Each blow hurts him for at least its damage, and for no more than a few blows.
    void ExpectEachHurts(std::initializer_list<Blow> blows, const EnemyState& rest,
                         const std::function<void()>& prepare = {});

    // Lets the boss fight a soldier who keeps turning up somewhere else within `half` units of the origin. Fails the
    // test when the boss leaves that square or spends `patience` seconds in one state.
    void Endure(float seconds, float half, float patience = 15);
    // The same fight, until the boss has been in all those nodes of its graph. Names those that it never enters.
    testing::AssertionResult Visits(std::set<int> nodes, float half);

    // How its body stood against the walls that stop walkers over a fight.
    struct Rim {
        float deepest = 0;  // metres that its body reached into a wall, at the most
        int beyond = 0;     // frames in which a wall stood between the middle of the arena and its middle
    };
    // Lets the boss fight, for `seconds`, a soldier who keeps turning up between `nearest` and `farthest` from the
    // middle of the arena at the origin, the second half in its rage, and tells how it stood against the walls.
    Rim AtTheRim(float seconds, float nearest, float farthest);

private:
    Ref<EnemyBoss> mBoss;
    int mHarm = 0;
};

}  // namespace zy
