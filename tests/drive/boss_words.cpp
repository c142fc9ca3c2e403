// Script words for trying out a boss.
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/bosses/crimson_queen/crimson_queen_parameter.h"
#include "game/bosses/dead_eye/dead_eye_parameter.h"
#include "game/bosses/enemy_boss.h"
#include "game/bosses/frost_stone/frost_stone_parameter.h"
#include "game/bosses/slasher.h"
#include "game/bosses/slasher/slasher_scripts.h"
#include "game/bosses/slasher_parameter.h"
#include "game/bosses/verezarozi/verezarozi_parameter.h"
#include "game/enemies/graphs/condition_graph.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/weapons/bullet_script.h"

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

// provoke NODE DISTANCE [BEARING]: puts the boss that far north of the soldier, or at that bearing from his facing in
// degrees (negative on his left), facing him, and into that node of its graph.
void Provoke(const ScriptLine& line) {
    EnemyBoss& boss = Boss();
    ConditionState* node = boss.mGraph->FindByID(line.Integer(0));
    if (!node) throw ScriptFailure("its graph has no such node");
    Player& soldier = *boss.mLocalPlayer;
    soldier.SetHp(soldier.MaxHp());
    boss.StopNavMesh();
    boss.SetCanTurn(false);
    const Vector3 way = line.Count() > 2
                            ? Quaternion::Euler(0, line.Number(2), 0) * soldier.GetObject()->Forward().Flat()
                            : Vector3::FORWARD;
    boss.SetPosition(soldier.GetPosition().WithY(boss.GetPosition().y) + way.Normalized() * line.Number(1));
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

// arm: the Slasher pulls out the first stick still standing in its arena, there and then, and is armed once the pull
// has played through (`provoke` then puts it anywhere in an armed node).
void Arm(const ScriptLine&) {
    const Ref<Slasher> slasher = Ref<EnemyBoss>(FindBoss()).As<Slasher>();
    if (!slasher) throw ScriptFailure("there is no Slasher");
    for (const Ref<Object>& object : Scene::FindAllWithTag(TagName::SLASHER_STICK)) {
        if (const Ref<SlasherStickScript> stick = object->GetComponent<SlasherStickScript>()) {
            slasher->mTargetStick = stick;
            slasher->SetState(Slasher::SLASHER_WEAPON_GET_STATE());
            return;
        }
    }
    throw ScriptFailure("no stick stands in its arena");
}
ZY_SCRIPT_WORD("arm", Arm);

// The points of the picture, every `step` pixels and counted from its top left, where a shot aimed through them from
// the lens would meet an enemy before a wall or the floor: what of a body can be hit. With the number of points tried.
std::pair<std::vector<std::pair<int, int>>, int> HitPoints(int step) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) throw ScriptFailure("there is no camera");
    const LayerMask shots = PhysicsLayer::SCENERY_MASK | MaskOf(PhysicsLayer::ENEMY);
    std::vector<std::pair<int, int>> points;
    int tried = 0;
    for (int y = step / 2; y < Screen::Height(); y += step) {
        for (int x = step / 2; x < Screen::Width(); x += step, ++tried) {
            const Ray ray =
                camera->ScreenPointToRay({static_cast<float>(x), static_cast<float>(Screen::Height() - y), 0});
            // A body that holds the start takes the shot, as it takes his.
            const auto hit = Physics::Raycast(ray, Physics::LONGEST_RAY, shots);
            if (!BulletRay::BodiesHolding(ray.origin).empty() ||
                (hit && hit->collider->Owner().Layer() == PhysicsLayer::ENEMY))
                points.emplace_back(x, y);
        }
    }
    return {points, tried};
}

// hitmap STEP: prints those points.
void HitMap(const ScriptLine& line) {
    std::string points;
    for (const auto& [x, y] : HitPoints(std::max(1, line.Integer(0))).first) points += fmt::format("{},{} ", x, y);
    fmt::print("hitmap: {}\n", points);
}
ZY_SCRIPT_WORD("hitmap", HitMap);

