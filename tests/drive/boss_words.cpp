// Script words for trying out a boss.
#include <fmt/core.h>

#include "base/numbers.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/host/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/bosses/enemy_boss.h"
#include "game/bosses/slasher.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"

namespace zy {

namespace {

Ref<EnemyBoss> FindBoss() {
    if (const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld()) {
        for (const Ref<Enemy>& enemy : world->GetEnemies()) {
            if (const Ref<EnemyBoss> boss = enemy.As<EnemyBoss>()) return boss;
        }
    }
    return nullptr;
}

EnemyBoss& Boss() {
    if (!FindBoss()) throw ScriptFailure("there is no boss");
    return *FindBoss();
}

// provoke NODE DISTANCE: puts the boss that far north of the soldier, facing him, and into that node of its graph.
void Provoke(const ScriptLine& line) {
    EnemyBoss& boss = Boss();
    ConditionState* node = boss.mGraph->FindByID(line.Integer(0));
    if (!node) throw ScriptFailure("its graph has no such node");
    Player& soldier = *boss.mLocalPlayer;
    soldier.SetHp(soldier.MaxHp());
    boss.StopNavMesh();
    boss.SetCanTurn(false);
    boss.SetPosition(soldier.GetPosition().WithY(boss.GetPosition().y) + Vector3::FORWARD * line.Number(1));
    boss.LookAtPointHorizontalAtOnce(soldier.GetPosition());
    boss.ChangeTarget(soldier);
    boss.EnterNode(*node);
}
ZY_SCRIPT_WORD("provoke", Provoke);

// wound SHARE: the soldier hits the boss for that share of its hit points.
void Wound(const ScriptLine& line) {
    EnemyBoss& boss = Boss();
    DamageProperty hit(boss.mLocalPlayer, ToInt(boss.MaxHp() * line.Number(0)));
    boss.HitEnemy(*boss.mLocalPlayer, hit);
}
ZY_SCRIPT_WORD("wound", Wound);

// hitmap STEP: prints the points of the picture, every STEP pixels and counted from its top left, where a shot aimed
// through them from the lens would meet an enemy before a wall or the floor: what of a body can be hit.
void HitMap(const ScriptLine& line) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw ScriptFailure("there is no camera");
    const int step = std::max(1, line.Integer(0));
    const LayerMask shots = PhysicsLayer::SCENERY_MASK | MaskOf(PhysicsLayer::ENEMY);
    std::string points;
    for (int y = step / 2; y < Screen::Height(); y += step) {
        for (int x = step / 2; x < Screen::Width(); x += step) {
            const Ray ray =
                camera->ScreenPointToRay({static_cast<float>(x), static_cast<float>(Screen::Height() - y), 0});
            const auto hit = Physics::Raycast(ray, Physics::LONGEST_RAY, shots);
            if (hit && hit->collider->Owner().Layer() == PhysicsLayer::ENEMY) points += fmt::format("{},{} ", x, y);
        }
    }
    fmt::print("hitmap: {}\n", points);
}
ZY_SCRIPT_WORD("hitmap", HitMap);

std::string BossHp() { return std::to_string(FindBoss() ? FindBoss()->Hp() : 0); }
ZY_SCRIPT_KEY("bosshp", BossHp);

// What the Slasher is doing: its bare-handed moves by name, "other" for the rest, "none" without a boss.
std::string BossMove() {
    const Ref<EnemyBoss> boss = FindBoss();
    if (!boss) return "none";
    const std::pair<const char*, EnemyState&> moves[] = {
        {"idle", Enemy::IDLE_STATE()},
        {"chase", Enemy::CATCHING_STATE()},
        {"hit", Enemy::GOTHIT_STATE()},
        {"strike1", Slasher::SLASHER_ATTACK01_STATE()},
        {"strike2", Slasher::SLASHER_ATTACK02_STATE()},
        {"wave", Slasher::SLASHER_ATTACK03_STATE()},
        {"dash1", Slasher::SLASHER_DASH01_STATE()},
        {"dash2", Slasher::SLASHER_DASH02_STATE()},
        {"dash3", Slasher::SLASHER_DASH03_STATE()},
        {"rain", Slasher::SLASHER_RANGE01_STATE()},
        {"leap", Slasher::SLASHER_RANGE02_STATE()},
        {"stepback", Slasher::SLASHER_STEPBACK_STATE()},
    };
    for (const auto& [name, state] : moves) {
        if (boss->IsIn(state)) return name;
    }
    return "other";
}
ZY_SCRIPT_KEY("bossmove", BossMove);

// How the boss's body is drawn: "solid", or "faded" and the strength it is drawn at; "none" without a boss.
std::string BossLook() {
    const Ref<EnemyBoss> boss = FindBoss();
    const Ref<Renderer> body = boss && boss->GetObject() ? boss->GetObject()->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr;
    if (!body || !body->GetMaterial()) return "none";
    const Material& paint = *body->GetMaterial();
    if (paint.GetShader()->blend == BlendMode::Opaque) return "solid";
    return fmt::format("faded {:.2f}", paint.HasProperty("_AlphaAfterDead") ? paint.GetFloat("_AlphaAfterDead") : 1.0f);
}
ZY_SCRIPT_KEY("bosslook", BossLook);

// Where the boss stands: "none" without one.
std::string BossAt() {
    const Ref<EnemyBoss> boss = FindBoss();
    if (!boss || !boss->GetObject()) return "none";
    const Vector3 at = boss->GetPosition();
    return fmt::format("{:.2f} {:.2f} {:.2f}", at.x, at.y, at.z);
}
ZY_SCRIPT_KEY("bossat", BossAt);

// The pose that the boss has begun: how a player sees what it is about to do.
std::string BossPose() { return FindBoss() ? FindBoss()->CurrentAnimationName() : ""; }
ZY_SCRIPT_KEY("bosspose", BossPose);

}  // namespace

}  // namespace zy
