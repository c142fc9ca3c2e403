// The map of one stage, with its level buttons and the objectives of the selected level.
#pragma once

#include "engine/core/component.h"

namespace zy {

class MapPanelScript : public Component {
public:
    // Deselects them all.
    void CancelLevelButtons();
    void ResetMissionInfos(int stage, int subStage);
};

}  // namespace zy
