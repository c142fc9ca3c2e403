// Enemy: dying, what it leaves behind, and what the kill pays.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "base/random.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_scaling.h"
#include "game/enemies/enemy_state.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/frame/object_pool.h"
#include "game/frame/physics_layer.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/scale_script.h"
#include "game/missions/mission_manager.h"
#include "game/player/player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/skills/player_skill.h"

namespace zy {
namespace {

constexpr float BODY_SECONDS = 3;
constexpr float FADE_SPEED = 0.5f;
constexpr const char* FADING_SHADER = "Zyrecraft/Enemy/Alpha_Bumped_Specular";
constexpr const char* WORN_FADING_SHADER = "Zyrecraft/Enemy/Worn_Alpha";
constexpr const char* FADE_PROPERTY = "_AlphaAfterDead";
constexpr const char* DECAL_STEM = "_Old/_Effect/Blood_Ground";
constexpr const char* BUMP_MAP = "_BumpMap";
// A body in the camera's way fades to this in a fifth of a second,
constexpr float SEE_THROUGH_ALPHA = 0.3f;
// and further while the soldier gives way to the lens too and it stands between them: two ghosts over each other leave
// nothing to read, so it is him that is seen, and the body only as a trace.
constexpr float BEFORE_A_FADED_SOLDIER_ALPHA = 0.1f;
// A body that stands beyond him and yet reaches round the lens, as a Tank does that has backed him into a wall, is what
// he must watch, with his ghost over it: it keeps half its strength (a boss keeps all of it, below). What of it comes nearer the lens than he does,
// as the wings, legs and flanks of a boss standing or hovering right over him do, lies over him and over the middle of
// the picture at that strength: that fades by depth as a limb beside the lens does, to a trace.
constexpr float BEYOND_HIM_ALPHA = 0.5f;
// In the gun's narrow sight a boss standing over him fills the picture from a few metres off, and it is what the
// crosshair is on: at half strength its hide lay over all of the arena behind it as a red haze, with no shape to aim
// at. There its bulk is drawn solid; what of it comes near the lens still fades by its nearness to it. So it is while
// the view narrows to the sight or widens from it, as it does time and again while the boss strikes at him from a few
// metres off, and he fades with it: at half strength through those fifths of a second, it was a red ghost with his own
// ghost over it, over all of the picture, and nothing read of where it stood or what it wound up.
constexpr float BOSS_IN_THE_SIGHT_ALPHA = 1;
// One in the lens's way within biting reach of him, at his heels or his side, is about to bite him: it is drawn solid,
// as what it is. As a trace it read as nothing, a faint red shape at the bottom of the picture, and at half strength
// over him a Stalker at his back was a purple ghost laid over his own shape, and a new player took the hits it dealt
// for hits from nowhere. Small and low as it stands below and before him, it hides his legs and no more. A Tank there
// would fill the picture with its hide: it keeps this much of itself, enough to read as what it is, and lets him and
// the middle of the picture show through. One that reaches near the lens lies over much of the picture and fades as
// far as ever.
constexpr float AT_HIS_HEELS_ALPHA = 1;
constexpr float BIG_AT_HIS_HEELS_ALPHA = 0.55f;
// Its limbs and flank between the lens and him are another matter. Drawn solid there, a spider at his back, a
// Stalker at his back-right, lay over a fifth of the picture, nearest the lens and so drawn largest of all: they
// hid him and the one he fought ahead, and a biter at his heels filled a corner of the picture while the one he
// shot at stood small behind it. What of it stands well before him fades by its depth, whole to 0.75 m before him
// and down to this 3 m before him, inked along its edges: its head and blades by him stay solid, its tail and hind
// legs at the lens are red glass with a dark red line round them, and he and the field show through.
constexpr float BITER_BEFORE_HIM_ALPHA = 0.45f;
constexpr float BITER_FOCUS_FADE = 3;
constexpr float AT_HIS_HEELS = 2.5f;  // metres on the floor from his feet to its body
// It comes back to that at once, as one that rushes in is on him in a blink.
constexpr float AT_HIS_HEELS_SPEED = 10;
// The Dead Eye stands high on long legs, and when it leaps at him from behind and sweeps him before it, it comes down
// at his back with its body about the lens and its legs and scythes round him: what stands level with him is those,
// not its bulk, and it is what is about to strike him. Such a boss keeps its strength then, and fades by its depth
// before him as a limb beside the lens does, its parts at the lens a trace and what stands between the lens and him a
// ghost, so that its legs and scythes round him read as what they are. Drawn as a trace all over, as what merely
// stands in the lens's way is, nothing of it showed: played by hand on 2-7, a new player saw the bare rock before him
// and its dot on his arrow, and turned about for a long while to find it. With him see-through, as in the firing view,
// it stays the trace that lets him be seen.
constexpr float ON_HIS_BACK_ALPHA = 1;
// The Slasher stands over him to strike, its legs astride him and its head and scythes over his own, and its body in
// the lens's way stands beyond him, its legs back about the lens. At the half strength that keeps for a boss beyond
// him, all the picture showed of it in the wide view was a red ghost, the arena plain through its belly and its head
// over him a haze, and a new player took its blows from that ghost with its wind-up unread. While he is drawn solid,
// it keeps its strength: he stands before it and is drawn over it, and its legs about the lens fade by their nearness
// to it, as a boss's limbs before him do. In the firing view, where he is a trace, a boss beyond him is solid already.
constexpr float OVER_HIM_ALPHA = 1;
// A boss at his side, 2 or 3 m off as it stands after it has circled him or landed from a charge, reaches round beside
// the lens with its flank and legs, and nothing of it stands between the lens and him. Kept at the strength of a big
// one at his heels, it was a red glass shape over a third of the picture, its jaws, claws and eyes a haze, and a new
// player could not tell what it wound up. It is drawn solid there, what of it stands nearer the lens than he does
// fading by its depth as a boss's limbs before him do.
constexpr float BESIDE_HIM_ALPHA = 1;
constexpr float ON_HIS_BACK = 1.5f;  // metres on the floor from his feet to its body: against him
constexpr float SEE_THROUGH_SPEED = 3.5f;
constexpr float CHEST_HEIGHT = 1.2f;
constexpr float SHIN_HEIGHT = 0.4f, HEAD_HEIGHT = 1.7f;
constexpr float OWN_DEPTH = 0.3f;
constexpr float LIMB_CORE = 0.7f;  // metres from the front of his body to his middle, along the line to the lens
constexpr float CLEARANCE = 0.3f;
// A limb nearer the lens than this fills a good part of the picture.
constexpr float LENS_ROOM = 1.2f;
// A body drawn see-through for the camera is drawn solid again only once it is clear of the lens and of the line to him
// by this much more: a tank that sways or turns on its tracks beside the lens, a few centimetres either side of where
// it starts to count, would otherwise go solid over half the picture for a fifth of a second at a time.
constexpr float LET_GO_SLACK = 0.6f;
// A limb this near the lens lies over all the picture.
constexpr float AT_THE_LENS = 0.5f;
// A body whose limbs hold the lens, round it or with the lens inside them, as a mantis's do that stands between the
// lens and him or a boss's that has landed on him, lies over all the picture with the parts it has there: blades and
// flanks a hand-breadth from the lens, each as large as half the picture, drawn at the body's strength, cross it as a
// cage, and nothing shows where the body is; inside, it shows the lens faces all round it that draw nothing of its
// shape. Those parts go at once to the trace that a boss's limbs before him fade to, and the rest of it keeps its
// strength: fainter, a mantis at the lens read as nothing at all.
// Held so from before him by one whose middle stands farther out than this, a blade arm's length, what of it stands
// nearer the lens than its middle fades, gone to the trace at a third of that depth, and its middle and what lies
// beyond are read and aimed at as before. One whose middle stands nearer, about the lens, shows the picture nothing but
// such parts: all of it before him fades, as a limb beside the lens does, and what is left of a boss over him stands
// beyond him.
constexpr float HELD_LENS_TRACE = BEYOND_HIM_ALPHA * SEE_THROUGH_ALPHA;
constexpr float HELD_MIDDLE_OUT = 2;
// A small one that bites him from there, its body within this of his feet and its middle out past the next, a Stalker
// at his back as it strikes, holds the lens with its blades and head while its middle lies under the picture: held as
// one about the lens, all the picture showed of it was a trace, and a new player took its bites for hits from nowhere.
// It is the biter at his heels, drawn solid, what of it comes right at the lens fading by its nearness.
constexpr float HELD_BITER_REACH = 2;
constexpr float HELD_BITER_MIDDLE_OUT = 0.6f;
// No farther than this, so that a big one still shows the parts it fights him with; nor, over him, than its middle.
constexpr float HELD_REACH = 3;
constexpr float LIMB_STRETCH = 1.5f;
// A limb that stands nearer the lens than the soldier's middle by more than this, within `BESIDE_ROOM` of the lens,
// lies large over the side of the picture although the body is off the line to him. Then the body fades by depth as
// pickups do: gone to a ghost `FOCUS_FADE` before him and whole from a quarter of that, so that what stands level
// with him, its head or its claws at his side, stays solid.
constexpr float BEFORE_HIM = 0.6f;
constexpr float BESIDE_ROOM = 4;
constexpr float FOCUS_FADE = 1.2f;
// A dead body that lies within this of the lens, in metres as the picture shows it, lies large over the picture
// before what still fights him: it fades away, as it would at the end of its fall. The firing view, three times
// narrower, draws a spider dead a step ahead of him as large as the wide view would 1.3 m from the lens, solid, over
// the bottom of the picture and the live one behind it.
constexpr float DEAD_NEAR_THE_LENS = 2.5f;
// Drawn see-through there as a living one in the lens's way is, a dead spider and a live one at his side were the same
// ghost, and a new player fired on at bodies long dead and let a living one bite him: near the lens, what is drawn
// see-through is alive.
constexpr float DEAD_NEAR_ALPHA = 0;
// Half the height the wide view shows one metre ahead (tan 30 degrees): a narrower view shows things larger by its own.
constexpr float WIDE_HALF_HEIGHT = 0.57735f;
// The gun's narrow sights are less than this many degrees high, the wide view more.
constexpr float NARROW_SIGHT = 40;
constexpr const char* NEAR_FLOOR_PROPERTY = "_NearFloor";
constexpr const char* NEAR_FADE_PROPERTY = "_NearFade";
constexpr const char* FOCUS_FADE_PROPERTY = "_FadeBeforeFocus";
constexpr const char* TRACE_EDGE_PROPERTY = "_TraceEdge";
// A live one that gives way to the lens keeps its outline this strong, inked, however faint the rest of it: at or
// beside the lens it was a flat wash over the picture, and nothing told its shape or where it stood.
constexpr float TRACE_EDGE = 0.5f;
// And a line along its outer edge, as the soldier has, this strong where it has faded to a ghost: its faces inked side
// on are only those that pass the lens at more than a hand from it, and a spider or a Stalker at his back with its
// flank at the lens was a faint wash over the bottom of the picture, with no edge to tell where it stood or what it
// was. A boss keeps it too: the line is as thin wherever it lies.
constexpr float TRACE_RIM = 0.6f;
constexpr const char* RIM_PROPERTY = "_GhostRim";
// Metres from the lens out of which that line is whole, gone within a third of that. A boss's legs and flanks about the
// lens, as the Dead Eye's are that has walked on to him, pass it a metre or so off, each line a stroke right across
// the picture: over one another, and over his shape, they read as nothing but a red net. Its parts there are a faint
// glass, and the line stays on what stands farther out, where it tells its shape.
constexpr float RIM_FROM_LENS = 0.6f;
constexpr float BOSS_RIM_FROM_LENS = 2.4f;
constexpr const char* RIM_FROM_LENS_PROPERTY = "_RimFromLens";
constexpr float AT_ITS_STRENGTH = 0.9f;  // drawn this strong or more, a body is drawn as itself and not as a trace

// Whether the segment from `a` to `b` passes through the box.
bool SegmentMeets(Vector3 a, Vector3 b, const Bounds& box) {
    float from = 0, to = 1;
    const Vector3 along = b - a;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-6f) {
            if (a[axis] < box.min[axis] || a[axis] > box.max[axis]) return false;
            continue;
        }
        float enter = (box.min[axis] - a[axis]) / along[axis], leave = (box.max[axis] - a[axis]) / along[axis];
        if (enter > leave) std::swap(enter, leave);
        from = std::max(from, enter);
        to = std::min(to, leave);
        if (from > to) return false;
    }
    return true;
}

