// Plays a battle as a competent player would. It reads the world freely, but acts only through keys and the mouse.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/bosses/crimson_queen/crimson_queen.h"
#include "game/bosses/crimson_queen/crimson_queen_scripts.h"
#include "game/bosses/crimson_queen/funnel.h"
#include "game/bosses/slasher/slasher_scripts.h"
#include "game/bosses/verezarozi/verezarozi_scripts.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_shot_script.h"
#include "game/enemies/hazards.h"
#include "game/frame/bone_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/radar_point.h"
#include "game/frame/tag_name.h"
#include "game/hud/state_aim.h"
#include "game/missions/destructible_object_script.h"
#include "game/missions/item_script.h"
#include "game/missions/kinds/base_destruction.h"
#include "game/missions/kinds/kill_missions.h"
#include "game/missions/protected_item.h"
#include "game/player/local_player.h"
#include "game/player/reticle.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

constexpr int GROUND = 1 << NavMeshLayer::NORMAL_GROUND | 1 << NavMeshLayer::JUMP;
// The side of a raised deck or a ramp is floor, and stops him as a wall does.
constexpr LayerMask OBSTACLES = PhysicsLayer::WALKER_WALLS | MaskOf(PhysicsLayer::DESTRUCTIBLE, PhysicsLayer::FLOOR);

constexpr const char* ROUTE_ENEMY_KEY = "routeEnemy";  // the radar's key for the mark over a hauler

// A hand's limits.
constexpr float PIXELS_A_DEGREE = 5;
constexpr float FASTEST_TURN = 14;  // degrees a step

constexpr float AT_HIS_SIDE = 3;    // metres across the floor within which an enemy is faced rather than aimed at
constexpr float FACING_SLACK = 15;  // degrees off facing it at which he fires

constexpr float WARD_REACH = 5;  // metres across the floor from what he protects within which an enemy bites it
constexpr float AT_WARD_COST = 0.5f;
constexpr float KEEP_TARGET_COST = 0.7f;

constexpr float ENEMY_CLEARANCE = 7;
constexpr float WALL_CLEARANCE = 6;  // metres he keeps off a wall while he keeps away from what is close
constexpr int WALL_LOOKS = 8;
constexpr float BOSS_CLEARANCE = 17;
constexpr float LEAST_WISH = 0.15f;  // how strong a wish to go somewhere must be for him to hold a key for it
constexpr float STANDING_SPEED = 0.5f;  // metres a second under which he stands
constexpr float HUNT_RIM = 0.1f;     // of the distance he fights from, beyond it, over which its pull grows
// Far enough off the Verezarozi that its big fire ball flies long enough to be outrun.
constexpr float FIRE_BALL_CLEARANCE = 26;
constexpr float FIGHTING_DISTANCE = 20;
constexpr float BLAST_CLEARANCE = 9;
constexpr float WOUNDED = 0.6f;
constexpr float DYING = 0.3f;
constexpr int MEDKIT = 1;
constexpr float MEDKIT_REACH = 30;    // while he is only wounded
constexpr float MEDKIT_PATIENCE = 3;  // seconds
constexpr float MEDKIT_GIVEN_UP = 15;
// In a ring that he holds, shares of its radius: beyond the first nothing takes him further out, beyond the second he
// heads back in.
constexpr float RING_FREE = 0.5f;
constexpr float RING_KEPT = 0.7f;
constexpr float RING_PULL = 1.5f;
// At close quarters.
constexpr float PINNING_DISTANCE = 4.5f;
constexpr float STALLED_SECONDS = 0.8f;
constexpr float BREAKOUT_SECONDS = 1.2f;
constexpr float BREAKOUT_RETHINK = 0.6f;
constexpr float WAY_OUT_LOOK = 5;
constexpr int WAYS_OUT = 16;
// A shot that he sees coming.
constexpr float DODGE_LOOK_AHEAD = 1;  // seconds of its flight
constexpr float DODGE_STEP = 0.05f;
constexpr float DIRECT_HIT_RADIUS = 1.2f;
constexpr float DODGE_URGENCY = 2.5f;
constexpr std::array CROWD_SHOTS{EnemyType::SCORPION, EnemyType::MYTH370, EnemyType::BIGBEE};
// A boss's wind-up, as a player learns its rhythm: seconds from the pose he sees begin.
constexpr float LEAP_TAKE_OFF = 0.7f;  // the Slasher springs at where he stands then, and lands past it
constexpr float LEAP_OVER = 2.2f;      // by then it has landed
constexpr float RAIN_OVER = 2.6f;      // its thorns have come down
constexpr float WAVE_OVER = 2;         // the wave round the point before it has burnt out
constexpr float WAVE_REACH = 14;
constexpr float STRIKE_REACH = 10;        // a swing of its tendrils or its stick
constexpr float BLADE_LOOK_AHEAD = 1.2f;  // seconds of a blade of wind's flight
constexpr float BLADE_REACH = 3;          // half of one grown blade, and half of him
constexpr float THORN_BURST = 5;          // a thorn on the ground bursts this wide
constexpr float FIRE_BALL_AIM = 1.4f;     // the Verezarozi's big fire ball leaves; it turns slowly till then
constexpr float CYCLONE_AIM = 0.9f;       // and the ball that raises its cyclone
constexpr float BITE_REACH = 12;          // its jaws and its three blows
constexpr float CYCLONE_REACH = 6;        // a cyclone that follows him
constexpr float QUEEN_DASH = 1.2f;        // the Crimson Queen's crouch before her rush
constexpr float ROCKET_NEAR = 6;          // metres from his chest within which he runs across a rocket's way
constexpr float ROCKET_TURN = 4;          // radians a second his run turns with her rockets: faster than they do
constexpr float ROCKET_URGENCY = 5;
constexpr float STONE_JUMP = 1;             // the Frost Stone's crouch before it jumps
constexpr float STONE_JUMP_FLIGHT = 1;      // and its flight
constexpr float STONE_SNOWBALLS = 1.5f;     // its volley of snowballs has come down
constexpr float STONE_BIG_SNOWBALL = 1.5f;  // its big snowball leaves
constexpr float DEAD_EYE_DASH = 1;          // the Dead Eye's crouch before it rushes
constexpr float SWEEP_LANE = 30;            // the Dead Eye's beam sweeps this far down the lane it marks
constexpr float SWEEP_CLEARANCE = 2.2f;     // from the middle of its lane: half the beam, half of him, and a step
constexpr float BEAM_CLEARANCE = 1.6f;      // from a burning beam, at any height of his body: half of each, and a step
constexpr float BEAM_LOOK_AHEAD = 0.5f;     // seconds of a beam's sweep that he reads ahead
constexpr std::array SIDE_LOOKS = {0.0f, -30.0f, 30.0f};  // degrees about a way across an attack that he looks for room
constexpr std::array BODY_HEIGHTS = {0.2f, 0.9f, 1.6f};
constexpr float PATCH_SIZE = 12;  // wider than this, a hurting volume is a beam, not a patch of fire
// A Demster curled into its wheel: his shots barely scratch it, and it rolls at him a little slower than he runs.
constexpr float ROLLER_REACH = 9;
constexpr float ROLLER_RUN = 6;  // nearer than this he runs with his gun down
constexpr float ROLLER_COST = 4;

// A person's hand and eye, for the slower pace: he fights what the picture shows him, and the nearest enemy when what
// it does not show hurts him, takes a moment to react to a new enemy, turns by strokes of the mouse with a pause
// between them to see where he has got, settles his aim over a few frames and a little off, fires in bursts, changes
// keys only so fast, turns to face what bites his side and fires at it once the picture shows it, keeps clear only of
// what he sees or feels and only when it is in his face, steps out of the way only of what he has watched a while,
// and takes a medkit only when it lies ahead of him.
constexpr float REACTION_LEAST = 0.3f, REACTION_MOST = 0.5f;  // seconds before he turns to a new enemy
constexpr float STROKE_LEAST = 200, STROKE_MOST = 350;        // pixels
constexpr float HAND_PIXELS_A_DEGREE = 7;  // as the view turns for a stroke with the game's own sensitivity
// His hand has learnt the mouse on foot, by how far a stroke carries the crosshair across the wide picture. In a seat
// whose view is narrower he strokes as far as the picture shows the way to go, as he would on foot: so many times the
// degrees, as the wide picture is taller than the seat's at the same distance.
constexpr float LEARNT_FIELD = 60;  // degrees, the height of the wide view on foot
constexpr float STROKE_SECONDS = 0.15f;
constexpr float BETWEEN_STROKES_LEAST = 0.12f, BETWEEN_STROKES_MOST = 0.25f;
// With the word `stroke`, his strokes are a stranger's: each that many times the one that would land on foot for as
// far across the picture (`gStrokeGain`).
float gStrokeGain = 0;
constexpr float STRANGER_ON_IT = 1.5f;   // degrees: half a Drone's breadth at the turret's range
constexpr float STRANGER_SPREAD = 0.1f;  // of a stroke, either way
constexpr float EXACT_PIXELS_A_DEGREE = 1 / 0.14f;  // the mouse's 0.14 degrees a pixel at the normal sensitivity
constexpr float SETTLING = 25;        // degrees off within which he no longer strokes but settles his aim
constexpr float SETTLE_SHARE = 0.3f;  // of what is left, each frame
constexpr float WOBBLE = 2;           // degrees by which his settled aim wanders
constexpr float WOBBLE_SECONDS = 0.3f;
constexpr float BURST_LEAST = 0.5f, BURST_MOST = 1.0f;
constexpr float BREATH_LEAST = 0.2f, BREATH_MOST = 0.4f;  // between bursts
constexpr float NOTICED = 0.4f;     // seconds a shot or a boss has been in view before he steps out of its way
constexpr float MEDKIT_AHEAD = 10;  // metres
constexpr float KEYS_LEAST = 0.25f, KEYS_MOST = 0.45f;  // seconds he keeps to the keys he has pressed
constexpr float CROWD_CLEARANCE = 2;  // metres: he backs off from the crowd only when it is in his face
constexpr float FELT = 2.5f;          // metres within which he knows of an enemy out of view
// A new player, for the slowest pace, has that hand and eye and dawdles besides: every so often he stops walking and
// looks aside, at the place or the radar, before he goes on. He still shoots at what he sees while he stands.
constexpr float STROLL_LEAST = 1.5f, STROLL_MOST = 2.5f;              // seconds he walks on
constexpr float DAWDLE_LEAST = 2.0f, DAWDLE_MOST = 4.0f;              // seconds he stands
constexpr float GLANCE_LEAST = 40, GLANCE_MOST = 120;                 // degrees aside that he looks while he stands
constexpr float NEW_REACTION_LEAST = 0.8f, NEW_REACTION_MOST = 1.5f;  // he is slower to turn to a new enemy
constexpr float NEW_WOBBLE = 8;                                       // and his aim wanders more
// A new player's hand, for the pace of one who looks, then plays a second or two blind on what he saw: between looks
// his keys and his finger stay as he set them and his mouse aims on at where he last saw what he fights; he turns to
// a new enemy later still. A way that lies behind him he turns round to, or steps back along while he fights.
constexpr float BLIND_LEAST = 1.0f, BLIND_MOST = 2.0f;                  // seconds he plays on what he last saw
constexpr float HAND_REACTION_LEAST = 1.5f, HAND_REACTION_MOST = 2.5f;  // before he turns to a new enemy
// His eyes stay on the picture between looks, though: a boss's wind-up that it shows him he answers, most times, with
// a look of his hand a moment after its tell came into view, and out of the way he goes, backwards too.
constexpr float HAND_DODGE_LEAST = 0.3f, HAND_DODGE_MOST = 0.5f;  // seconds
constexpr float HAND_DODGES = 0.75f;                              // of the wind-ups he sees
// So does the ring he is to hold or to fight in as it lights round him, or goes out as he steps past its rim.
constexpr float RING_LOOK_LEAST = 0.3f, RING_LOOK_MOST = 0.5f;  // seconds

