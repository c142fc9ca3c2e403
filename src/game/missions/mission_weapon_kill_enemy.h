#pragma once

#include "game/missions/mission.h"
#include "game/missions/mission_weapon_type.h"

namespace zy {

// Kill a number of enemies with one family of weapons, or with one particular gun.
class MissionWeaponKillEnemy : public Mission {
public:
    EMissionProcess CheckIfComplete() override;

    MissionWeaponType GetMissionWeaponType() const { return mType; }
    int GetSpecialGunID() const { return GunID; }

private:
    MissionWeaponType mType = MissionWeaponType::NO_MISSION;
    int GunID = 0;
};

}  // namespace zy