bool IsSinglePlay() { return GameApp::GetInstance().GetGameMode().IsSingle(); }

bool Heads() { return Random::Range(0, 100) < 50; }

float ComboBonus(int combo) {
    if (combo >= 10) return 0.6f;
    if (combo >= 8) return 0.4f;
    if (combo >= 5) return 0.2f;
    return combo >= 3 ? 0.1f : 0;
}

// How strongly a body is drawn that stands beyond him and yet reaches round the lens. A boss is drawn at its strength
// there, in every view: at half strength, the Dead Eye walking on to him in the open, its middle over him and its legs
// round the lens, was a red veil over all of the picture, its eye a pink haze at the top, and the lines round each of
// its legs crossed one another and his shape, so that a new player saw neither where it stood nor what it wound up; so
// was the Slasher over him at a wall. What of it comes near the lens, or stands between the lens and him, still fades
// by its nearness to the lens, and he is drawn over it.
float BeyondHimAlpha(bool boss) { return boss ? BOSS_IN_THE_SIGHT_ALPHA : BEYOND_HIM_ALPHA; }

void SpillBlood(BloodColor color, Vector3 body, Vector3 floor, Quaternion slope, bool burst) {
    constexpr float PUDDLE_SCALE = 0.3f;
    const int roll = Random::Range(0, 100);
    const bool green = color == BloodColor::Green;
    const char* red = roll < 50 ? EffectName::DEAD_BLOOD_RED : EffectName::DEAD_BLOOD_RED2;
    Instantiate(green ? EffectName::DEAD_BLOOD_GREEN : red, body + Vector3::UP * 1.2f);

    const std::string decalPath = DECAL_STEM + std::to_string(green ? 4 : roll % 3 + 1);
    const Ref<Object> decal = Instantiate(decalPath, floor, slope * Quaternion::Euler(270, 0, 0));
    if (!decal || burst) return;
    decal->SetLocalScale(decal->LocalScale() * PUDDLE_SCALE);
    const Ref<ScaleScript> spreading = decal->AddComponent<ScaleScript>();
    spreading->scaleSpeed = 0.1f;
    spreading->enableMaxScale = true;
    spreading->maxScale = PUDDLE_SCALE;
}

