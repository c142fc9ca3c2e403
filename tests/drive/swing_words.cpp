// Each swing of an enemy's plain melee attack: whether its strike window found the soldier within its reach, and
// where he stood from its facing when it did not.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>
#include <vector>

#include "base/enum_names.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/creature_skill.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

constexpr size_t KEPT = 12;  // misses listed by `swinglog`

struct Swing {
    EnemyType kind{};
    int id = 0;           // the enemy's id in its battle
    float began = 0;      // game time at which the attack began
    bool landed = false;  // he stood within its reach in some frame of its window
    bool seen = false;    // its window has come
    float angle = 1000;   // least degrees from its facing to him in the window
    float gap = 1000;     // metres from its middle to his body's edge then
    float half = 0;       // degrees from its facing to its sector's edge
};

struct Tally {
    int swings = 0;
    int landed = 0;
    int aside = 0;   // he stood outside its sector all through the window
    int beyond = 0;  // within its sector but out of its reach
    std::deque<Swing> misses;
};

Tally gSwings;
std::map<const Enemy*, Swing> gOpen;  // the swing under way of each enemy

void Close(const Swing& swing) {
    if (!swing.seen) return;
    ++gSwings.swings;
    if (swing.landed) {
        ++gSwings.landed;
        return;
    }
    (swing.angle <= swing.half ? gSwings.beyond : gSwings.aside)++;
    gSwings.misses.push_back(swing);
    if (gSwings.misses.size() > KEPT) gSwings.misses.pop_front();
}

// Swings that end in the same frame are told in the order they began, and of those begun together by the enemy's id,
// whatever the order in which the enemies lie in memory.
void CloseAll(std::vector<Swing> ended) {
    std::sort(ended.begin(), ended.end(),
              [](const Swing& a, const Swing& b) { return std::tie(a.began, a.id) < std::tie(b.began, b.id); });
    for (const Swing& swing : ended) Close(swing);
}

void WatchSwings() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!IsBattleRunning() || !soldier || !soldier->GetObject()) {
        std::vector<Swing> ended;
        for (const auto& [enemy, swing] : gOpen) ended.push_back(swing);
        CloseAll(std::move(ended));
        gOpen.clear();
        return;
    }
    std::map<const Enemy*, Swing> open;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy->MeleeAttackSkill || !enemy->GetObject() || !enemy->IsIn(Enemy::ATTACK_STATE())) continue;
        const auto was = gOpen.find(enemy.Get());
        Swing swing = was != gOpen.end() && was->second.began == enemy->mLastAttackTime
                          ? was->second
                          : Swing{enemy->EnemyType, enemy->EnemyID, enemy->mLastAttackTime};
        const CreatureMeleeAttackSkill& skill = *enemy->MeleeAttackSkill;
        const float t = enemy->CurrentAnimTime;
        if (t >= skill.CheckTime.x && t <= skill.CheckTime.y) {
            // The strike's own test: within its inner circle from any side, or within its radius and its sector.
            swing.seen = true;
            swing.half = 90 - skill.AngleRad * RAD_TO_DEG;
            const Vector3 to = soldier->GetPosition() - enemy->GetPosition();
            const Vector3 local = enemy->GetObject()->InverseTransformDirection(to);
            const float angle = std::abs(std::atan2(local.x, local.z)) * RAD_TO_DEG;
            const float gap = to.Length() - soldier->GetHitColliderRadius() - enemy->ReachAllowance(*soldier);
            if (angle < swing.angle) swing.angle = angle, swing.gap = gap;
            swing.landed =
                swing.landed || gap <= skill.HitRadius() ||
                (gap <= skill.Radius() && local.z > 0 && std::tan(skill.AngleRad) < std::abs(local.z / local.x));
        }
        open.emplace(enemy.Get(), swing);
    }
    // A swing ends with its attack, or when the next one begins.
    std::vector<Swing> ended;
    for (const auto& [enemy, swing] : gOpen) {
        const auto now = open.find(enemy);
        if (now == open.end() || now->second.began != swing.began) ended.push_back(swing);
    }
    CloseAll(std::move(ended));
    gOpen = std::move(open);
}
ZY_SCRIPT_STEP_HOOK(WatchSwings);

}  // namespace

// Of the run: the melee swings whose strike window has come, how many found him within their reach, and of the
// others how many missed him aside (out of their sector) and how many beyond (in their sector, out of reach).
std::string Swings() {
    return fmt::format("{} landed {} aside {} beyond {}", gSwings.swings, gSwings.landed, gSwings.aside,
                       gSwings.beyond);
}
ZY_SCRIPT_KEY("swings", Swings);

// The last misses, as KIND:DEGREES@GAP: how far from its facing he stood at the nearest, and the metres from its
// middle to his body's edge then.
std::string SwingLog() {
    std::string all;
    for (const Swing& swing : gSwings.misses)
        all += fmt::format("{}{}:{:.0f}@{:.2f}", all.empty() ? "" : " ", EnumName(swing.kind), swing.angle, swing.gap);
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("swinglog", SwingLog);

}  // namespace zy
