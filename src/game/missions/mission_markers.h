// How missions find their places in a level: by a tag, and a name made of a prefix and a number from the tables.
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/core/component.h"

namespace zy {

namespace MissionNamePrefix {

inline constexpr const char* DESTINATION = "Mission_Destination_";
inline constexpr const char* ENEMY_AREA = "Enemy_Area_";
inline constexpr const char* ENEMY_BASE = "Enemy_Base_";
inline constexpr const char* POWER_CHARGER = "Power_Charger_";
inline constexpr const char* BOMB = "Bomb_";
inline constexpr const char* DESTRUCTIBLE = "Destructible_item_";
inline constexpr const char* PROTECTED_TIME = "Protected_Item_";
inline constexpr const char* ACTION_PICKUP = "Mission_Action_Pickup_";
inline constexpr const char* ACTION_OBJECT = "Mission_Action_Object_";
inline constexpr const char* ACTION_VFX = "Mission_Action_VFX_";
inline constexpr const char* ACTION_CAMERA = "Mission_Action_Camera_";
inline constexpr const char* ACTION_BOSS = "Mission_Action_Boss_";
inline constexpr const char* ACTION_ROUTEENEMY = "Mission_Action_Enemy_Route_";

}  // namespace MissionNamePrefix

// The first active marker of that number, or none.
Ref<Object> FindMarker(const char* tag, const char* prefix, int number);
// The active markers of a kind by number, in scene order. Bad names and repeated numbers are logged and left out.
OrderedMap<int, Ref<Object>> NumberedMarkers(const char* tag, const char* prefix, const char* kind);

// The number by which a destruction action names the object.
class MissionIDScript : public Component {
public:
    void Describe(Fields& f) override;

    int id = 0;
};

// Keeps its object out of the other sub-stages that share the scene.
class SubStageFilter : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

    std::vector<int> SubStages;
};

// One point of a MarkedPath.
class PathPoint : public Component {
public:
    void Describe(Fields& f) override;

    float Speed = 3;  // on the way here
    float Wait = 0;   // seconds before setting off for here
};

// A way that an escort or a route enemy takes: the PathPoint children of the object named as Path.
class MarkedPath : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

    std::vector<Ref<Object>> PathPoints;
    std::vector<float> SpeedValues;  // one for each point
    std::vector<float> WaitTime;     // one before each leg, and one at the end

private:
    Ref<Object> mPath;
    float mEndWait = 0;
};

}  // namespace zy
