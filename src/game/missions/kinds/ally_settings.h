#pragma once

namespace zy {

class GameDataTable;
class Robot;

// How an ally of a mission fights: its row of the robot sheet.
struct AllySettings {
    float mIdleTime = 0;  // seconds between bursts
    float mFireTime = 0;
    int mMaxHP = 0;
    float mDamageScale = 0;

    static AllySettings Read(const GameDataTable& sheet, int missionId);
    void ApplyTo(Robot& ally) const;
};

}  // namespace zy