struct Heading {
    Vector3 direction;  // in the camera's axes
    std::set<std::string> keys;
};

const Heading HEADINGS[] = {{{0, 0, 1}, {"w"}},       {{1, 0, 1}, {"w", "d"}}, {{1, 0, 0}, {"d"}},
                            {{1, 0, -1}, {"s", "d"}}, {{0, 0, -1}, {"s"}},     {{-1, 0, -1}, {"s", "a"}},
                            {{-1, 0, 0}, {"a"}},      {{-1, 0, 1}, {"w", "a"}}};

// Somewhere to be, give or take a radius.
struct Goal {
    Vector3 position;
    float radius;
    float urgency;  // against the wish to keep away from enemies, which is about 1 for each that is close
    float rim = 0;  // metres beyond the radius over which its pull grows to the full
    Ref<Object> watched;  // what he walks after and keeps his eyes on, a hauler that never turns on him (none)
    bool ring = false;    // the middle of a ring he is to hold
};

struct Target {
    Vector3 point;
    float cost;
    Ref<GameUnit> unit;  // none for a thing to be broken
};

constexpr float NEVER = std::numeric_limits<float>::max();

// What a boss's body shows that it is about to do: the pose it has begun and when he saw it begin.
struct Windup {
    std::string pose;
    float since = 0;
    Vector3 line;              // from the boss to him: the way its attack comes
    float aimedUntil = NEVER;  // seconds into the pose when the line is fixed
    float side = 0;            // which way across the line he runs: +1 to the right as seen from the boss
    std::string before;        // the pose before this one
    // At a hand's pace: when its tell first stood in the picture in this pose, how long after that he answers it
    // (NEVER when he lets it go by), and whether he has.
    float seenAt = NEVER;
    float answerAfter = -1;
    bool answered = false;
};

bool IsBoss(const Enemy& enemy) { return enemy.GetObject()->Layer() == PhysicsLayer::BOSS; }
// A Tank stands on the bosses' layer, but at close quarters it is one of the crowd.
bool IsBossKind(const Enemy& enemy) { return Enemy::IsBoss(enemy.EnemyType); }

class Pilot {
public:
    explicit Pilot(bool person = false, bool slow = false, bool blind = false)
        : mPerson(person || slow || blind), mSlow(slow || blind), mBlind(blind) {}

    void Step() {
        mWorld = GameApp::GetInstance().GetGameWorld();
        mSoldier = mWorld && IsBattleRunning() ? mWorld->GetLocalPlayer() : nullptr;
        std::set<std::string> keys;
        if (Time::FrameCount() % 30 == 0) keys.insert("space");  // the next line of a dialog
        if (mSoldier && mSoldier->InPlayingState() && Time::Scale() > 0) {
            TallyRingSteps();
            TallyStandingBack();
            if (mBlind && Time::Now() < mLookAt && !SeesAWindup() && !SeesTheRingChange() && !TurnedRound()) {
                // Between looks: what he pressed stays pressed, and his hand aims on at where he last saw what he
                // fights, or finishes the stroke he began, or turns him round to the way he saw behind him.
                StopInTheRing();
                if (mTurningTo) TurnRound();
                keys.insert(mBlindKeys.begin(), mBlindKeys.end());
                Feel();
                if (mSawAt)
                    TurnTo(*mSawAt);
                else if (!mTurningTo)
                    GoOnStroking();
                Hold(keys);
                return;
            }
            mDodging = false;
            // A look that finds him stepped out past the rim of the ring he held or fought in, which still waits for
            // him, stops his standing about, as the answer to a wind-up does: he walks back in. Standing to look
            // aside there, he fought on outside, where his kills did not count, till his stroll came round again; and
            // so did he where he had run across a small ring between two looks, which none of them had found him in.
            if (mBlind && ((mRingSeen && mRingSeen != LitRing() && IsMarked(*mRingSeen)) || mRingOut)) {
                mDawdleUntil = Time::Now();
                mStrollUntil = Time::Now() + Between(STROLL_LEAST, STROLL_MOST);
            }
            Play(keys);
            if (mBlind) {
                // He walks forward and aside, and back out of a boss's blow, or towards where he goes while he
                // fights what stands before him. A way behind him that he does not fight on he turns round to, and
                // his keys follow it as the view comes round.
                if (mTurningTo && !mDodging)
                    for (const char* walk : {"w", "a", "s", "d"}) keys.erase(walk);
                else if (!mDodging && !(mAimedAt && mWayBehind))
                    keys.erase("s");
                if (mAimedAt) keys.insert("mouse 0");  // fighting what he saw, he keeps his finger down
                mBlindKeys = keys;
                mBlindKeys.erase("space");
                for (const char* once : {"q", "e", "r", "g"}) mBlindKeys.erase(once);
                mLastLook = Time::Now();
                mRingSeenLit = RingLit();
                mRingSeen = LitRing();
                mRingChangeLook = NEVER;
                mLookAt = mLastLook + Between(BLIND_LEAST, BLIND_MOST);
            }
        }
        Hold(keys);
    }

    void Hold(const std::set<std::string>& keys) {
        for (const std::string& key : mHeld) {
            if (!keys.contains(key)) InputEvents::Key(key, false);
        }
        for (const std::string& key : keys) {
            if (!mHeld.contains(key)) InputEvents::Key(key, true);
        }
        mHeld = keys;
    }

private:
    void Play(std::set<std::string>& keys) {
        mHere = mSoldier->GetPosition();
        mEnemies = mWorld->GetEnemies();
        std::erase_if(mEnemies, [](const Ref<Enemy>& enemy) { return !enemy->InPlayingState() || enemy->Hp() <= 0; });

        mStaying = false;
        mRing.reset();
        const std::optional<Goal> goal = ChooseGoal();
        const Vector3 way = goal ? WayTo(*goal) : Vector3::ZERO;
        mHoldFire = false;
        const Vector3 danger = Beware() + Thorns() + FireBalls() + Burning() + Rockets() + Lanes() + Beams() + Blades();
        const Vector3 rollers = Rollers();  // which he dodges inside a ring that he holds, never out of it
        Vector3 wish = way * (goal ? goal->urgency * Pull(*goal) : 0) + Evasion() + Dodge() + danger + rollers;
        // Where his hunt's pull and his circling of what is near cancel out he would stand, and be shot at standing:
        // he keeps circling, past the rim of that pull as well as on it. Kept to the rim, at its outer edge he
        // circled one frame, was drawn back to the hunt in full the next, and stood.
        if (goal && goal->rim > 0 && wish.Length() < 2 * LEAST_WISH) wish = mRound;
        Vector3 steer = Unstuck(wish);
        Watch();
        LookOver();
        std::optional<Target> target = ChooseTarget();
        mLastTarget = target ? target->unit : nullptr;
        mAimedAt = false;
        mSawAt.reset();
        mTurningTo.reset();
        if (const std::optional<Vector3> out = BreakOut(wish, way)) {
            steer = *out * 3;
            if (const std::optional<Target> blocker = InTheWay(*out)) target = blocker;
        } else if (mRollerClose && !mRing) {
            mHoldFire = true;  // he runs from it faster with his gun down; ringed in, he shoots his way out instead
        }
        if (mRing && danger.Length() < 1) steer = KeepInside(steer);
        // Walking for the ring he is to hold, or drawn back in from its rim.
        mWalkingIn = danger.Length() < 1 && goal && goal->ring &&
                     (way != Vector3::ZERO || (mRing && (mHere - mRing->centre).Flat().Length() >= RING_KEPT * mRing->radius));
        mMeantWay = steer.Length() >= LEAST_WISH ? steer.Flat().Normalized() : Vector3::ZERO;
        mWayBehind = way != Vector3::ZERO && Dot(ReticleRay().direction.Flat().Normalized(), way) < 0;
        const Heading* heading = BestHeading(steer);
        // A wind-up that he answers at a hand's pace stops his standing about, and his fingers go to it at once.
        const bool answering = mBlind && mDodging;
        if (const float now = Time::Now(); answering && (now < mDawdleUntil || now >= mStrollUntil)) {
            mDawdleUntil = now;
            mStrollUntil = now + Between(STROLL_LEAST, STROLL_MOST);
        }
        const bool dawdling = Dawdling();
        if (dawdling) {
            heading = nullptr;
            mMeantWay = Vector3::ZERO;
            // He stands to look about of his own will: that is no getting nowhere, and once he walks on he walks
            // where he meant to, not off another way as one who has been stuck.
            mLastProgress = mHere;
            mLastProgressTime = Time::Now();
        }
        if (mPerson) {
            // His fingers change keys only so fast.
            if (heading != mHeading && (Time::Now() >= mKeysUntil || answering)) {
                mHeading = heading;
                mKeysUntil = Time::Now() + Between(KEYS_LEAST, KEYS_MOST);
            }
            heading = mHeading;
        }
        if (heading) keys.insert(heading->keys.begin(), heading->keys.end());

        if (const Vector3 run = danger + rollers; mHoldFire && run.Length() > 1) {
            // Running for it, he turns so that the way out lies between two keys, the fastest way he runs.
            TurnTo(ReticleRay().origin + Quaternion::Euler(0, 45, 0) * run.Flat().Normalized() * 100);
        } else if (target && React(*target)) {
            // What stands at his side he faces, and at a person's pace he fires at it as soon as the picture shows
            // it, as a hand does, and lets the crosshair's assist take it as he comes round. While the lock-on mark
            // sits on another enemy, nearer the middle of the picture, he turns on until the crosshair takes his.
            const bool atHisSide = (target->point - mHere).Flat().Length() < AT_HIS_SIDE;
            const float off = atHisSide && !HeldElsewhere(*target) ? Face(target->point) : TurnTo(target->point);
            const bool onIt = atHisSide ? off < FACING_SLACK || (mPerson && InView(target->point)) : off < 6;
            mAimedAt = !mHoldFire;
            mSawAt = target->point;
            if (onIt && !mHoldFire && Trigger()) keys.insert("mouse 0");
            if (Time::FrameCount() % 60 == 0 && target->cost < FIGHTING_DISTANCE) keys.insert({"q", "e", "r"});
        } else if (dawdling) {
            TurnTo(ReticleRay().origin + mGlance * 100);
        } else if (way != Vector3::ZERO) {
            TurnTo(ReticleRay().origin + way * 100);
            if (mBlind && mWayBehind) mTurningTo = ReticleRay().origin + way * 100;
        } else if (goal && goal->watched) {
            TurnTo(AimPoint(*goal->watched));
        }
        // A turret is of no use once the fight is elsewhere.
        mIdleSeconds = mSoldier->mVehicle && !target && way != Vector3::ZERO ? mIdleSeconds + Time::Delta() : 0;
        if (mIdleSeconds > 8 && Time::FrameCount() % 60 == 0 && gStrokeGain == 0) keys.insert("g");
    }

    std::optional<Goal> ChooseGoal() {
        if (const std::optional<Goal> medkit = MedkitGoal()) return medkit;
        std::optional<Goal> best;
        for (const Ref<RadarPoint>& point : mWorld->GetRadarPointList()) {
            const std::optional<Goal> goal = point->Transform ? GoalOf(*point) : std::nullopt;
            const auto rank = [&](const Goal& g) { return g.urgency * 1000 - Distance(g.position, mHere); };
            if (goal && (!best || rank(*goal) > rank(*best))) best = goal;
        }
        return best ? best : HuntGoal();
    }