void ScatterBodyParts(ObjectPool& pool, Vector3 floor, Quaternion slope) {
    const Ref<Object> parts = pool.CreateObject(floor);
    if (!parts) return;
    parts->SetRotation(slope * Quaternion::Euler(0, Random::Range(0, 360), 0));
    const int roll = Random::Range(0, 100);
    const Ref<Animation> animation = parts->GetComponent<Animation>();
    animation->Stop();
    animation->Play(roll < 30 ? "ani" : roll < 65 ? "ani02" : "ani03");
}

[[maybe_unused]] const bool lookedAtBeforeEachFrame =
    (Display::AddBeforeDraw([] { Enemy::LookBesideTheLens(); }), true);

}  // namespace

void Enemy::StartDead() {
    if (IsBoss()) {
        ZyVoidDataManager::DropBossMaterial(GetPosition());
    } else {
        if (IsMasterPlayer()) OnLoot();
        ZyVoidDataManager::CheckDropMaterial(GetPosition());
    }
    SetBodyLayer(PhysicsLayer::DEFAULT);

    if (EnemyType == EnemyType::TANK || EnemyType == EnemyType::MYTH370) criticalAttacked = false;
    if (EnemyType == EnemyType::BANELING) criticalAttacked = true;
    deadRemoveBodyTimer.SetTimer(BODY_SECONDS, criticalAttacked);
    LeaveRemains();
    const char* smash = Heads() ? AudioName::ENEMY_SMASH01 : AudioName::ENEMY_SMASH02;
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->PlaySound(smash, entityObject);

    if (IsSinglePlay()) {
        AddCashAndExpToPlayer();
        mLocalPlayer->RecoveryWhenMakeKills();
    }
    mLocalPlayer->AddKillsByAllPlayers(1);
    DestroyNavMeshAgent();
}

void Enemy::LeaveRemains() {
    const Quaternion slope = Quaternion::FromTo(Vector3::UP, GetGround());
    const Vector3 floor = GetPosition().WithY(mFloorHeight + 0.1f);
    SpillBlood(bloodColor, GetPosition(), floor, slope, criticalAttacked);
    if (!criticalAttacked) return;
    if (const Ref<ObjectPool> pool = mGameWorld->GetDeadBodyPool(EnemyType)) ScatterBodyParts(*pool, floor, slope);
}

void Enemy::PlayDeathAnimation(const char* first, const char* second) {
    PlayAnimation(Heads() ? first : second, WrapMode::ClampForever);
}

void Enemy::DoDead() {
    if (criticalAttacked) {
        Destroy();
    } else if (deadRemoveBodyTimer.Ready()) {
        SetState(FADE_OUT_STATE());
    }
}

void Enemy::FadeOutAfterDeathAnimation() {
    if (criticalAttacked) {
        Destroy();
    } else if (IsAnimationPlayed(0.7f)) {
        SetState(FADE_OUT_STATE());
    }
}

void Enemy::StartFadeOut() {
    if (!mMaterial || !mMaterial->HasProperty(BUMP_MAP)) {
        Destroy();
        return;
    }
    // The body fades from whole and at its own pace. However faint the camera has it drawn meanwhile, that changes
    // only the picture, over the fade: the body goes back to its pool when its own fade is done.
    ShowHowItGivesWay();
}

void Enemy::DoFadeOut() {
    if (alpha < 0) {
        Destroy();
        return;
    }
    alpha -= FADE_SPEED * Time::Delta();
    ShowHowItGivesWay();
}

