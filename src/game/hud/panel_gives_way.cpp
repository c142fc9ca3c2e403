#include "game/hud/panel_gives_way.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/radar_point.h"
#include "game/player/local_player.h"
#include "gui/gui.h"

namespace zy {

ZY_COMPONENT(PanelGivesWay);

namespace {

// Where a box, placed in the world by that matrix, is seen on the screen, by its corners; a limb's by the middles of
// its faces, since a limb is rounded and fills the corners of its box in no pose. None where part of it is behind.
std::optional<Rect> SeenBox(const Bounds& box, const Matrix4& place, const Camera& camera, bool limb) {
    const Vector3 middle = (box.min + box.max) * 0.5f;
    Vector2 least{INFINITY, INFINITY}, most{-INFINITY, -INFINITY};
    for (int point = 0; point < (limb ? 6 : 8); ++point) {
        Vector3 at = middle;
        if (limb) {
            at[point / 2] = point % 2 ? box.max[point / 2] : box.min[point / 2];
        } else {
            at = {point & 1 ? box.max.x : box.min.x, point & 2 ? box.max.y : box.min.y,
                  point & 4 ? box.max.z : box.min.z};
        }
        const Vector3 seen = camera.WorldToScreenPoint(place.TransformPoint(at));
        if (seen.z <= 0) return std::nullopt;
        least = {std::min(least.x, seen.x), std::min(least.y, seen.y)};
        most = {std::max(most.x, seen.x), std::max(most.y, seen.y)};
    }
    return Rect{least.x, least.y, most.x - least.x, most.y - least.y};
}

bool BoxOver(const Bounds& box, const Matrix4& place, const Camera& camera, const Rect& screen, bool limb = false) {
    const std::optional<Rect> seen = SeenBox(box, place, camera, limb);
    return seen && screen.Overlaps(*seen);
}

// Its blob of shadow, laid on the floor under it, is no part of its body.
bool OnTheFloor(const Renderer& model, const Object& body) {
    for (const Object* up = &model.Owner(); up && up != &body; up = up->Parent().Get()) {
        if (up->Name() == "Shadow") return true;
    }
    return false;
}

// An enemy by its drawn body, limb by limb as it stands: one whose head or a leg shows under the plate is under it,
// and one whose body only reaches near it is not.
bool DrawnOver(const Enemy& enemy, const Camera& camera, const Rect& screen) {
    bool drawn = false;
    for (const Ref<MeshRenderer>& model : enemy.GetObject()->GetComponentsInChildren<MeshRenderer>()) {
        if (!model->Enabled() || !model->mesh) continue;
        if (OnTheFloor(*model, *enemy.GetObject())) continue;
        drawn = true;
        const Ref<SkinnedMeshRenderer> skinned = model.As<SkinnedMeshRenderer>();
        if (skinned && !skinned->Bones().empty()) {
            const std::vector<Bounds>& limbs = model->mesh->BoneBounds();
            const size_t bones = std::min(limbs.size(), skinned->Bones().size());
            for (size_t bone = 0; bone < bones; ++bone) {
                const Bounds& limb = limbs[bone];
                if (limb.min == limb.max) continue;  // a bone that moves no vertex
                if (BoxOver(limb, skinned->BoneMatrix(static_cast<int>(bone)), camera, screen, true)) return true;
            }
        } else if (BoxOver(model->mesh->GetBounds(), model->Owner().LocalToWorld(), camera, screen)) {
            return true;
        }
    }
    if (drawn) return false;
    if (const Ref<Collider> body = enemy.GetCollider())
        return BoxOver(body->LocalBounds(), body->Owner().LocalToWorld(), camera, screen);
    const Vector3 seen = camera.WorldToScreenPoint(enemy.GetColliderCenterPosition());
    return seen.z > 0 && screen.Contains({seen.x, seen.y});
}

}  // namespace

void PanelGivesWay::Describe(Fields& f) {
    f("Fading", Fading);
    f("Plate", Plate).Required();
    f("FadeSpeed", FadeSpeed);
    f("Within", Within);
    f("Goals", Goals);
    f("Whole", Whole);
}

std::optional<Rect> PanelGivesWay::ScreenRect(const Object& widget) {
    const Ref<gui::Widget> plate = widget.GetComponent<gui::Widget>();
    const Ref<gui::Root> root = gui::Root::Of(widget);
    if (!plate || !root) return std::nullopt;
    const Rect local = plate->LocalRect();
    const Vector2 low = root->WorldToScreen(widget.TransformPoint({local.x, local.y, 0}));
    const Vector2 high = root->WorldToScreen(widget.TransformPoint({local.Right(), local.Top(), 0}));
    return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

bool PanelGivesWay::EnemyDrawnOver(const Rect& screen, float within) {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> camera = Camera::Main();
    if (!world || !camera) return false;
    const Ref<LocalPlayer> soldier = world->GetLocalPlayer();
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy || !enemy->InPlayingState()) continue;
        if (within > 0 && (!soldier || Distance(soldier->GetPosition(), enemy->GetPosition()) > within)) continue;
        if (DrawnOver(*enemy, *camera, screen)) return true;
    }
    return false;
}

bool PanelGivesWay::SomethingUnder() const {
    const std::optional<Rect> covered = ScreenRect(*Plate);
    if (!covered) return false;
    if (EnemyDrawnOver(*covered, Within)) return true;
    if (!Goals) return false;
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> camera = Camera::Main();
    if (!world || !camera) return false;
    for (const Ref<RadarPoint>& goal : world->GetRadarPointList()) {
        if (!goal || !goal->Transform || !goal->Transform->ActiveInHierarchy()) continue;
        const Vector3 seen = camera->WorldToScreenPoint(goal->Transform->Position());
        if (seen.z > 0 && covered->Contains({seen.x, seen.y})) return true;
    }
    return false;
}

void PanelGivesWay::Start() {
    if (const Ref<gui::Widget> plate = Plate->GetComponent<gui::Widget>()) mPlateAlpha = plate->Alpha();
}

void PanelGivesWay::Update() {
    mLookIn -= Time::RealDelta();
    if (mLookIn <= 0) {
        mUnder = SomethingUnder();
        mLookIn = LOOK_EVERY;
    }
    mFaint = MoveTowards(mFaint, mUnder ? 1.0f : 0.0f, FadeSpeed * Time::RealDelta());
    if (Fading) Fading->alpha = Lerp(1.0f, Whole, mFaint);
    if (const Ref<gui::Widget> plate = Plate->GetComponent<gui::Widget>())
        plate->SetAlpha(mPlateAlpha * Lerp(1.0f, FAINT_PLATE, mFaint));
}

}  // namespace zy
