#pragma once

#include <memory>

#include "game/frame/game_unit.h"

namespace zy {

class BytesBuffer;

// The base of what a state keeps for one unit.
struct GameUnitStateData {
    virtual ~GameUnitStateData() = default;
};

// The base of all unit states. One object of each state class serves every unit.
class GameUnitState {
public:
    virtual ~GameUnitState() = default;

    virtual void Start(GameUnit& /*unit*/) {}
    virtual void Update(GameUnit& /*unit*/) {}
    virtual void End(GameUnit& /*unit*/) {}
    virtual bool IsFinish(GameUnit& /*unit*/) { return false; }
    // Reads the rest of a state message from another device.
    virtual void DoResponse(GameUnit& /*unit*/, BytesBuffer& /*buffer*/) {}

    // The unit's record for this state, made on first use.
    template <class Data>
    Data& GetData(GameUnit& unit) const {
        std::unique_ptr<GameUnitStateData>& data = unit.StateData[this];
        if (!data) data = std::make_unique<Data>();
        return dynamic_cast<Data&>(*data);
    }
};

}  // namespace zy