    std::optional<Goal> GoalOf(const RadarPoint& point) {
        const Object& marker = *point.Transform;
        const Vector3 at = marker.Position();
        if (const Ref<HoldZone> zone = marker.GetComponent<HoldZone>()) return HoldGoal(*zone);
        if (const auto area = marker.GetComponent<MissionEnemiesAreaScript>())
            return Goal{at, area->Distance * 0.6f, 1.6f};
        if (marker.GetComponent<DestructibleObjectScript>())
            return Goal{at, CanSee(AimPoint(marker)) ? FIGHTING_DISTANCE : 3, 1.2f};
        // A hauler, marked over its back and on the radar, he follows by its mark, and looks at it once he is near.
        if (point.Tag == TagName::MISSION_ACTION_BOSS && point.Key == ROUTE_ENEMY_KEY)
            return Goal{at, CanSee(at + Vector3::UP) ? 12.0f : 3, 1.4f, 0, point.Transform};
        if (point.Tag == TagName::MISSION_ACTION_BOSS) return Goal{at, CanSee(at + Vector3::UP) ? 12.0f : 3, 1.4f};
        if (point.Tag == TagName::MISSION_PROTECTED_ITEM) return Goal{at, 9, 1};
        return std::nullopt;
    }

    // A base blows up a moment after its bomb is planted, which shows as the charge on it.
    Goal HoldGoal(HoldZone& zone) {
        const Vector3 at = zone.Owner().Position();
        if (dynamic_cast<MissionEnemyBaseScript*>(&zone) && ChargeShows(zone))
            return {at + (mZoneApproach - at).Flat().Normalized() * BLAST_CLEARANCE, 1, 3};
        const bool inside = Distance(at, mHere) < static_cast<float>(zone.Distance);
        if (inside) mRing = Ring{at, static_cast<float>(zone.Distance)};
        mHeldSeconds = inside && mHeldZone == &zone ? mHeldSeconds + Time::Delta() : 0;
        mHeldZone = zone;
        if (Distance(at, mHere) > BLAST_CLEARANCE) mZoneApproach = mHere;
        // Stepping out empties the bar: once it is half full he stays to fill it, whatever bites him.
        const bool halfHeld = mHeldSeconds > zone.Time * 0.5f;
        mStaying = inside && halfHeld;
        const bool crowded = EnemiesWithin(ENEMY_CLEARANCE) > 2;
        // A new player's hand, who plays a second or two on what he saw, stops walking once the ring lights round
        // him: walking on for its middle, he ran through it and out past its far rim before his next look.
        const float radius = static_cast<float>(zone.Distance) * (mBlind && zone.Holds() ? 1 : 0.5f);
        return {at, radius, crowded && !halfHeld ? 0.9f : 2.5f, 0, nullptr, true};
    }

    // Stepping out of the ring empties its bar, and a crowd round it pushes him to its rim and past it: while he
    // holds it he dodges and circles inside, never out, and comes back in from the rim.
    Vector3 KeepInside(Vector3 steer) const {
        const Vector3 offset = (mHere - mRing->centre).Flat();
        const float from = offset.Length() / mRing->radius;
        if (from < RING_FREE) return steer;
        const Vector3 out = offset / offset.Length();
        steer -= out * std::max(0.0f, Dot(steer, out));
        return from < RING_KEPT ? steer : steer - out * RING_PULL;
    }

    static bool ChargeShows(const HoldZone& zone) {
        const Ref<Object> charge = zone.Owner().FindDescendant("Planted");
        return charge && charge->ActiveInHierarchy();
    }

    // A medkit that he gets no nearer to (one at a boss's feet, whose push cancels its pull) he gives up for a while,
    // rather than stand there taking blows. Near death he runs for one however far, as a player who sees it on the
    // radar does.
    std::optional<Goal> MedkitGoal() {
        const float share = static_cast<float>(mSoldier->Hp()) / static_cast<float>(mSoldier->MaxHp());
        if (share >= WOUNDED) return std::nullopt;
        const float reach = share < DYING ? std::numeric_limits<float>::max() : MEDKIT_REACH;
        // One given up at a boss's feet stays given up while the boss stands by it.
        std::erase_if(mGivenUp, [&](const auto& medkit) {
            return medkit.second.until < Time::Now() && !BossBy(medkit.second.at);
        });
        for (const Ref<ItemScript>& item : mWorld->GetItemList()) {
            const Vector3 at = item->Owner().Position();
            const bool heals = item->itemType == LootType::PICKUP && RoundToInt(item->Param1) == MEDKIT;
            const float distance = Distance(at, mHere);
            if (!heals || !item->IsRunning() || distance >= reach || mGivenUp.contains(&*item)) continue;
            if (mPerson && (distance > MEDKIT_AHEAD || !InView(at))) continue;
            if (&*item != mMedkit || distance < mMedkitNearest - 1) {
                mMedkit = &*item;
                mMedkitNearest = distance;
                mMedkitSince = Time::Now();
            }
            if (Time::Now() - mMedkitSince < MEDKIT_PATIENCE) return Goal{at, 0.3f, 1.5f};
            mGivenUp[mMedkit] = {Time::Now() + MEDKIT_GIVEN_UP, at};
            mMedkit = nullptr;
            return std::nullopt;
        }
        return std::nullopt;
    }

    bool BossBy(Vector3 place) const {
        return std::any_of(mEnemies.begin(), mEnemies.end(), [&](const Ref<Enemy>& enemy) {
            return IsBoss(*enemy) && Distance(enemy->GetPosition(), place) < BOSS_CLEARANCE;
        });
    }

    std::optional<Goal> HuntGoal() const {
        const auto nearest = std::min_element(mEnemies.begin(), mEnemies.end(), [&](const auto& a, const auto& b) {
            return SqrDistance(a->GetPosition(), mHere) < SqrDistance(b->GetPosition(), mHere);
        });
        if (nearest == mEnemies.end()) return std::nullopt;
        const float reach = IsBoss(**nearest) ? 2 * BOSS_CLEARANCE : FIGHTING_DISTANCE;
        const float radius = CanSee(BodyCenter(**nearest)) ? reach : 2;
        // Only the crowd's distance fades: the one from a boss is held as before, by the boss's own clearance.
        return Goal{(*nearest)->GetPosition(), radius, 0.8f, IsBoss(**nearest) ? 0 : radius * HUNT_RIM};
    }

    // How strongly a goal draws him: not at all once he is there, and in full beyond its rim. Hunting, drawn in full up
    // to the distance he fights from and not at all inside it, he stepped in and out across it from one frame to the
    // next, as whatever else he wished turned him back, and stood there. A ring or an area draws him in full up to its
    // edge, where his kills start to count.
    float Pull(const Goal& goal) const {
        if (goal.rim <= 0 || std::abs(goal.position.y - mHere.y) >= std::max(goal.radius, 2.0f)) return 1;
        return Clamp01(((goal.position - mHere).Flat().Length() - goal.radius) / goal.rim);
    }

    // Zero once he is there.
    Vector3 WayTo(const Goal& goal) const {
        if ((goal.position - mHere).Flat().Length() < goal.radius &&
            std::abs(goal.position.y - mHere.y) < std::max(goal.radius, 2.0f))
            return {};
        for (const Vector3 corner : Navigation::FindPath(mHere, goal.position, GROUND)) {
            if ((corner - mHere).Flat().Length() > 0.9f) return (corner - mHere).Flat().Normalized();
        }
        return (goal.position - mHere).Flat().Normalized();
    }

    int EnemiesWithin(float distance) const {
        return static_cast<int>(std::count_if(mEnemies.begin(), mEnemies.end(), [&](const auto& e) {
            return Distance(e->GetPosition(), mHere) < distance;
        }));
    }

    // Away from whatever is close, and round it, which dodges shots and keeps him out of corners.
    Vector3 Evasion() {
        Vector3 away, round, crowd;
        for (const Ref<Enemy>& enemy : mEnemies) {
            const Vector3 offset = (mHere - enemy->GetPosition()).Flat();
            if (!Aware(*enemy, offset.Length())) continue;
            const float clearance = !IsBoss(*enemy) ? (mPerson ? CROWD_CLEARANCE : ENEMY_CLEARANCE)
                                    : enemy->EnemyType == EnemyType::VEREZAROZI ? FIRE_BALL_CLEARANCE
                                                                                : BOSS_CLEARANCE;
            const Vector3 push = offset.Normalized() * (2 * Clamp01(1 - offset.Length() / clearance));
            away += push;
            if (!IsBossKind(*enemy) || (enemy->EnemyType == EnemyType::VEREZAROZI && offset.Length() < BITE_REACH))
                crowd += push;
            if (offset.Length() < 4 * clearance)
                round += Cross(Vector3::UP, offset.Normalized()) * (IsBoss(*enemy) ? 1 : 0.3f);
        }
        round = ClampLength(round, 0.6f) * mCircling;
        mRound = round;
        if (round != Vector3::ZERO && Clearance(round.Normalized()) < 0.5f && Time::Now() > mNextReversal) {
            mCircling = -mCircling;
            mNextReversal = Time::Now() + 2;
        }
        return ClampLength(away, 2) + OffTheWalls() * (ClampLength(crowd, 2).Length() / 2) + round;
    }

    // Backing away from a crowd into a wall, he would be held there with nowhere left to go as it closes: while he
    // keeps away from the crowd he keeps off the walls too, and circles it out in the open rather than along them. A
    // boss he may lead round by the walls of its arena, but for the Verezarozi within reach of its jaws and blows: its
    // combo carries its great body forward onto him, and backed to the rim of its arena he was wedged between that body
    // and the rail, with no step left in any way, until its claws had taken all he had.
    Vector3 OffTheWalls() const {
        Vector3 off;
        for (int i = 0; i < WALL_LOOKS; ++i) {
            const float angle = 2 * PI * static_cast<float>(i) / WALL_LOOKS;
            const Vector3 direction{std::sin(angle), 0, std::cos(angle)};
            off -= direction * (1 - Room(direction, WALL_CLEARANCE) / WALL_CLEARANCE);
        }
        return ClampLength(off, 2);
    }

    // When he has got nowhere for a while he tries another direction for a moment. Any wish that has him hold a key
    // counts, so that keys changed to and fro between two wishes, which leave him standing, count as getting nowhere.
    Vector3 Unstuck(Vector3 wish) {
        if (wish.Length() < LEAST_WISH || Distance(mHere, mLastProgress) > 1) {
            mLastProgress = mHere;
            mLastProgressTime = Time::Now();
        }
        const float stuck = Time::Now() - mLastProgressTime;
        return stuck < 2 ? wish : Quaternion::Euler(0, 100 * std::floor(stuck), 0) * wish;
    }

    // The free share of the next three units.
    float Clearance(Vector3 direction) const {
        constexpr float LOOK_AHEAD = 3;
        return Room(direction, LOOK_AHEAD) / LOOK_AHEAD;
    }

    const Heading* BestHeading(Vector3 wish) const {
        const Quaternion facing = Quaternion::LookRotation(Camera::Main()->Owner().Forward().Flat());
        const Heading* best = nullptr;
        float bestScore = LEAST_WISH;
        for (const Heading& heading : HEADINGS) {
            const Vector3 direction = facing * heading.direction.Normalized();
            const float score = Dot(direction, wish) * Lerp(0.15f, 1.0f, Clearance(direction) * 2);
            if (score <= bestScore) continue;
            best = &heading;
            bestScore = score;
        }
        return best;
    }

    // As his shots would: past a prop that fades between the lens and him.
    bool CanSee(Vector3 point) const {
        const Vector3 eye = ReticleRay().origin;
        const Vector3 from = mSoldier ? Weapon::ShotFromCamera(eye, (point - eye).Normalized(), *mSoldier).origin : eye;
        return !Physics::Linecast(from, point, PhysicsLayer::SCENERY_MASK);
    }

    static Vector3 AimPoint(const Object& object) {
        const Ref<Collider> collider = object.GetComponentInChildren<Collider>();
        return collider ? collider->WorldBounds().Center() : object.Position() + Vector3::UP;
    }

