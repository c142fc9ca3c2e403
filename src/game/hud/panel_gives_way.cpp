#include "game/hud/panel_gives_way.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/radar_point.h"
#include "game/hud/state_aim.h"
#include "game/player/local_player.h"
#include "gui/gui.h"

namespace zy {

ZY_COMPONENT(PanelGivesWay);

namespace {

// What hides a body from the lens: the walls of the scenery. The floor is left out, as a body that stands on it is seen
// over it.
constexpr LayerMask HIDING_WALLS = MaskOf(PhysicsLayer::WALL_AGAINST_BULLET);

// Whether the lens sees that point: no wall stands between them.
bool InSight(const Camera::Lens& lens, Vector3 point) { return !Physics::Linecast(lens.position, point, HIDING_WALLS); }

// Where a box, placed in the world by that matrix, is seen on the screen, by its corners; a limb's by the middles of
// its faces, since a limb is rounded and fills the corners of its box in no pose. None where part of it is behind.
std::optional<Rect> SeenBox(const Bounds& box, const Matrix4& place, const Camera::Lens& lens, bool limb) {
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
        const Vector3 seen = lens.WorldToScreenPoint(place.TransformPoint(at));
        if (seen.z <= 0) return std::nullopt;
        least = {std::min(least.x, seen.x), std::min(least.y, seen.y)};
        most = {std::max(most.x, seen.x), std::max(most.y, seen.y)};
    }
    return Rect{least.x, least.y, most.x - least.x, most.y - least.y};
}

// The rectangles of the screen looked at, and which of them something seen has been drawn over so far.
class Cover {
public:
    explicit Cover(std::span<const Rect> screens) : mScreens(screens), mOver(screens.size()), mLeft(screens.size()) {}

    // Whether one is left that nothing covers yet.
    bool Open() const { return mLeft > 0; }
    // Whether that lies clear of every one left.
    bool Misses(const Rect& seen) const {
        for (size_t i = 0; i < mScreens.size(); ++i) {
            if (!mOver[i] && mScreens[i].Overlaps(seen)) return false;
        }
        return true;
    }
    // Marks those that part of this covers, where it is in sight: asked only of a part that would cover one left.
    template <typename Sight>
    void AddSeen(const std::optional<Rect>& seen, const Sight& inSight) {
        if (seen && !Misses(*seen) && inSight()) Add(seen);
    }
    void Add(const std::optional<Rect>& seen) {
        if (!seen) return;
        for (size_t i = 0; i < mScreens.size(); ++i) {
            if (!mOver[i] && mScreens[i].Overlaps(*seen)) {
                mOver[i] = true;
                --mLeft;
            }
        }
    }
    void Add(Vector2 seen) {
        for (size_t i = 0; i < mScreens.size(); ++i) {
            if (!mOver[i] && mScreens[i].Contains(seen)) {
                mOver[i] = true;
                --mLeft;
            }
        }
    }
    std::vector<bool> Over() && { return std::move(mOver); }

private:
    std::span<const Rect> mScreens;
    std::vector<bool> mOver;
    size_t mLeft;
};

// Its blob of shadow, laid on the floor under it, is no part of its body.
bool OnTheFloor(const Renderer& model, const Object& body) {
    for (const Object* up = &model.Owner(); up && up != &body; up = up->Parent().Get()) {
        if (up->Name() == "Shadow") return true;
    }
    return false;
}

// The models its body is drawn with, its blob of shadow left out.
std::vector<Ref<MeshRenderer>> DrawnModels(const Enemy& enemy) {
    std::vector<Ref<MeshRenderer>> models = enemy.GetObject()->GetComponentsInChildren<MeshRenderer>();
    std::erase_if(models, [&](const Ref<MeshRenderer>& model) {
        return !model->Enabled() || !model->mesh || OnTheFloor(*model, *enemy.GetObject());
    });
    return models;
}

// Calls `box(bounds, place, limb)` for each box that those models are judged by, limb by limb as the body stands,
// until it returns false.
template <typename Box>
void EachBox(const std::vector<Ref<MeshRenderer>>& models, const Box& box) {
    for (const Ref<MeshRenderer>& model : models) {
        const Ref<SkinnedMeshRenderer> skinned = model.As<SkinnedMeshRenderer>();
        if (skinned && !skinned->Bones().empty()) {
            const std::vector<Bounds>& limbs = model->mesh->BoneBounds();
            const size_t bones = std::min(limbs.size(), skinned->Bones().size());
            for (size_t bone = 0; bone < bones; ++bone) {
                const Bounds& limb = limbs[bone];
                if (limb.min == limb.max) continue;  // a bone that moves no vertex
                if (!box(limb, skinned->BoneMatrix(static_cast<int>(bone)), true)) return;
            }
        } else if (!box(model->mesh->GetBounds(), model->Owner().LocalToWorld(), false)) {
            return;
        }
    }
}

// Whether the body surely lies clear of every rectangle still open, by one box about all of its boxes in the world.
// While that box lies wholly ahead of the lens its picture is the hull of its corners', and every point that the
// limb-by-limb look sees lies in it; the margin, in pixels, is far more than that look's rounding can move a point
// that lies CLOSEST metres ahead or farther.
bool SurelyClear(const std::vector<Ref<MeshRenderer>>& models, const Camera::Lens& lens, const Cover& cover) {
    constexpr float CLOSEST = 0.1f, MARGIN = 2;
    std::optional<Bounds> all;
    EachBox(models, [&](const Bounds& box, const Matrix4& place, bool) {
        const Bounds placed = box.Transformed(place);
        if (all) {
            all->Include(placed);
        } else {
            all = placed;
        }
        return true;
    });
    if (!all) return true;
    Vector2 least{INFINITY, INFINITY}, most{-INFINITY, -INFINITY};
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 seen = lens.WorldToScreenPoint(all->Corner(corner));
        if (!(seen.z >= CLOSEST)) return false;
        least = {std::min(least.x, seen.x), std::min(least.y, seen.y)};
        most = {std::max(most.x, seen.x), std::max(most.y, seen.y)};
    }
    return cover.Misses(
        Rect{least.x - MARGIN, least.y - MARGIN, most.x - least.x + 2 * MARGIN, most.y - least.y + 2 * MARGIN});
}

