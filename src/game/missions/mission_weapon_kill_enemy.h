#pragma once

#include "game/missions/kinds/tally_missions.h"
#include "game/missions/mission_weapon_type.h"

namespace zy {

// Kill a number of enemies with one family of weapons, or with one particular gun.
class MissionWeaponKillEnemy : public MissionTally {
public:
    void LoadConfig(int row) override;
    void LevelStart() override;

    MissionWeaponType GetMissionWeaponType() const { return mType; }
    int GetSpecialGunID() const { return GunID; }

private:
    int Tally() const override;

    MissionWeaponType mType = MissionWeaponType::NO_MISSION;
    int GunID = 0;
};

}  // namespace zy
