#include "game/player/soldier_gives_way.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/companions/kinds/zy_void_spy.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_world.h"
#include "game/hud/state_aim.h"
#include "game/player/player.h"
#include "game/player/player_context.h"

namespace zy {

namespace {

constexpr float FADE_SPEED = 4;         // alpha per second
constexpr float QUICK_FADE_SPEED = 10;  // alpha per second, fading for what is about to bite him
constexpr float NEAR_FADE_SPEED = 6;    // metres a second
// His body, as a segment from shin to crown and a radius.
constexpr float SHIN_HEIGHT = 0.3f;
constexpr float CROWN_HEIGHT = 1.8f;
constexpr float BODY_RADIUS = 0.45f;
// While he fights with a wall at his back that draws the lens in, from this gap in his head and pack start to fill the
// lower middle of the picture: he fades by degrees,
constexpr float LENS_LARGE = 3.0f;
// and from this one, as near as a rock wall at his back draws the lens, he is drawn over a third of the picture and is
// half see-through: drawn solid there, he hid what came at his side.
constexpr float LENS_HALF = 2.2f;
// Looking up this steeply, the lens that the ground draws in sees him at the foot of the picture, under his aim; with
// the battle decided nothing comes at his side; and a lens that glides out to its view's distance, as after he steps
// off a seat, soon sees him whole: then he fades only from this gap in,
constexpr float LENS_LARGE_ASIDE = 1.9f;
// and from this one his back fills a good part of it.
constexpr float LENS_NEAR = 1.3f;
// A wall at his back that holds the lens beside his shoulder, his body beside the middle of the picture where the
// crosshair is, leaves him whole at the picture's left, in front of nothing he fights (what stands behind him as the
// lens sees it fades him, below): he fades only from this gap in. Half see-through from 2.2 m on, as when the lens
// stands right behind him, he was a glass ghost over the left half of the picture beside every rock, container and
// hull that a new player backed against on 1-1, where nothing stood behind him.
constexpr float LENS_LARGE_WALLED_ASIDE = 1.6f;
constexpr float LOOKING_UP = 0.5f;  // of the view's forward, upwards: 30 degrees
// Nearer still, it fills the middle of the picture, several layers of armour deep, and half see-through it would lie
// over the fight as a haze: he fades on from there, down to a faint ghost a metre from the lens.
constexpr float LENS_PRESSED = LENS_NEAR;
constexpr float LENS_TOUCHING = 0.9f;
// The view is the wide one, or near it as it widens again after firing, while it shows him no taller than this.
constexpr float WIDE_VIEW_ENLARGED = 1.1f;
// The firing view draws him about three times as tall as the wide one; a seat's views, a little narrower than the
// wide one, no more than half as much again.
constexpr float FIRING_VIEW_ENLARGED = 2;
// How far along the line through the middle of the picture his body is looked for, and how far from his trunk, from
// shin to shoulders, that line must pass, his armour's half width and a little more, for him to stand beside the
// middle; over his shoulders, from his helmet, which is narrower. Backed against a stone or a wall at a slant, the lens
// can be left in the gap between his helmet and the wall, looking past his helmet over his shoulder pad with him at the
// foot of the picture: held to his trunk's width there, he counted as lying across the middle, and faded with no
// outline he was all but gone.
constexpr float MIDDLE_REACH = 10;
constexpr float MIDDLE_CLEARANCE = 0.35f;
constexpr float HELMET_CLEARANCE = 0.22f;
// Only what fights him at close quarters hides behind him; what stands farther off is seen past him.
constexpr float CLOSE_QUARTERS = 3.5f;
constexpr float ENEMY_MIDDLE_HEIGHT = 0.6f;
// How far out towards its sides a body is looked for behind him.
constexpr float SIDE_SHARE = 0.7f;
// A body that rises higher than this over his feet, or over its own lowest point when that is over his head, a boss's,
// towers over him: he hides no more than its feet, and its head and what it strikes with are seen above him.
constexpr float TOWERING_HEIGHT = 2 * CROWN_HEIGHT;
// His body as the picture draws it, for what the crosshair holds however far off: his legs and trunk up to the top of
// his shoulder pads, with the gun held out at his side, and his helmet over them, narrower. Up to 1.45 m only, the line
// from the lens beside his head to a Drone 14 m ahead passed over that trunk through his shoulder pad, and he stayed
// solid while he hid a fifth of it. The round of close quarters reaches
// a hand over his helmet and as far out beside it as beside his trunk, where it stands for a body that is big in the
// picture. What is far off is small in it, and seen from the lens as it looks over him: what shows over his helmet or
// beside it, as the crosshair's target does, is seen past him, and he hides none of it.
constexpr float SHOULDER_HEIGHT = 1.5f;
constexpr float HELMET_TOP = 1.9f;
constexpr float HELMET_RADIUS = 0.17f;
// Covers the rounding of the boxes' arithmetic, so that the cheap test never turns away an enemy that would count.
constexpr float REACH_SLACK = 0.01f;
constexpr const char* FADING_SHADER = "Zyrecraft/SNDM_new_Alpha";
constexpr const char* NEAR_FLOOR = "_NearFloor";
constexpr float OUTLINE_SPEED = 1;        // of his outline's share a second
constexpr float QUICK_OUTLINE_SPEED = 3;  // of his outline's share a second, as he fades for what is to bite him
// Entering the firing view, his outline goes down to its trace while the view narrows, in a third of a second: at its
// own slow pace it took half a second more, and its strong lines lay over the Drone at his side in the sight.
constexpr float NARROWING_OUTLINE_SPEED = 4;  // of his outline's share a second

// A flyer high over him is no taller for it: a Big Bee under the crosshair behind his shoulder, 5 m up, counted as
// towering, and he stayed solid over it. A body that stands on the floor, whose skin may begin a little over it (a
// Tank's), is measured from his feet as ever.
bool Towers(const Bounds& body, Vector3 feet) {
    const float from = body.min.y - feet.y > CROWN_HEIGHT ? body.min.y : feet.y;
    return body.max.y - from > TOWERING_HEIGHT;
}

// Another effect, such as a cloak, has him see-through already.
bool FadedByOthers(const Player& soldier) {
    const Ref<Object> body = soldier.GetBodyObj();
    const Ref<Renderer> renderer = body ? body->GetComponentInChildren<Renderer>(Search::IncludeInactive) : nullptr;
    return renderer && renderer->GetMaterial() && renderer->GetMaterial()->ShaderName() == FADING_SHADER;
}

}  // namespace

SoldierGivesWay::Look SoldierGivesWay::LookFor(const Player& soldier, Vector3 lens, Vector3 forward, bool fighting,
                                               float enlarged, bool walled, bool drawnIn) {
    // With the boss fallen there is nothing left to come at him, and the firing view, still on while the trigger is
    // held, shows him as the wide one would: solid, from its own distance, over the fall.
    const bool bossFallen = TheBossHasFallen();
    if (bossFallen) enlarged = std::min(enlarged, 1.0f);
    const Vector3 feet = soldier.GetPosition();
    const Vector3 shin = feet + Vector3::UP * SHIN_HEIGHT, crown = feet + Vector3::UP * CROWN_HEIGHT;
    // How near the lens he looks: shown taller, he fills the picture as he would from that much nearer.
    const float gap = SegmentDistance(lens, lens, shin, crown) / std::max(1.0f, enlarged);
    const float hidden = fighting ? NearestHidden(soldier, lens, shin, crown) : INFINITY;
    const bool lockedHidden = fighting && (HidesTheLockedTarget(soldier, lens) || HidesTheBoss(soldier, lens));
    Look look{1, 0};
    float pressedAcross = 0;  // how far the lens is pressed against him with his body across the middle
    const Vector3 middle = lens + forward * MIDDLE_REACH;
    const Vector3 shoulders = feet + Vector3::UP * SHOULDER_HEIGHT;
    const bool acrossTheMiddle = SegmentDistance(lens, middle, shin, shoulders) < MIDDLE_CLEARANCE ||
                                 SegmentDistance(lens, middle, shoulders, crown) < HELMET_CLEARANCE;
    if (gap < LENS_NEAR) {
        const float pressed = Clamp01((LENS_PRESSED - gap) / (LENS_PRESSED - LENS_TOUCHING));
        if (acrossTheMiddle) pressedAcross = pressed;
        // Drawn in by a wall, he is his outlined trace from farther off already (below).
        const float traced = drawnIn ? 1 : pressed;
        look = acrossTheMiddle ? Look{Lerp(SEE_THROUGH_ALPHA, PRESSED_ALPHA, pressed), PRESSED_NEAR_FADE * pressed}
                               : Look{Lerp(SEE_THROUGH_ALPHA, PRESSED_ASIDE_ALPHA, pressed),
                                      enlarged > WIDE_VIEW_ENLARGED ? 0 : PRESSED_NEAR_FADE * pressed,
                                      Lerp(OUTLINE_KEPT, FIRING_VIEW_OUTLINE_KEPT, traced)};
        if (!acrossTheMiddle) look.rim = FIRING_VIEW_RIM_KEPT * traced;
    } else if (hidden <= CLOSE_QUARTERS) {
        look = {SEE_THROUGH_ALPHA, 0};
    } else {
        const float aside =
            Lerp(1.0f, SEE_THROUGH_ALPHA, Clamp01((LENS_LARGE_ASIDE - gap) / (LENS_LARGE_ASIDE - LENS_NEAR)));
        const float beside = Lerp(1.0f, SEE_THROUGH_ALPHA, Clamp01((LENS_LARGE - gap) / (LENS_LARGE - LENS_HALF)));
        const bool walledIn = walled && fighting && !bossFallen;
        const float up = walledIn ? Clamp01(forward.y / LOOKING_UP) : 1;
        look = {Lerp(beside, aside, up), 0};
        if (walledIn && !acrossTheMiddle) {
            look.alpha = Lerp(1.0f, SEE_THROUGH_ALPHA,
                              Clamp01((LENS_LARGE_WALLED_ASIDE - gap) / (LENS_LARGE_WALLED_ASIDE - LENS_NEAR)));
        }
        if (drawnIn) {
            look.outline = FIRING_VIEW_OUTLINE_KEPT;
            look.rim = FIRING_VIEW_RIM_KEPT;
        }
    }
    if (enlarged > FIRING_VIEW_ENLARGED) look.alpha = std::min(look.alpha, FIRING_VIEW_ALPHA);
    // With his back to a wall and the lens pressed in at it, a boss at close quarters stands over him or before him,
    // and it is drawn at its strength beyond him: he is its trace, as in the firing view, so that its legs, head and
    // scythes read through him. As the ghost that a wall alone leaves him, his shape and its lines lay over half the
    // picture and over the boss, and a new player saw neither where it stood nor what it wound up.
    if (fighting && !bossFallen && (walled || drawnIn) && gap < LENS_NEAR && ABossAtCloseQuarters(soldier)) {
        look.alpha = std::min(look.alpha, FIRING_VIEW_ALPHA);
        look.outline = std::min(look.outline, FIRING_VIEW_OUTLINE_KEPT);
        look.rim = acrossTheMiddle ? 0 : FIRING_VIEW_RIM_KEPT;
    }
    const bool biterBehind = hidden <= BITING_REACH;
    if (biterBehind || (lockedHidden && hidden <= CLOSE_QUARTERS)) {
        look.alpha = std::min(look.alpha, BITER_BEHIND_ALPHA);
        look.outline = std::max(look.outline, BITER_BEHIND_OUTLINE_KEPT);
        look.quick = true;
    } else if (lockedHidden) {
        look.alpha = std::min(look.alpha, SEE_THROUGH_ALPHA);
    }
    if (enlarged > FIRING_VIEW_ENLARGED) {
        look.outline = std::min(look.outline, FIRING_VIEW_OUTLINE_KEPT);
        look.firing = true;
        look.rim = FIRING_VIEW_RIM_KEPT * (1 - pressedAcross);
    }
    look.outline = Lerp(look.outline, PRESSED_OUTLINE_KEPT, pressedAcross);
    return look;
}

namespace {

// Where an enemy stands and how big it is: the box round what it is hit by, or a point at the height of a small one's
// middle.
Bounds BodyOf(const Enemy& enemy) {
    std::optional<Bounds> box;
    for (const Ref<Collider>& collider : enemy.BodyColliders()) {
        if (collider->IsTrigger()) continue;
        const Bounds part = collider->WorldBounds();
        if (!box) {
            box = part;
        } else {
            box->Include(part);
        }
    }
    if (box) return *box;
    const Vector3 middle = enemy.GetPosition() + Vector3::UP * ENEMY_MIDDLE_HEIGHT;
    return {middle, middle};
}

// The same for any unit the crosshair may hold: an enemy's body, or the box round what another player is hit by.
Bounds BodyOfUnit(const GameUnit& unit) {
    if (const auto* enemy = dynamic_cast<const Enemy*>(&unit)) return BodyOf(*enemy);
    if (const Ref<Collider> collider = unit.GetCollider()) return collider->WorldBounds();
    const Vector3 middle = unit.GetPosition() + Vector3::UP * ENEMY_MIDDLE_HEIGHT;
    return {middle, middle};
}

// The point of its body nearest his, at the height of the middle of the part it lies on: of a long one that faces him,
// its head and jaws, which come up to him while its middle stays an arm's length out.
Vector3 NearestPartOf(const Enemy& enemy, Vector3 feet) {
    std::optional<Vector3> nearest;
    for (const Ref<Collider>& collider : enemy.BodyColliders()) {
        if (collider->IsTrigger()) continue;
        const Bounds part = collider->WorldBounds();
        const Vector3 point = part.ClosestPoint(feet.WithY(part.Center().y));
        if (!nearest || SqrDistance(point.Flat(), feet.Flat()) < SqrDistance(nearest->Flat(), feet.Flat())) {
            nearest = point;
        }
    }
    return nearest.value_or(enemy.GetPosition() + Vector3::UP * ENEMY_MIDDLE_HEIGHT);
}

// Whether he stands before a part of it: its middle, its sides as the lens sees them, the legs of a tall one, or its
// part nearest him. What lies farther across the floor from the lens than he stands lies beyond him, even at his side
// and level with his hip, where it is nearer the lens than his feet are: the lens looks down on him from over his
// shoulder.
// `hides` tells whether the line from the lens to a point passes through him.
template <typename Hides>
bool StandsBehindHim(const Bounds& body, Vector3 nearest, Vector3 lens, Vector3 feet, Hides hides) {
    const Vector3 middle = body.Center();
    const float radius = std::min(body.Extents().x, body.Extents().z);
    const Vector3 across = Cross(Vector3::UP, middle - lens).Flat().Normalized() * radius * SIDE_SHARE;
    const Vector3 legs = middle.WithY(std::min(middle.y, body.min.y + ENEMY_MIDDLE_HEIGHT));
    const float soldierDepth = Distance(lens.Flat(), feet.Flat());
    for (const Vector3& part : {middle, middle - across, middle + across, legs, nearest}) {
        if (Distance(lens.Flat(), part.Flat()) < soldierDepth) continue;
        if (hides(part)) return true;
    }
    return false;
}

// How far from his feet, along the floor, the near side of a body stands: its middle less its smaller half width, or
// what of it comes nearest him, whichever is nearer.
float GapTo(const Bounds& body, Vector3 nearest, Vector3 feet) {
    const float radius = std::min(body.Extents().x, body.Extents().z);
    return std::max(
        0.0f, std::min(Distance(body.Center().Flat(), feet.Flat()) - radius, Distance(nearest.Flat(), feet.Flat())));
}

// Whether the line from the lens to a point passes through his body as the picture draws it.
bool DrawnBodyHides(Vector3 lens, Vector3 feet, Vector3 part) {
    const Vector3 shin = feet + Vector3::UP * SHIN_HEIGHT, shoulders = feet + Vector3::UP * SHOULDER_HEIGHT;
    const Vector3 helmet = feet + Vector3::UP * (HELMET_TOP - HELMET_RADIUS);
    return SegmentDistance(lens, part, shin, shoulders) < BODY_RADIUS ||
           SegmentDistance(lens, part, shoulders, helmet) < HELMET_RADIUS;
}

}  // namespace

// He hides what fights him at close quarters when he stands before a part of it: its middle, its sides as the lens
// sees them, for a tall one its legs, or what of it comes nearest him, as a long one's jaws at his hip. A big body at
// his side is hidden by him even though its middle is not; one that towers over him is not, and he stays solid before
// it, where a faded soldier would be lost against its bulk.
float SoldierGivesWay::NearestHidden(const Player& soldier, Vector3 lens, Vector3 shin, Vector3 crown) {
    const Vector3 feet = soldier.GetPosition();
    const Ref<GameWorld> world = PlayerContext::World();
    float nearest = INFINITY;
    if (!world) return nearest;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy->GetObject() || !enemy->InPlayingState()) continue;
        // Its box lies within a ball of its reach round its position, so that the box's middle lies no farther from
        // that position on the floor than the square root of 2 times the reach, less the box's smaller half width.
        // Farther than that beyond close quarters it cannot count, and its box is not worth building.
        const float farthest = CLOSE_QUARTERS + std::numbers::sqrt2_v<float> * enemy->BodyReach() + REACH_SLACK;
        if (SqrDistance(enemy->GetPosition().Flat(), feet.Flat()) > farthest * farthest) continue;
        const Bounds body = BodyOf(*enemy);
        if (Towers(body, feet)) continue;
        const Vector3 jaws = NearestPartOf(*enemy, feet);
        const float away = GapTo(body, jaws, feet);
        if (away > std::min(CLOSE_QUARTERS, nearest)) continue;
        const auto hides = [&](Vector3 part) { return SegmentDistance(lens, part, shin, crown) < BODY_RADIUS; };
        if (StandsBehindHim(body, jaws, lens, feet, hides)) nearest = away;
    }
    return nearest;
}