// The share of the picture, on a grid of 40 pixels, through which a shot would meet an enemy: a boss right over him
// that the view cannot look up to lies over none of it.
std::string HitShare() {
    const auto [points, tried] = HitPoints(40);
    return FloatText(tried > 0 ? static_cast<float>(points.size()) / static_cast<float>(tried) : 0, 2);
}
ZY_SCRIPT_KEY("hitshare", HitShare);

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
    const Ref<Renderer> body =
        boss && boss->GetObject() ? boss->GetObject()->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr;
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

// What took the soldier's hit points in a boss fight. Each fall of them is named by the attacks whose damage, after
// his resistances, is that much; a fall that none matches (two blows in one frame, a blow half held by a barrier, an
// enemy that is not the boss) by the boss's pose.
struct Loss {
    int hits = 0;
    int hp = 0;
};
struct BossFight {
    std::map<std::string, Loss> byAttack;
    std::map<std::string, Loss> byQuarter;  // of the boss's health as he lost them: "100" down to "25"
    std::optional<int> arrival;             // his hit points as the boss first stood
    std::optional<float> arrivedAt;         // and the game time then
    std::optional<int> lastHp;
};
BossFight gFight;

struct Attacks {
    const BossParameter* parameter;
    std::span<const char* const> names;
};

Attacks AttacksOf(EnemyType kind) {
    static constexpr const char* SLASHER[] = {
        "touch", "strike1",   "strike2",    "armed1",    "armed2",    "dash",        "armeddash", "thorn",
        "leap",  "roundwave", "directwave", "armedwave", "bladewind", "thrownstick", "back",      "armedback"};
    static constexpr const char* DEAD_EYE[] = {"touch",       "melee1", "melee2", "xray", "fourrays",
                                               "shoulderray", "rock",   "dash",   "leap", "roofxray",
                                               "roofrays",    "beam",   "netray", "drop"};
    static constexpr const char* FROST_STONE[] = {"touch",    "melee1",    "melee2", "snowball",  "bigsnowball",
                                                  "icespike", "icespike2", "dash",   "iceground", "jump"};
    static constexpr const char* VEREZAROZI[] = {"touch",          "melee1",      "melee2", "threehits",
                                                 "threefireballs", "bigfireball", "breath", "dash",
                                                 "fireground",     "cyclone",     "mouth"};
    static constexpr const char* CRIMSON_QUEEN[] = {"touch",  "melee1", "melee2", "taillaser", "funnellaser",
                                                    "rocket", "bomb",   "dash",   "funnelshot"};
    switch (kind) {
        case EnemyType::SLASHER: return {&SlasherParameter::GetInstance(), SLASHER};
        case EnemyType::DEAD_EYE: return {&DeadEyeParameter::GetInstance(), DEAD_EYE};
        case EnemyType::FROST_STONE: return {&FrostStoneParameter::GetInstance(), FROST_STONE};
        case EnemyType::VEREZAROZI: return {&VerezaroziParameter::GetInstance(), VEREZAROZI};
        case EnemyType::CRIMSON_QUEEN: return {&CrimsonQueenParameter::GetInstance(), CRIMSON_QUEEN};
        default: return {nullptr, {}};
    }
}

std::string NameOfLoss(EnemyBoss& boss, Player& soldier, int lost) {
    const Attacks attacks = AttacksOf(boss.EnemyType);
    std::string names;
    for (size_t i = 0; attacks.parameter && i < attacks.names.size() && i < attacks.parameter->DAMAGES.size(); ++i) {
        DamageProperty hit(nullptr, attacks.parameter->GetDamage(static_cast<int>(i)),
                           attacks.parameter->GetDamageType(static_cast<int>(i)));
        if (soldier.CalculateDamage(hit) == lost) names += (names.empty() ? "" : "/") + std::string(attacks.names[i]);
    }
    return names.empty() ? "other(" + boss.CurrentAnimationName() + ")" : names;
}

