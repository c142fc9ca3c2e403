#pragma once

#include <optional>

#include "base/enum_names.h"
#include "base/ref.h"

namespace zy {

class GameDataTable;
class SheetRow;
enum class EDifficultMode;

// The kinds of action. Each name is also that of the kind's parameter sheet.
ZY_ENUM(MissionActionType, NONE, ACT_CAMERA, ACT_VFX, ACT_OBJECT, ACT_PICKUP, ACT_SPAWN, ACT_SPAWN_PARAM, ACT_DIALOG,
        ACT_BOSS, ACT_DESTROY, ACT_VEHICLE, ACT_ROUTEENEMY, ACT_RADAR, NUM);

// One scripted step of a mission, which starts a while after the mission fires its trigger.
class MissionAction : public Referable {
public:
    virtual void LoadConfig() {}
    virtual void LevelStart() {}
    virtual void StartAction() {}

    // Joins the manager's queue.
    void OnTrigger();
    bool CanStart() const;
    const GameDataTable& GetDataTable() const;

    int ID = 0;  // the key of its row in the parameter sheet
    float Delay = 0;
    MissionActionType Type = MissionActionType::NONE;
    EDifficultMode difficultMode{};

protected:
    // The kind's row of its parameter sheet.
    std::optional<SheetRow> ParameterRow() const;

private:
    float mStartTime = 0;
};

}  // namespace zy
