// Script words for trying out a boss.
#include "base/numbers.h"
#include "drive/script.h"
#include "game/bosses/enemy_boss.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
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

std::string BossHp() { return std::to_string(FindBoss() ? FindBoss()->Hp() : 0); }
ZY_SCRIPT_KEY("bosshp", BossHp);

}  // namespace

}  // namespace zy