void WatchBossFight() {
    const Ref<EnemyBoss> boss = FindBoss();
    if (!boss || !IsBattleRunning() || !boss->mLocalPlayer) {
        gFight.lastHp.reset();
        return;
    }
    // The blow that fells him counts too; out of the fight, his hit points are nobody's doing.
    Player& soldier = *boss->mLocalPlayer;
    const int hp = soldier.Hp();
    if (!gFight.arrival && soldier.InPlayingState()) {
        gFight.arrival = hp;
        gFight.arrivedAt = Time::Now();
    }
    const std::optional<int> before =
        std::exchange(gFight.lastHp, soldier.InPlayingState() ? std::optional<int>(hp) : std::nullopt);
    if (!before || hp >= *before || boss->Hp() <= 0) return;
    const int lost = *before - hp;
    Loss& attack = gFight.byAttack[NameOfLoss(*boss, soldier, lost)];
    ++attack.hits;
    attack.hp += lost;
    const int quarter = std::clamp((boss->Hp() * 4 + boss->MaxHp() - 1) / std::max(1, boss->MaxHp()), 1, 4) * 25;
    Loss& share = gFight.byQuarter[std::to_string(quarter)];
    ++share.hits;
    share.hp += lost;
}
ZY_SCRIPT_STEP_HOOK(WatchBossFight);

std::string ListLosses(const std::map<std::string, Loss>& losses) {
    std::vector<std::pair<std::string, Loss>> rows(losses.begin(), losses.end());
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return a.second.hp > b.second.hp; });
    std::string text;
    for (const auto& [name, loss] : rows)
        text += fmt::format("{}{}:{}:{}", text.empty() ? "" : ",", name, loss.hits, loss.hp);
    return text.empty() ? "none" : text;
}

// The soldier's hit points lost to the boss's attacks, as ATTACK:HITS:HP, the most first.
std::string BossBites() { return ListLosses(gFight.byAttack); }
ZY_SCRIPT_KEY("bossbites", BossBites);

// How many of those falls were of one attack, as bossbites names it.
std::string HitsBy(const std::string& attack) {
    const auto hits = gFight.byAttack.find(attack);
    return std::to_string(hits == gFight.byAttack.end() ? 0 : hits->second.hits);
}

// A blast of the Crimson Queen's rockets, and a blow of her hands.
std::string RocketHits() { return HitsBy("rocket"); }
ZY_SCRIPT_KEY("rockethits", RocketHits);
std::string HandHits() { return HitsBy("melee1"); }
ZY_SCRIPT_KEY("handhits", HandHits);

// The same by the quarter of its health that the boss was in: 100 (full to three quarters) down to 25.
std::string BossQuarters() { return ListLosses(gFight.byQuarter); }
ZY_SCRIPT_KEY("bossquarters", BossQuarters);

// His hit points as the boss first stood before him.
std::string Arrival() { return std::to_string(gFight.arrival.value_or(0)); }
ZY_SCRIPT_KEY("arrival", Arrival);

// The game time at which the boss first stood before him, "none" before then: with `time` at the end, how long the
// fight lasted.
std::string ArrivedAt() { return gFight.arrivedAt ? FloatText(*gFight.arrivedAt, 1) : "none"; }
ZY_SCRIPT_KEY("arrivedat", ArrivedAt);

// The boss's health left, in per cent of its whole.
std::string BossShare() {
    const Ref<EnemyBoss> boss = FindBoss();
    return boss ? std::to_string(boss->Hp() * 100 / std::max(1, boss->MaxHp())) : "none";
}
ZY_SCRIPT_KEY("bossshare", BossShare);