// What the crosshair holds is what the player is firing at, however far off it stands: he hides it whenever he stands
// before a part of it, as he would hide one at close quarters, but by his body as drawn. A towering one is seen above
// him, as there.
bool SoldierGivesWay::HidesTheLockedTarget(const Player& soldier, Vector3 lens) {
    const Ref<GameUnit> locked = StateAim::mInstance ? StateAim::mInstance->GetAssistedTarget() : nullptr;
    if (!locked || !locked->GetObject() || !locked->InPlayingState()) return false;
    const Bounds body = BodyOfUnit(*locked);
    const Vector3 feet = soldier.GetPosition();
    if (Towers(body, feet)) return false;
    const auto* enemy = dynamic_cast<const Enemy*>(&*locked);
    const auto hides = [&](Vector3 part) { return DrawnBodyHides(lens, feet, part); };
    return StandsBehindHim(body, enemy ? NearestPartOf(*enemy, feet) : body.Center(), lens, feet, hides);
}

// A boss straight beyond him, as the Slasher stands between its charges and leaps, five to fifteen metres off with its
// body at the height of the lens, lay behind his trunk for a third of the fight, its head and scythes showing over
// his helmet, and a new player by hand lost where it faced. He reads it through him then as he does what the
// crosshair holds. Nearer, at close quarters, it towers over him and he stays solid against its bulk.
bool SoldierGivesWay::HidesTheBoss(const Player& soldier, Vector3 lens) {
    const Ref<GameWorld> world = PlayerContext::World();
    if (!world) return false;
    const Vector3 feet = soldier.GetPosition();
    const auto hides = [&](Vector3 part) { return DrawnBodyHides(lens, feet, part); };
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy->IsBoss() || !enemy->GetObject() || !enemy->InPlayingState()) continue;
        const Bounds body = BodyOf(*enemy);
        const Vector3 jaws = NearestPartOf(*enemy, feet);
        if (GapTo(body, jaws, feet) <= CLOSE_QUARTERS) continue;
        if (StandsBehindHim(body, jaws, lens, feet, hides)) return true;
    }
    return false;
}