// A body between the camera and the soldier, or about the lens, would hide him: it is drawn see-through meanwhile.
void Enemy::GiveWayToTheCamera() {
    if (!CanGiveWayToTheCamera()) return;
    const Ref<ThirdPersonStandardCameraScript> camera = mGameWorld ? mGameWorld->GetCamera() : nullptr;
    // Dead and lying beyond him, as one felled a step before his feet does, it hides nothing of him: it is out of the
    // camera's way and lies whole through its fall, as anywhere else. Drawn at half strength round his legs as a living
    // one there is, the corpse read as a live spider that no shot could hit. A boss's fall keeps its own rules.
    const bool dead = (IsDead() || IsIn(FADE_OUT_STATE())) && !IsBoss();
    mInTheCamerasWay = IsInTheCamerasWay() && !(dead && StandsBeyondHim());
    const bool faded = camera && camera->IsSoldierSeeThrough();
    mOverHim = mInTheCamerasWay && StandsBeyondHim();
    const Vector3 lens = Camera::Main() ? Camera::Main()->Owner().Position() : Vector3::ZERO;
    const bool atHisHeels = mInTheCamerasWay && Camera::Main() && StandsAtHisHeels(lens);
    // One at his heels beyond him, as a crab is that has rolled into him, is what he is drawn see-through for, so that
    // it reads through him: it is drawn solid, as it would be with him out of its way. Faded too, it was a ghost inside
    // his ghost, and nothing told what bit him. So it is with a leg of it at the lens, as with his back to a wall a
    // spider at his front-right or a Stalker at his back-right has, the lens drawn in a metre behind him: at the half
    // strength of a body beyond him it was one flat red-brown shape over a quarter of the picture, with nothing to
    // tell what it was. Its parts at the lens go to the trace, as they do for any body that holds the lens. A Tank
    // that holds it so lies over all the picture with its hide, and keeps the strength of a body beyond him.
    const bool small = AtHisHeelsAlpha() >= AT_HIS_HEELS_ALPHA;
    const bool throughHim =
        mOverHim && atHisHeels && faded && !IsBoss() && (small || !ReachesTheLens(lens, AT_THE_LENS));
    mOnHisBack = mInTheCamerasWay && !mOverHim && !faded && Camera::Main() && BossOnHisBack(lens);
    mBossBesideHim = mInTheCamerasWay && !mOverHim && !mOnHisBack && StandsBesideHim(lens);
    const bool strikesFromOverHim = mOverHim && !faded && IsBoss() && StrikesFromOverHim();
    const float inTheWay = !mInTheCamerasWay    ? SEE_THROUGH_ALPHA
                           : throughHim         ? 1
                           : strikesFromOverHim ? OVER_HIM_ALPHA
                           : mOverHim           ? BeyondHimAlpha(IsBoss())
                           : mBossBesideHim     ? BESIDE_HIM_ALPHA
                           : atHisHeels         ? AtHisHeelsAlpha()
                           : faded              ? BEFORE_A_FADED_SOLDIER_ALPHA
                           : mOnHisBack         ? ON_HIS_BACK_ALPHA
                                                : SEE_THROUGH_ALPHA;
    mLiesDeadNear = LiesDeadNearTheLens() || LiesDeadOverTheFight();
    const float seeThrough = mLiesDeadNear ? DEAD_NEAR_ALPHA : inTheWay;
    const float speed = (atHisHeels || mBossBesideHim) && mCameraAlpha < seeThrough ? AT_HIS_HEELS_SPEED : SEE_THROUGH_SPEED;
    mCameraAlpha = MoveTowards(mCameraAlpha, mInTheCamerasWay || mLiesDeadNear ? seeThrough : 1, speed * Time::Delta());
    mHoldsTheLens =
        mInTheCamerasWay && Camera::Main() && ReachesTheLens(Camera::Main()->Owner().Position(), AT_THE_LENS);
    // One that leaps or rushes right onto the lens fills all the picture: it does not wait out the fifth of a second.
    if (mHoldsTheLens && mCameraAlpha > seeThrough) mCameraAlpha = seeThrough;
    // Nor, on his back at its strength, do its parts at the lens wait for the next frame's look.
    if (mHoldsTheLens && mOnHisBack) mLensFloor = std::min(mLensFloor, HELD_LENS_TRACE / ON_HIS_BACK_ALPHA);
    // Limbs beside the lens change only the picture: they are looked at when a frame is drawn, for the time since.
    mBesideTheLensDue = std::min(mBesideTheLensDue + Time::Delta(), 1 / SEE_THROUGH_SPEED);
    ShowHowItGivesWay();
}

float Enemy::AtHisHeelsAlpha() const {
    const bool big = IsBoss() || EnemyType == EnemyType::TANK || (EnemyType == EnemyType::DEMSTER && IsElite);
    return big ? BIG_AT_HIS_HEELS_ALPHA : AT_HIS_HEELS_ALPHA;
}

// A body given back to its pool is another's to draw.
bool Enemy::CanGiveWayToTheCamera() const {
    return mMaterial && mMaterial->HasProperty(BUMP_MAP) && entityObject && entityObject->ActiveSelf();
}