// Whether the picture shows the soldier in a boss fight: "out" while his middle is outside the wide view; "hidden"
// while the boss's body stands on the lines from the lens to his middle and his head and is drawn at half strength or
// more; "ghost" while it stands there drawn fainter, as it gives way to the lens; else "seen". Its seconds of each,
// the longest spell of the first two together, and the boss's pose as each spell began.
struct Blindness {
    float out = 0;        // in the wide view
    float outFiring = 0;  // in the narrow firing view, whose lens looks past his shoulder, and the zoom to it
    float hidden = 0;
    float ghost = 0;
    float longest = 0;
    float spell = 0;
    std::string spellPose;
    std::map<std::string, float> byPose;
    std::optional<float> last;
};
Blindness gBlind;
// Narrower, the lens is in the firing view or on its way into it or out of it.
constexpr float FIRING_FIELD = ThirdPersonStandardCameraScript::CAMERA_NORMAL_FOV - 1;
constexpr float HEAD = 1.7f;    // metres over his feet
constexpr float STRONG = 0.5f;  // drawn at this strength or more, the boss hides what lies behind it

bool SegmentMeetsBox(Vector3 from, Vector3 to, const Bounds& box) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis], way = to[axis] - from[axis];
        if (std::abs(way) < 1e-6f) {
            if (start < box.min[axis] || start > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - start) / way, far = (box.max[axis] - start) / way;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

float DrawnStrength(EnemyBoss& boss) {
    const Ref<Renderer> body =
        boss.GetObject() ? boss.GetObject()->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr;
    if (!body || !body->GetMaterial()) return 1;
    const Material& paint = *body->GetMaterial();
    if (paint.GetShader()->blend == BlendMode::Opaque) return 1;
    return paint.HasProperty("_AlphaAfterDead") ? paint.GetFloat("_AlphaAfterDead") : 1;
}

std::string HowSeen(EnemyBoss& boss, Player& soldier) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !soldier.GetObject() || !boss.GetObject()) return "seen";
    const Vector3 feet = soldier.GetPosition();
    const Vector3 him = camera->WorldToViewportPoint(feet + Vector3::UP);
    if (him.z <= 0 || him.x < 0 || him.x > 1 || him.y < 0 || him.y > 1) return "out";
    const Vector3 lens = camera->Owner().Position();
    const auto meets = [&](Vector3 point) {
        for (const Ref<Collider>& limb : boss.GetObject()->GetComponentsInChildren<Collider>()) {
            if (!limb->Enabled() || limb->Owner().Layer() != PhysicsLayer::ENEMY) continue;
            if (SegmentMeetsBox(lens, point, limb->WorldBounds())) return true;
        }
        return false;
    };
    if (!meets(feet + Vector3::UP) || !meets(feet + Vector3::UP * HEAD)) return "seen";
    return DrawnStrength(boss) >= STRONG ? "hidden" : "ghost";
}

void WatchTheBossInThePicture() {
    const Ref<EnemyBoss> boss = FindBoss();
    if (!boss || !IsBattleRunning() || !boss->mLocalPlayer || !boss->mLocalPlayer->InPlayingState() ||
        boss->Hp() <= 0) {
        gBlind.last.reset();
        return;
    }
    const float now = Time::Now();
    const float step = gBlind.last ? now - *gBlind.last : 0;
    gBlind.last = now;
    const std::string seen = HowSeen(*boss, *boss->mLocalPlayer);
    const Ref<Camera> camera = Camera::Main();
    const bool firing = camera && camera->fieldOfView < FIRING_FIELD;
    if (seen == "out" && firing) gBlind.outFiring += step;
    if (seen == "ghost") gBlind.ghost += step;
    if (seen == "seen" || seen == "ghost" || firing) {
        gBlind.spell = 0;
        return;
    }
    (seen == "out" ? gBlind.out : gBlind.hidden) += step;
    if (gBlind.spell == 0) gBlind.spellPose = boss->CurrentAnimationName();
    gBlind.spell += step;
    gBlind.longest = std::max(gBlind.longest, gBlind.spell);
    gBlind.byPose[gBlind.spellPose] += step;
}
ZY_SCRIPT_STEP_HOOK(WatchTheBossInThePicture);

