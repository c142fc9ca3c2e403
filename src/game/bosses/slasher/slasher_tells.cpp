// The ground that the Slasher's next blow strikes, drawn on the floor from its wind-up on.
#include "game/bosses/slasher/slasher_tells.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/navigation/nav_agent.h"
#include "game/bosses/slasher.h"
#include "game/bosses/slasher/slasher_moves.h"
#include "game/bosses/slasher_parameter.h"
#include "game/frame/animation_string.h"

namespace zy {
namespace {

using Tuning = SlasherParameter;
namespace Clip = AnimationString;

constexpr const char* DISC = "Effects/SlasherTell/Disc";
constexpr const char* LANE = "Effects/SlasherTell/Lane";
constexpr const char* PATH = "Effects/SlasherTell/Path";  // a narrow lane, whose edges are drawn wider for it
// Widths below this, in metres, are drawn with PATH and the rest with LANE. The fires (2.2), the
// blade winds (1.9) and the stick (2.8) fall below it; the lanes of a leap or a charge are twice a
// check radius wide and go by that.
constexpr float NARROW = 4;
constexpr const char* SCYTHES = "Effects/SlasherTell/Scythes";
constexpr const char* STICK_NARROW = "Effects/SlasherTell/Stick30";
constexpr const char* STICK_WIDE = "Effects/SlasherTell/Stick60";
constexpr float SCYTHES_ARC = 100;  // degrees, the floor its scythes sweep before it
constexpr float SCYTHES_REACH = 9.5f;
constexpr float FIRES_LENGTH = 28.6f;  // the row of fires of a wave, from where the blow lands
constexpr float FIRES_WIDTH = 2.2f;
constexpr float BLADE_WIDTH = 1.9f;
constexpr float BLADE_LENGTH = 20;
constexpr float STICK_WIDTH = 2.8f;
constexpr float STICK_BEYOND = 10;  // past the target, where a missed stick flies on
constexpr float THORNS_SPREAD = 0.29f;  // the scatter of the thorns across, per metre to their target
// A disc gets this many points on its rim, a wedge one more so that both ends of its arc are
// marked, and a lane half as many steps along its length. Below 2 the halving would give 0, and
// Lane would divide by it.
constexpr int RIM_POINTS = 8;

// How far towards its harm a wind-up has come, 0 at its start and 1 as it can hurt.
float Towards(float time, float harm) { return std::clamp(time / harm, 0.0f, 1.0f); }

// Height is dropped before normalising, so that a tilted forward still gives length 1 on the
// floor.
Vector3 Ahead(const GameUnit& unit) { return unit.GetTransform()->Forward().Flat().Normalized(); }

// Turns a flat direction about the vertical: (0, 0, 1) by 90 degrees becomes (1, 0, 0). The height
// of the direction is ignored, so only a flat one keeps its length.
Vector3 Along(Vector3 direction, float degrees) {
    const float turn = degrees * DEG_TO_RAD;
    return {direction.x * std::cos(turn) + direction.z * std::sin(turn), 0,
            direction.z * std::cos(turn) - direction.x * std::sin(turn)};
}

// Where a charge or a leap at the target stops: `beyond` past it, or short of a wall.
Vector3 EndOfRun(const GameUnit& boss, Vector3 target, float beyond) {
    const Vector3 way = (target - boss.GetPosition()).Flat();
    // Within a centimetre of the target there is no usable direction, so the run ends where it
    // starts.
    if (way.Length() < 0.01f) return boss.GetPosition();
    const float length = LengthBeforeWall(boss.GetPosition(), way.Normalized(), way.Length() + beyond,
                                          Tuning::MINIMUM_DISTANCE_BEFORE_WALL);
    // Clamped at 0 so that a negative length cannot put the end behind the boss. The way is flat,
    // so the end keeps the boss's height.
    return boss.GetPosition() + way.Normalized() * std::max(0.0f, length);
}

// A clip that isn't found reads as 0, the start of a wind-up: the mark then shows with its least
// fill for as long as the state lasts.
float ClipTime(Slasher& boss, const char* clip) {
    const Ref<AnimationState> state = boss.FindClip(clip);
    return state ? state->NormalizedTime() : 0;
}

}  // namespace

ZY_COMPONENT(SlasherTells);

void SlasherTells::Watch(Slasher& boss) { mBoss = &boss; }

// Switched off, it shows nothing.
void SlasherTells::OnDisable() {
    // The objects are only hidden and stay in mMarks, so that Use can take them again once
    // LateUpdate runs.
    mShown.clear();
    for (Mark& mark : mMarks) {
        if (mark.object) mark.object->SetActive(false);
    }
}

void SlasherTells::OnDestroy() {
    for (Mark& mark : mMarks) {
        if (mark.object) Destroy(*mark.object);
    }
}

// Builds the picture afresh: nothing counts as used until Tell claims it through Use, and what
// stays unclaimed is hidden at the end. An attack that ends or is broken off thus needs no
// clearing up, and a dead boss shows nothing. mUsed must match mMarks in length before Tell runs,
// as Use reads both by the same index and lengthens them together.
void SlasherTells::LateUpdate() {
    mShown.clear();
    mUsed.assign(mMarks.size(), false);
    if (mBoss && mBoss->Hp() > 0) Tell();
    for (std::size_t i = 0; i < mMarks.size(); ++i) {
        if (mMarks[i].object) mMarks[i].object->SetActive(mUsed[i]);
    }
}

// Each attack by its state, so that the stick's sweep and its blade winds, which share a clip, are told apart.
void SlasherTells::Tell() {
    // The states are tested in turn and only the first branch that matches is drawn. Positions are
    // flattened so that distances are measured on the floor; Use puts the boss's height back. The
    // weapon flag picks the clip where one branch serves the states with and without it.
    Slasher& boss = *mBoss;
    const Vector3 at = boss.GetPosition().Flat();
    const Vector3 ahead = Ahead(boss);
    const Vector3 target = boss.GetTargetPosition().Flat();
    const bool armed = boss.mHasWeapon;

    if (boss.IsIn(Slasher::SLASHER_ATTACK01_STATE()) || boss.IsIn(Slasher::SLASHER_ATTACK02_STATE())) {
        const bool first = boss.IsIn(Slasher::SLASHER_ATTACK01_STATE());
        const float time = ClipTime(boss, first ? Clip::BOSS_ATTACK01 : Clip::BOSS_ATTACK02);
        // The clip time at which the fill is complete, earlier than the time at which the mark
        // goes. In the first attack a time of 0.175 gives 0.175 / 0.35 = 0.5, and from 0.35 to
        // 0.55 the mark stays full.
        const float harm = first ? 0.35f : 0.48f;
        if (time < (first ? 0.55f : 0.6f)) Wedge(SCYTHES, SCYTHES_ARC, at, ahead, SCYTHES_REACH, Towards(time, harm));
    } else if (boss.IsIn(Slasher::SLASHER_WEAPON_ATTACK01_STATE()) ||
               boss.IsIn(Slasher::SLASHER_WEAPON_ATTACK02_STATE())) {
        const bool first = boss.IsIn(Slasher::SLASHER_WEAPON_ATTACK01_STATE());
        const float time = ClipTime(boss, first ? Clip::SLASHER_WEAPON_ATTACK01 : Clip::SLASHER_WEAPON_ATTACK02);
        if (time < 0.7f) {
            Wedge(first ? STICK_NARROW : STICK_WIDE, first ? Tuning::WEAPON_ATTACK01_ANGLE : Tuning::WEAPON_ATTACK02_ANGLE,
                  at, ahead, first ? Tuning::WEAPON_ATTACK01_RADIUS : Tuning::WEAPON_ATTACK02_RADIUS,
                  Towards(time, first ? 0.46f : 0.24f));
        }
    } else if (boss.IsIn(Slasher::SLASHER_ATTACK03_STATE()) || boss.IsIn(EnemyBoss::BOSS_INIT_STATE()) ||
               boss.IsIn(Slasher::SLASHER_WEAPON_WAVE_STATE())) {
        const bool round = !boss.IsIn(Slasher::SLASHER_WEAPON_WAVE_STATE());
        const float time = ClipTime(boss, round ? Clip::BOSS_ATTACK03 : Clip::SLASHER_WEAPON_ATTACK01);
        // The fires fill by their own time, sooner than the disc. In a round blow at 0.18 the lane
        // stands at 0.18 / 0.36 = 0.5 and the disc at 0.18 / 0.5 = 0.36; the lane goes at 0.46,
        // the disc at 0.8.
        const float made = round ? 0.36f : 0.42f;
        const Vector3 blow = SlasherShots::WavePoint(boss).Flat();
        if (round && time < 0.8f) Disc(blow, Tuning::WAVE_RADIUS, Towards(time, 0.5f));
        if (time < made + 0.1f) Lane(blow, blow + ahead * FIRES_LENGTH, FIRES_WIDTH, Towards(time, made));
    } else if (boss.IsIn(Slasher::SLASHER_RANGE01_STATE()) || boss.IsIn(Slasher::SLASHER_WEAPON_RANGE01_STATE())) {
        const float time = ClipTime(boss, armed ? Clip::SLASHER_WEAPON_RANGE01 : Clip::SLASHER_RANGE01);
        // The scatter widens with the distance: at 10 m it adds 2.9 m to the radius of an
        // explosion.
        const float spread = Tuning::RAIN_EXPLODE_RADIUS + Distance(at, target) * THORNS_SPREAD;
        if (time < 0.66f) Disc(target, spread, Towards(time, 0.45f));
    } else if (boss.IsIn(Slasher::SLASHER_RANGE02_STATE())) {
        // Aimed at the target until it springs; then where it comes down, along all the way there.
        const float time = ClipTime(boss, Clip::SLASHER_RANGE02);
        // Without an enabled agent there is no destination to ask for, and the landing is still
        // worked out from the target. The pointer is tested before Enabled is called on it.
        const bool sprung = time >= 0.3f && boss.mNavMeshAgent && boss.mNavMeshAgent->Enabled();
        const Vector3 landing =
            sprung ? boss.mNavMeshAgent->Destination().Flat() : EndOfRun(boss, target, Tuning::LEAP_OVER_DISTANCE);
        if (time < 1) {
            Disc(landing, Tuning::LEAP_CHECK_RADIUS, Towards(time, 0.3f));
            // With the landing no farther off than the radius, the disc already reaches the boss
            // and a lane would add nothing.
            if (Distance(at, landing) > Tuning::LEAP_CHECK_RADIUS)
                Lane(at, landing, Tuning::LEAP_CHECK_RADIUS * 2, Towards(time, 0.3f));
        }
    } else if (boss.IsIn(Slasher::SLASHER_DASH01_STATE()) || boss.IsIn(Slasher::SLASHER_DASH02_STATE()) ||
               boss.IsIn(Slasher::SLASHER_DASH03_STATE()) || boss.IsIn(Slasher::SLASHER_WEAPON_DASH01_STATE()) ||
               boss.IsIn(Slasher::SLASHER_WEAPON_DASH02_STATE()) ||
               boss.IsIn(Slasher::SLASHER_WEAPON_DASH03_STATE())) {
        const bool windingUp =
            boss.IsIn(Slasher::SLASHER_DASH01_STATE()) || boss.IsIn(Slasher::SLASHER_WEAPON_DASH01_STATE());
        const bool locked = !windingUp && boss.mIsTargetLock;
        // Until the target is locked the lane's end follows it; from then on it is DashTarget. The
        // lane starts at the boss's present place, so it shortens as he nears the end.
        const Vector3 end = locked ? boss.DashTarget.Flat() : EndOfRun(boss, target, Tuning::DASH_OVER_DISTANCE);
        const float time = windingUp ? ClipTime(boss, armed ? Clip::SLASHER_WEAPON_DASH01 : Clip::BOSS_DASH01) : 1;
        Lane(at, end, Tuning::DASH_CHECK_RADIUS * 2, Towards(time, 1));
    } else if (boss.IsIn(Slasher::SLASHER_STEPBACK_STATE()) || boss.IsIn(Slasher::SLASHER_WEAPON_STEPBACK_STATE())) {
        const float time = ClipTime(boss, armed ? Clip::SLASHER_WEAPON_STEPBACK : Clip::BOSS_STEP_BACK);
        if (time < 0.5f) Disc(at, Tuning::BACK_CHECK_RADIUS, Towards(time, 0.37f));
    } else if (boss.IsIn(Slasher::SLASHER_WEAPON_BLADE_STATE())) {
        const float time = ClipTime(boss, Clip::SLASHER_WEAPON_ATTACK02);
        const Vector3 toTarget = (target - at).Flat();
        const Vector3 line = toTarget.Length() > 0.01f ? toTarget.Normalized() : ahead;
        // A count of 0 or less still draws one lane.
        const int count = std::max(1, boss.BladeWindNumber);
        if (time < 0.55f) {
            for (int i = 0; i < count; ++i) {
                // Spreads the lanes evenly about the line to the target. A count of 3 gives 1, 0
                // and -1 times the angle, a count of 2 gives 0.5 and -0.5.
                const Vector3 way = Along(line, (count * 0.5f - 0.5f - i) * Tuning::WEAPON_BLADE_ANGLE);
                Lane(at + way * 3, at + way * (3 + BLADE_LENGTH), BLADE_WIDTH, Towards(time, 0.5f));
            }
        }
    } else if (boss.IsIn(Slasher::SLASHER_WEAPON_DROP_STATE())) {
        const float time = ClipTime(boss, Clip::SLASHER_WEAPON_DROP);
        const Vector3 toTarget = (target - at).Flat();
        // Standing on the target leaves no direction to carry the lane past it, so nothing is
        // drawn.
        if (time < 0.55f && toTarget.Length() > 0.01f)
            Lane(at, target + toTarget.Normalized() * STICK_BEYOND, STICK_WIDTH, Towards(time, 0.51f));
    }
}

void SlasherTells::Disc(Vector3 at, float radius, float fill) {
    // Without a mark the outline is left out too, so that Shown lists only what is really on the
    // floor. The radius is handed over as the scale.
    if (!Use(DISC, at, Vector3::FORWARD, {radius, 1, radius}, fill)) return;
    std::vector<Vector3> outline{at};
    for (int i = 0; i < RIM_POINTS; ++i) outline.push_back(at + Along(Vector3::FORWARD, i * 360.0f / RIM_POINTS) * radius);
    mShown.push_back(std::move(outline));
}

void SlasherTells::Wedge(const char* kind, float arc, Vector3 at, Vector3 ahead, float radius, float fill) {
    if (!Use(kind, at, ahead, {radius, 1, radius}, fill)) return;
    // The middle is taken halfway out, since the wedge's own position is its tip, which comes
    // second.
    std::vector<Vector3> outline{at + ahead * radius * 0.5f, at};
    // One point more than the steps: an arc of 100 degrees runs from -50 to 50 in steps of 12.5.
    for (int i = 0; i <= RIM_POINTS; ++i)
        outline.push_back(at + Along(ahead, arc * (static_cast<float>(i) / RIM_POINTS - 0.5f)) * radius);
    mShown.push_back(std::move(outline));
}

void SlasherTells::Lane(Vector3 from, Vector3 to, float width, float fill) {
    const Vector3 way = (to - from).Flat();
    const float length = way.Length();
    // Keeps the division below from a length of 0.
    if (length < 0.01f) return;
    const Vector3 ahead = way / length;
    // The mark is placed by its near end, not its middle, and stretched along its way by the
    // length.
    if (!Use(width < NARROW ? PATH : LANE, from, ahead, {width, 1, length}, fill)) return;
    const Vector3 side = Along(ahead, 90) * (width / 2);
    std::vector<Vector3> outline{from + way * 0.5f};
    for (int i = 0; i <= RIM_POINTS / 2; ++i) {
        const Vector3 point = from + way * (static_cast<float>(i) / (RIM_POINTS / 2));
        outline.push_back(point + side);
        outline.push_back(point - side);
    }
    mShown.push_back(std::move(outline));
}

// A mark of that kind, set on the floor there; its inside filled that far out.
Object* SlasherTells::Use(const char* kind, Vector3 at, Vector3 ahead, Vector3 scale, float fill) {
    // Looks for a mark of this kind that still has its object and isn't claimed this frame, and
    // makes one only when none is left. Three blade winds need three objects the first time and
    // share them with later attacks. A mark whose object is gone is passed over but keeps its
    // place, so that the indices of mUsed still fit.
    std::size_t index = 0;
    while (index < mMarks.size() && (mUsed[index] || mMarks[index].kind != kind || !mMarks[index].object)) ++index;
    if (index == mMarks.size()) {
        const Ref<Object> made = Instantiate(kind);
        // Neither list has grown yet, so they still match in length, and the next call tries
        // again.
        if (!made) return nullptr;
        mMarks.push_back({kind, made});
        mUsed.push_back(false);
    }
    mUsed[index] = true;
    Object& mark = *mMarks[index].object;
    mark.SetPosition(at.WithY(mBoss->GetPosition().y));
    mark.SetRotation(Quaternion::LookRotation(ahead));
    mark.SetLocalScale(scale);
    if (const Ref<Object> inside = mark.Find("Fill")) {
        // The inside is never smaller than a quarter: a fill of 0 gives 0.25, 0.5 gives 0.625 and
        // 1 gives 1.
        const float share = 0.25f + 0.75f * fill;
        // Lanes fill along their length only, the others outwards on both floor axes. The kind is
        // compared as a pointer here, so callers must pass the constants themselves and not a copy
        // of their text.
        inside->SetLocalScale(kind == LANE || kind == PATH ? Vector3{1, 1, share} : Vector3{share, 1, share});
    }
    return &mark;
}

}  // namespace zy
