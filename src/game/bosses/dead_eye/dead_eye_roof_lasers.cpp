// The four patterns that the Dead Eye burns into the floor from the ceiling.
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/bosses/boss_moves.h"
#include "game/bosses/dead_eye/dead_eye.h"
#include "game/bosses/dead_eye/dead_eye_beam.h"
#include "game/bosses/dead_eye/dead_eye_lasers.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/hazards.h"
#include "game/frame/bone_name.h"
#include "game/fx/audio_name.h"

namespace zy {
namespace {

using Tuning = DeadEyeParameter;

constexpr const char* BACK_LEFT = BoneName::DEADEYE_LASER_BACK_POINT_L;
constexpr const char* BACK_RIGHT = BoneName::DEADEYE_LASER_BACK_POINT_R;
constexpr const char* TAIL_LEFT = "Bone01/Bone06/Bone25/Bone26/Bone27/Bone28/LaserTailPointL";
constexpr const char* TAIL_RIGHT = "Bone01/Bone06/Bone21/Bone22/Bone23/Bone24/LaserTailPointR";
constexpr const char* HINT = "ZY2_Effect/B2_Range01_LaserIndic";

// The attack itself runs in DeadEyeXLaserComponent, which gets the ceiling's damage index, window
// and speed. The body is turned before the component is called, so that it works from the present
// heading.
class DeadEyeRoofXLaserState : public EnemyState {
public:
    void Start(Enemy& enemy) override {
        PlayOnce(enemy, "roof_rang01");
        enemy.LookAtTargetHorizontal();
        component.Start(enemy, *this, false);
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        enemy.LookAtTargetHorizontal();
        component.Update(enemy, *this);
    }

    void End(Enemy& enemy) override { component.End(enemy, *this); }

private:
    DeadEyeXLaserComponent component{{Tuning::ROOF_X_RAY, Tuning::ROOF_X_RAY_CHECK_TIME, Tuning::ROOF_X_RAY_SPEED}};
};

// A pattern of many beams, each with a mark on the floor.
class RoofPatternState : public EnemyState {
public:
    // The borrowed beams go back here however far the pattern got. After a full run of the four
    // lanes they have been given back already, so GiveBack has to bear a second call.
    void End(Enemy& enemy) override {
        for (DeadEyeBeam& beam : GetData<MyData>(enemy).Beams) beam.GiveBack();
    }

protected:
    // One state object serves all callers, so whatever belongs to a running attack is kept here,
    // per enemy, and not in members of the state.
    struct MyData : GameUnitStateData {
        std::vector<DeadEyeBeam> Beams;
        // A phase in two of the patterns, a count of shots in the third. Begin sets it to 0, so
        // CHARGING must stay first in both enums.
        int InnerState = 0;
        float Slant = 0;  // degrees towards the front, of the two lines on which beams start
        float LastShotTime = 0;
    };

    // Resets the data, which may still hold the last run, and mounts a beam for each muzzle in the
    // order given; a muzzle named twice gets two beams. Arming and charges are left to the caller.
    MyData& Begin(Enemy& enemy, const char* clip, std::initializer_list<const char*> muzzles, const char* beamPath,
                  const char* hintPath) {
        PlayOnce(enemy, clip);
        enemy.LookAtTargetHorizontal();
        enemy.PlaySound(AudioName::DEADEYE_LASER_LONG0);
        MyData& data = GetData<MyData>(enemy);
        data.InnerState = 0;
        data.Slant = Random::Range(30.0f, 45.0f);
        data.Beams.clear();
        for (const char* muzzle : muzzles) {
            DeadEyeBeam& beam = data.Beams.emplace_back();
            beam.Mount(enemy, muzzle, beamPath);
            beam.Hint.Borrow(hintPath);
        }
        return data;
    }