    // The nearest thing in sight, where what the mission marks counts as nearer.
    std::optional<Target> ChooseTarget() const {
        std::optional<Target> best;
        const auto consider = [&](Vector3 point, float weight, float reach, Ref<GameUnit> unit = nullptr) {
            const float distance = Distance(point, mHere);
            const float cost = distance * weight * (unit && unit == mLastTarget ? KEEP_TARGET_COST : 1);
            if (distance < reach && (!best || cost < best->cost) && CanSee(point)) best = Target{point, cost, unit};
        };
        const float range = mSoldier->GetWeapon()->range * 0.8f;
        for (const Ref<Enemy>& enemy : mEnemies) {
            if (!Noticed(*enemy)) continue;
            consider(BodyCenter(*enemy),
                     (IsMarked(*enemy->GetObject()) ? 0.3f : 1) * (Rolling(*enemy) ? ROLLER_COST : 1) *
                         (AtWhatHeProtects(*enemy) ? AT_WARD_COST : 1),
                     range, enemy);
        }
        for (const Ref<DestructibleObjectScript>& thing : mWorld->GetDestructibleDic()) {
            if (!thing || thing->mDestroyed || !thing->IsRunning() || thing->MaxHp <= 0) continue;
            const bool marked = IsMarked(thing->Owner());
            consider(AimPoint(thing->Owner()), marked ? 0.8f : 3, marked ? range : 16);
        }
        // The Crimson Queen's escort fires on him until it is shot down, which takes a burst.
        if (const Ref<CrimsonQueen> queen = CrimsonQueen::Instance()) {
            for (const Ref<Object>& object : Scene::FindAllWithTag(TagName::FUNNEL)) {
                if (!object->ActiveInHierarchy() || !object->Name().starts_with("AssistFunnel_")) continue;
                const Ref<Funnel> funnel = queen->GetFunnel(object->Name());
                if (funnel && funnel->InPlayingState() && funnel->Hp() > 0)
                    consider(AimPoint(*object), 0.25f, range, funnel);
            }
        }
        return best;
    }

    // At a person's pace he knows of an enemy that he sees or is already fighting. Hurt by what he does not see, a
    // bite at his back or a shot from afar, he looks for it as the radar and the blow tell him, and turns to the
    // nearest once he has taken it in. What bites the thing he guards he knows of too, out of the picture: the radar
    // shows it on that thing's mark, and he is there to keep it whole.
    bool Noticed(const Enemy& enemy) const {
        if (!mPerson || &enemy == mLastTarget.Get()) return true;
        return Struck() || InView(BodyCenter(enemy)) || BitingHisWard(enemy);
    }

    bool BitingHisWard(const Enemy& enemy) const {
        const std::vector<Ref<ProtectedItem>> wards = mWorld->GetProtectedItemList();
        return std::any_of(wards.begin(), wards.end(), [&](const Ref<ProtectedItem>& ward) {
            return ward && ward->InPlayingState() &&
                   (ward->GetPosition() - enemy.GetPosition()).Flat().Length() < WARD_REACH;
        });
    }

    // An enemy at what he protects is biting it.
    bool AtWhatHeProtects(const Enemy& enemy) const {
        for (const Ref<RadarPoint>& point : mWorld->GetRadarPointList()) {
            if (point->Tag != TagName::MISSION_PROTECTED_ITEM || !point->Transform) continue;
            if ((point->Transform->Position() - enemy.GetPosition()).Flat().Length() < WARD_REACH) return true;
        }
        return false;
    }

    bool IsMarked(const Object& object) const {
        const std::vector<Ref<RadarPoint>> points = mWorld->GetRadarPointList();
        return std::any_of(points.begin(), points.end(),
                           [&](const Ref<RadarPoint>& point) { return point->Transform == &object; });
    }

    // What stands at his side is beside the line of the lens over his shoulder, and the crosshair hardly comes nearer
    // it as the view turns. He faces it instead, as a player turns to what bites him, and lets the crosshair's assist
    // take it; the view goes up or down to it as the reticle would. Tells how many degrees he faces away from it.
    float Face(Vector3 point) {
        const Ray aim = ReticleRay();
        const float now = Quaternion::LookRotation(aim.direction).EulerAngles().y;
        const float facing = DeltaAngle(now, Quaternion::LookRotation((point - mHere).Flat()).EulerAngles().y);
        const float pitch = -DeltaAngle(Quaternion::LookRotation(aim.direction).EulerAngles().x,
                                        Quaternion::LookRotation(point - aim.origin).EulerAngles().x);
        Move({facing, pitch, 0});
        return std::abs(facing);
    }

    // Whether the crosshair's assist holds an enemy other than the one he means to shoot, as its lock-on mark shows.
    static bool HeldElsewhere(const Target& target) {
        const Ref<GameUnit> held = StateAim::mInstance ? StateAim::mInstance->GetAssistedTarget() : nullptr;
        return target.unit && held && held != target.unit;
    }

    // Moves the mouse, and tells how many degrees the reticle is off.
    float TurnTo(Vector3 point) {
        const Ray aim = ReticleRay();
        const Vector3 now = Quaternion::LookRotation(aim.direction).EulerAngles(),
                      wanted = Quaternion::LookRotation(point - aim.origin).EulerAngles();
        const Vector3 error{DeltaAngle(now.y, wanted.y), -DeltaAngle(now.x, wanted.x), 0};
        Move(error);
        return error.Length();
    }

    // How many times farther his hand strokes for a degree than on foot, where it learnt the mouse.
    float PictureScale() const {
        if (!mSoldier->IsInVehicleState()) return 1;
        const float field = Camera::Main()->fieldOfView;
        return std::tan(LEARNT_FIELD * DEG_TO_RAD / 2) / std::tan(field * DEG_TO_RAD / 2);
    }

    // Turns the view towards where it is off by ERROR, in degrees (yaw, pitch).
    void Move(Vector3 error) {
        if (!mPerson) {
            InputEvents::MouseLook(ClampLength(error, FASTEST_TURN).XY() * PIXELS_A_DEGREE);
            return;
        }
        const float now = Time::Now(), delta = Time::Delta();
        if (mStrokeLeft > 0 && delta > 0) {
            const float share = std::min(1.0f, delta / mStrokeLeft);
            const Vector3 part = mStroke * share;
            mStroke -= part;
            mStrokeLeft -= delta;
            InputEvents::MouseLook(part.XY());
            if (mStrokeLeft <= 0) mHandFree = now + Between(BETWEEN_STROKES_LEAST, BETWEEN_STROKES_MOST);
            return;
        }
        if (now < mHandFree) return;
        if (gStrokeGain > 0) {
            Stroke(error);
            return;
        }
        if (error.Length() < SETTLING) {
            // His hand wanders a little about where he means to aim.
            if (now >= mWobbleUntil) {
                const float angle = Between(0, 2 * PI), size = Between(0, mSlow ? NEW_WOBBLE : WOBBLE);
                mWobble = {std::cos(angle) * size, std::sin(angle) * size, 0};
                mWobbleUntil = now + WOBBLE_SECONDS;
            }
            InputEvents::MouseLook((error + mWobble).XY() * (SETTLE_SHARE * HAND_PIXELS_A_DEGREE * PictureScale()));
            return;
        }
        // A long way takes several strokes, and the settling makes up what the last one leaves.
        const float pixels =
            std::min(Between(STROKE_LEAST, STROKE_MOST), error.Length() * HAND_PIXELS_A_DEGREE * PictureScale());
        mStroke = error.Normalized() * pixels;
        mStrokeLeft = STROKE_SECONDS;
    }

    // A stranger's hand, with the word `stroke`: whatever is left to go, all of it in one stroke of the gain's times
    // the pixels that would land, give or take a little, and no settling; once the crosshair is within a Drone's
    // breadth of the point, his hand stays still.
    void Stroke(Vector3 error) {
        if (error.Length() < STRANGER_ON_IT) return;
        const float pixels =
            std::min(Between(STROKE_LEAST, STROKE_MOST), error.Length() * EXACT_PIXELS_A_DEGREE * PictureScale()) *
            gStrokeGain * Between(1 - STRANGER_SPREAD, 1 + STRANGER_SPREAD);
        mStroke = error.Normalized() * pixels;
        mStrokeLeft = STROKE_SECONDS;
    }

    // Carries on with the stroke under way, if any.
    void GoOnStroking() {
        const float delta = Time::Delta();
        if (mStrokeLeft <= 0 || delta <= 0) return;
        const float share = std::min(1.0f, delta / mStrokeLeft);
        const Vector3 part = mStroke * share;
        mStroke -= part;
        mStrokeLeft -= delta;
        InputEvents::MouseLook(part.XY());
    }

    // Whether he has taken in a new enemy yet: only then does he turn to it. A new player's hand takes one in a while
    // after the picture first shows it to him, or after he first means to fight it, and then knows it: one he fought
    // before, or watched coming while he fought another, he turns back to at once. Taken in anew at each turn to it,
    // a Big Bee and a Drone at his back took his choice by turns while he waited out his whole reaction again and
    // again, and the Drone bit him all the while.
    bool React(const Target& target) {
        if (!mPerson || !target.unit) return true;
        const float now = Time::Now();
        if (target.unit != mNoticed) {
            mNoticed = target.unit;
            if (!mBlind)
                mReactedAt = now + (mSlow ? Between(NEW_REACTION_LEAST, NEW_REACTION_MOST)
                                          : Between(REACTION_LEAST, REACTION_MOST));
            mStrokeLeft = 0;
        }
        return now >= (mBlind ? TakeIn(*target.unit) : mReactedAt);
    }

    // When a new player's hand has taken this one in, or will have.
    float TakeIn(GameUnit& unit) {
        const auto known = std::find_if(mTakenIn.begin(), mTakenIn.end(),
                                        [&](const TakenIn& taken) { return taken.unit.Get() == &unit; });
        if (known != mTakenIn.end()) return known->at;
        const float at = Time::Now() + Between(HAND_REACTION_LEAST, HAND_REACTION_MOST);
        mTakenIn.push_back({&unit, at});
        return at;
    }

    // At each look of a new player's hand: what the picture shows him he begins to take in, and what has left the
    // fight he forgets.
    void LookOver() {
        if (!mBlind) return;
        std::erase_if(mTakenIn, [](const TakenIn& taken) {
            return !taken.unit || !taken.unit->InPlayingState() || taken.unit->Hp() <= 0;
        });
        for (const Ref<Enemy>& enemy : mEnemies) {
            const Vector3 middle = BodyCenter(*enemy);
            if (InView(middle) && CanSee(middle)) TakeIn(*enemy);
        }
    }

    // Whether his finger is down: at a person's pace he fires in bursts.
    bool Trigger() {
        if (!mPerson) return true;
        const float now = Time::Now();
        if (now >= mTriggerUntil) {
            mTriggerDown = !mTriggerDown;
            mTriggerUntil =
                now + (mTriggerDown ? Between(BURST_LEAST, BURST_MOST) : Between(BREATH_LEAST, BREATH_MOST));
        }
        return mTriggerDown;
    }

    // At the slowest pace, whether he stands still now, looking aside.
    bool Dawdling() {
        if (!mSlow) return false;
        const float now = Time::Now();
        if (now < mDawdleUntil) return true;
        if (now < mStrollUntil) return false;
        mDawdleUntil = now + Between(DAWDLE_LEAST, DAWDLE_MOST);
        mStrollUntil = mDawdleUntil + Between(STROLL_LEAST, STROLL_MOST);
        const float aside = Between(GLANCE_LEAST, GLANCE_MOST) * (Between(0, 1) < 0.5f ? -1.0f : 1.0f);
        mGlance = Quaternion::Euler(0, aside, 0) * ReticleRay().direction.Flat().Normalized();
        return true;
    }

    float Between(float least, float most) { return std::uniform_real_distribution<float>(least, most)(mRandom); }

    // At a person's pace he keeps clear only of what he sees, or feels at his back; at a new player's hand's, only of
    // what he sees and has taken in. Circling one he had yet to take in, his view still as the hand left it, he
    // strafed on straight through his second or two between looks, out past the rim of the ring his kills counted in.
    bool Aware(const Enemy& enemy, float distance) const {
        if (!mPerson || distance < FELT) return true;
        return InView(BodyCenter(enemy)) && (!mBlind || Known(enemy));
    }