void Enemy::LookBesideTheLens(const View& view) {
    if (mBesideTheLensDue <= 0 || !CanGiveWayToTheCamera()) return;
    // One that a leap or a blow brings onto the lens after its step was looked at, as the lens itself swings in, would
    // lie solid over all the picture for a frame or two: it gives way in the frame it comes.
    if (!mHoldsTheLens && view.focus > 0 && ReachesTheLens(view.eye, AT_THE_LENS)) {
        mInTheCamerasWay = mHoldsTheLens = true;
        mOverHim = StandsBeyondHim();
        mBossBesideHim = !mOverHim && !mOnHisBack && StandsBesideHim(view.eye);
        mCameraAlpha = std::min(mCameraAlpha, mOverHim          ? BeyondHimAlpha(IsBoss())
                                              : mBossBesideHim ? BESIDE_HIM_ALPHA
                                                               : SEE_THROUGH_ALPHA);
    }
    const bool beside = !mInTheCamerasWay && StandsBesideTheLens(view);
    const bool nearerThanHim = beside || ((mOverHim || mBossBesideHim) && view.focus > 0);
    // One within biting reach at his heels or his side, its limbs coming up at the bottom of the picture nearer the
    // lens than he is, is what is about to bite him: those limbs are often all of it that the picture shows, and as a
    // trace they read as nothing. They keep, with its fade in the lens's way, what one at his heels in the lens's way
    // keeps.
    // So they do for one between the lens and him, at his heels.
    const bool between = mInTheCamerasWay && !mOverHim;
    const bool biter = (nearerThanHim || between) && !IsBoss() && StandsAtHisHeels(view.eye);
    const float nearBiter = std::min(AtHisHeelsAlpha(), BITER_BEFORE_HIM_ALPHA);
    // Dead near the lens, all of it fades away: its parts at the lens no sooner than the rest.
    const float floor = biter           ? nearBiter / std::max(mCameraAlpha, nearBiter)
                        : !nearerThanHim ? 1
                        : mLiesDeadNear ? SEE_THROUGH_ALPHA / std::max(mCameraAlpha, SEE_THROUGH_ALPHA)
                                        : SEE_THROUGH_ALPHA;
    // Either way, as what rushes up to him is on him in a blink.
    const float speed = biter ? AT_HIS_HEELS_SPEED : SEE_THROUGH_SPEED;
    // Its parts round the lens go to the trace at once, as it goes to its strength in the lens's way. So they do for
    // the battle's lens with his middle level with it or behind it, as while he looks far up under a boss that has
    // pressed him against a wall: at its strength over him, its inside lay over all of the picture.
    const bool held = mHoldsTheLens && (view.focus > 0 || ThirdPersonStandardCameraScript::OnMainCamera());
    mBiterBeforeHim = biter && !held;
    mLensFloor = held ? HELD_LENS_TRACE / std::max(mCameraAlpha, HELD_LENS_TRACE)
                      : MoveTowards(mLensFloor, floor, speed * mBesideTheLensDue);
    const float middle = held ? view.Depth(GetColliderCenterPosition()) : 0;
    // One on his back fades by its depth instead: kept whole out to its middle, a boss's bulk lay over the picture.
    mKeepsItsMiddle = !mOverHim && !mOnHisBack && middle > HeldMiddleOut();
    mBulkOverHim = held && mOverHim;
    // Over him, a boss's bulk stands beyond the reach of that fade; an ordinary body fades no farther out than its
    // middle, which is what bites him: faded out to a boss's reach, a Drone at his side there was a trace all over.
    mNearFade = mBulkOverHim && IsBoss() ? HELD_REACH
                : mBulkOverHim           ? std::clamp(middle, LENS_ROOM, HELD_REACH)
                                         : std::min(middle, HELD_REACH);
    mBesideTheLensDue = 0;
    ShowHowItGivesWay();
}

void Enemy::LookBesideTheLens() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> lens = Camera::Main();
    if (!world || !lens) return;
    const View view(*lens);
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (enemy) enemy->LookBesideTheLens(view);
    }
}

void Enemy::GivesWayWithIt(Object& worn) {
    for (const Ref<Renderer>& piece : worn.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        const std::shared_ptr<Material> material = piece->GetMaterial();
        if (!material || std::ranges::find(mWorn, material, &Worn::material) != mWorn.end()) continue;
        const bool ownFade = material->HasProperty(NEAR_FADE_PROPERTY) && material->GetFloat(NEAR_FADE_PROPERTY) > 0;
        Worn& on = mWorn.emplace_back(material, material->ShaderName(), ownFade);
        if (!mSeeThrough) continue;
        on.GivesWay();
        material->SetFloat(FADE_PROPERTY, alpha * mCameraAlpha);
        if (!ownFade) material->SetFloat(NEAR_FLOOR_PROPERTY, mLensFloor);
        if (!ownFade) material->SetFloat(RIM_PROPERTY, RimKept());
    }
}

void Enemy::NoLongerWears(const Object& worn) {
    for (const Ref<Renderer>& piece : worn.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        const auto on = std::ranges::find(mWorn, piece->GetMaterial(), &Worn::material);
        if (on == mWorn.end()) continue;
        on->GoesBack();
        mWorn.erase(on);
    }
}

// What fades near the lens of itself, as a stick that lay in the field like a pickup, keeps that fade and takes only
// the body's strength.
void Enemy::Worn::GivesWay() const {
    if (ownFade) return;
    material->SetShader(WORN_FADING_SHADER);
    material->SetFloat(NEAR_FADE_PROPERTY, LENS_ROOM);
    material->SetFloat(FOCUS_FADE_PROPERTY, FOCUS_FADE);
}

void Enemy::Worn::GoesBack() const {
    material->SetFloat(FADE_PROPERTY, 1);
    if (ownFade) return;
    material->SetFloat(NEAR_FLOOR_PROPERTY, 1);
    material->SetFloat(TRACE_EDGE_PROPERTY, 0);
    material->SetFloat(RIM_PROPERTY, 0);
    material->SetShader(livingShader);
}

