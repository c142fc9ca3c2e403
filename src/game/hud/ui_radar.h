// The radar of versus battles and the minimap of the others.
#pragma once

#include <string>

#include "engine/math/vector.h"
#include "game/hud/game_ui.h"

namespace zy {

class UIRadar : public GameUI {
public:
    static inline Ref<UIRadar> mInstance;

    void RefreshTargetEffect(const std::string& key, Vector3 position);
    void DisturbRadarByStory();
    // Centres on the local player's present body.
    void Reset();
};

}  // namespace zy