    // That far out on the left or right line, at the height of the target.
    Vector3 PointBeside(Enemy& enemy, bool left, float distance) const {
        // Slant is measured from straight sideways and the rotation from straight ahead, hence the
        // 90. With a slant of 30 the yaw is 60, so a distance of 10 ends 5 units ahead and 8.7 to
        // the side; the left is its mirror image.
        const float yaw = 90 - GetData<MyData>(enemy).Slant;
        const Vector3 offset = Quaternion::Euler(0, left ? -yaw : yaw, 0) * enemy.GetObject()->Forward() * distance;
        return (enemy.GetPosition() + offset).WithY(enemy.GetTargetPosition().y);
    }

    static Vector3 HeadingToTarget(const Enemy& enemy, Vector3 from) {
        return (enemy.GetTargetPosition() - from).Flat().Normalized();
    }
};

// Four parallel lanes that run away from the boss, past the target.
class DeadEyeRoof4LaserState : public RoofPatternState {
public:
    void Start(Enemy& enemy) override {
        constexpr float LANE_GAP = 5;
        constexpr float RUN_UP = 5;
        MyData& data = Begin(enemy, "roof_rang02", {BACK_LEFT, TAIL_LEFT, TAIL_RIGHT, BACK_RIGHT},
                             "ZY2_Effect/B2_Range02_Laser", HINT);
        const Object& body = *enemy.GetObject();
        // A point 5 units short of the target, so that a lane moving at 20 units a second draws
        // level with it after a quarter of a second.
        const Vector3 middle = enemy.GetTargetPosition() - HeadingToTarget(enemy, body.Position()) * RUN_UP;
        // More often than not it is clamped, which lays a lane right over the target.
        const float shift = Clamp(2 * Random::Range(-0.6f, 0.6f), -0.5f, 0.5f);
        // Lanes are counted in gaps of 5 units. A shift of 0 gives -1.5, -0.5, 0.5 and 1.5, with
        // the target 2.5 units from the two nearest; a shift of 0.5 gives -1, 0, 1 and 2, with
        // lane 0 right over it.
        float lane = shift - (Count(data.Beams) - 1) / 2.0f;
        for (DeadEyeBeam& beam : data.Beams) {
            beam.Arm(enemy, Tuning::ROOF_4_RAY);
            beam.AddCharge();
            beam.Charge.Show(true);
            // The increment moves on to the next beam's lane, so lane may be read just once in
            // each pass. The course is fixed here; Update doesn't turn the boss.
            beam.SetCourse(middle - body.Right() * (LANE_GAP * lane++),
                           body.Forward() * Tuning::DEAD_EYE_ROOF_4_RAY_SPEED);
            beam.ShowHint();
        }
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        MyData& data = GetData<MyData>(enemy);
        for (DeadEyeBeam& beam : data.Beams) beam.Sweep();
        // At most one phase passes in a frame, so even a long frame that skips the window fires
        // before the beams are taken back.
        if (data.InnerState == CHARGING && enemy.CurrentAnimTime >= Tuning::DEAD_EYE_ROOF_4_RAY_CHECK_TIME.x) {
            data.InnerState = FIRING;
            enemy.PlaySound(AudioName::DEADEYE_LASER_LONG1);
            for (DeadEyeBeam& beam : data.Beams) beam.Fire();
        } else if (data.InnerState == FIRING && enemy.CurrentAnimTime >= Tuning::DEAD_EYE_ROOF_4_RAY_CHECK_TIME.y) {
            data.InnerState = DONE;
            for (DeadEyeBeam& beam : data.Beams) beam.GiveBack();
        }
    }

private:
    enum Phase { CHARGING, FIRING, DONE };
};

// Six slashes at the target, from the left and the right in turn and from ever further out. InnerState counts them.
class DeadEyeRoofContinueLaserState : public RoofPatternState {
public:
    void Start(Enemy& enemy) override {
        MyData& data =
            Begin(enemy, "roof_rang03", {BACK_LEFT, BACK_RIGHT, TAIL_RIGHT, TAIL_LEFT, BACK_LEFT, BACK_RIGHT},
                  "ZY2_Effect/B2_Roof_Range03", HINT);
        for (int i = 0; i < Count(data.Beams); ++i) {
            data.Beams[i].Arm(enemy, Tuning::CONTINUE_RAY);
            data.Beams[i].AddCharge();
            // Beams 4 and 5 share the muzzles of beams 0 and 1, so their charges stay hidden until
            // later in the clip.
            data.Beams[i].Charge.Show(i < MUZZLES);
        }
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        enemy.LookAtTargetHorizontal();
        MyData& data = GetData<MyData>(enemy);
        if (HasIndex(data.Beams, data.InnerState)) PrepareNext(enemy, data);
        for (DeadEyeBeam& beam : data.Beams) {
            // One LastShotTime is enough, since PrepareNext fires no beam while the one before
            // still shows. The beam after it is prepared in the next frame, as PrepareNext has
            // already run in this one.
            if (beam.Laser.IsShown() && Time::Now() - data.LastShotTime > Tuning::DEAD_EYE_CONTINUE_RAY_DURATION)
                beam.GiveBack();
            beam.Sweep();
        }
        const auto& recharges = Tuning::DEAD_EYE_CONTINUE_RAY_SHOW_PREPARE_VFX_TIME;
        for (int i = 0; i < Count(recharges); ++i) {
            if (enemy.IsAnimationTriggered(recharges[i])) data.Beams[MUZZLES + i].Charge.Show(true);
        }
    }

