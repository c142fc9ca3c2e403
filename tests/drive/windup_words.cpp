// Script keys for what a player can read of the Slasher's wind-ups: whether the picture showed its head and its body
// from the pose's start to the moment it can first hurt, and where it stands from the view between its blows.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/bosses/enemy_boss.h"
#include "game/bosses/slasher/slasher_tells.h"
#include "game/frame/bone_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {
namespace {

// Of each of its attacks, the share of the clip before its first harm: the blow's window, the wave made, the thorns
// let go, the spring, the charge, the push-off, the throw.
const std::map<std::string, float, std::less<>> HARM_AT = {
    {"attack01", 0.35f},        {"attack02", 0.48f},        {"attack03", 0.36f},       {"range01", 0.45f},
    {"range02", 0.3f},          {"dash01", 1},              {"stepback", 0.37f},       {"weapon_attack01", 0.42f},
    {"weapon_attack02", 0.24f}, {"weapon_dash01", 1},       {"weapon_range01", 0.45f}, {"weapon_stepback", 0.37f},
    {"weapon_drop", 0.51f},
};
constexpr float NOTICE = 0.3f;  // seconds of a wind-up in the picture that a player needs to read it
constexpr float FIRING_FIELD = ThirdPersonStandardCameraScript::CAMERA_NORMAL_FOV - 1;
constexpr float BETWEEN_REACH = 12;  // metres from him within which its stand between blows is counted

struct Windup {
    int count = 0;
    int seen = 0;        // the head in the picture for NOTICE or longer before the harm
    int bodySeen = 0;    // its middle so
    int floorSeen = 0;   // the mark on the floor of the ground it strikes so
    int told = 0;        // the eyes or that mark
    int hurtTold = 0;    // of those that took his hit points, told so
    int firing = 0;      // begun in the firing view
    int hurt = 0;        // that took his hit points while they lasted
    int hurtSeen = 0;    // of those, seen
    int lost = 0;        // hit points lost while they lasted
    float seconds = 0;   // from the pose's start to its harm, summed

