#pragma once

#include "engine/core/component.h"

namespace zy {

// Drives the application object in every frame of every scene, and watches for game controllers.
class GameAppScript : public Component {
public:
    static inline bool IsControllerConnected = false;

    void Update() override;

private:
    static void CheckController();

    float mNextControllerCheck = 0;
};

}  // namespace zy
