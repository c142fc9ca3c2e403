// Script keys for what skills leave in the field.
#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "base/enum_names.h"
#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/missions/item_script.h"
#include "game/missions/mission_boss.h"
#include "game/missions/mission_manager.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/armor.h"
#include "game/skills/body_type.h"
#include "game/skills/player_skill.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/mine.h"

namespace zy {

namespace {

// wear SUIT [PACK [PART]]: owns and wears the four pieces of that suit, and the pack; with a PART (0 head, 1 body,
// 2 arms, 3 legs), only that piece of the suit.
void Wear(const ScriptLine& line) {
    ReachProfile();
    UserState& profile = GameApp::GetInstance().GetUserState();
    const int suit = line.Integer(0);
    const int pack = line.Count() > 1 ? line.Integer(1) : 1;
    const int only = line.Count() > 2 ? line.Integer(2) : -1;
    for (int part = 0; part < static_cast<int>(BodyType::BodyTypeCount); ++part) {
        if (only >= 0 && part != only) continue;
        const Ref<Armor> piece = profile.GetArmor(part, part == static_cast<int>(BodyType::Bag) ? pack : suit);
        if (!piece) throw ScriptFailure("there is no such piece: part " + std::to_string(part));
        piece->AssignLevel(1);
        profile.ChangeAvatar(piece->GetArmorType(), piece->GetArmorID());
    }
    profile.SaveCurrentCustomize(true, 0);
}
ZY_SCRIPT_WORD("wear", Wear);

constexpr float PICKUP_DISTANCE = 4;

LocalPlayer& Soldier() {
    if (!PlayerContext::World()) throw ScriptFailure("no battle is running");
    return *PlayerContext::World()->GetLocalPlayer();
}

// pickup ID [RIGHT AHEAD]: drops that battle pickup a few steps ahead of the soldier, or at that place in his frame.
// An ID written as the pickup tables write a vehicle, V and its type, drops that vehicle's pickup.
void DropPickup(const ScriptLine& line) {
    const Vector3 spot =
        line.Count() > 2 ? Vector3{line.Number(1), 0, line.Number(2)} : Vector3::FORWARD * PICKUP_DISTANCE;
    const std::string id = line.Word(0);
    const bool vehicle = !id.empty() && id[0] == 'V';
    const float number = vehicle ? std::stof(id.substr(1)) : line.Number(0);
    GameWorld::TryCreatePickUp(vehicle ? LootType::VEHICLE : LootType::PICKUP,
                               Soldier().GetObject()->TransformPoint(spot), number, 0);
}
ZY_SCRIPT_WORD("pickup", DropPickup);

// coin RIGHT AHEAD [VALUE]: drops gold that far to his right and ahead of the soldier (0 0 is at his feet).
void DropCoin(const ScriptLine& line) {
    const Vector3 spot = Soldier().GetObject()->TransformPoint(Vector3{line.Number(0), 0, line.Number(1)});
    GameWorld::TryCreatePickUp(LootType::MONEY, spot, line.Count() > 2 ? line.Number(2) : 10, 0);
}
ZY_SCRIPT_WORD("coin", DropCoin);

int gFelled = 0;  // kills counted to him that `fell` made, not his gun

void FellWithin(float range, bool livingOnly) {
    LocalPlayer& soldier = Soldier();
    for (const Ref<Enemy>& enemy : PlayerContext::World()->GetEnemies()) {
        // A unit whose body has gone with its scene stands nowhere, as the way's enemies do once he goes on to a boss.
        if (!enemy || !enemy->GetObject() || (livingOnly && enemy->IsDead())) continue;
        if ((enemy->GetPosition() - soldier.GetPosition()).Length() > range) continue;
        enemy->pickupRate = 1;
        const int killsBefore = soldier.Kills;
        DamageProperty hit(&soldier, enemy->MaxHp() * 10);
        enemy->HitEnemy(soldier, hit);
        gFelled += soldier.Kills - killsBefore;
    }
}

// What a `fell` with seconds goes on felling, until when in game time, and in which battle.
struct Felling {
    float range = 0;
    float until = -1;
    Ref<GameWorld> battle;
};
Felling gFelling;

// fell RANGE [SECONDS]: the soldier kills every enemy within that many metres of him, and each drops its gold; with
// SECONDS, every one that comes up or walks within that range of him, the step it does, for that many game seconds
// more, so that he can cross a level with none of its enemies about him. That ends with the battle: when it is decided,
// and when the way to a boss opens, whose lair is fought as a battle of its own.
void Fell(const ScriptLine& line) {
    FellWithin(line.Number(0), false);
    gFelling = line.Count() > 1 ? Felling{line.Number(0), Time::Now() + line.Number(1), PlayerContext::World()}
                                : Felling{};
}
ZY_SCRIPT_WORD("fell", Fell);

// The kills his own fighting made in the run, leaving out those of `fell`.
std::string Downed() { return std::to_string(Soldier().Kills - gFelled); }
ZY_SCRIPT_KEY("downed", Downed);

void KeepFelling() {
    if (gFelling.until < 0) return;
    const Ref<GameWorld> world = PlayerContext::World();
    if (!world || world != gFelling.battle || world->State != GameState::Playing || !world->GetLocalPlayer() ||
        Time::Now() > gFelling.until) {
        gFelling = {};
        return;
    }
    FellWithin(gFelling.range, true);
}
ZY_SCRIPT_STEP_HOOK(KeepFelling);

// How many of that kind lie in the field.
std::string CountInField(LootType type) {
    if (!PlayerContext::World()) return "0";
    const auto items = PlayerContext::World()->GetItemList();
    return std::to_string(std::count_if(items.begin(), items.end(),
                                        [type](const Ref<ItemScript>& item) { return item->itemType == type; }));
}

// How much gold, how many battle pickups and how many vehicles to take lie in the field.
std::string Coins() { return CountInField(LootType::MONEY); }
std::string Pickups() { return CountInField(LootType::PICKUP); }
std::string Vehicles() { return CountInField(LootType::VEHICLE); }
ZY_SCRIPT_KEY("coins", Coins);
ZY_SCRIPT_KEY("pickups", Pickups);
ZY_SCRIPT_KEY("vehicles", Vehicles);

// Each vehicle to take that lies in the field, as `V` and its type, where its middle lies in the picture (X,Y in shares
// of it from its bottom left, `behind` for one behind the lens) and how far across the floor it lies from the soldier,
// then `shown` or `out`: shown while that middle lies clear of the picture's outer tenth, within 30 m of him.
std::string VehiclesAt() {
    constexpr float EDGE = 0.1f;
    constexpr float SEEN_WITHIN = 30;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !PlayerContext::World()) return "none";
    const Vector3 at = Soldier().GetPosition();
    std::vector<std::string> found;
    for (const Ref<ItemScript>& item : PlayerContext::World()->GetItemList()) {
        if (item->itemType != LootType::VEHICLE) continue;
        const Vector3 point = camera->WorldToViewportPoint(item->Owner().Position());
        const float gap = (item->Owner().Position() - at).WithY(0).Length();
        const bool shown = point.z > 0 && point.x >= EDGE && point.x <= 1 - EDGE && point.y >= EDGE &&
                           point.y <= 1 - EDGE && gap <= SEEN_WITHIN;
        const std::string where = point.z > 0 ? fmt::format("{:.2f},{:.2f}", point.x, point.y) : "behind";
        found.push_back(fmt::format("V{}:{}@{:.1f}:{}", static_cast<int>(item->Param1), where, gap, shown ? "shown" : "out"));
    }
    return found.empty() ? "none" : Join(found, " ");
}
ZY_SCRIPT_KEY("vehiclesat", VehiclesAt);

// How many medkits lie within four metres of the soldier's feet.
std::string MedkitsAtHisFeet() {
    if (!PlayerContext::World()) return "0";
    const Vector3 at = Soldier().GetPosition();
    const auto items = PlayerContext::World()->GetItemList();
    return std::to_string(std::count_if(items.begin(), items.end(), [&at](const Ref<ItemScript>& item) {
        return item->itemType == LootType::PICKUP && item->Param1 == 1 &&
               (item->Owner().Position() - at).WithY(0).Length() <= 4;
    }));
}
ZY_SCRIPT_KEY("medkitsnear", MedkitsAtHisFeet);

// How far across the floor the nearest gold lies from the soldier, -1 for none.
std::string CoinGap() {
    float nearest = -1;
    if (!PlayerContext::World()) return "-1";
    const Vector3 at = Soldier().GetPosition();
    for (const Ref<ItemScript>& item : PlayerContext::World()->GetItemList()) {
        if (item->itemType != LootType::MONEY) continue;
        const float gap = (item->Owner().Position() - at).WithY(0).Length();
        if (nearest < 0 || gap < nearest) nearest = gap;
    }
    return fmt::format("{:.2f}", nearest);
}
ZY_SCRIPT_KEY("coingap", CoinGap);

// How strongly each item of one kind in the field is drawn, nearest the soldier first (1 solid; less while it gives
// way), as "strength@gap" pairs.
std::string ItemLooks(LootType kind) {
    if (!PlayerContext::World()) return "none";
    const Vector3 at = Soldier().GetPosition();
    std::vector<std::pair<float, float>> looks;
    for (const Ref<ItemScript>& item : PlayerContext::World()->GetItemList()) {
        if (item->itemType != kind) continue;
        looks.emplace_back((item->Owner().Position() - at).WithY(0).Length(), item->DrawnStrength());
    }
    if (looks.empty()) return "none";
    std::ranges::sort(looks);
    std::string text;
    for (const auto& [gap, strength] : looks)
        text += fmt::format("{}{:.2f}@{:.1f}", text.empty() ? "" : " ", strength, gap);
    return text;
}

// How strongly each piece of gold in the field is drawn.
std::string CoinLooks() { return ItemLooks(LootType::MONEY); }
ZY_SCRIPT_KEY("coinlooks", CoinLooks);

// How strongly each vehicle to take in the field is drawn.
std::string VehicleLooks() { return ItemLooks(LootType::VEHICLE); }
ZY_SCRIPT_KEY("vehiclelooks", VehicleLooks);

std::string PickedCash() { return PlayerContext::World() ? std::to_string(Soldier().GetPickupCash()) : "0"; }
ZY_SCRIPT_KEY("picked", PickedCash);

// The gold that the result page pays on top of the missions' rewards: kills, bosses, gold picked up and bonuses.
std::string Loot() {
    if (!PlayerContext::World()) return "0";
    const Player& soldier = Soldier();
    return std::to_string(soldier.GetMonsterCash() + soldier.GetBossCash() + soldier.GetPickupCash() +
                          soldier.GetBonusCash());
}
ZY_SCRIPT_KEY("loot", Loot);

// hurt SHARE: takes that share of his hit points from the soldier, as a wound that nothing blocks.
void Hurt(const ScriptLine& line) {
    LocalPlayer& soldier = Soldier();
    soldier.SetHp(std::max(1, soldier.Hp() - static_cast<int>(soldier.MaxHp() * line.Number(0))));
}
ZY_SCRIPT_WORD("hurt", Hurt);

// down: the soldier takes a blow worth all his health, as from an enemy, and falls.
void Down(const ScriptLine& /*line*/) {
    LocalPlayer& soldier = Soldier();
    soldier.UnderAttack(soldier.Hp());
}
ZY_SCRIPT_WORD("down", Down);

// knock SPEED: the soldier is knocked as a blow knocks him, along his facing by that much a frame (negative: back).
void Knock(const ScriptLine& line) { Soldier().OnKnocked(line.Number(0)); }
ZY_SCRIPT_WORD("knock", Knock);

Ref<MissionPreBoss> RunUp() {
    for (int index = 0; index < Global::MISSION_SIZE; ++index) {
        const Ref<Mission> mission = MissionManager::GetInstance().GetCurrentStageMission(index);
        if (const Ref<MissionPreBoss> runUp = mission.As<MissionPreBoss>()) return runUp;
    }
    return nullptr;
}

// tally SHORT: the soldier's kills are set to that many below what opens the way to the boss.
void Tally(const ScriptLine& line) {
    const Ref<MissionPreBoss> runUp = RunUp();
    if (!runUp) throw std::runtime_error("This level does not lead to a boss");
    Soldier().Kills = std::max(0, runUp->TargetAmount() - static_cast<int>(line.Number(0)));
}
ZY_SCRIPT_WORD("tally", Tally);

// The kills that open the way to the boss, or 0 on a level that leads to none.
std::string Goal() {
    const Ref<MissionPreBoss> runUp = PlayerContext::World() ? RunUp() : nullptr;
    return std::to_string(runUp ? runUp->TargetAmount() : 0);
}
ZY_SCRIPT_KEY("goal", Goal);

// What the soldier is doing, as far as his fall and the way to a boss go.
std::string Stance() {
    if (!PlayerContext::World()) return "none";
    const PlayerState* state = Soldier().State;
    if (state == Player::DEAD_STATE) return "dead";
    if (state == Player::WAIT_REBIRTH_STATE) return "waiting";
    if (state == Player::SWITCH_TO_BOSS_STATE) return "switching";
    if (state == Player::LOSE_STATE) return "lost";
    if (state == Player::WIN_STATE) return "won";
    return Soldier().InPlayingState() ? "playing" : "other";
}
ZY_SCRIPT_KEY("stance", Stance);

// stand X Y Z: the soldier is moved to that place of the level. Seated on a vehicle, he is moved with it, so that he
// keeps his seat.
void Stand(const ScriptLine& line) {
    LocalPlayer& soldier = Soldier();
    const Vector3 place{line.Number(0), line.Number(1), line.Number(2)};
    const Ref<Vehicle> vehicle = soldier.mVehicle;
    const Ref<Object> hull = vehicle ? vehicle->GetObject() : nullptr;
    if (hull && soldier.GetObject()->IsInside(*hull)) {
        hull->Translate(place - soldier.GetPosition(), Space::World);
    } else {
        soldier.SetPosition(place);
    }
}
ZY_SCRIPT_WORD("stand", Stand);

// take RANGE: the soldier steps onto the nearest battle pickup that lies within that many metres of him across the
// floor, as a player who runs to one the moment it falls, and so takes it; with none lying so near he stays where he is.
void Take(const ScriptLine& line) {
    LocalPlayer& soldier = Soldier();
    const Vector3 at = soldier.GetPosition();
    float nearest = line.Number(0);
    std::optional<Vector3> spot;
    for (const Ref<ItemScript>& item : PlayerContext::World()->GetItemList()) {
        if (!item || item->itemType != LootType::PICKUP) continue;
        const Vector3 lies = item->Owner().Position();
        const float gap = (lies - at).WithY(0).Length();
        if (gap > nearest) continue;
        nearest = gap;
        spot = lies;
    }
    if (spot) soldier.SetPosition(spot->WithY(at.y));
}
ZY_SCRIPT_WORD("take", Take);

// The kinds of the enemies that stand stunned, in the battle's order.
std::string Stunned() {
    std::string list;
    if (!PlayerContext::World()) return list;
    for (const Ref<Enemy>& enemy : PlayerContext::World()->GetEnemies()) {
        if (!enemy || !enemy->IsIn(Enemy::STUN_STATE())) continue;
        if (!list.empty()) list += ",";
        list += ToLower(EnumName(enemy->EnemyType));
    }
    return list;
}
ZY_SCRIPT_KEY("stunned", Stunned);

// The ids of the soldier's active skills that came from a table row.
std::string ActiveSkills() {
    std::string list;
    if (!PlayerContext::World()) return list;
    for (const auto& skill : Soldier().GetSkills().GetAdvancedSkills()) {
        if (!skill->IsActived() || skill->GetExternalId() == 0) continue;
        if (!list.empty()) list += ",";
        list += std::to_string(skill->GetExternalId());
    }
    return list;
}
ZY_SCRIPT_KEY("active", ActiveSkills);

void AddShownEffects(const Object& object, std::string& list) {
    for (const Ref<Object>& child : object.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        const std::string& name = child->Name();
        if (name.ends_with("(Clone)")) {
            if (!list.empty()) list += ",";
            list += name.substr(0, name.size() - 7);
        }
        AddShownEffects(*child, list);
    }
}

// What is attached to the soldier, by the templates' names: his gun, and the effects of potions, pickups and skills.
std::string Glows() {
    std::string list;
    if (PlayerContext::World()) AddShownEffects(*Soldier().GetObject(), list);
    return list;
}
ZY_SCRIPT_KEY("glows", Glows);

// Each mine in the field, in the order found: "laid" while it sinks or rises, "armed" while it lies in wait.
std::string Mines() {
    std::string list;
    for (const Ref<Mine>& mine : Scene::FindComponents<Mine>()) {
        if (!mine->Owner().ActiveInHierarchy() || !mine->owner) continue;
        if (!list.empty()) list += ",";
        list += mine->IsReadyForExp ? "armed" : "laid";
    }
    return list.empty() ? "none" : list;
}
ZY_SCRIPT_KEY("mines", Mines);

// How far the highest mine stands above the ground it was laid on.
std::string MineHeight() {
    float height = 0;
    for (const Ref<Mine>& mine : Scene::FindComponents<Mine>()) {
        if (mine->Owner().ActiveInHierarchy() && mine->owner) height = std::max(height, mine->Owner().Position().y);
    }
    return fmt::format("{:.2f}", height);
}
ZY_SCRIPT_KEY("mineheight", MineHeight);

}  // namespace

}  // namespace zy