    bool Known(const GameUnit& unit) const {
        return std::any_of(mTakenIn.begin(), mTakenIn.end(), [&](const TakenIn& taken) {
            return taken.unit.Get() == &unit && Time::Now() >= taken.at;
        });
    }

    static bool InView(Vector3 point) {
        const Vector3 seen = Camera::Main()->WorldToViewportPoint(point);
        return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    }

    // What shows a boss's wind-up: the Slasher's head, whose pose and eyes tell each of its attacks; the body of
    // the others. At a person's pace he steps out of the way only of a wind-up that the picture has shown him.
    static Vector3 Tell(const Enemy& enemy) {
        const Ref<Object> eye =
            enemy.EnemyType == EnemyType::SLASHER && enemy.GetObject() ? enemy.GetObject()->Find(BoneName::SLASHER_EYE)
                                                                        : nullptr;
        return eye ? eye->Position() : BodyCenter(enemy);
    }

    // At a person's pace, whether he has had this in view for a while.
    bool Watched(const void* thing, Vector3 point) {
        if (!mPerson) return true;
        if (!InView(point)) {
            mInView.erase(thing);
            return false;
        }
        // Out of sight for a frame, or gone and its place taken by another, it is new to him again.
        auto [at, added] = mInView.try_emplace(thing, InSight{Time::Now(), Time::FrameCount()});
        if (at->second.frame + 1 < Time::FrameCount()) at->second.since = Time::Now();
        at->second.frame = Time::FrameCount();
        return Time::Now() - at->second.since >= NOTICED;
    }