void Enemy::ShowHowItGivesWay() {
    // A boss over him at its strength still fades what of it stands between the lens and him.
    const bool fading = IsIn(FADE_OUT_STATE()) || mCameraAlpha < 1 || mLensFloor < 1 || (mOverHim && IsBoss());
    if (fading && !mSeeThrough) {
        mSeeThrough = true;
        mLivingShader = mMaterial->ShaderName();
        mMaterial->SetShader(FADING_SHADER);
        mMaterial->SetFloat(NEAR_FADE_PROPERTY, LENS_ROOM);
        mMaterial->SetFloat(FOCUS_FADE_PROPERTY, FOCUS_FADE);
        for (const Worn& worn : mWorn) worn.GivesWay();
    } else if (!fading && mSeeThrough) {
        mSeeThrough = false;
        mMaterial->SetFloat(FADE_PROPERTY, 1);
        mMaterial->SetFloat(NEAR_FLOOR_PROPERTY, 1);
        mMaterial->SetFloat(TRACE_EDGE_PROPERTY, 0);
        mMaterial->SetFloat(RIM_PROPERTY, 0);
        mMaterial->SetShader(mLivingShader);
        for (const Worn& worn : mWorn) worn.GoesBack();
    }
    if (!mSeeThrough) return;
    // Its middle stands nearer the lens than he does too: only its parts round the lens fade then, by their nearness.
    const bool keepsItsMiddle = mHoldsTheLens && mKeepsItsMiddle;
    const float beforeFocus = keepsItsMiddle ? 0 : mBiterBeforeHim ? BITER_FOCUS_FADE : FOCUS_FADE;
    // A body standing over him with its limbs round the lens, as a boss does that has knocked him against a wall and
    // the lens in against his back, or a Tank that has backed him into one, has its limbs fade by their nearness to the
    // lens and not to him alone: a metre or two from the lens each of them lay over half the picture at the strength of
    // its bulk beyond him, and the picture was a veil of its colour with nothing to read.
    const float nearFade = keepsItsMiddle || (mHoldsTheLens && mBulkOverHim) ? mNearFade : LENS_ROOM;
    // A dead one fades away whole, and a boss's outline would cross all the picture.
    const float edge = IsDead() || IsIn(FADE_OUT_STATE()) || IsBoss() ? 0 : TRACE_EDGE;
    // A boss drawn at its strength, over him or at his back, keeps no line round what of it fades before him: those are
    // its legs and flanks between the lens and him, and their lines lay over the picture as a red net. Faded whole, as
    // it stands in the lens's way before him, its line is what tells its shape.
    const float rim = IsBoss() && mCameraAlpha >= AT_ITS_STRENGTH ? 0 : RimKept();
    // The body, and what it wears with it.
    mMaterial->SetFloat(FADE_PROPERTY, alpha * mCameraAlpha);
    mMaterial->SetFloat(NEAR_FLOOR_PROPERTY, mLensFloor);
    mMaterial->SetFloat(NEAR_FADE_PROPERTY, nearFade);
    mMaterial->SetFloat(FOCUS_FADE_PROPERTY, beforeFocus);
    mMaterial->SetFloat(TRACE_EDGE_PROPERTY, edge);
    mMaterial->SetFloat(RIM_PROPERTY, rim);
    const float rimFrom = IsBoss() ? BOSS_RIM_FROM_LENS : RIM_FROM_LENS;
    mMaterial->SetFloat(RIM_FROM_LENS_PROPERTY, rimFrom);
    for (const Worn& worn : mWorn) {
        worn.material->SetFloat(FADE_PROPERTY, alpha * mCameraAlpha);
        if (worn.ownFade) continue;
        worn.material->SetFloat(TRACE_EDGE_PROPERTY, edge);
        worn.material->SetFloat(RIM_PROPERTY, rim);
        worn.material->SetFloat(RIM_FROM_LENS_PROPERTY, rimFrom);
        worn.material->SetFloat(NEAR_FLOOR_PROPERTY, mLensFloor);
        worn.material->SetFloat(NEAR_FADE_PROPERTY, nearFade);
        worn.material->SetFloat(FOCUS_FADE_PROPERTY, beforeFocus);
    }
}

// Its rim while it gives way to the lens alive: the shader draws it only where, and as far as, it is drawn faded.
float Enemy::RimKept() const { return IsDead() || IsIn(FADE_OUT_STATE()) ? 0 : TRACE_RIM; }

// A body whose middle stands farther from the lens than his is what he fights: his ghost lies over it, not it over him,
// even where its head or flank reaches round the lens, as a boss's does when it lands on him or rolls him into a wall
// that has drawn the lens in against his back.
bool Enemy::StandsBeyondHim() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !mLocalPlayer || !mLocalPlayer->GetTransform()) return false;
    const Object& lens = camera->Owner();
    const Vector3 chest = mLocalPlayer->GetPosition() + Vector3::UP * CHEST_HEIGHT;
    return Dot(GetPosition() - lens.Position(), lens.Forward()) > Dot(chest - lens.Position(), lens.Forward());
}

// Its body within biting reach of his feet on the floor, and none of it near the lens but what reaches out from a
// middle that stands well out from it: a Stalker at his back with a blade's tip at the lens is the biter at his heels
// still, and its tip fades by its nearness as one held so from before him does. A boss that holds the lens so lies over
// all the picture with its bulk, and is not. Once he has fallen or the battle is decided nothing is about to bite him:
// as the camera circles him, one standing before him in its way is a body in the way like any other. Nor is a dead
// one, which lies and fades there: drawn as strongly as a biter, a corpse at his heel could not be told from the live
// one at his other heel.
bool Enemy::StandsAtHisHeels(Vector3 lens) const {
    if (IsDead() || IsIn(FADE_OUT_STATE())) return false;
    if (!mLocalPlayer || !mLocalPlayer->GetTransform() || !mLocalPlayer->InPlayingState()) return false;
    const std::optional<Capsule> body = BodyCapsule();
    if (!body) return false;
    const Vector3 feet = mLocalPlayer->GetPosition().Flat();
    const float away = SegmentDistance(feet, feet, body->from.Flat(), body->to.Flat()) - body->radius;
    if (away > AT_HIS_HEELS || !ReachesTheLens(lens, AT_THE_LENS)) return away <= AT_HIS_HEELS;
    if (IsBoss()) return false;
    const Ref<Camera> camera = Camera::Main();
    return camera && Dot(GetColliderCenterPosition() - lens, camera->Owner().Forward()) > HeldMiddleOut();
}

// A boss whose middle stands at his side, not behind him, with nothing of it just before him as the lens sees him.
// Right behind him, the lens inside its body or by it, all the picture shows of it lies about the lens, and it gives
// way as any body there does.
bool Enemy::StandsBesideHim(Vector3 lens) const {
    constexpr float BEHIND_HIM = -0.6f;  // the cosine of 127 degrees off the view's heading, seen from him
    const Ref<Camera> camera = Camera::Main();
    if (!IsBoss() || !camera || !mLocalPlayer || !mLocalPlayer->GetTransform()) return false;
    const Vector3 off = (GetColliderCenterPosition() - mLocalPlayer->GetPosition()).Flat();
    const Vector3 ahead = camera->Owner().Forward().Flat();
    if (off.Length() <= 0 || ahead.Length() <= 0 || Dot(off.Normalized(), ahead.Normalized()) < BEHIND_HIM) return false;
    return !HiddenBehindIt(lens);
}

