/*
 * Sets the wire order and width of the enemy messages. The spawn, target and state bodies also lie
 * under the server's answers, so an edit to one of them changes both what is sent and what is read
 * back.
 */
#include "game/net/battle/enemy_requests.h"

namespace zy {

void EnemySpawnBody::Fields(Wire& wire) {
    wire.Byte(enemyType);
    wire.Byte(spawnType);
    wire.Tenths(position);
    wire.Short(difficultyUp);
    wire.Short(index_);
    wire.Bool(elite);
    wire.Bool(fromGrave);
}

void EnemyChangeTargetBody::Fields(Wire& wire) {
    wire.Short(enemyID);
    wire.Int(targetID);
    wire.Tenths(position);
}

void EnemyStateBody::Fields(Wire& wire) {
    wire.Short(enemyID);
    wire.Byte(state);
    wire.Tenths(position);
}

void EnemyOnHitBody::Fields(Wire& wire) {
    wire.Short(enemyID);
    wire.Int(damage);
    wire.Byte(weaponType);
    wire.Bool(critical);
    wire.Byte(weaponId);
}

void EnemyShotBody::Fields(Wire& wire) {
    wire.Byte(enemyType);
    wire.Tenths(position);
    wire.Tenths(velocity);
    wire.Short(enemyID);
}

void StateDataBody::Fields(Wire& wire) {
    wire.Int(unitID);
    wire.Byte(stateID);
    // Data goes last and no length is written here, so a new field belongs above this line.
    wire.Rest(Data);
}

void CreatureTeleportBody::Fields(Wire& wire) {
    wire.Short(enemyID);
    wire.Tenths(destination);
}

}  // namespace zy
