#pragma once

namespace zy {

class GameDataTable;

// The sheet that holds one row for each weapon, and a last row that is never read.
namespace WeaponSheet {

enum Column {
    NAME,
    ID,
    DAMAGE,
    INTERVAL,
    RANGE,
    BOMB_RANGE,
    SPREAD,
    PELLETS,
    BULLET_SPEED,
    SPLASH_DAMAGE,
    SPLASH_DURATION,
    SPEED_DRAG,
    ENERGY,
    PRICE,
    MITHRIL,
    KIND,
    DESCRIPTION,
    UNLOCK_RANK,
    UNLOCK_DIFFICULTY,
    UNLOCK_STAGE,
    UNLOCK_SUB_STAGE,
    AIM_SPRITE,
    DISPLAY_ORDER,
    DAMAGE_TYPE,
    SKILL_FAMILY = 26,
    SKILLS,
};

// None while the data tables lack it.
const GameDataTable* Find();

}  // namespace WeaponSheet

}  // namespace zy
