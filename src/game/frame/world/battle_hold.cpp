#include "game/frame/world/battle_hold.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_agent.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/missions/mission_manager.h"
#include "game/modes/vs_clock.h"

namespace zy {

void BattleHold::Hold(GameWorld& world, bool held) {
    if (held == mHeld || (held && !GameApp::GetInstance().GetGameMode().IsSingle())) return;
    mHeld = held;
    VSClock* clock = world.MissionClock();
    if (!held) {
        if (clock && mClockHeld) clock->ResumeTime();
        mClockHeld = false;
        return Release();
    }
    // Where the soldier holds out, the clock only shows how long, and goes on with what it shows.
    mClockHeld = clock && clock->GetClockRunning() && MissionManager::GetInstance().ClockDecides();
    if (mClockHeld) clock->StopTime();
    Step(world);
}

void BattleHold::Step(GameWorld& world) {
    if (!mHeld) return;
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        if (std::find(mEnemies.begin(), mEnemies.end(), enemy) == mEnemies.end()) HoldEnemy(*enemy);
    }
}

// Only what walks and poses now is stopped, and only that is let go again: what the enemy had stopped itself stays so.
void BattleHold::HoldEnemy(Enemy& enemy) {
    mEnemies.emplace_back(&enemy);
    const Ref<Object> body = enemy.GetObject();
    if (!body) return;
    for (const Ref<Animation>& animation : body->GetComponentsInChildren<Animation>()) {
        if (!animation->Enabled()) continue;
        animation->SetEnabled(false);
        mAnimations.push_back(animation);
    }
    for (const Ref<NavAgent>& agent : body->GetComponentsInChildren<NavAgent>()) {
        if (!agent->Enabled() || agent->IsStopped()) continue;
        agent->Stop();
        mAgents.push_back(agent);
    }
}

void BattleHold::Release() {
    for (const Ref<Animation>& animation : mAnimations) {
        if (animation) animation->SetEnabled(true);
    }
    for (const Ref<NavAgent>& agent : mAgents) {
        if (agent) agent->Resume();
    }
    mEnemies.clear();
    mAnimations.clear();
    mAgents.clear();
}

}  // namespace zy