    // The clip alone can't end the state: a beam that had to wait may fire late, so the last one
    // must also have been fired and gone out.
    bool IsFinish(GameUnit& unit) override {
        const MyData& data = GetData<MyData>(unit);
        return data.InnerState >= Count(data.Beams) && !data.Beams.back().Laser.IsShown() && unit.CurrentAnimTime >= 1;
    }

private:
    static constexpr int MUZZLES = 4;  // the last two beams come from the first two again

    // Each beam is aimed, and shows its course, once the one before is over.
    void PrepareNext(Enemy& enemy, MyData& data) const {
        const int next = data.InnerState;
        DeadEyeBeam& beam = data.Beams[next];
        if (next > 0 && data.Beams[next - 1].Laser.IsShown()) return;
        // The shown hint doubles as the mark that this beam is aimed. Its course isn't changed
        // afterwards, so the target can use the time until the shot to leave the line.
        if (!beam.Hint.IsShown()) {
            // Even beams start on the left and odd ones on the right, each pair 10 units further
            // out: 10, 10, 20, 20, 30, 30.
            const Vector3 start =
                PointBeside(enemy, next % 2 == 0, (next / 2 + 1) * Tuning::DEAD_EYE_CONTINUE_RAY_SPAWN_DISTANCE);
            beam.SetCourse(start, HeadingToTarget(enemy, start) * Tuning::DEAD_EYE_CONTINUE_RAY_SPEED);
            beam.ShowHint();
        }
        if (enemy.CurrentAnimTime < Tuning::DEAD_EYE_CONTINUE_RAY_SHOT_TIME[next]) return;
        enemy.PlaySound(AudioName::DEADEYE_LASER_LONG1);
        beam.Fire();
        data.LastShotTime = Time::Now();
        ++data.InnerState;
    }
};

// Two fans of harmless beams draw a net on the floor, and then its lines burst.
class DeadEyeRoofNetLaserState : public RoofPatternState {
public:
    void Start(Enemy& enemy) override {
        MyData& data =
            Begin(enemy, "roof_rang04",
                  {TAIL_LEFT, TAIL_LEFT, BACK_LEFT, BACK_LEFT, TAIL_RIGHT, TAIL_RIGHT, BACK_RIGHT, BACK_RIGHT},
                  "ZY2_Effect/B2_Roof_Range04", "ZY2_Effect/B2_Roof_Range04_Ground");
        // Neighbours share a muzzle, so beams 0, 2, 4 and 6 carry the charge for both. None is
        // armed: the damage comes from Burst.
        for (int i = 0; i < LaserNum; i += 2) {
            data.Beams[i].AddCharge();
            data.Beams[i].Charge.Show(true);
        }
    }