// An enemy by its drawn body, limb by limb as it stands: one whose head or a leg shows under a plate is under it, and
// one whose body only reaches near it is not, nor one that a wall hides from the lens: its middle in sight, or else
// that limb's middle. It stops once every rectangle is covered.
void DrawnOver(const Enemy& enemy, const Camera::Lens& lens, Cover& cover) {
    const Vector3 middle = enemy.GetColliderCenterPosition();
    std::optional<bool> middleInSight;  // looked at once, and only for a part that would cover a rectangle
    const auto inSight = [&](Vector3 part) {
        if (!middleInSight) middleInSight = InSight(lens, middle);
        return *middleInSight || InSight(lens, part);
    };
    const auto middleOf = [](const Bounds& box, const Matrix4& place) {
        return place.TransformPoint((box.min + box.max) * 0.5f);
    };
    const std::vector<Ref<MeshRenderer>> models = DrawnModels(enemy);
    if (!models.empty()) {
        if (SurelyClear(models, lens, cover)) return;
        EachBox(models, [&](const Bounds& box, const Matrix4& place, bool limb) {
            cover.AddSeen(SeenBox(box, place, lens, limb), [&] { return inSight(middleOf(box, place)); });
            return cover.Open();
        });
        return;
    }
    if (const Ref<Collider> body = enemy.GetCollider()) {
        const Matrix4 place = body->Owner().LocalToWorld();
        cover.AddSeen(SeenBox(body->LocalBounds(), place, lens, false),
                      [&] { return inSight(middleOf(body->LocalBounds(), place)); });
        return;
    }
    const Vector3 seen = lens.WorldToScreenPoint(middle);
    if (seen.z > 0 && InSight(lens, middle)) cover.Add(Vector2{seen.x, seen.y});
}

}  // namespace

