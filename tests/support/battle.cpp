/*
 * Prepares a profile, loads a scene and steps the engine until the battle runs; from then on tests
 * spawn enemies, send keys and step it further. World and Soldier ask the game anew at each call
 * instead of keeping a pointer. A key sent down stays down until it is sent up or the battle is
 * destroyed.
 */
#include "support/battle.h"

#include "drive/battle_steps.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/frame/game_app.h"

namespace zy {

Battle::Battle(const BattleSetup& setup) {
    EnsureProfile();
    if (setup.weapon != 0) GiveWeapon(setup.weapon, setup.weaponLevel);
    // Runs after the weapon is given, so it can change that too, and before the scene loads.
    if (setup.prepare) setup.prepare(Profile());
    if (setup.scene == ARENA || setup.withoutMission) {
        LoadArena(setup.scene);
    } else {
        GameWorld::LoadLevel(setup.scene, ELevelType::GAME);
    }
    if (!StepUntil(IsBattleRunning, 10)) throw std::runtime_error("the battle in " + setup.scene + " did not start");
}

GameWorld& Battle::World() const { return *GameApp::GetInstance().GetGameWorld(); }

LocalPlayer& Battle::Soldier() const { return *World().GetLocalPlayer(); }

UserState& Battle::Profile() { return GameApp::GetInstance().GetUserState(); }

Enemy& Battle::Spawn(EnemyType type, Vector3 position, bool elite) {
    return *SpawnAnyEnemy(type, mNextEnemyId++, position, elite);
}

// Raises the default of 0 to one step.
void Battle::Step(float seconds) { Engine::StepFor(std::max(seconds, Time::STEP)); }

bool Battle::StepUntil(const std::function<bool()>& holds, float limitSeconds) {
    // Measured in real time, so a paused game reaches the limit too. Even with a limit of 0 the
    // condition is asked once.
    for (const float end = Time::RealNow() + limitSeconds; !holds(); Engine::Step()) {
        if (Time::RealNow() >= end) return false;
    }
    return true;
}

Battle::~Battle() { InputEvents::ReleaseAll(); }

void Battle::Key(const std::string& key, bool down) { InputEvents::Key(key, down); }

void Battle::Hold(const std::string& key, float seconds) {
    Key(key, true);
    Step(seconds);
    Key(key, false);
    // One more frame lets the game notice the release.
    Step();
}

void Battle::AimAt(Vector3 point) { TurnReticleTo(point); }

void Battle::AimAt(const GameUnit& unit) { TurnReticleTo(BodyCenter(unit)); }

}  // namespace zy
