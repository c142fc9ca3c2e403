/*
 * Gathers the tuning numbers of the Slasher in both its forms, bare and with its weapon, together
 * with those of the Special Slasher and of a player who takes this form. The numbers are
 * compile-time constants that can be read without an object, and the single instance from
 * GetInstance serves where a BossParameter object is wanted. Units differ from group to group, so
 * the heading of a group has to be read before a value in it is changed.
 */
#pragma once

#include "game/bosses/boss_parameter.h"

namespace zy {

class SlasherParameter : public BossParameter {
public:
    // The values are implicit and run from TOUCH at 0 to WEAPON_BACK at 15. A new entry in the
    // middle shifts the ones after it, which matters wherever a damage type is handled as a plain
    // index.
    enum EDamageType {
        TOUCH,
        MELEE_ATTACK01,
        MELEE_ATTACK02,
        WEAPON_ATTACK01,
        WEAPON_ATTACK02,
        DASH,
        WEAPON_DASH,
        RAIN_EXPLODE,
        LEAP,
        WAVE_ROUND,
        WAVE_DIRECT,
        WEAPON_WAVE_DIRECT,
        WEAPON_BLADE,
        WEAPON_DROP,
        BACK,
        WEAPON_BACK
    };

    // Deciding. Tables go by mind state; chances are the upper bounds of their bands, in percent.
    static constexpr float TURN_SPEED = 0.06f;
    static constexpr int MELEE_ATTACK_MIN_COUNT = 3;
    static constexpr int MELLE_ATTACK_MAX_COUNT = 5;
    // Each minimum here stays below its partner in MAX_IDLE_TIME: 0.4 against 0.8 in the first
    // mind state, 0.2 against 0.4 in the other two. Keep that order when changing either table;
    // the weapon pair below follows the same rule.
    static constexpr std::array<float, 3> MIN_IDLE_TIME{0.4f, 0.2f, 0.2f};
    static constexpr std::array<float, 3> MAX_IDLE_TIME{0.8f, 0.4f, 0.4f};
    static constexpr std::array<float, 3> MIN_WEAPON_IDLE_TIME{0.4f, 0.2f, 0.2f};
    static constexpr std::array<float, 3> MAX_WEAPON_IDLE_TIME{0.8f, 0.4f, 0.4f};
    static constexpr float MAX_WEAPON_ON_TIME = 30;
    static constexpr float MAX_WEAPON_OFF_TIME = 15;
    static constexpr float MAX_CATCHING_TIME = 5;
    static constexpr std::array<float, 3> PROBABILITY_SINGLE_ATTACK{70, 70, 70};
    static constexpr std::array<float, 3> PROBABILITY_CATCHING{20, 20, 20};
    static constexpr std::array<float, 3> PROBABILITY_RAIN{45, 45, 45};
    // As an upper bound this must not fall below PROBABILITY_RAIN. Rain takes the band up to 45
    // and the leap the one from 45 to 70, so the leap has a chance of 25 percent, not 70, and 30
    // percent is left over.
    static constexpr std::array<float, 3> PROBABILITY_LEAP{70, 70, 70};
    static constexpr std::array<float, 3> WEAPON_PROBABILITY_SINGLE_ATTACK{70, 70, 70};
    static constexpr std::array<float, 2> WEAPON_PROBABILITY_CATCHING{20, 20};
    static constexpr std::array<float, 3> WEAPON_PROBABILITY_RAIN{35, 35, 35};
    // With rain ending at 35, the wave gets the 30 percent between 35 and 65, and the last 35
    // percent fall to neither. Raising the rain bound alone would shrink the wave's share.
    static constexpr std::array<float, 3> WEAPON_PROBABILITY_WAVE{65, 65, 65};

    // Distances, speeds and shares of its hit points.
    static constexpr float MELEE_ATTACK_DISTANCE = 8;
    static constexpr float DASH_ATTACK_DISTANCE = 28;
    static constexpr float GROUP_ATTACK_DISTANCE = 8;
    static constexpr float WEAPON_MELEE_ATTACK_DISTANCE = 7;
    static constexpr float WEAPON_GROUP_ATTACK_DISTANCE = 8;
    static constexpr float CATCHING_SPEED = 8;
    static constexpr float GET_WEAPON_DASH_SPEED = 20;
    // Shares of hit points are fractions of one, unlike the chances above, which run to 100. Of
    // 1000 hit points, 0.13 is 130.
    static constexpr float HP_PERCENTAGE_PER_HIT = 0.13f;
    static constexpr float HP_PERCENTAGE_TO_RAGE = 0.61f;
    static constexpr float MINIMUM_DISTANCE_BEFORE_WALL = 2;
    static constexpr float TOUCH_RADIUS = 3.5f;
    static constexpr float TOUCH_KNOCK_SPEED = 0.06f;

    // Strikes. Their angles are whole arcs.
    static constexpr float MELEE_ATTACK01_KNOCK_SPEED = 0.06f;
    static constexpr float MELEE_ATTACK02_KNOCK_SPEED = 0.06f;
    static constexpr float WEAPON_ATTACK01_KNOCK_SPEED = 0.1f;
    static constexpr float WEAPON_ATTACK02_KNOCK_SPEED = 0.1f;
    static constexpr float WEAPON_ATTACK01_RADIUS = 9;
    static constexpr float WEAPON_ATTACK02_RADIUS = 9;
    // Being a whole arc, 30 reaches 15 degrees to either side of straight ahead, and the 60 of the
    // second strike reaches 30.
    static constexpr float WEAPON_ATTACK01_ANGLE = 30;
    static constexpr float WEAPON_ATTACK02_ANGLE = 60;