    Windup& operator+=(const Windup& w) {
        count += w.count, seen += w.seen, bodySeen += w.bodySeen, floorSeen += w.floorSeen, told += w.told;
        hurtTold += w.hurtTold, firing += w.firing, hurt += w.hurt, hurtSeen += w.hurtSeen, lost += w.lost;
        seconds += w.seconds;
        return *this;
    }
};
struct Current {
    std::string pose;
    float since = 0;
    float harmIn = 0;
    float head = 0;
    float body = 0;
    bool firing = false;
    int hpAtStart = 0;
    int lowest = 0;
    float gap = 0;                        // metres across the floor from his feet to its middle as it began
    float floor = 0;                      // seconds the picture showed the mark of the ground it strikes
    std::map<std::string, float> eyesAt;  // seconds before the harm that its eyes lay there, out of the picture
    std::vector<std::pair<float, int>> heavy;  // heavy blows that landed while it ran: when, and the hit points
};
struct Watch {
    std::map<std::string, Windup> byPose;
    std::vector<std::string> unseenHurts;
    std::optional<Current> now;
    std::optional<float> last;
    std::map<std::string, int> between;  // its middle from the view's heading between blows, by band
    int betweenFrames = 0;
    float betweenGap = 0;
    float fighting = 0;    // game seconds of the fight
    float firing = 0;      // of those, with the firing view on
    float eyesFiring = 0;  // and of those, with its eyes in the picture
    std::optional<std::pair<std::string, bool>> lastClosed;  // the latest pose that ended, and whether it was seen
    std::vector<std::string> heavy;                          // the blows that took a tenth of his life or more
    std::optional<int> hp;                                   // his hit points at the last step
};
Watch gWatch;

// Whether the picture showed its eyes for enough of the wind-up to read it.
bool IsSeen(const Current& pose) { return pose.head >= std::min(NOTICE, pose.harmIn * 0.9f); }

void TellHeavyBlows(const Current& pose) {
    for (const auto& [at, blow] : pose.heavy)
        gWatch.heavy.push_back(fmt::format("{:.1f}:{}:{}:{}", at, pose.pose, blow, IsSeen(pose) ? "seen" : "unseen"));
}

void Close(Current& pose, int hp) {
    Windup& windup = gWatch.byPose[pose.pose];
    ++windup.count;
    const bool seen = IsSeen(pose);
    gWatch.lastClosed = std::pair{pose.pose, seen};
    TellHeavyBlows(pose);
    windup.seen += seen;
    windup.bodySeen += pose.body >= std::min(NOTICE, pose.harmIn * 0.9f);
    const bool marked = pose.floor >= std::min(NOTICE, pose.harmIn * 0.9f);
    windup.floorSeen += marked;
    windup.told += seen || marked;
    windup.firing += pose.firing;
    const int lost = std::max(0, pose.hpAtStart - std::min(pose.lowest, hp));
    windup.hurt += lost > 0;
    windup.hurtSeen += lost > 0 && seen;
    windup.hurtTold += lost > 0 && (seen || marked);
    windup.lost += lost;
    windup.seconds += pose.harmIn;
    if (lost <= 0 || seen) return;
    std::string where = "-";
    float most = 0;
    for (const auto& [at, seconds] : pose.eyesAt) {
        if (seconds > most) most = seconds, where = at;
    }
    gWatch.unseenHurts.push_back(fmt::format("{:.1f}:{}:{}@{:.1f}:{}:{}", pose.since, pose.pose,
                                             pose.firing ? "firing" : "wide", pose.gap, where, lost));
}

// Where the eyes lie from the picture: over its top, under its foot, beyond a side, or behind the lens.
const char* WhereTheEyesAre(const EnemyBoss& boss, const Camera& camera) {
    const Ref<Object> eye = boss.GetObject()->Find(BoneName::SLASHER_EYE);
    if (!eye) return "none";
    const Vector3 at = camera.WorldToViewportPoint(eye->Position());
    if (at.z <= 0) return "behind";
    if (at.y > 1) return "above";
    if (at.y < 0) return "below";
    if (at.x < 0 || at.x > 1) return "sides";
    return "in";
}

// Whether the picture shows some of the floor that the boss marks for its blow to come: a point of a mark's outline in
// it, clear of its edges by a twentieth.
bool IsInPicture(const Camera& camera, Vector3 point) {
    const Vector3 at = camera.WorldToViewportPoint(point);
    return at.z > 0 && at.x > 0.05f && at.x < 0.95f && at.y > 0.05f && at.y < 0.95f;
}

bool IsFloorMarkShown(const EnemyBoss& boss, const Camera& camera) {
    const Ref<SlasherTells> tells = boss.GetObject()->GetComponent<SlasherTells>();
    if (!tells) return false;
    for (const std::vector<Vector3>& outline : tells->Shown()) {
        if (std::any_of(outline.begin(), outline.end(), [&](const Vector3& point) { return IsInPicture(camera, point); }))
            return true;
    }
    return false;
}

void WatchTheWindups() {
    const Ref<EnemyBoss> boss = BossInFight();
    const Ref<Camera> camera = Camera::Main();
    if (!boss || !camera) {
        if (gWatch.now) TellHeavyBlows(*gWatch.now);
        gWatch.now.reset();
        gWatch.last.reset();
        return;
    }
    Player& soldier = *boss->mLocalPlayer;
    const float now = Time::Now();
    const float step = gWatch.last ? now - *gWatch.last : 0;
    gWatch.last = now;
    const std::string& pose = boss->CurrentAnimationName();
    if (gWatch.now && gWatch.now->pose != pose) {
        Close(*gWatch.now, soldier.Hp());
        gWatch.now.reset();
    }
    const auto harm = HARM_AT.find(pose);
    if (!gWatch.now && harm != HARM_AT.end()) {
        const Ref<Animation> clips = boss->GetObject()->GetComponent<Animation>();
        const Ref<AnimationState> clip = clips ? clips->State(pose) : nullptr;
        gWatch.now = Current{pose,
                             now,
                             clip ? clip->Length() * harm->second : 0,
                             0,
                             0,
                             camera->fieldOfView < FIRING_FIELD,
                             soldier.Hp(),
                             soldier.Hp(),
                             Distance(boss->GetColliderCenterPosition().Flat(), soldier.GetPosition().Flat())};
    }
    const bool firing = camera->fieldOfView < FIRING_FIELD;
    gWatch.fighting += step;
    gWatch.firing += firing ? step : 0;
    gWatch.eyesFiring += firing && AreEyesShown(*boss, *camera) ? step : 0;
    if (gWatch.now) {
        Current& windup = *gWatch.now;
        windup.lowest = std::min(windup.lowest, soldier.Hp());
        if (now - windup.since <= windup.harmIn) {
            if (AreEyesShown(*boss, *camera)) windup.head += step;
            else
                windup.eyesAt[WhereTheEyesAre(*boss, *camera)] += step;
            if (InPicture(*camera, boss->GetColliderCenterPosition())) windup.body += step;
            if (IsFloorMarkShown(*boss, *camera)) windup.floor += step;
        }
    }
    // Between its blows: where it stands from the view's heading, in the firing view's width, the wide view's, beside
    // or behind.
    const bool resting = pose == "idle" || pose == "idle02" || pose == "weapon_idle";
    const Vector3 offset = (boss->GetColliderCenterPosition() - soldier.GetPosition()).Flat();
    if (resting && offset.Length() < BETWEEN_REACH) {
        const Vector3 heading = camera->Owner().Forward().Flat().Normalized();
        const float bearing =
            std::abs(std::atan2(Cross(heading, offset).y, Dot(heading, offset)) * RAD_TO_DEG);
        const char* band = bearing <= 16 ? "firing" : bearing <= 41 ? "wide" : bearing <= 90 ? "side" : "behind";
        ++gWatch.between[band];
        ++gWatch.betweenFrames;
        gWatch.betweenGap += offset.Length();
    }
}
ZY_SCRIPT_STEP_HOOK(WatchTheWindups);

// Each drop of his hit points by a tenth of his life or more while the boss lives, put down to the attack whose pose
// ran then, or, when none did, to the latest that ended (a wave or a thorn that flies on after its pose).
void WatchTheHeavyBlows() {
    const Ref<EnemyBoss> boss = TheBoss();
    if (!boss || !boss->mLocalPlayer || !IsBattleRunning() || boss->Hp() <= 0) {
        gWatch.hp.reset();
        return;
    }
    const Player& soldier = *boss->mLocalPlayer;
    const int hp = soldier.Hp();
    const int lost = gWatch.hp ? *gWatch.hp - hp : 0;
    gWatch.hp = hp;
    if (lost * 10 < soldier.MaxHp()) return;
    if (gWatch.now) {
        gWatch.now->heavy.emplace_back(Time::Now(), lost);  // told once the pose ends, seen or not
        return;
    }
    std::string pose = "-";
    bool seen = false;
    if (gWatch.lastClosed) {
        pose = gWatch.lastClosed->first + "+";
        seen = gWatch.lastClosed->second;
    }
    gWatch.heavy.push_back(fmt::format("{:.1f}:{}:{}:{}", Time::Now(), pose, lost, seen ? "seen" : "unseen"));
}
ZY_SCRIPT_STEP_HOOK(WatchTheHeavyBlows);

// The run's Slasher attacks told by ROW: all of them summed as `ALL` first, then each pose's, joined by commas.
template <typename Row>
std::string PoseRows(const Row& row) {
    Windup all;
    for (const auto& [pose, windup] : gWatch.byPose) all += windup;
    std::string text = row("ALL", all);
    for (const auto& [pose, windup] : gWatch.byPose) text += ", " + row(pose, windup);
    return text;
}

// Of the run's Slasher attacks, by pose as POSE:N seen S body B firing F hurt H/HS lost L in W s: how many began,
// in how many the picture showed its head for 0.3 s or more before the harm (or nearly all of a shorter wind-up),
// its middle so, how many began in the firing view, how many took his hit points while they lasted and how many of
// those had been seen, the hit points they took, and the mean seconds from the pose's start to its harm. `ALL` first.
std::string Windups() {
    return PoseRows([](const std::string& name, const Windup& w) {
        return fmt::format("{}:{} seen {} body {} firing {} hurt {}/{} lost {} in {:.2f}s", name, w.count, w.seen,
                           w.bodySeen, w.firing, w.hurt, w.hurtSeen, w.lost, w.seconds / std::max(1, w.count));
    });
}
ZY_SCRIPT_KEY("windups", Windups);

// Of the run's Slasher attacks, by pose as POSE:N floor F told T hurt H/HT: how many began, in how many the picture
// showed the mark on the floor of the ground it strikes for 0.3 s or more before the harm (or nearly all of a shorter
// wind-up), in how many it showed that mark or its eyes so, how many took his hit points and how many of those had been
// told so. `ALL` first.
std::string FloorTells() {
    return PoseRows([](const std::string& name, const Windup& w) {
        return fmt::format("{}:{} floor {} told {} hurt {}/{}", name, w.count, w.floorSeen, w.told, w.hurt, w.hurtTold);
    });
}
ZY_SCRIPT_KEY("floortells", FloorTells);

// How many of the marks that the Slasher draws on the floor for its blow to come the picture shows now.
std::string FloorMarks() {
    const Ref<EnemyBoss> boss = TheBoss();
    const Ref<Camera> camera = Camera::Main();
    const Ref<SlasherTells> tells = boss && boss->GetObject() ? boss->GetObject()->GetComponent<SlasherTells>() : nullptr;
    if (!tells || !camera) return "0";
    int shown = 0;
    for (const std::vector<Vector3>& outline : tells->Shown()) {
        shown += std::any_of(outline.begin(), outline.end(), [&](const Vector3& point) { return IsInPicture(*camera, point); });
    }
    return std::to_string(shown);
}
ZY_SCRIPT_KEY("floormarks", FloorMarks);

// How many of those took his hit points though the picture had told him of them neither by its eyes nor by the mark.
std::string UntoldHurts() {
    int untold = 0;
    for (const auto& [pose, windup] : gWatch.byPose) untold += windup.hurt - windup.hurtTold;
    return std::to_string(untold);
}
ZY_SCRIPT_KEY("untoldhurts", UntoldHurts);

// The blows of the run that took a tenth of his life or more, as SECONDS:POSE:LOST:SEEN, the pose of the attack that
// ran as it landed (with `+` after it when it had ended: a wave or a thorn that flew on), and whether the picture had
// shown its eyes for its wind-up.
std::string HeavyBlows() {
    std::string text;
    for (const std::string& blow : gWatch.heavy) text += (text.empty() ? "" : " ") + blow;
    return text.empty() ? "none" : text;
}
ZY_SCRIPT_KEY("heavyblows", HeavyBlows);

// How many of those the picture had shown him and still took his hit points.
std::string SeenHurt() {
    int hurt = 0;
    for (const auto& [pose, windup] : gWatch.byPose) hurt += windup.hurtSeen;
    return std::to_string(hurt);
}
ZY_SCRIPT_KEY("seenhurt", SeenHurt);

// Each of those that took his hit points unseen, as SECONDS:POSE:VIEW@GAP:WHERE:LOST: when it began, the view it began
// in, the metres from his feet to its middle then, where its eyes lay most of the time they were out of the picture,
// and the hit points it took.
std::string UnseenHurts() {
    std::string text;
    for (const std::string& hurt : gWatch.unseenHurts) text += (text.empty() ? "" : " ") + hurt;
    return text.empty() ? "none" : text;
}
ZY_SCRIPT_KEY("unseenhurts", UnseenHurts);

// Between its blows within 12 m of him: its middle's share of those frames by its bearing from the view's heading,
// within the firing view's half width (16 degrees), the wide view's (41), beside (90) or behind, and its mean gap.
std::string BossBetween() {
    const int n = std::max(1, gWatch.betweenFrames);
    return fmt::format("frames {} firing {:.2f} wide {:.2f} side {:.2f} behind {:.2f} gap {:.1f}", gWatch.betweenFrames,
                       gWatch.between["firing"] / float(n), gWatch.between["wide"] / float(n),
                       gWatch.between["side"] / float(n), gWatch.between["behind"] / float(n),
                       gWatch.betweenGap / n);
}
ZY_SCRIPT_KEY("bossbetween", BossBetween);

// Of the game seconds of its fight, as `fight S firing F eyes E`: how many, the share with the firing view on, and of
// those the share with its eyes in the picture.
std::string EyeShare() {
    return fmt::format("fight {:.0f} firing {:.2f} eyes {:.2f}", gWatch.fighting,
                       gWatch.firing / std::max(gWatch.fighting, 1e-3f), gWatch.eyesFiring / std::max(gWatch.firing, 1e-3f));
}
ZY_SCRIPT_KEY("eyeshare", EyeShare);

// Where the Slasher's eyes are: their height over the floor and where they lie in the picture (X Y in shares of it
// from the bottom left, "behind" behind the lens); "none" without a boss.
std::string BossEye() {
    const Ref<EnemyBoss> boss = TheBoss();
    const Ref<Camera> camera = Camera::Main();
    const Ref<Object> eye = boss && boss->GetObject() ? boss->GetObject()->Find(BoneName::SLASHER_EYE) : nullptr;
    if (!eye || !camera) return "none";
    const Vector3 at = camera->WorldToViewportPoint(eye->Position());
    const float up = eye->Position().y - boss->GetPosition().y;
    return at.z <= 0 ? fmt::format("{:.2f} behind", up) : fmt::format("{:.2f} {:.2f} {:.2f}", up, at.x, at.y);
}
ZY_SCRIPT_KEY("bosseye", BossEye);

}  // namespace
}  // namespace zy