    void Update(Enemy& enemy, float /*deltaTime*/) override {
        enemy.LookAtTargetHorizontal();
        MyData& data = GetData<MyData>(enemy);
        const float time = enemy.CurrentAnimTime;
        if (data.InnerState == CHARGING && time >= Tuning::DEAD_EYE_NET_RAY_CHECK_TIME.x) {
            data.InnerState = DRAWING;
            DrawFan(enemy, data, true);
            DrawFan(enemy, data, false);
            enemy.PlaySound(AudioName::DEADEYE_ROOF_RANGE04);
        } else if (data.InnerState == DRAWING && time >= Tuning::DEAD_EYE_NET_RAY_LASER_DISAPPEAR_TIME) {
            data.InnerState = DRAWN;
            // The beams are hidden, not given back, because Burst still needs the place and
            // rotation of their hints.
            for (DeadEyeBeam& beam : data.Beams) beam.Laser.Show(false);
        } else if (data.InnerState == DRAWN && time >= Tuning::DEAD_EYE_NET_RAY_CHECK_TIME.y) {
            data.InnerState = BURST;
            for (DeadEyeBeam& beam : data.Beams) Burst(enemy, beam.Hint);
            enemy.PlaySound(AudioName::DEADEYE_ROOF_RANGE04_END);
        }
        for (DeadEyeBeam& beam : data.Beams) beam.Sweep();
    }

private:
    enum Phase { CHARGING, DRAWING, DRAWN, BURST };
    static constexpr int LaserNum = 8;

    // Its second line runs through the target.
    void DrawFan(Enemy& enemy, MyData& data, bool left) const {
        constexpr int FAN = LaserNum / 2;
        constexpr float GAP = Tuning::DEAD_EYE_NET_RAY_SPAWN_DISTANCE;
        // One heading for the whole fan keeps its lines parallel. They start 5, 10, 15 and 20
        // units out, and the heading is taken from 10, where the second begins.
        const Vector3 heading = HeadingToTarget(enemy, PointBeside(enemy, left, 2 * GAP));
        for (int line = 0; line < FAN; ++line) {
            // The left fan owns beams 0 to 3 and the right 4 to 7, matching the order of the
            // muzzles in Start.
            DeadEyeBeam& beam = data.Beams[left ? line : FAN + line];
            beam.SetCourse(PointBeside(enemy, left, (line + 1) * GAP), heading * Tuning::DEAD_EYE_NET_RAY_SPEED);
            beam.ShowHint();
            beam.Fire();
        }
    }

    // Swaps a floor line for the effect that hurts, in the same place. If the effect can't be
    // made, the line just vanishes and does no damage.
    static void Burst(Enemy& boss, BorrowedEffect& line) {
        line.Show(false);
        const Ref<Object> burst = Instantiate("ZY2_Effect/B2_Roof_Range04_Groundout", line.GetObject().Position(),
                                              line.GetObject().Rotation());
        if (!burst) return;
        LaserScript& script = *burst->GetComponent<LaserScript>();
        script.SetDamageInfo(Tuning::GetInstance(), Tuning::NET_RAY);
        script.Attacker = boss;
    }
};

}  // namespace

EnemyState& DeadEye::DEAD_EYE_ROOF_X_RAY_STATE() { return SharedState<DeadEyeRoofXLaserState>(); }
EnemyState& DeadEye::DEAD_EYE_ROOF_4_RAY_STATE() { return SharedState<DeadEyeRoof4LaserState>(); }
EnemyState& DeadEye::DEAD_EYE_ROOF_CONTINUE_RAY_STATE() { return SharedState<DeadEyeRoofContinueLaserState>(); }
EnemyState& DeadEye::DEAD_EYE_ROOF_NET_RAY_STATE() { return SharedState<DeadEyeRoofNetLaserState>(); }

}  // namespace zy