    // Dashes. Sector angles are measured from straight ahead.
    static constexpr float DASH_LOCK_DISTANCE = 24;
    static constexpr float DASH_OVER_DISTANCE = 5;
    static constexpr float DASH_STOP_DISTANCE = 10;
    static constexpr float DASH_KNOCK_SPEED = 0.15f;
    // The bare dash has three speeds, while WEAPON_DASH_SPEED is a single 12, which lies between
    // the 11 of the first entry and the 13 of the others.
    static constexpr std::array<float, 3> DASH_SPEED{11, 13, 13};
    static constexpr float DASH_CHECK_RADIUS = 6;
    static constexpr float DASH_SECTOR_RADIUS = 7;
    // Measured from straight ahead, 30 covers 30 degrees on either side, 60 in all. That is twice
    // as wide as the same number means for WEAPON_ATTACK01_ANGLE.
    static constexpr float DASH_SECTOR_ANGLE = 30;
    static constexpr float WEAPON_DASH_KNOCK_SPEED = 0.15f;
    static constexpr float WEAPON_DASH_SPEED = 12;
    static constexpr float WEAPON_DASH_CHECK_RADIUS = 6;
    static constexpr float WEAPON_DASH_SECTOR_RADIUS = 7;
    static constexpr float WEAPON_DASH_SECTOR_ANGLE = 30;

    // The rain of thorns. Its ranges are degrees.
    static constexpr float RAIN_SPEED = 23;
    static constexpr float RAIN_EXPLODE_TIME = 3;
    static constexpr float RAIN_EXPLODE_RADIUS = 4;
    static constexpr float RAIN_INTERVAL = 0.05f;
    static constexpr float RAIN_HORIZONTAL_RANGE = 16;
    static constexpr float RAIN_VERTICAL_UP_RANGE = 4;
    // The vertical spread is one-sided: up to 4 degrees above and none below.
    static constexpr float RAIN_VERTICAL_DOWN_RANGE = 0;

    // The leap. Its speeds are per unit of its length.
    static constexpr float LEAP_KNOCK_SPEED = 0.15f;
    static constexpr float LEAP_OVER_DISTANCE = 3;
    // Scaled by length, a leap of 10 units has a top speed of 12 and a lowest speed of 7, so a
    // longer leap is a faster one rather than a longer-lasting one.
    static constexpr float LEAP_MAXIMUM_SPEED = 1.2f;
    static constexpr float LEAP_MINIMUM_SPEED = 0.7f;
    static constexpr float LEAP_TIME = 0.3f;
    static constexpr float LEAP_CHECK_RADIUS = 6.6f;
    static constexpr float LEAP_SECTOR_RADIUS = 7;
    static constexpr float LEAP_SECTOR_ANGLE = 30;

    // Waves, blade winds and the thrown stick.
    static constexpr float WAVE_OFFSET = 4.7f;
    static constexpr float WAVE_RADIUS = 7.5f;
    static constexpr float WAVE_KNOCK_SPEED = 0.15f;
    static constexpr float WAVE_LIGHT_KNOCK_SPEED = 0.04f;
    // Held as an int, so a fractional speed would be cut: 18.5 would become 18.
    static constexpr int WEAPON_BLADE_SPEED = 18;
    static constexpr float WEAPON_BLADE_ANGLE = 30;
    static constexpr int WEAPON_BLADE_WIND_NUMBER1 = 3;
    static constexpr int WEAPON_BLADE_WIND_NUMBER2 = 4;
    static constexpr float WEAPON_DROP_MOVE_SPEED = 36;
    static constexpr float WEAPON_DROP_ROTATE_SPEED = 1080;
    static constexpr float WEAPON_DROP_KNOCK_SPEED = 0.1f;

    // The step back. Its speeds are per unit of its length.
    static constexpr float BACK_DISTANCE = 16;
    // Over the BACK_DISTANCE of 16 this makes a top speed of 96, and the minimum of 0.8 makes
    // 12.8. Changing the distance therefore changes the speeds as well.
    static constexpr float BACK_MAXIMUM_SPEED = 6;
    static constexpr float BACK_MINIMUM_SPEED = 0.8f;
    static constexpr float BACK_TIME = 0.16f;
    static constexpr float BACK_KNOCK_SPEED = 0.15f;
    static constexpr float BACK_CHECK_RADIUS = 4;
    static constexpr float WEAPON_BACK_KNOCK_SPEED = 0.15f;
    static constexpr float WEAPON_BACK_CHECK_RADIUS = 4;

    // The Special Slasher.
    static constexpr float SPECIAL_LEAVE_TIME = 25;
    static constexpr float SPECIAL_MAX_IDLE_TIME = 0.5f;
    static constexpr float SPECIAL_MAX_CATCHING_TIME = 3;
    static constexpr float SPECIAL_GOTHIT_INTERVAL = 15;
    static constexpr float SPECIAL_APPEAR_SPEED = 20;
    static constexpr float SPECIAL_LEAVE_SPEED = 20;
    static constexpr float SPECIAL_ATTACK_RADIUS = 10;
    static constexpr float SPECIAL_PROBABILITY_BLADE = 33;
    // Also an upper bound: the blade has the first 33 percent, the wave the next 33, and 34
    // percent remain above 66.
    static constexpr float SPECIAL_PROBABILITY_WAVE = 66;

    // Clip speeds of a player in this form: strike 1, strike 2, thorn rain, dash, wave, blade wind.
    static constexpr std::array<float, 6> SLASHER_PLAYER_BOSS_ANIMATION_SPEED{1.5f, 1.5f, 2, 2, 1.5f, 1.8f};

    // The object is made on the first call and the same one is returned from then on, by a
    // reference through which callers can change it.
    static SlasherParameter& GetInstance() {
        static SlasherParameter me;
        return me;
    }
};

}  // namespace zy