    // An enemy shot in the picture whose flight passes by him, or bursts, within reach: he steps out of its way, away
    // from the point where it comes nearest.
    Vector3 Dodge() {
        const Camera& camera = *Camera::Main();
        Vector3 aside;
        for (const Ref<EnemyShotScript>& shot : Scene::FindComponents<EnemyShotScript>()) {
            // The crowd's own shots fly straight or fall, as their speed says; a boss's may not.
            const bool plain = Contains(CROWD_SHOTS, shot->enemyType);
            if (!plain || !shot->Owner().ActiveInHierarchy()) continue;
            Vector3 at = shot->Owner().Position(), velocity = shot->speed;
            const Vector3 seen = camera.WorldToViewportPoint(at);
            if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) continue;
            if (!Watched(&shot->Owner(), at)) continue;
            const float reach =
                std::max(DIRECT_HIT_RADIUS, shot->damageType == EnemyDamageType::Normal ? 0 : shot->explodeRadius);
            std::optional<Vector3> nearest;
            float nearestGap = reach, when = 0;
            for (float t = 0; t < DODGE_LOOK_AHEAD; t += DODGE_STEP) {
                if (shot->trType == TrajectoryType::Parabola) velocity.y += GRAVITY * DODGE_STEP;
                at += velocity * DODGE_STEP;
                const float gap = (at - mHere).Flat().Length();
                const bool level = at.y < mHere.y + 2.5f && at.y > mHere.y - 1;
                if (level && gap < nearestGap) {
                    nearest = at;
                    nearestGap = gap;
                    when = t;
                }
            }
            if (!nearest) continue;
            Vector3 away = (mHere - *nearest).Flat();
            if (away.Length() < 0.1f) away = Cross(Vector3::UP, velocity.Flat());
            aside += away.Normalized() *
                     (DODGE_URGENCY * (1 - nearestGap / reach * 0.5f) * (1 - when / DODGE_LOOK_AHEAD * 0.5f));
        }
        return ClampLength(aside, DODGE_URGENCY);
    }

    // Out of the way of what a boss is winding up for, as its pose shows it. Each attack is read from the moment
    // he sees its pose begin: a sound player knows how long it takes to come, how wide it reaches, and that a
    // spring or charge goes at where he stands, so he runs across its line, not along it.
    Vector3 Beware() {
        Vector3 wish;
        std::map<const Enemy*, Windup> seen;
        for (const Ref<Enemy>& enemy : mEnemies) {
            if (!IsBossKind(*enemy)) continue;
            Windup windup = PoseOf(*enemy);
            wish += Threat(*enemy, windup);
            seen[&*enemy] = windup;
        }
        mWindups = std::move(seen);
        if (mPerson && !std::any_of(mEnemies.begin(), mEnemies.end(), [&](const Ref<Enemy>& enemy) {
                return IsBossKind(*enemy) && (mBlind ? mWindups[&*enemy].answered : Watched(&*enemy, Tell(*enemy)));
            }))
            return {};
        mDodging = wish != Vector3::ZERO;
        return wish;
    }

    // The pose a boss holds, as he has followed it: a new one begins now.
    Windup PoseOf(const Enemy& enemy) {
        Windup windup = mWindups.contains(&enemy) ? mWindups[&enemy] : Windup{};
        if (windup.pose != enemy.CurrentAnimationName())
            windup = {enemy.CurrentAnimationName(), Time::Now(), {}, NEVER, 0, windup.pose};
        return windup;
    }

    // Where he would go to keep out of what the boss's pose winds up for; nowhere when it threatens nothing.
    Vector3 Threat(const Enemy& enemy, Windup& windup) {
        const Vector3 offset = (mHere - enemy.GetPosition()).Flat();
        const float seconds = Time::Now() - windup.since, distance = offset.Length();
        if (windup.line == Vector3::ZERO || seconds < windup.aimedUntil)
            windup.line = distance > 0.1f ? offset / distance : Camera::Main()->Owner().Forward().Flat().Normalized();
        switch (enemy.EnemyType) {
            case EnemyType::SLASHER: return FromTheSlasher(windup, seconds, distance);
            case EnemyType::VEREZAROZI: return FromTheVerezarozi(windup, seconds, distance);
            case EnemyType::CRIMSON_QUEEN: return FromTheQueen(windup, seconds, distance);
            case EnemyType::FROST_STONE: return FromTheFrostStone(windup, seconds, distance);
            case EnemyType::DEAD_EYE: return FromTheDeadEye(windup, seconds, distance);
            default: return {};
        }
    }

    // At a hand's pace, between looks: the way he saw behind him he turns round to, stroke after stroke, and his
    // keys follow it as the view comes round, changed as fast as his fingers change them; turned, he looks again.
    // Turning, he gets somewhere, and he has yet to walk on: his stroll starts once he faces his way. Walked
    // backwards on the keys he had set, the view's strokes turned them and took him off his way, and kept to forward
    // and aside, he stood till his looks, one stroke each, had brought him round.
    void TurnRound() {
        if (const float now = Time::Now(); now >= mTurnKeysUntil) {
            const Heading* heading = BestHeading((*mTurningTo - ReticleRay().origin).Flat().Normalized());
            if (heading != mTurnHeading) {
                mTurnHeading = heading;
                mTurnKeysUntil = now + Between(KEYS_LEAST, KEYS_MOST);
            }
            for (const char* walk : {"w", "a", "s", "d"}) mBlindKeys.erase(walk);
            if (heading) mBlindKeys.insert(heading->keys.begin(), heading->keys.end());
        }
        TurnTo(*mTurningTo);
        mLastProgress = mSoldier->GetPosition();
        mLastProgressTime = Time::Now();
        if (Time::Now() >= mDawdleUntil) mStrollUntil += Time::Delta();
    }

    bool TurnedRound() {
        if (!mTurningTo) return false;
        const Vector3 now = ReticleRay().direction.Flat().Normalized();
        const Vector3 wanted = (*mTurningTo - ReticleRay().origin).Flat().Normalized();
        return Dot(now, wanted) > std::cos(SETTLING * PI / 180);
    }

    // Once the ring he walked for, or was drawn back into, is lit round him and he stands well inside it, he lets go
    // of his walk keys, as one who watches the ring on the floor under him: held on between looks, they ran him
    // across its middle and out past its far rim, which emptied its bar.
    void StopInTheRing() {
        if (!mWalkingIn || !mHeldZone || !mHeldZone->Holds()) return;
        const float from = (mSoldier->GetPosition() - mHeldZone->Owner().Position()).Flat().Length();
        if (from >= RING_FREE * static_cast<float>(mHeldZone->Distance)) return;
        for (const char* walk : {"w", "a", "s", "d"}) mBlindKeys.erase(walk);
        mWalkingIn = false;
    }

    // At a hand's pace, between looks: his eyes follow each boss's pose, and a wind-up whose tell the picture has
    // shown him he answers with a look once his reaction has come, unless he lets this one go by.
    bool SeesAWindup() {
        mHere = mSoldier->GetPosition();
        bool look = false;
        for (const Ref<Enemy>& enemy : mWorld->GetEnemies()) {
            if (!IsBossKind(*enemy) || !enemy->InPlayingState() || enemy->Hp() <= 0) continue;
            Windup windup = PoseOf(*enemy);
            const float now = Time::Now();
            if (windup.seenAt == NEVER && InView(Tell(*enemy))) windup.seenAt = now;
            if (windup.seenAt != NEVER && !windup.answered) {
                // What the pose threatens, read as at a look, without acting on it.
                Windup reading = windup;
                const bool holdFire = mHoldFire;
                const bool threat = Threat(*enemy, reading) != Vector3::ZERO;
                mHoldFire = holdFire;
                if (threat && windup.answerAfter < 0) {
                    windup.answerAfter =
                        Between(0, 1) < HAND_DODGES ? Between(HAND_DODGE_LEAST, HAND_DODGE_MOST) : NEVER;
                    ++mHandDodges.seen;
                    if (windup.answerAfter == NEVER) ++mHandDodges.letGo;
                }
                if (threat && now - windup.seenAt >= windup.answerAfter) {
                    windup.answered = look = true;
                    ++mHandDodges.answered;
                    mHandDodges.afterSight += now - windup.seenAt;
                    mHandDodges.afterStart += now - windup.since;
                }
            }
            mWindups[&*enemy] = windup;
        }
        return look;
    }

    // At a hand's pace, between looks: the ring he is to hold lights round him as he comes in, and the mission
    // panel's bar shows, and both go as he steps out past its rim; the ring he fights in lights while his kills count
    // there. Either change he answers with a look a moment after.
    bool SeesTheRingChange() {
        // The floor that lit round him and went out again before the look he saw all the same: running across a
        // small ring between looks, he was lit a third of a second, and no look came.
        if (RingLit() == mRingSeenLit && mRingChangeLook == NEVER) return false;
        if (mRingChangeLook == NEVER) mRingChangeLook = Time::Now() + Between(RING_LOOK_LEAST, RING_LOOK_MOST);
        return Time::Now() >= mRingChangeLook;
    }

    bool RingLit() const {
        if (mSoldier->StayInEnemiesArea) return true;
        for (const Ref<RadarPoint>& point : mWorld->GetRadarPointList()) {
            const Ref<HoldZone> zone = point->Transform ? point->Transform->GetComponent<HoldZone>() : nullptr;
            if (zone && zone->Enabled() && zone->Holds()) return true;
        }
        return false;
    }

    // The marker of the ring lit round him, that he holds or fights in; none while none is.
    const Object* LitRing() const {
        for (const Ref<RadarPoint>& point : mWorld->GetRadarPointList()) {
            if (!point->Transform) continue;
            const Ref<HoldZone> zone = point->Transform->GetComponent<HoldZone>();
            if (zone && zone->Enabled() && zone->Holds()) return &*point->Transform;
            const auto area = point->Transform->GetComponent<MissionEnemiesAreaScript>();
            if (area && area->Enabled() && mSoldier->StayInEnemiesArea) return &*point->Transform;
        }
        return nullptr;
    }

    // How often he steps out past the rim of the ring he holds or fights in while it still waits for him, and how
    // long he stays out.
    void TallyRingSteps() {
        const float now = Time::Now();
        const Object* lit = LitRing();
        if (mRingOut && (lit == mRingOut || !IsMarked(*mRingOut))) {
            mRingSteps.seconds += now - mRingOutSince;
            mRingOut = nullptr;
        }
        if (lit) {
            mRingIn = lit;
        } else if (mRingIn && !mRingOut) {
            if (IsMarked(*mRingIn)) {
                mRingOut = mRingIn;
                mRingOutSince = now;
                ++mRingSteps.out;
            } else {
                mRingIn = nullptr;
            }
        }
    }

    // How long he stands while the way he meant to go at his last look lies behind the view's heading, other than to
    // look about of his own will.
    void TallyStandingBack() {
        const float step = Time::Delta();
        const Vector3 here = mSoldier->GetPosition();
        const bool still = (here - mLastFrameAt).Flat().Length() < STANDING_SPEED * step;
        mLastFrameAt = here;
        if (mSoldier->mVehicle || mMeantWay == Vector3::ZERO || !still) return;
        if (Dot(Camera::Main()->Owner().Forward().Flat(), mMeantWay) < 0) mStoodBack += step;
    }

    Vector3 FromTheSlasher(Windup& windup, float seconds, float distance) {
        const std::string& pose = windup.pose;
        if (pose == "range02" && seconds < LEAP_OVER) {
            // It springs at where he stands at take-off and lands a few metres past it, striking all round as it
            // comes: only a run across the line, already under way when it springs, takes him wide enough. Run
            // into a corner of its arena, he stood there with the wall at his back while it struck him.
            windup.aimedUntil = LEAP_TAKE_OFF;
            mHoldFire = seconds > LEAP_TAKE_OFF - 0.3f;  // he runs faster with his gun down
            return AcrossAndAway(windup) * 3;
        }
        if ((pose == "range01" || pose == "weapon_range01") && seconds < RAIN_OVER) return Across(windup) * 2.5f;
        if ((pose.ends_with("dash01") || pose.ends_with("dash02")) && distance < 40) {
            mHoldFire = pose.ends_with("dash02") && distance < 30;
            return Across(windup) * 3;
        }
        // Armed, the same swing far off sends a wave of fire along the line to him.
        if (pose == "weapon_attack01" && distance >= STRIKE_REACH && seconds < WAVE_OVER) return Across(windup) * 2.5f;
        if ((pose == "attack03" || pose == "stepback" || pose == "weapon_stepback") && seconds < WAVE_OVER &&
            distance < WAVE_REACH)
            return windup.line * 2.5f + Across(windup);
        if (pose.find("attack0") != std::string::npos && distance < STRIKE_REACH) return Away(windup) * 3;
        return {};
    }

    Vector3 FromTheVerezarozi(Windup& windup, float seconds, float distance) {
        const std::string& pose = windup.pose;
        // It turns slowly while it draws breath, and its big fire ball bursts where he stood as it let go, too
        // soon after for a man who starts running only when he sees it: he is at a run, gun down, as it lets
        // go. Its cyclone's ball comes sooner. His run turns along the wall that shuts it: by the rail of its arena
        // he ran at the rail, to and fro along the same few metres of it, and ball after ball burst on him there.
        if (pose == "bigfireball" && seconds < FIRE_BALL_AIM - 0.2f) return Across(windup) * 2;
        if ((pose == "bigfireball" && seconds < FIRE_BALL_AIM + 1) ||
            (pose == "cyclone" && seconds > CYCLONE_AIM - 0.3f && seconds < CYCLONE_AIM + 0.8f)) {
            mHoldFire = true;
            return AcrossAndAway(windup) * 3;
        }
        if (pose.starts_with("dash") && distance < 40) {
            mHoldFire = distance < 35;
            return Across(windup) * 3;
        }
        // It breathes in and pulls him to its jaws: he runs against the pull.
        if (pose == "suck" || pose == "suckfireball") {
            mHoldFire = distance < 20;
            return (windup.line * 2 + Across(windup)) * 1.5f;
        }
        if ((pose.starts_with("attack0") || pose.starts_with("3hit")) && distance < BITE_REACH) {
            mHoldFire = distance < BITE_REACH / 2;
            return Away(windup) * 3;
        }
        return {};
    }

    Vector3 FromTheQueen(Windup& windup, float seconds, float distance) {
        const std::string& pose = windup.pose;
        // She crouches, then rushes faster than he can run through where he stood as she set off: he must
        // be at a run across her line by then.
        if (pose == "dash01" && seconds > QUEEN_DASH - 0.5f) {
            windup.aimedUntil = QUEEN_DASH;
            mHoldFire = true;
            return Across(windup) * 3;
        }
        if (pose == "dash02" || (pose == "dash03" && seconds < 0.5f)) {
            mHoldFire = true;
            return Across(windup) * 3;
        }
        // Her tail beam lies where she faced as she began to charge it, then sweeps towards him, slower than
        // he runs: he runs across it from the first glow and keeps going.
        if (pose == "laser01" || pose == "laser02") {
            mHoldFire = true;
            return Across(windup) * 3;
        }
        // The blow of her hands carries her forward at 10 m/s along the way she faced as it began, faster than he
        // walks: backing off along it, firing, he was caught 8 m off. He runs across it with his gun down.
        if (pose == "attack01" && distance < STRIKE_REACH) {
            windup.aimedUntil = 0;
            mHoldFire = true;
            return (Across(windup) * 2 + windup.line).Normalized() * 3;
        }
        if (pose.starts_with("attack0") && distance < STRIKE_REACH) return Away(windup) * 3;
        return {};
    }

    Vector3 FromTheFrostStone(Windup& windup, float seconds, float distance) {
        const std::string& pose = windup.pose;
        // It crouches and jumps at where he stands as it leaves the ground, and crushes all round where it lands.
        if (pose == "jump01" && seconds > STONE_JUMP - 0.4f) {
            windup.aimedUntil = STONE_JUMP;
            mHoldFire = true;
            return (Across(windup) + windup.line) * 3;
        }
        // In the air it rolls as it does on a charge, and it charges at where he stands as it sets off.
        if (pose == "dash02" && windup.before == "jump01" && seconds < STONE_JUMP_FLIGHT) {
            mHoldFire = true;
            return (Across(windup) + windup.line) * 3;
        }
        if (pose == "dash01" || pose == "random" || pose == "dash02") {
            mHoldFire = distance < 30;
            return Across(windup) * 3;
        }
        // Its snowballs go where he stood as it threw them.
        if (pose == "snowball" && seconds < STONE_SNOWBALLS) return Across(windup) * 2.5f;
        if (pose == "snowball2" && seconds > STONE_BIG_SNOWBALL - 0.4f && seconds < STONE_BIG_SNOWBALL + 1) {
            mHoldFire = true;
            return (Across(windup) + windup.line) * 3;
        }
        if (pose.starts_with("attack0") && distance < STRIKE_REACH) return Away(windup) * 3;
        return {};
    }

    Vector3 FromTheDeadEye(Windup& windup, float seconds, float distance) {
        const std::string& pose = windup.pose;
        // It rushes at where he stands as it sets off, and strikes all round as it passes.
        if ((pose == "dash01" && seconds > DEAD_EYE_DASH - 0.4f) || (pose == "dash02" && distance < 40)) {
            mHoldFire = true;
            return Across(windup) * 3;
        }
        if (pose.starts_with("attack0") && distance < STRIKE_REACH) return Away(windup) * 3;
        return {};
    }

    // Back from a boss that strikes at close quarters; along the wall when one is at his back.
    Vector3 Away(Windup& windup) const {
        if (Clearance(windup.line) > 0.6f) return windup.line;
        return (Across(windup) * 2 + windup.line).Normalized();
    }

    // Across the line of an attack and away from where it comes from, turned along the wall that shuts that way.
    Vector3 AcrossAndAway(Windup& windup) const {
        const Vector3 run = Across(windup) + windup.line;
        return AlongAWall(run.Normalized()) * run.Length();
    }

    // Across the line of an attack, to the side with room, kept once chosen: he turns to the other side only when it
    // has more room than the one he runs to.
    Vector3 Across(Windup& windup) const {
        const Vector3 right = Cross(Vector3::UP, windup.line);
        if (windup.side == 0) {
            const float roomRight = SideRoom(right), roomLeft = SideRoom(-right);
            windup.side = roomRight == roomLeft ? mCircling : (roomRight > roomLeft ? 1.0f : -1.0f);
        } else if (const float room = SideRoom(right * windup.side);
                   room < 0.3f && SideRoom(-right * windup.side) > room) {
            windup.side = -windup.side;
        }
        return right * windup.side;
    }

    // The room a run that way has. Backed against a wall, a line straight across the attack's grazes it wherever the
    // attack does not come square to the wall, though he slides along it freely: so it is the best of a few looks
    // about that way. Read straight across, both sides grazed the wall at his back, and he turned from one to the
    // other from frame to frame, and stood where the blows came.
    float SideRoom(Vector3 direction) const {
        float room = 0;
        for (const float turn : SIDE_LOOKS) room = std::max(room, Clearance(Quaternion::Euler(0, turn, 0) * direction));
        return room;
    }

    // The Slasher's blades of wind fly straight and low: he steps out of the way of one that would pass through him.
    Vector3 Blades() const {
        Vector3 aside;
        for (const Ref<SlasherBladeScript>& blade : Scene::FindComponents<SlasherBladeScript>()) {
            if (!blade->Owner().ActiveInHierarchy() || blade->Speed.Flat().Length() < 1) continue;
            const Vector3 from = blade->Owner().Position(), way = blade->Speed.Flat().Normalized();
            const Vector3 offset = (mHere - from).Flat();
            const float ahead = Dot(offset, way);
            if (ahead < 0 || ahead > blade->Speed.Flat().Length() * BLADE_LOOK_AHEAD) continue;
            Vector3 side = offset - way * ahead;
            if (side.Length() > BLADE_REACH) continue;
            if (side.Length() < 0.2f) side = Cross(Vector3::UP, way);
            aside += side.Normalized() * 3;
        }
        return ClampLength(aside, 3);
    }

    // A thorn that lies in the ground, or is about to land, bursts a few metres wide: he keeps off it.
    Vector3 Thorns() const {
        Vector3 away;
        for (const Ref<SlasherThornScript>& thorn : Scene::FindComponents<SlasherThornScript>()) {
            if (!thorn->Owner().ActiveInHierarchy()) continue;
            const Vector3 at = thorn->Owner().Position(), offset = (mHere - at).Flat();
            if (at.y > mHere.y + 1.5f || offset.Length() > THORN_BURST) continue;
            away += offset.Normalized() * (3 * (1 - offset.Length() / THORN_BURST));
        }
        return ClampLength(away, 3);
    }

    // A fire ball in the picture bursts where it comes down: he runs from that place while it flies.
    Vector3 FireBalls() {
        const Camera& camera = *Camera::Main();
        Vector3 away;
        for (const Ref<VerezaroziFireBallScript>& ball : Scene::FindComponents<VerezaroziFireBallScript>()) {
            if (!ball->Owner().ActiveInHierarchy() || ball->Speed.Length() < 1) continue;
            Vector3 at = ball->Owner().Position();
            const Vector3 seen = camera.WorldToViewportPoint(at);
            if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) continue;
            // It bursts as soon as it touches the floor, which its own size does before its middle.
            const Ref<Collider> body = ball->Owner().GetComponentInChildren<Collider>();
            const float size = body ? body->WorldBounds().Extents().y : 0;
            for (float t = 0; t < 2 && at.y > mHere.y + size; t += DODGE_STEP) at += ball->Speed * DODGE_STEP;
            Vector3 offset = (mHere - at).Flat();
            const float reach = ball->ExplodeRadius + 2;
            if (offset.Length() >= reach) continue;
            if (offset.Length() < 0.5f) offset = Cross(Vector3::UP, ball->Speed.Flat());
            away += offset.Normalized() * 3;
            mHoldFire = true;
        }
        // A cyclone follows him a while: he outruns it, along the wall when one is at his back. Run straight from
        // it into the rail of the Verezarozi's arena, he stood there and it struck him twice a second.
        Vector3 fromCyclones;
        for (const Ref<VerezaroziCycloneScript>& cyclone : Scene::FindComponents<VerezaroziCycloneScript>()) {
            if (!cyclone->Owner().ActiveInHierarchy()) continue;
            const Vector3 offset = (mHere - cyclone->Owner().Position()).Flat();
            if (offset.Length() >= CYCLONE_REACH) continue;
            fromCyclones += offset.Normalized();
            mHoldFire = true;
        }
        if (fromCyclones.Length() > 0.01f) away += AlongAWall(fromCyclones.Normalized()) * 3;
        return ClampLength(away, 3);
    }

    // A run that a wall shuts turns along it, to the nearest way with room.
    Vector3 AlongAWall(Vector3 run) const {
        if (Clearance(run) >= 0.5f) return run;
        for (const float turn : {30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 120.0f, -120.0f}) {
            const Vector3 along = Quaternion::AngleAxis(turn, Vector3::UP) * run;
            if (Clearance(along) >= 0.5f) return along;
        }
        return run;
    }

    // The Crimson Queen's rockets home on him a little faster than he runs, but turn wide: once one is close he puts
    // his gun down and runs across its way, the fastest way he runs, and it cannot turn after him. They come down on
    // him from all round: he runs most across the way of the nearest, and his run turns with them only as fast as his
    // legs follow, never back through them at once; a wall turns it along the wall. He tells how one flies by
    // watching it.
    Vector3 Rockets() {
        Vector3 across;
        bool coming = false;
        std::map<const Object*, Vector3> seen;
        for (const Ref<CrimsonQueenTrackingRPG>& rocket : Scene::FindComponents<CrimsonQueenTrackingRPG>()) {
            if (!rocket->Owner().ActiveInHierarchy()) continue;
            const Vector3 at = rocket->Owner().Position();
            seen[&rocket->Owner()] = at;
            const auto before = mRockets.find(&rocket->Owner());
            if (before == mRockets.end() || Time::Delta() <= 0) continue;
            const Vector3 velocity = (at - before->second) / Time::Delta(), toHim = mHere + Vector3::UP - at;
            const float gap = toHim.Length();
            if (gap > ROCKET_NEAR || Dot(velocity, toHim) <= 0) continue;  // far off, or going away
            Vector3 aside = Cross(Vector3::UP, velocity.Flat());
            if (aside.Length() < 0.5f) continue;  // one that falls straight at him has no way across yet
            aside = aside.Normalized();
            if (Dot(aside, toHim.Flat()) < 0) aside = -aside;
            across += aside / std::max(gap, 1.0f);
            coming = true;
        }
        mRockets = std::move(seen);
        if (!coming) {
            mRocketRun = Vector3::ZERO;
            return {};
        }
        // The blow of her hands takes more than a blast: while it comes at him he runs from that alone.
        if (const Ref<CrimsonQueen> queen = CrimsonQueen::Instance();
            queen && queen->CurrentAnimationName() == "attack01" &&
            (queen->GetPosition() - mHere).Flat().Length() < STRIKE_REACH)
            return {};
        mHoldFire = true;
        const Vector3 wanted = across.Length() > 0.01f       ? across.Normalized()
                               : mRocketRun != Vector3::ZERO ? mRocketRun
                                                             : Camera::Main()->Owner().Right().Flat().Normalized();
        Vector3 run = wanted;
        if (mRocketRun != Vector3::ZERO && Dot(mRocketRun, wanted) < std::cos(ROCKET_TURN * Time::Delta())) {
            const float most = ROCKET_TURN * Time::Delta() * 180 / PI;
            const Vector3 left = Quaternion::AngleAxis(most, Vector3::UP) * mRocketRun,
                          right = Quaternion::AngleAxis(-most, Vector3::UP) * mRocketRun;
            run = Dot(left, wanted) >= Dot(right, wanted) ? left : right;
        }
        mRocketRun = AlongAWall(run).Flat().Normalized();
        return mRocketRun * ROCKET_URGENCY;
    }

    // A beam of the Dead Eye's comes down slanting from high on its body to the floor, so at his chest it lies well
    // aside of the mark that it burns: he reads the whole beam as it sweeps, at the height of his feet, waist and
    // chest, and steps across its way when it would come through him.
    Vector3 Beams() {
        Vector3 aside;
        std::map<const Object*, Vector3> seen;
        for (const Ref<Object>& root : Scene::Roots()) {
            if (root->Name() != "_Pool") continue;
            for (const Ref<Object>& beam : root->Children()) {
                if (!beam->Name().starts_with("B2_Range") || beam->Name().find("_Laser(") == std::string::npos)
                    continue;
                const Ref<Object> look = beam->FindDescendant("Look"), burn = beam->FindDescendant("Burn");
                if (!beam->ActiveInHierarchy() || !look || !look->ActiveInHierarchy() || !burn) continue;
                const Vector3 from = beam->Position(), end = burn->Position();
                seen[&*beam] = end;
                const auto before = mBeams.find(&*beam);
                const Vector3 velocity = before != mBeams.end() && Time::Delta() > 0
                                             ? ((end - before->second) / Time::Delta()).Flat()
                                             : Vector3::ZERO;
                if (from.y < end.y + 0.5f) continue;
                std::optional<Vector3> nearest;
                float nearestGap = BEAM_CLEARANCE;
                for (float t = 0; t <= BEAM_LOOK_AHEAD; t += DODGE_STEP) {
                    const Vector3 floor = end + velocity * t;
                    for (const float height : BODY_HEIGHTS) {
                        const float share = (mHere.y + height - floor.y) / (from.y - floor.y);
                        if (share < 0 || share > 1) continue;
                        const Vector3 point = floor + (from - floor) * share;
                        const float gap = (point - mHere).Flat().Length();
                        if (gap < nearestGap) {
                            nearest = point;
                            nearestGap = gap;
                        }
                    }
                }
                if (!nearest) continue;
                Vector3 away = (mHere - *nearest).Flat();
                if (velocity.Length() > 0.5f) away -= velocity.Normalized() * Dot(away, velocity.Normalized());
                if (away.Length() < 0.1f)
                    away = Cross(Vector3::UP, velocity.Length() > 0.5f ? velocity : from - end).Flat();
                aside += away.Normalized() * 3;
                mHoldFire = true;
            }
        }
        mBeams = std::move(seen);
        return ClampLength(aside, 3);
    }

    // The Dead Eye marks on the floor the lane down which a beam of its will sweep, towards where he stands: he
    // steps out of the lane while it shows.
    Vector3 Lanes() {
        Vector3 aside;
        for (const Ref<Object>& root : Scene::Roots()) {
            if (root->Name() != "_Pool") continue;
            for (const Ref<Object>& lane : root->Children()) {
                if (!lane->Name().starts_with("B2_Range01_LaserIndic")) continue;
                const Ref<Object> look = lane->FindDescendant("Look");
                if (!lane->ActiveInHierarchy() || !look || !look->ActiveInHierarchy()) continue;
                const Vector3 along = lane->Forward().Flat().Normalized(), offset = (mHere - lane->Position()).Flat();
                const float ahead = Dot(offset, along);
                if (ahead < -SWEEP_CLEARANCE || ahead > SWEEP_LANE + SWEEP_CLEARANCE) continue;
                Vector3 side = offset - along * ahead;
                if (side.Length() > SWEEP_CLEARANCE) continue;
                if (side.Length() < 0.2f) side = Cross(Vector3::UP, along);
                aside += side.Normalized() * 3;
                mHoldFire = true;
            }
        }
        return ClampLength(aside, 3);
    }

    static bool Rolling(const Enemy& enemy) { return enemy.EnemyType == EnemyType::DEMSTER && enemy.inShield(); }

    // A Demster that curls up rolls after him until it hits someone: he runs from it, the fastest way he runs
    // once it is close, and shoots again when it has uncurled.
    Vector3 Rollers() {
        mRollerClose = false;
        Vector3 away;
        for (const Ref<Enemy>& enemy : mEnemies) {
            if (!Rolling(*enemy)) continue;
            const Vector3 offset = (mHere - enemy->GetPosition()).Flat();
            if (offset.Length() >= ROLLER_REACH) continue;
            Vector3 way = offset.Length() < 0.1f ? Vector3{1, 0, 0} : offset.Normalized();
            // Not into a wall or over an edge, where it would have him: along it, to the side with room.
            if (Clearance(way) < 0.6f) {
                const Vector3 right = Cross(Vector3::UP, way);
                way = (right * (Clearance(right) >= Clearance(-right) ? 2.0f : -2.0f) + way).Normalized();
            }
            away += way * (2 * (1 - offset.Length() / ROLLER_REACH) + 1);
            mRollerClose = mRollerClose || offset.Length() < ROLLER_RUN;
        }
        return ClampLength(away, 3);
    }

    // Ground that burns or sparks hurts while he stands in it: he steps out of it and keeps off.
    Vector3 Burning() const {
        Vector3 away;
        for (const Ref<LaserScript>& fire : Scene::FindComponents<LaserScript>()) {
            if (!fire->Owner().ActiveInHierarchy()) continue;
            const Ref<Collider> collider = fire->Owner().GetComponentInChildren<Collider>();
            if (!collider || !collider->Enabled()) continue;
            const Bounds bounds = collider->WorldBounds();
            if (bounds.Size().x > PATCH_SIZE || bounds.Size().z > PATCH_SIZE) continue;
            if (mHere.y + 2 < bounds.min.y || mHere.y > bounds.max.y + 0.5f) continue;
            const Vector3 offset = (mHere - bounds.Center()).Flat();
            const float reach = std::max(bounds.Extents().x, bounds.Extents().z) + 1.5f;
            if (offset.Length() >= reach) continue;
            away += (offset.Length() < 0.1f ? Vector3{1, 0, 0} : offset.Normalized()) *
                    (3 * (1 - offset.Length() / reach) + 1);
        }
        return ClampLength(away, 3);
    }

    // How far he has got and what he has taken lately, as he feels it.
    void Watch() {
        if (Distance(mHere, mStillAt) > 0.7f) {
            mStillAt = mHere;
            mStillSince = Time::Now();
        }
        Feel();
    }

    // A blow he feels whether he looks or not: at a hand's pace one taken since his last look is still fresh to him
    // at the next. Felt only at his looks, a second or two apart, a bite before the last second was forgotten, and
    // a Drone that bit him from behind every second and a half went unnoticed for half a minute.
    void Feel() {
        const float now = Time::Now(), since = std::min(now - 1, mBlind ? mLastLook : now);
        mHpLately.push_back({now, mSoldier->Hp()});
        while (mHpLately.size() > 1 && mHpLately.front().first < since) mHpLately.pop_front();
    }

    bool Struck() const { return !mHpLately.empty() && mSoldier->Hp() < mHpLately.front().second; }

    // Ringed in or held against something at close quarters, a player does not stand and trade blows: he picks the
    // side where the crowd is thinnest and there is room, and steps out that way, shooting whatever stands in it.
    std::optional<Vector3> BreakOut(Vector3 wish, Vector3 way) {
        if (mSoldier->mVehicle || mStaying) return std::nullopt;
        const auto close = std::count_if(mEnemies.begin(), mEnemies.end(), [&](const Ref<Enemy>& enemy) {
            const float distance = (BodyCenter(*enemy) - mHere).Flat().Length();
            return !IsBossKind(*enemy) && distance < PINNING_DISTANCE && Aware(*enemy, distance);
        });
        // A boss's body on him wedges him against the wall he backed to as it presses its blows: on 2-6 at heroic the
        // Dead Eye's scythes held him against a rock for seven seconds while he ran on the spot away from them.
        const bool bossOnHim = std::any_of(mEnemies.begin(), mEnemies.end(), [&](const Ref<Enemy>& enemy) {
            return IsBossKind(*enemy) && (BodyCenter(*enemy) - mHere).Flat().Length() < PINNING_DISTANCE;
        });
        const bool stalled = Time::Now() - mStillSince > STALLED_SECONDS;
        // Held where he stands by one that is close: he is being struck, or he is trying to go and gets nowhere.
        const bool pinned = stalled && (close >= 2 || (close > 0 && (Struck() || wish.Length() >= 0.3f)) ||
                                        (bossOnHim && wish.Length() >= 0.3f));
        const float now = Time::Now();
        if (pinned) {
            if (now >= mBreakUntil || now - mBreakChosen > BREAKOUT_RETHINK) {
                // Ways that got him nowhere are poor ways.
                if (now < mBreakUntil && stalled) mBlockedWays.push_back(mBreakWay);
                mBreakWay = WayOut(way);
                mBreakChosen = now;
            }
            mBreakUntil = now + BREAKOUT_SECONDS;
        }
        if (now < mBreakUntil) return mBreakWay;
        mBlockedWays.clear();
        return std::nullopt;
    }

    // The free way round him with the fewest enemies along it, leaning towards where he was going.
    Vector3 WayOut(Vector3 way) const {
        Vector3 best;
        float bestScore = -std::numeric_limits<float>::max();
        for (int i = 0; i < WAYS_OUT; ++i) {
            const float angle = 2 * PI * static_cast<float>(i) / WAYS_OUT;
            const Vector3 direction{std::sin(angle), 0, std::cos(angle)};
            const float room = Room(direction);
            float score = room / WAY_OUT_LOOK - (room < 1.5f ? 1 : 0) + 0.25f * Dot(direction, way);
            for (const Vector3 blocked : mBlockedWays) score -= Dot(direction, blocked) > 0.7f ? 1 : 0;
            for (const Ref<Enemy>& enemy : mEnemies) {
                const Vector3 offset = (BodyCenter(*enemy) - mHere).Flat();
                const float distance = offset.Length(), along = Dot(offset, direction);
                const bool boss = IsBossKind(*enemy);
                const float body = boss ? 4 : 1.6f, reach = boss ? 2 * BOSS_CLEARANCE : 12;
                if (along <= 0 || distance > reach) continue;
                const float aside = (offset - direction * along).Length();
                if (aside < body && along < WAY_OUT_LOOK + body) score -= 1.5f * (1 - aside / body);
                score -= along / distance * (1 - distance / reach) * 0.8f;
            }
            if (score > bestScore) {
                best = direction;
                bestScore = score;
            }
        }
        return best;
    }

    // How far he could go that way before a wall, up to LOOK. The Crimson Queen's rockets and funnels fly through where
    // he would walk, and his body goes through them: they are no wall.
    float Room(Vector3 direction, float look = WAY_OUT_LOOK) const {
        const Vector3 way = direction.Normalized();
        float gone = 0;
        for (int i = 0; i < 8 && gone < look; ++i) {
            const auto hit =
                Physics::SphereCast({mHere + Vector3::UP * 1.1f + way * gone, way}, 0.45f, look - gone, OBSTACLES);
            if (!hit) return look;
            if (hit->collider->Owner().Tag() != TagName::FUNNEL) return std::min(look, gone + hit->distance);
            gone += hit->distance + hit->collider->WorldBounds().Size().Length();
        }
        return std::min(gone, look);
    }

    // The nearest enemy that stands in that way, if he can see it.
    std::optional<Target> InTheWay(Vector3 direction) const {
        std::optional<Target> best;
        for (const Ref<Enemy>& enemy : mEnemies) {
            const Vector3 offset = (BodyCenter(*enemy) - mHere).Flat();
            const float along = Dot(offset, direction), aside = (offset - direction * along).Length();
            if (along <= 0 || along > WAY_OUT_LOOK + 2 || aside > 2) continue;
            const Vector3 point = BodyCenter(*enemy);
            if ((!best || along < best->cost) && CanSee(point)) best = Target{point, along, enemy};
        }
        return best;
    }

    bool mPerson;
    bool mSlow;
    bool mBlind;                       // plays blind between looks
    float mLookAt = 0;                 // his next look
    float mLastLook = 0;
    bool mAimedAt = false;             // he fought something at his last look
    std::optional<Vector3> mSawAt;     // where what he fights stood then
    std::optional<Vector3> mTurningTo; // a point along the way he saw behind him, which he turns round to
    std::set<std::string> mBlindKeys;  // what he holds till then
    float mDawdleUntil = 0;
    float mStrollUntil = 0;
    Vector3 mGlance;  // where he looks while he stands
    std::mt19937 mRandom{27};
    Ref<GameUnit> mNoticed;  // the enemy he last turned to
    float mReactedAt = 0;
    struct TakenIn {
        Ref<GameUnit> unit;
        float at;
    };
    std::vector<TakenIn> mTakenIn;  // at a hand's pace, the enemies in play that he knows, and when he took each in
    Vector3 mStroke;                    // pixels still to go of the stroke under way
    float mStrokeLeft = 0;              // seconds
    float mHandFree = 0;                // when he strokes again
    const Heading* mHeading = nullptr;  // the keys he walks by
    float mKeysUntil = 0;
    Vector3 mWobble;
    float mWobbleUntil = 0;
    bool mTriggerDown = false;
    float mTriggerUntil = 0;
    struct InSight {
        float since;
        decltype(Time::FrameCount()) frame;  // when last seen
    };
    std::map<const void*, InSight> mInView;

    Ref<GameWorld> mWorld;
    Ref<GameUnit> mLastTarget;  // he keeps to what he shoots at rather than turning between two at much the same reach
    Ref<LocalPlayer> mSoldier;
    std::vector<Ref<Enemy>> mEnemies;
    Vector3 mHere;
    std::set<std::string> mHeld;

    Ref<HoldZone> mHeldZone;
    float mHeldSeconds = 0;
    bool mStaying = false;  // in a zone that he has half held
    struct Ring {
        Vector3 centre;
        float radius;
    };
    std::optional<Ring> mRing;  // the one he stands in and holds
    Vector3 mZoneApproach;
    float mCircling = 1;
    Vector3 mRound;  // his circling of what is near, this frame
    float mNextReversal = 0;
    Vector3 mLastProgress;
    float mLastProgressTime = 0;
    float mIdleSeconds = 0;
    const ItemScript* mMedkit = nullptr;  // the one he is after
    float mMedkitNearest = 0;
    float mMedkitSince = 0;  // when he last got a metre nearer to it
    struct GivenUp {
        float until;
        Vector3 at;
    };
    std::map<const ItemScript*, GivenUp> mGivenUp;
    Vector3 mStillAt;
    float mStillSince = 0;
    std::deque<std::pair<float, int>> mHpLately;  // when, and his hit points then
    Vector3 mBreakWay;
    std::vector<Vector3> mBlockedWays;  // that got him nowhere, since he was pinned
    float mBreakUntil = 0;
    float mBreakChosen = 0;
    std::map<const Enemy*, Windup> mWindups;
    std::map<const Object*, Vector3> mRockets;  // where each was last seen
    Vector3 mRocketRun;                         // the way he runs across them while they come
    std::map<const Object*, Vector3> mBeams;    // where each beam last burnt the floor
    bool mHoldFire = false;                     // while he runs from what a boss has launched
    bool mDodging = false;                      // at this look he steps out of what a boss winds up for
    bool mRingSeenLit = false;                  // at a hand's pace, whether a ring was lit round him at his last look
    float mRingChangeLook = NEVER;              // and when he looks at its change since
    const Object* mRingSeen = nullptr;          // the ring lit round him at his last look
    const Object* mRingIn = nullptr;            // the ring he last stood in, while it waits for him
    const Object* mRingOut = nullptr;           // and that one while he stands outside it
    float mRingOutSince = 0;
    bool mRollerClose = false;                  // a Demster rolls at him from close by
    Vector3 mMeantWay;                          // where he meant to go at his last look, across the floor (none)
    Vector3 mLastFrameAt;                       // where he stood the frame before
    bool mWayBehind = false;                    // at his last look, the way he goes lay behind the view's heading
    bool mWalkingIn = false;                    // then he walked for the ring he holds, or back into it
    const Heading* mTurnHeading = nullptr;      // the keys he walks by as he turns round
    float mTurnKeysUntil = 0;