void PanelGivesWay::Describe(Fields& f) {
    f("Fading", Fading);
    f("Plate", Plate).Required();
    f("FadeSpeed", FadeSpeed);
    f("GiveWaySpeed", GiveWaySpeed);
    f("Within", Within);
    f("Goals", Goals);
    f("Whole", Whole);
    f("Aimed", Aimed);
    f("AimedWhole", AimedWhole);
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

std::vector<bool> PanelGivesWay::EnemiesDrawnOver(std::span<const Rect> screens, float within) {
    Cover cover(screens);
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> camera = Camera::Main();
    if (world && camera) {
        const Camera::Lens lens = camera->LensNow();
        const Ref<LocalPlayer> soldier = world->GetLocalPlayer();
        for (const Ref<Enemy>& enemy : world->GetEnemies()) {
            if (!cover.Open()) break;
            if (!enemy || !enemy->InPlayingState()) continue;
            const bool counts =
                soldier ? Counts(*enemy, soldier->GetPosition(), within) : within <= 0 || enemy->IsBoss();
            if (!counts) continue;
            DrawnOver(*enemy, lens, cover);
        }
    }
    return std::move(cover).Over();
}

bool PanelGivesWay::Counts(const Enemy& enemy, Vector3 soldier, float within) {
    return within <= 0 || enemy.IsBoss() || Distance(soldier, enemy.GetPosition()) <= within;
}

std::vector<bool> PanelGivesWay::BodyDrawnOver(const Enemy& enemy, std::span<const Rect> screens) {
    Cover cover(screens);
    if (const Ref<Camera> camera = Camera::Main()) DrawnOver(enemy, camera->LensNow(), cover);
    return std::move(cover).Over();
}

bool PanelGivesWay::EnemyDrawnOver(const Rect& screen, float within) {
    return EnemiesDrawnOver(std::span(&screen, 1), within)[0];
}

bool PanelGivesWay::SomethingUnder() const {
    std::optional<Rect> covered = ScreenRect(*Plate);
    // A plate folded away covers nothing, however near it what it gives way to stands.
    if (!covered || covered->width < 1 || covered->height < 1) return false;
    const float lead = LEAD * Screen::Height();
    covered = Rect{covered->x - lead, covered->y - lead, covered->width + 2 * lead, covered->height + 2 * lead};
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

bool PanelGivesWay::AimedUnder() const {
    const std::optional<Rect> covered = ScreenRect(*Plate);
    if (!covered || covered->width < 1 || covered->height < 1) return false;
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> camera = Camera::Main();
    // A boss, which the crosshair never holds, is what he shoots all the same: the point of it that he aims at (the
    // Dead Eye's eye), seen under the plate, where no wall hides it. Played by hand, its eye lay under the radar's
    // arrow and dots with the map faint.
    if (world && camera) {
        const Camera::Lens lens = camera->LensNow();
        for (const Ref<Enemy>& enemy : world->GetEnemies()) {
            if (!enemy || !enemy->IsBoss() || !enemy->InPlayingState()) continue;
            const Vector3 aimedAt = enemy->GetColliderCenterPosition();
            const Vector3 seen = lens.WorldToScreenPoint(aimedAt);
            if (seen.z > 0 && covered->Contains({seen.x, seen.y}) && InSight(lens, aimedAt)) return true;
        }
    }
    const Ref<StateAim> aim = StateAim::mInstance;
    const Ref<Enemy> held = aim ? aim->GetAssistedTarget().As<Enemy>() : nullptr;
    if (!held || !held->InPlayingState()) return false;
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (soldier && !Counts(*held, soldier->GetPosition(), Within)) return false;
    // Only where the panel would hide what he shoots: the crosshair's mark on it and the plate over each other's
    // middle, one in the other, or its own middle under the plate. Held just below the radar, a Big Bee under the
    // clock, its wing's tip and the mark's corners at the radar's edge, took the radar's arrow and dots away, where
    // they hid nothing of it.
    const auto middle = [](const Rect& r) { return Vector2{r.x + r.width / 2, r.y + r.height / 2}; };
    if (const std::optional<Rect> mark = aim->ScreenRect();
        mark && (covered->Contains(middle(*mark)) || mark->Contains(middle(*covered)))) {
        return true;
    }
    if (!camera) return false;
    const Vector3 seen = camera->WorldToScreenPoint(held->GetColliderCenterPosition());
    return seen.z > 0 && covered->Contains({seen.x, seen.y});
}

void PanelGivesWay::Start() {
    if (const Ref<gui::Widget> plate = Plate->GetComponent<gui::Widget>()) mPlateAlpha = plate->Alpha();
}

void PanelGivesWay::Update() {
    mLookIn -= Time::RealDelta();
    mLingers -= Time::RealDelta();
    mAimedLingers -= Time::RealDelta();
    if (mLookIn <= 0) {
        mAimedUnder = Aimed && AimedUnder();
        mUnder = mAimedUnder || SomethingUnder();
        mLookIn = LOOK_EVERY;
        if (mUnder) mLingers = LINGER;
        if (mAimedUnder) mAimedLingers = LINGER;
    }
    const bool faint = mUnder || mLingers > 0;
    mFaint = MoveTowards(mFaint, faint ? 1.0f : 0.0f, (faint ? GiveWaySpeed : FadeSpeed) * Time::RealDelta());
    if (Fading) Fading->alpha = Lerp(1.0f, Whole, mFaint);
    const bool aimed = mAimedUnder || mAimedLingers > 0;
    mAimedFaint = MoveTowards(mAimedFaint, aimed ? 1.0f : 0.0f, (aimed ? GiveWaySpeed : FadeSpeed) * Time::RealDelta());
    if (Aimed) {
        // Where the whole panel both fades and fades further (a skill's button), the fainter of the two holds: the
        // further fade, drawn whole while nothing is held there, would undo the first.
        const float aimedAlpha = Lerp(1.0f, AimedWhole, mAimedFaint);
        Aimed->alpha = Aimed == Fading ? std::min(Fading->alpha, aimedAlpha) : aimedAlpha;
    }
    if (const Ref<gui::Widget> plate = Plate->GetComponent<gui::Widget>())
        plate->SetAlpha(mPlateAlpha * Lerp(1.0f, FAINT_PLATE, mFaint));
}

}  // namespace zy
