// What an ally's legs and gun do. They write its input record, which the soldier's animation and weapon code read
// as if a person were steering.
#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/enemies/allies/robot.h"
#include "game/enemies/enemy_state.h"
#include "game/enemies/graphs/condition_message.h"
#include "game/frame/animation_string.h"
#include "game/fx/audio_name.h"
#include "game/player/input_controller.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

// Ranges of seconds. An escort or a defender has its idle and fire times from its mission.
constexpr Vector2 ROBOT_STOP_TIME{1, 7};
// The low end is zero, so a partner may draw a pause that is over almost as soon as it starts.
constexpr Vector2 ATTACK_IDLE_DURATION{0, 2};
constexpr Vector2 ATTACK_DURATION{1.5f, 6};

constexpr float ROBOT_DISAPPEAR_AFTER_DEAD = 4;
// Counted from the moment the absent partner notices its leader's hit, not from its own death.
constexpr float ROBOT_BACK_DURATION = 10;

float RandomIn(Vector2 range) { return Random::Range(range.x, range.y); }
// The cast to a reference throws std::bad_cast for a unit that is not a Robot, so these states may
// be given to robots only.
Robot& AsRobot(GameUnit& unit) { return dynamic_cast<Robot&>(unit); }
// Returns the live record, not a copy, so what the legs' state writes here is what the gun's state
// reads.
InputInfo& InputOf(Robot& robot) { return robot.inputController->inputInfo; }
bool IsPartner(const Robot& robot) { return robot.GetRobotType() == ERobotType::XIAOHUOBAN; }

bool FiresRockets(WeaponType type) {
    return type == WeaponType::RPG || type == WeaponType::TwinRPG || type == WeaponType::TrackingRPG ||
           type == WeaponType::SplitRPG;
}

// Picks clips from the input record, so the gun's layer shows the movement that the legs' layer
// asked for. A flying ally plays two clips, one for its direction of flight and one for its gun.
// One on the ground plays a single clip on all layers, named Stand, then "_", the weapon's suffix,
// "_" and Run or Idle.
void PlayCarryingPose(Robot& robot) {
    using namespace AnimationString;
    const InputInfo& input = InputOf(robot);
    const std::string action = "_" + robot.GetWeaponAnimationSuffix() + "_" + (input.IsMoving() ? Run : Idle);
    if (robot.CanFly()) {
        robot.PlayAnimation(input.IsMoving() ? GetFlyAniString(static_cast<int>(input.dir)) : FlyIdle, WrapMode::Loop);
        robot.PlayAnimation(Fly + action, WrapMode::Loop);
    } else {
        robot.PlayAnimationAllLayers(Stand + action, WrapMode::Loop);
    }
}

// Holds the legs still for a pause of 1 to 7 seconds, drawn anew at each entry.
class RobotMoveIdleState : public GameUnitState {
public:
    void Start(GameUnit& unit) override {
        AsRobot(unit).MoveStateStartTime = Time::Now();
        AsRobot(unit).MoveIdleDuration = RandomIn(ROBOT_STOP_TIME);
    }

    void Update(GameUnit& unit) override { InputOf(AsRobot(unit)).moveDirection = Vector3::ZERO; }
};

// Steers towards the target position. The route is forced to update on entry, and the direction is
// worked out again at each update, so the ally turns as that position or its own changes.
class RobotCatchState : public GameUnitState {
public:
    void Start(GameUnit& unit) override {
        AsRobot(unit).MoveStateStartTime = Time::Now();
        unit.UpdateNavMeshInCatching(true);
    }

    void Update(GameUnit& unit) override {
        InputOf(AsRobot(unit)).moveDirection = (unit.GetTargetPosition() - unit.GetPosition()).Normalized();
    }

    // The last moveDirection stays in the record, and RobotMoveIdleState clears it at its next
    // update.
    void End(GameUnit& unit) override { unit.StopNavMesh(); }
};

class RobotIdleState : public GameUnitState {
public:
    void Start(GameUnit& unit) override {
        Robot& robot = AsRobot(unit);
        // Only a partner draws its own pause. The others keep the value already in the field.
        if (IsPartner(robot)) robot.AttackIdleDuration = RandomIn(ATTACK_IDLE_DURATION);
        if (robot.weapon) robot.weapon->StartIdleState();
    }

    void Update(GameUnit& unit) override {
        Robot& robot = AsRobot(unit);
        // Without a weapon the whole update is skipped, the pose and the footsteps included.
        if (!robot.weapon) return;
        robot.weapon->StopFire();
        robot.weapon->AutoDestructEffect();
        robot.weapon->StopSound();
        robot.weapon->PlayIdleAnim();
        PlayCarryingPose(robot);
        robot.PlayMoveSound(InputOf(robot).IsMoving());
    }
};

// Runs the gun for one burst. The ally is aimed before the gun is stepped, so Loop and
// UpdateAttackState find this frame's AimDirection and facing.
class RobotFireState : public GameUnitState {
public:
    void Start(GameUnit& unit) override {
        Robot& robot = AsRobot(unit);
        if (IsPartner(robot)) robot.AttackDuration = RandomIn(ATTACK_DURATION);
        if (robot.weapon) robot.weapon->StartAttackState();
    }