bool SoldierGivesWay::ABossAtCloseQuarters(const Player& soldier) {
    const Ref<GameWorld> world = PlayerContext::World();
    if (!world) return false;
    const Vector3 feet = soldier.GetPosition();
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy->IsBoss() || !enemy->GetObject() || !enemy->InPlayingState()) continue;
        const std::optional<Bounds> body = enemy->LivingBody();
        if (body && Distance(body->ClosestPoint(feet.WithY(body->Center().y)).Flat(), feet.Flat()) <= CLOSE_QUARTERS)
            return true;
    }
    return false;
}

bool SoldierGivesWay::TheBossHasFallen() {
    const Ref<GameWorld> world = PlayerContext::World();
    if (!world) return false;
    bool fallen = false;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy->GetObject()) continue;
        if (enemy->InPlayingState()) return false;
        fallen = fallen || enemy->IsBoss();
    }
    return fallen;
}

void SoldierGivesWay::Step(Player& soldier, Vector3 lens, Vector3 forward, float enlarged, bool cut, bool walled,
                           bool drawnIn) {
    // A seat fades its rider itself. While a scripted shot runs, its own camera draws the picture and this lens shows
    // nothing of him, however near it stands.
    if (soldier.IsInVehicleState() || soldier.InCutscene || !soldier.GetObject()->ActiveInHierarchy()) {
        return Restore(soldier);
    }
    // He is carried to the boss's level as he is drawn, and that level's lens, which never faded him, takes his faded
    // paints for another's: he goes solid as he is taken there, behind the loading screen. Firing as the way opened,
    // he fought the whole boss as a ghost. Until then this lens still shows him where the way opened, and draws him as
    // it would there: gone solid at the kill, in the firing view that the kill left on, his helmet and shoulder filled
    // the left half of the picture for the two seconds before the lair.
    if (const Ref<GameWorld> world = PlayerContext::World();
        world && world->State == GameState::SwitchBossLevel && soldier.DoSwitchToBoss()) {
        return Restore(soldier);
    }
    // The spy's cloak keeps its own count of his shaders: it is left alone, and what it saved is what it restores.
    if (soldier.mZyVoid && soldier.mZyVoid->IsIn(ZyVoidSpy::INVISIBLE_STATE())) {
        if (mFade.IsHiding()) KeepNear(soldier, 0);
        mFade.LetGo();
        mAlpha = 1;
        mNearFade = 0;
        mOutline = OUTLINE_KEPT;
        mRim = 0;
        return;
    }
    if (mAlpha == 1 && FadedByOthers(soldier)) return;
    // Once the battle is decided there is no fight behind him to show: only a lens that a wall has kept near him,
    // as the camera circles him, fades him.
    const Look goal = LookFor(soldier, lens, forward, soldier.InPlayingState(), enlarged, walled, drawnIn);
    const bool quickly = goal.quick && goal.alpha < mAlpha;
    if (cut) {
        mAlpha = goal.alpha;
        mNearFade = goal.nearFade;
        mOutline = goal.outline;
        mRim = goal.rim;
    } else {
        mAlpha = MoveTowards(mAlpha, goal.alpha, (quickly ? QUICK_FADE_SPEED : FADE_SPEED) * Time::Delta());
        mNearFade = MoveTowards(mNearFade, goal.nearFade, NEAR_FADE_SPEED * Time::Delta());
        const float outlineSpeed = goal.firing && goal.outline < mOutline ? NARROWING_OUTLINE_SPEED
                                   : quickly                              ? QUICK_OUTLINE_SPEED
                                                                          : OUTLINE_SPEED;
        mOutline = MoveTowards(mOutline, goal.outline, outlineSpeed * Time::Delta());
        mRim = MoveTowards(mRim, goal.rim, NARROWING_OUTLINE_SPEED * Time::Delta());
    }
    if (mAlpha < 1) {
        const float faded = Clamp01((1 - mAlpha) / (1 - SEE_THROUGH_ALPHA));
        mFade.Hide(soldier, RiderFade::Extent::WholeBody, mAlpha, mOutline * faded, mNearFade, mRim * faded);
        KeepNear(soldier, NEAR_KEPT);
    } else {
        Restore(soldier);
    }
}

void SoldierGivesWay::KeepNear(const Player& soldier, float kept) const {
    for (const Ref<Object>& piece :
         {soldier.GetHeadObj(), soldier.GetBodyObj(), soldier.GetHandObj(), soldier.GetFootObj()}) {
        const Ref<Renderer> renderer =
            piece ? piece->GetComponentInChildren<Renderer>(Search::IncludeInactive) : nullptr;
        if (!renderer) continue;
        for (const auto& material : renderer->GetMaterials()) material->SetFloat(NEAR_FLOOR, kept);
    }
}

void SoldierGivesWay::Restore(const Player& soldier) {
    mNearFade = 0;
    mOutline = OUTLINE_KEPT;
    mRim = 0;
    if (mAlpha == 1 && !mFade.IsHiding()) return;
    mAlpha = 1;
    if (mFade.IsHiding()) KeepNear(soldier, 0);
    mFade.Show();
}

}  // namespace zy