// Whether one of its limbs stands just before his shins, his chest or his head as the lens sees him: drawn solid, it
// would hide him. What of it stands farther before him fades by its depth, down to the trace, and hides nothing. Each
// limb is tried in its own frame, as its box stands turned with it: a scythe slanting across the picture beside him
// fills a box turned square to the world that takes in the line to him.
bool Enemy::HiddenBehindIt(Vector3 lens) const {
    if (!mLocalPlayer || !mLocalPlayer->GetTransform() || !mSkin) return false;
    const Vector3 feet = mLocalPlayer->GetPosition();
    std::array<std::pair<Vector3, Vector3>, 3> beforeHim{};
    for (int i = 0; i < 3; ++i) {
        const Vector3 him = feet + Vector3::UP * std::array{SHIN_HEIGHT, CHEST_HEIGHT, HEAD_HEIGHT}[i];
        const Vector3 toward = him - lens;
        const float length = toward.Length();
        if (length <= OWN_DEPTH) return false;
        const Vector3 along = toward / length;
        beforeHim[i] = {lens + along * std::max(0.0f, length - FOCUS_FADE), lens + along * (length - OWN_DEPTH)};
    }
    const auto meets = [&](const Matrix4& toLimb, const Bounds& box) {
        return std::ranges::any_of(beforeHim, [&](const std::pair<Vector3, Vector3>& line) {
            return SegmentMeets(toLimb.TransformPoint(line.first), toLimb.TransformPoint(line.second), box);
        });
    };
    SkinnedMeshRenderer* skin = mSkinned.Get();
    if (!skin || !skin->mesh || skin->Bones().empty()) return meets(Matrix4{}, mSkin->WorldBounds());
    const std::vector<Bounds>& bones = skin->mesh->BoneBounds();
    const int limbs = std::min(Count(bones), Count(skin->Bones()));
    for (int bone = 0; bone < limbs; ++bone) {
        const Bounds core = Bounds::FromCenter(bones[bone].Center(), bones[bone].Size() * LIMB_CORE);
        if (bones[bone].Size() != Vector3::ZERO && meets(skin->BoneMatrix(bone).Inverse(), core)) return true;
    }
    return false;
}

// A boss on long legs whose body stands against him with its limbs about the lens.
bool Enemy::BossOnHisBack(Vector3 lens) const {
    if (!IsBoss() || !StandsOnLegsRoundHim() || IsDead() || !mLocalPlayer || !mLocalPlayer->GetTransform() ||
        !mLocalPlayer->InPlayingState())
        return false;
    const std::optional<Capsule> body = BodyCapsule();
    if (!body) return false;
    const Vector3 feet = mLocalPlayer->GetPosition().Flat();
    const float away = SegmentDistance(feet, feet, body->from.Flat(), body->to.Flat()) - body->radius;
    return away <= ON_HIS_BACK && ReachesTheLens(lens, AT_THE_LENS);
}

float Enemy::HeldMiddleOut() const {
    const std::optional<Capsule> body = BodyCapsule();
    if (!body || !mLocalPlayer || !mLocalPlayer->GetTransform() || AtHisHeelsAlpha() < AT_HIS_HEELS_ALPHA) {
        return HELD_MIDDLE_OUT;
    }
    const Vector3 feet = mLocalPlayer->GetPosition().Flat();
    const float away = SegmentDistance(feet, feet, body->from.Flat(), body->to.Flat()) - body->radius;
    return away <= HELD_BITER_REACH ? HELD_BITER_MIDDLE_OUT : HELD_MIDDLE_OUT;
}

// Dead, it is no longer what he must read: near the lens as the picture shows it, it fades away, wherever it lies,
// for beyond him it lies over what still fights him there. Once faded for that, it comes
// back only a little farther out, as the lens sways while he fires. A boss's fall is the end of its fight, and is
// watched whole.
bool Enemy::LiesDeadNearTheLens() const {
    if ((!IsDead() && !IsIn(FADE_OUT_STATE())) || IsBoss()) return false;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const View view(*camera);
    const float larger = view.halfHeightAtOneMetre > 0 ? WIDE_HALF_HEIGHT / view.halfHeightAtOneMetre : 1;
    const float slack = mCameraAlpha < 1 ? LET_GO_SLACK : 0;
    return ReachesTheLens(view.eye, (DEAD_NEAR_THE_LENS + slack) * std::max(larger, 1.0f));
}

// Dead in the gun's narrow sight, it lies over what still fights him beyond it: a crab's body stands as tall as a live
// one, and the sight draws it three times larger, as solid as the one coming on behind it. It gives way as one near
// the lens does while the picture draws it over a living enemy, or one rising from its grave.
bool Enemy::LiesDeadOverTheFight() const {
    if ((!IsDead() && !IsIn(FADE_OUT_STATE())) || IsBoss() || !mSkin || !mGameWorld) return false;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || camera->fieldOfView >= NARROW_SIGHT) return false;
    const Vector3 eye = camera->Owner().Position();
    const Bounds body = mSkin->WorldBounds();
    for (const Ref<Enemy>& other : mGameWorld->GetEnemies()) {
        if (!other || other.Get() == this) continue;
        const std::optional<Bounds> its = other->LivingBody();
        if (its && SeenOver(body, *its, eye)) return true;
    }
    return false;
}

bool Enemy::IsInTheCamerasWay() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !mLocalPlayer || !mLocalPlayer->GetTransform()) return false;
    const Vector3 lens = camera->Owner().Position();
    const float slack = mInTheCamerasWay ? LET_GO_SLACK : 0;
    if (IsBoss() ? LiesOverThePicture(*camera, slack) : ReachesTheLens(lens, LENS_ROOM + slack))
        return true;
    const Vector3 chest = mLocalPlayer->GetPosition() + Vector3::UP * CHEST_HEIGHT;
    // The body lies within its reach of its position: farther than that from the line of sight, it cannot be in it.
    const Vector3 at = GetPosition();
    if (SegmentDistance(at, at, lens, chest) > BodyReach() + CLEARANCE + slack + REACH_SLACK) return false;
    const std::optional<Capsule> body = BodyCapsule();
    if (!body) return false;
    return SegmentDistance(lens, chest, body->from, body->to) < body->radius + CLEARANCE + slack;
}

