/*
 * Applies battle responses to a load-test robot instead of a full game client. The table entries
 * pair six response codes with their classes, and each ProcessRobotLogic works on the fields of
 * its response and the UIRobot passed in. Spawn and hit responses keep a master robot's enemies in
 * step: one adds an id, the other removes it once its hit points run out.
 */
#include "base/log.h"
#include "engine/core/object.h"
#include "game/net/battle/enemy_responses.h"
#include "game/net/battle/player_responses.h"
#include "game/net/loadtest/robot_ui_script.h"
#include "game/net/loadtest/ui_robot.h"

namespace zy {
namespace {

const ResponseEntry<GetSceneStateResponse> SCENE_STATE(ResponseType::GetSceneStateResponse);
const ResponseEntry<SendTransformStateResponse> TRANSFORM(ResponseType::SendTransformStateResponse);
const ResponseEntry<EnemySpawnResponse> ENEMY_SPAWN(ResponseType::EnemySpawnResponse);
const ResponseEntry<EnemyChangeTargetResponse> ENEMY_TARGET(ResponseType::EnemyChangeTargetResponse);
const ResponseEntry<EnemyStateResponse> ENEMY_STATE(ResponseType::EnemyStateResponse);
const ResponseEntry<EnemyOnHitResponse> ENEMY_ON_HIT(ResponseType::EnemyOnHitResponse);

}  // namespace

void SendTransformStateResponse::ProcessRobotLogic(UIRobot& robot) {
    // The script pointer is tested first, so a robot without one ignores the pose.
    if (UIRobot::sRobotTest && robot.uiScript) robot.uiScript->SetRobotRemotePlayerPosition(channelID, state.position);
}

void GetSceneStateResponse::ProcessRobotLogic(UIRobot& robot) {
    if (robot.o) robot.o->SetPosition(UIRobot::SCENE_START);
}

void EnemySpawnResponse::ProcessRobotLogic(UIRobot& robot) {
    if (robot.lobby.IsMasterPlayer) robot.AddEnemy(index_);
}

void EnemyChangeTargetResponse::ProcessRobotLogic(UIRobot& /*robot*/) {
    if (UIRobot::sShowLog) Log("EnemyChangeTargetResponse::ProcessRobotLogic");
}

void EnemyStateResponse::ProcessRobotLogic(UIRobot& /*robot*/) {
    if (UIRobot::sShowLog) Log("EnemyStateDataResponse::ProcessRobotLogic");
}

void EnemyOnHitAnswer::Fields(Wire& wire) {
    wire.Short(enemyID);
    wire.Int(hp);
    wire.Byte(dead);
    wire.Byte(weaponType);
    // A reader has just received dead at this point. Unless it is 1 the message ends here, and
    // killerID and critical keep their defaults.
    if (dead != 1) return;
    wire.Int(killerID);
    wire.Bool(critical);
}

void EnemyOnHitResponse::ProcessRobotLogic(UIRobot& robot) {
    // The test reads hp, not dead: an enemy at 1 stays, one at 0 or below goes.
    if (!robot.lobby.IsMasterPlayer || hp >= 1) return;
    robot.RemoveEnemy(enemyID);
    Log("enemy dead:{}", enemyID);
}

}  // namespace zy
