// The server's relay of the master's enemies, and the hit points that it keeps for them.
#pragma once

#include "game/net/battle/enemy_requests.h"
#include "game/net/response.h"

namespace zy {

// Reads the request's layout first and then one more Byte. Fields is not virtual, so the response
// has to be built on this type, not on EnemySpawnBody, for playerCount to be read.
struct EnemySpawnAnswer : EnemySpawnBody {
    int playerCount = 0;
    void Fields(Wire& wire) {
        EnemySpawnBody::Fields(wire);
        wire.Byte(playerCount);
    }
};

class EnemySpawnResponse : public ResponseOf<EnemySpawnAnswer> {
public:
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;
};

class EnemyChangeTargetResponse : public ResponseOf<EnemyChangeTargetBody> {
public:
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;
};

class EnemyStateResponse : public ResponseOf<EnemyStateBody> {
public:
    void ProcessLogic() override;
    void ProcessRobotLogic(UIRobot& robot) override;
};

// killerID and critical mean something only when dead is 1. After a hit that leaves the enemy
// alive they hold 0 and false.
struct EnemyOnHitAnswer {
    int enemyID = 0;
    int hp = 0;    // after the hit
    int dead = 0;  // 1: dead
    int weaponType = 0;
    int killerID = 0;
    bool critical = false;
    void Fields(Wire& wire);
};

class EnemyOnHitResponse : public ResponseOf<EnemyOnHitAnswer> {
public:
    void ProcessLogic() override;
    // Acts only for a master robot, the same condition under which the spawn response added the
    // enemy.
    void ProcessRobotLogic(UIRobot& robot) override;
};

}  // namespace zy