std::string Blind() {
    std::vector<std::pair<std::string, float>> poses(gBlind.byPose.begin(), gBlind.byPose.end());
    std::ranges::stable_sort(poses, [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string text = fmt::format("out {:.1f} hidden {:.1f} longest {:.1f} ghost {:.1f} (out while firing {:.1f})",
                                   gBlind.out, gBlind.hidden, gBlind.longest, gBlind.ghost, gBlind.outFiring);
    for (size_t i = 0; i < std::min<size_t>(poses.size(), 5); ++i)
        text += fmt::format(" {}:{:.1f}", poses[i].first, poses[i].second);
    return text;
}
ZY_SCRIPT_KEY("blind", Blind);

// Right now: "seen", "out", "hidden" or "ghost", as `blind` counts them, and "firing" for "out" in the firing view.
std::string Sighted() {
    const Ref<EnemyBoss> boss = FindBoss();
    if (!boss || !boss->mLocalPlayer) return "none";
    const std::string seen = HowSeen(*boss, *boss->mLocalPlayer);
    const Ref<Camera> camera = Camera::Main();
    return seen == "out" && camera && camera->fieldOfView < FIRING_FIELD ? "firing" : seen;
}
ZY_SCRIPT_KEY("sighted", Sighted);

// The damage the boss takes while the soldier fires at it in the firing view: seconds and hit points by the share of
// its health it had (at 61 % or more, down to 20 %, under 20 %) and by how far from him it stood across the floor
// (within 5 m, or farther).
struct Taken {
    float seconds = 0;
    int hp = 0;
};
struct Intake {
    std::map<std::string, Taken> bands;
    std::optional<int> lastHp;
    std::optional<float> last;
};
Intake gIntake;
constexpr float FIRING_NEAR = 5;

void WatchTheBossTakeFire() {
    const Ref<EnemyBoss> boss = FindBoss();
    const Ref<Camera> camera = Camera::Main();
    if (!boss || !camera || !IsBattleRunning() || !boss->mLocalPlayer || !boss->mLocalPlayer->InPlayingState() ||
        boss->Hp() <= 0) {
        gIntake.lastHp.reset();
        gIntake.last.reset();
        return;
    }
    const float now = Time::Now();
    const int hp = boss->Hp();
    const std::optional<int> before = std::exchange(gIntake.lastHp, hp);
    const std::optional<float> then = std::exchange(gIntake.last, now);
    if (!before || !then || camera->fieldOfView >= FIRING_FIELD) return;
    const int share = hp * 100 / std::max(1, boss->MaxHp());
    const Vector3 him = boss->mLocalPlayer->GetPosition(), it = boss->GetPosition();
    const bool near = Square(him.x - it.x) + Square(him.z - it.z) < Square(FIRING_NEAR);
    Taken& band = gIntake.bands[fmt::format("{}/{}", share >= 61 ? "high" : share >= 20 ? "mid" : "low",
                                            near ? "near" : "far")];
    band.seconds += now - *then;
    band.hp += std::max(0, *before - hp);
}
ZY_SCRIPT_STEP_HOOK(WatchTheBossTakeFire);

std::string BossIntake() {
    std::string text;
    for (const auto& [name, band] : gIntake.bands) {
        text += fmt::format("{}{} {:.1f}s hp {} ({:.0f}/s)", text.empty() ? "" : ", ", name, band.seconds, band.hp,
                            band.seconds > 0 ? band.hp / band.seconds : 0);
    }
    return text.empty() ? "none" : text;
}
ZY_SCRIPT_KEY("bossintake", BossIntake);

}  // namespace

}  // namespace zy
