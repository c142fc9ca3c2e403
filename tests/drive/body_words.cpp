// How near the enemies' bodies come to the soldier's: whether one stands inside him.
#include <fmt/core.h>

#include <optional>

#include "base/enum_names.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_body.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

struct Nearest {
    EnemyType kind;
    float gap;         // metres between the two bodies' surfaces, negative while they overlap
    std::string clip;  // what it is doing
};

// The enemy body nearest the soldier's while he fights, measured between the colliders that shots and walkers meet.
std::optional<Nearest> NearestBody() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<CharacterController> own = soldier && soldier->GetObject() ? soldier->GetCharacterController() : nullptr;
    if (!own || !own->IsRunning() || !soldier->InPlayingState()) return std::nullopt;
    const auto capsule = std::get<geometry::Capsule>(*WorldShape(*own).AsConvex());
    std::optional<Nearest> nearest;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy->InPlayingState()) continue;
        for (const Ref<Collider>& collider : enemy->GetObject()->GetComponentsInChildren<Collider>()) {
            if (collider->IsTrigger() || collider->Owner().Layer() != PhysicsLayer::ENEMY) continue;
            const WorldShape shape(*collider);
            if (!shape.AsConvex()) continue;
            const float gap = geometry::GapBetween(capsule, *shape.AsConvex()).distance;
            if (!nearest || gap < nearest->gap) nearest = Nearest{enemy->EnemyType, gap, enemy->CurrentAnimationName()};
        }
    }
    return nearest;
}

std::string Describe(const std::optional<Nearest>& nearest) {
    return nearest ? fmt::format("{}:{:.2f}:{}", EnumName(nearest->kind), nearest->gap, nearest->clip) : "none";
}

// Bodies pushed apart meet exactly, give or take a rounding.
constexpr float TOUCHING = 0.01f;

// Of the whole run: the deepest that an enemy's body has stood inside his, and for how long some body did.
std::optional<Nearest> gDeepest;
float gInsideSeconds = 0;
void WatchBodies() {
    if (!IsBattleRunning()) return;
    const std::optional<Nearest> nearest = NearestBody();
    if (!nearest || nearest->gap > -TOUCHING) return;
    gInsideSeconds += Time::Delta();
    if (!gDeepest || nearest->gap < gDeepest->gap) gDeepest = nearest;
}
ZY_SCRIPT_STEP_HOOK(WatchBodies);

// The deepest that two enemy bodies stand inside each other, in metres, among those within a few metres of him.
float DeepestAmongThem() {
    constexpr float NEAR_HIM = 5;
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!soldier || !soldier->GetObject()) return 0;
    std::vector<geometry::Capsule> bodies;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy->InPlayingState() || Distance(enemy->GetPosition(), soldier->GetPosition()) > NEAR_HIM) continue;
        for (const Ref<Collider>& collider : enemy->GetObject()->GetComponentsInChildren<Collider>()) {
            if (collider->IsTrigger() || collider->Owner().Layer() != PhysicsLayer::ENEMY) continue;
            const WorldShape shape(*collider);
            if (const auto* capsule = shape.AsConvex() ? std::get_if<geometry::Capsule>(shape.AsConvex()) : nullptr)
                bodies.push_back(*capsule);
        }
    }
    float deepest = 0;
    for (size_t i = 0; i < bodies.size(); ++i) {
        for (size_t j = i + 1; j < bodies.size(); ++j)
            deepest = std::max(deepest, -geometry::GapBetween(bodies[i], bodies[j]).distance);
    }
    return deepest;
}

}  // namespace

// The deepest that two enemy bodies near him stand inside each other, in metres.
std::string Crowded() { return fmt::format("{:.2f}", DeepestAmongThem()); }
ZY_SCRIPT_KEY("crowded", Crowded);

// The nearest enemy body as KIND:GAP:CLIP, the gap in metres between its surface and the soldier's.
std::string Hug() { return Describe(NearestBody()); }
ZY_SCRIPT_KEY("hug", Hug);

// Every living enemy's health, as KIND:HP, in the battle's order: whether shots that do not kill land.
std::string Wounds() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world) return "none";
    std::string all;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy->InPlayingState()) continue;
        all += fmt::format("{}{}:{}", all.empty() ? "" : " ", EnumName(enemy->EnemyType), enemy->Hp());
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("wounds", Wounds);

// The deepest overlap of the run as KIND:GAP:CLIP (negative), none if no body ever stood inside his.
std::string Deepest() { return Describe(gDeepest); }
ZY_SCRIPT_KEY("deepest", Deepest);

// Game seconds of the run during which some enemy body stood inside his.
std::string Inside() { return fmt::format("{:.1f}", gInsideSeconds); }
ZY_SCRIPT_KEY("inside", Inside);

}  // namespace zy