public:
    struct HandDodges {
        int seen = 0, answered = 0, letGo = 0;
        float afterSight = 0, afterStart = 0;  // seconds, summed over those answered
    };
    HandDodges mHandDodges;
    struct RingSteps {
        int out = 0;
        float seconds = 0;
    };
    RingSteps mRingSteps;
    float mStoodBack = 0;  // game seconds he stood with the way he meant to go behind the view's heading
};

std::optional<Pilot> gPilot;

// A player who plays a while at a person's pace and then stands a while with his hands off, looking, over and over:
// each spell of play starts afresh, as one who takes the mouse up again.
struct Glance {
    int playSteps, standSteps;
    int left;  // steps of this spell still to come
    bool playing = true;
};
std::optional<Glance> gGlance;

// autopilot on|person|slow|hand|off, or glance PLAY STAND (seconds)
void Autopilot(const ScriptLine& line) {
    if (gPilot) gPilot->Hold({});
    gPilot.reset();
    gGlance.reset();
    const std::string pace = line.Word(0);
    if (pace == "on" || pace == "person" || pace == "slow" || pace == "hand")
        gPilot.emplace(pace == "person", pace == "slow", pace == "hand");
    if (pace != "glance") return;
    const int play = std::max(1, RoundToInt(line.Number(1) / Time::STEP));
    gGlance = Glance{play, std::max(1, RoundToInt(line.Number(2) / Time::STEP)), play};
    gPilot.emplace(true, false, false);
}