    void Update(GameUnit& unit) override {
        Robot& robot = AsRobot(unit);
        if (!robot.weapon) return;
        Weapon& gun = *robot.weapon;
        // The gun itself says whether the trigger is down.
        InputOf(robot).fire = gun.GetInputFireStatus();
        Aim(robot);
        robot.PlayMoveSound(InputOf(robot).IsMoving());
        gun.PlaySound();
        gun.Loop(Time::Delta());
        gun.AutoDestructEffect();
        gun.UpdateAttackState(Time::Delta());
        gun.PlayFireAnim();
    }

    void End(GameUnit& unit) override {
        if (const Ref<Weapon> gun = AsRobot(unit).weapon) gun->EndAttackState();
    }

private:
    // Follows the target while it is in play. Once it is lost, the last AimDirection stays, so the
    // burst goes on the same way. A rocket aim at a level target 10 units ahead goes from (0, 0,
    // 10) to (0, -0.5, 10) before it is normalized.
    static void Aim(Robot& robot) {
        if (robot.mTarget && robot.mTarget->InPlayingState()) {
            Vector3 aim = robot.mTarget->GetPosition() - robot.GetPosition();
            if (FiresRockets(robot.weapon->GetWeaponType())) aim.y -= 0.5f;  // the tube is on its shoulder
            robot.AimDirection = aim.Normalized();
        }
        robot.GetTransform()->SetForward(robot.AimDirection.Flat());
    }
};

class RobotDeadState : public GameUnitState {
public:
    void Start(GameUnit& unit) override {
        unit.PlayAnimationAllLayers(AnimationString::Dead01, WrapMode::ClampForever);
        unit.PlaySound(AudioName::PLAYER_DEAD);
        unit.StopNavMesh();
    }

    void Update(GameUnit& unit) override {
        const bool lainLongEnough = Time::Now() - unit.StateStartTime > ROBOT_DISAPPEAR_AFTER_DEAD;
        // Only a partner leaves, once more than 4 seconds have passed. The ActiveSelf test keeps
        // the message from being sent again when its object is already switched off.
        if (IsPartner(AsRobot(unit)) && lainLongEnough && unit.GetObject()->ActiveSelf()) {
            unit.HandleMessage(EConditionMessage::EGoneTeleport);
        }
    }
};

// The partner is away. It returns a while after its leader has taken up the fight again.
class RobotInvalidState : public GameUnitState {
public:
    // The data may still hold the time from an earlier absence, which would bring the partner back
    // too soon.
    void Start(GameUnit& unit) override { GetData<MyData>(unit).HitTime.reset(); }

    void Update(GameUnit& unit) override {
        Robot& robot = AsRobot(unit);
        std::optional<float>& hitTime = GetData<MyData>(unit).HitTime;
        // Hits in the first second of the absence don't count, and the first one that does is
        // kept, so later hits don't restart the wait. If the partner left at 100, a hit at 100.5
        // is ignored, while one noticed at 103 brings it back just after 113.
        if (!hitTime && robot.GetLeader()->LastHitTargetTime > robot.StateStartTime + 1) hitTime = Time::Now();
        if (hitTime && Time::Now() - *hitTime > ROBOT_BACK_DURATION) ComeBack(robot);
    }

private:
    // Kept per unit, since the state object comes from SharedState and has no fields of its own.
    struct MyData : GameUnitStateData {
        std::optional<float> HitTime;
    };

    // Returns the partner beside its leader. One that died gets full health and the returned flag,
    // while one that left alive keeps the health it had.
    static void ComeBack(Robot& robot) {
        robot.Reset();
        if (robot.Hp() == 0) {
            robot.IsJustReturnedToGame = true;
            robot.SetHp(robot.MaxHp());
        }
        const Object& leader = *robot.GetLeader()->GetTransform();
        // The offset is turned with the leader, and the move comes before SetActive so that the
        // partner doesn't show at its old place.
        robot.SetPosition(leader.Position() + leader.TransformDirection({2, 0, 2}));
        robot.GetObject()->SetActive(true);
        // Both layers are named because the short form would set only the layer being stepped.
        robot.SetState(Robot::RobotMoveIdleState(), Robot::MOVE_LAYER);
        robot.SetState(Robot::RobotIdleState(), Robot::ACTION_LAYER);
    }
};

// Does nothing itself: its node carries the rules of the correspondence sheet.
class RobotMindState : public GameUnitState {};

}  // namespace

// The zy:: is needed because inside a member the bare name finds this function instead of the
// state class. RobotCatchState has no namesake in Robot and needs none.
GameUnitState& Robot::RobotMoveIdleState() { return SharedState<zy::RobotMoveIdleState>(); }
GameUnitState& Robot::RobotMoveCatchState() { return SharedState<RobotCatchState>(); }
GameUnitState& Robot::RobotIdleState() { return SharedState<zy::RobotIdleState>(); }
GameUnitState& Robot::RobotFireState() { return SharedState<zy::RobotFireState>(); }
GameUnitState& Robot::RobotDeadState() { return SharedState<zy::RobotDeadState>(); }
GameUnitState& Robot::RobotInvalidState() { return SharedState<zy::RobotInvalidState>(); }
GameUnitState& Robot::RobotMindState() { return SharedState<zy::RobotMindState>(); }

}  // namespace zy