template <class Gate, class Test>
bool Enemy::AnyLimb(Gate gate, Test test) const {
    if (!mSkin || !entityObject) return false;
    const Vector3 size = Abs(entityObject->WorldScale());
    const float scale = std::max({size.x, size.y, size.z});
    if (scale <= 0) return false;
    const Vector3 at = GetPosition();
    if (mSkinReach < 0) {
        // Measured once, in the pose it first stands in; a stride or a blow stretches it by less than half again.
        const Bounds box = mSkin->WorldBounds();
        mSkinReach = Max(Abs(box.min - at), Abs(box.max - at)).Length() / scale;
    }
    if (!gate(at, mSkinReach * scale * LIMB_STRETCH)) return false;
    SkinnedMeshRenderer* skin = mSkinned.Get();
    if (!skin || !skin->mesh || skin->Bones().empty()) return test(mSkin->WorldBounds());
    const std::vector<Bounds>& bones = skin->mesh->BoneBounds();
    const int limbs = std::min(Count(bones), Count(skin->Bones()));
    for (int bone = 0; bone < limbs; ++bone) {
        if (bones[bone].Size() != Vector3::ZERO && test(bones[bone].Transformed(skin->BoneMatrix(bone)))) return true;
    }
    return false;
}

// Legs, claws and tails reach out well past the body that shots meet. Beside the soldier, a big one's reach can take in
// the lens even though its body stands off the line to him: among its limbs the lens sees nothing else.
bool Enemy::ReachesTheLens(Vector3 lens, float room) const {
    return AnyLimb([&](Vector3 at, float reach) { return SqrDistance(lens, at) <= Square(reach + room); },
                   [&](const Bounds& box) { return SqrDistance(lens, box.ClosestPoint(lens)) < room * room; });
}

// What of a boss near the lens lies over the picture: a limb that the lens stands in, which the near plane cuts, or one
// near it that the picture shows, of a boss that does not stand beyond him. Beyond him, pressed against him as it is
// after every charge or leap that has thrown him, the Slasher holds its head over him, its box reaching back over the
// narrow view's lens 1.4 m above it, and its scythes come down before him as it strikes: counted as limbs at the
// lens, they left all of it, its legs and belly, at half their strength, a red ghost over the picture, where its head
// fills none of the picture and its scythes stand before him. Those fade by their depth as any limb beside the lens
// does, and the bulk that he fights stays solid.
bool Enemy::LiesOverThePicture(const Camera& camera, float slack) const {
    const View view(camera);
    if (ReachesTheLens(view.eye, AT_THE_LENS)) return true;
    if (StandsBeyondHim()) return false;
    const float room = LENS_ROOM + slack;
    return AnyLimb([&](Vector3 at, float reach) { return SqrDistance(view.eye, at) <= Square(reach + room); },
                   [&](const Bounds& box) {
                       return SqrDistance(view.eye, box.ClosestPoint(view.eye)) < room * room && view.Sees(box);
                   });
}

// A limb that stands in the picture, nearer the lens than the soldier and not far from it: a blade arm or a flank
// beside the lens, drawn larger than he is.
bool Enemy::StandsBesideTheLens(const View& view) const {
    if (view.focus <= 0) return false;
    const float before = view.focus - BEFORE_HIM;
    return AnyLimb(
        // Most bodies are ahead of him, where none of their limbs can come nearer the lens than he is, or out of the
        // picture.
        [&](Vector3 at, float reach) {
            return view.Depth(at) - reach < before && SqrDistance(view.eye, at) <= Square(reach + BESIDE_ROOM) &&
                   view.Sees(Bounds::FromCenter(at, Vector3::ONE * (2 * reach)));
        },
        [&](const Bounds& box) {
            const Vector3 nearest = box.ClosestPoint(view.eye);
            if (SqrDistance(view.eye, nearest) > BESIDE_ROOM * BESIDE_ROOM) return false;
            const float depth = view.Depth(nearest);
            return depth > 0 && depth < before && view.Sees(box);
        });
}

void Enemy::Destroy() {
    ParkBody();
    mSeeThrough = false;
    mLiesDeadNear = false;
    for (const Worn& worn : mWorn) worn.GoesBack();
    if (mLivingShader.empty()) return;
    mMaterial->SetFloat(FADE_PROPERTY, 1);
    mMaterial->SetFloat(NEAR_FLOOR_PROPERTY, 1);
    mMaterial->SetFloat(RIM_PROPERTY, 0);
    mMaterial->SetShader(mLivingShader);
}

bool Enemy::RemoveDeadBodyTimer() {
    if (deadRemoveBodyTimer.Ready()) ParkBody();
    return true;
}

void Enemy::PlayDeadSound() { PlaySound(Heads() ? "RPG_Audio/Enemy/enemy_dead1" : "RPG_Audio/Enemy/enemy_dead2"); }

void Enemy::AddCashAndExpToPlayer() {
    Player& player = *mLocalPlayer;
    player.MakeCombo();
    if (player.StayInEnemiesArea) ++player.KillsInArea;
    if (IsSinglePlay()) {
        MissionManager& missions = MissionManager::GetInstance();
        if (mLastDamageProperty) missions.CheckWeaponKillEnemy(*mLastDamageProperty);
        missions.CheckSpecialEnemy(EnemyType, IsElite);
        const float recovery = player.GetSkills().GetSkill(SkillsType::HP_RECOVERY_WHEN_KILL_BUGS);
        if (recovery > 0) player.RecoverHP(recovery);
    }
    if (!IsBoss()) {
        player.AddMonsterCash(lootCash);
        player.AddBounsCash(ToInt(ComboBonus(player.GetCombo()) * lootCash));
    } else if (IsSinglePlay()) {
        player.AddBossCash(lootCash);
    }
    player.GetUserState().Achievement->AddEnemyKills(*this);
}

int Enemy::GetLoot() const {
    return ToInt(Random::Range(pickupLower, pickupUpper) * lootCashScale * EnemyScaling::LootFactor(DifficultLevel));
}

void Enemy::OnLoot() {
    if (Random::Value() >= pickupRate) return;
    GetGround();
    const int total = GetLoot();
    const float stack = EnemyScaling::LootFactor(DifficultLevel) * lootCashScale * Global::LOOT_CASH_STACK;
    const int pickups = ToInt(total / stack + 1);
    if (pickups < 1) return;
    const float spread = std::sqrt(static_cast<float>(isPresentLooted ? pickups : pickups - 1));
    for (int i = 0; i < pickups; ++i) {
        const Vector3 offset{Random::Range(-spread, spread), 0, Random::Range(-spread, spread)};
        GameWorld::TryCreatePickUp(LootType::MONEY, GetPosition().WithY(mFloorHeight + 1) + offset, total / pickups, 0);
    }
}

}  // namespace zy