// Between steps, as the words that take his hands off and give them back would come.
void TurnGlance() {
    if (!gGlance || gGlance->left-- > 0) return;
    gGlance->playing = !gGlance->playing;
    gGlance->left = (gGlance->playing ? gGlance->playSteps : gGlance->standSteps) - 1;
    if (gGlance->playing) {
        gPilot.emplace(true, false, false);
    } else {
        gPilot->Hold({});
        gPilot.reset();
    }
}

// stroke GAIN: at a person's pace, every turn of his hand is one stroke of GAIN times the one that lands, and he stays
// in a turret that he mans (0: as a person's, who strokes and then settles his aim)
void StrokeGain(const ScriptLine& line) { gStrokeGain = line.Number(0); }

void Fly() {
    TurnGlance();
    if (gPilot) gPilot->Step();
}

// At a hand's pace, the bosses' wind-ups that the picture showed him between looks: how many, how many he answered
// with a look and how many he let go by, and on the mean how long after its tell came into view, and after the pose
// began, he answered.
std::string HandDodges() {
    if (!gPilot) return "none";
    const Pilot::HandDodges& dodges = gPilot->mHandDodges;
    const float answered = static_cast<float>(std::max(1, dodges.answered));
    return fmt::format("seen {} answered {} letgo {} after {:.2f} s from its start {:.2f} s", dodges.seen,
                       dodges.answered, dodges.letGo, dodges.afterSight / answered, dodges.afterStart / answered);
}

// How many times he stepped out past the rim of the ring he held or fought in while it still waited for him, and the
// game seconds he stood outside it in all, till he came back in or it was done.
std::string RingSteps() { return gPilot ? std::to_string(gPilot->mRingSteps.out) : "none"; }
std::string RingOut() { return gPilot ? fmt::format("{:.1f}", gPilot->mRingSteps.seconds) : "none"; }

// The game seconds he stood, moving slower than half a metre a second, while the way he meant to go at his last look
// lay more than 90 degrees off the view's heading, other than to look about of his own will.
std::string StoodBack() { return gPilot ? fmt::format("{:.1f}", gPilot->mStoodBack) : "none"; }

}  // namespace

ZY_SCRIPT_WORD("autopilot", Autopilot);
ZY_SCRIPT_WORD("stroke", StrokeGain);
ZY_SCRIPT_STEP_HOOK(Fly);
ZY_SCRIPT_KEY("handdodges", HandDodges);
ZY_SCRIPT_KEY("ringsteps", RingSteps);
ZY_SCRIPT_KEY("ringout", RingOut);
ZY_SCRIPT_KEY("stoodback", StoodBack);

}  // namespace zy
