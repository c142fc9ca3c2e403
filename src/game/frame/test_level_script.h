#pragma once

#include "engine/core/component.h"

namespace zy {

// Says as which campaign level a scene is played when it is opened without the menus.
class TestLevelScript : public Component {
public:
    void Describe(Fields& f) override;

    int Stage = 0;
    int SubStage = 0;
};

}  // namespace zy
