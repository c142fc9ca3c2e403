#include "game/player/soldier_gives_way.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/math/shapes.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/companions/kinds/zy_void_spy.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_world.h"
#include "game/player/player.h"
#include "game/player/player_context.h"

namespace zy {

namespace {

constexpr float FADE_SPEED = 4;  // alpha per second
// His body, as a segment from shin to crown and a radius.
constexpr float SHIN_HEIGHT = 0.3f;
constexpr float CROWN_HEIGHT = 1.8f;
constexpr float BODY_RADIUS = 0.45f;
// Nearer than this, his back fills a good part of the picture.
constexpr float LENS_NEAR = 1.3f;
// Only what fights him at close quarters hides behind him; what stands farther off is seen past him.
constexpr float CLOSE_QUARTERS = 3.5f;
constexpr float ENEMY_MIDDLE_HEIGHT = 0.6f;
constexpr const char* FADING_SHADER = "Zyrecraft/SNDM_new_Alpha";

// Another effect, such as a cloak, has him see-through already.
bool FadedByOthers(const Player& soldier) {
    const Ref<Object> body = soldier.GetBodyObj();
    const Ref<Renderer> renderer = body ? body->GetComponentInChildren<Renderer>(Search::IncludeInactive) : nullptr;
    return renderer && renderer->GetMaterial() && renderer->GetMaterial()->ShaderName() == FADING_SHADER;
}

}  // namespace

bool SoldierGivesWay::IsInTheWay(const Player& soldier, Vector3 lens) {
    const Vector3 feet = soldier.GetPosition();
    const Vector3 shin = feet + Vector3::UP * SHIN_HEIGHT, crown = feet + Vector3::UP * CROWN_HEIGHT;
    if (SegmentDistance(lens, lens, shin, crown) < LENS_NEAR) return true;
    const Ref<GameWorld> world = PlayerContext::World();
    if (!world) return false;
    const float soldierDepth = Distance(lens, feet);
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy->GetObject() || !enemy->InPlayingState()) continue;
        const Vector3 middle = enemy->GetPosition() + Vector3::UP * ENEMY_MIDDLE_HEIGHT;
        if (Distance(middle.Flat(), feet.Flat()) > CLOSE_QUARTERS || Distance(lens, middle) < soldierDepth) continue;
        if (SegmentDistance(lens, middle, shin, crown) < BODY_RADIUS) return true;
    }
    return false;
}

void SoldierGivesWay::Step(Player& soldier, Vector3 lens) {
    // A seat fades its rider itself, and the end of a battle shows him whole.
    if (!soldier.InPlayingState() || soldier.IsInVehicleState() || !soldier.GetObject()->ActiveInHierarchy()) {
        return Restore();
    }
    // The spy's cloak keeps its own count of his shaders: it is left alone, and what it saved is what it restores.
    if (soldier.mZyVoid && soldier.mZyVoid->IsIn(ZyVoidSpy::INVISIBLE_STATE())) {
        mFade = {};
        mAlpha = 1;
        return;
    }
    if (mAlpha == 1 && FadedByOthers(soldier)) return;
    const float goal = IsInTheWay(soldier, lens) ? SEE_THROUGH_ALPHA : 1;
    mAlpha = MoveTowards(mAlpha, goal, FADE_SPEED * Time::Delta());
    if (mAlpha < 1) {
        mFade.Hide(soldier, RiderFade::Extent::WholeBody, mAlpha);
    } else {
        Restore();
    }
}

void SoldierGivesWay::Restore() {
    if (mAlpha == 1 && !mFade.IsHiding()) return;
    mAlpha = 1;
    mFade.Show();
}

}  // namespace zy
