#pragma once

#include <memory>

#include "engine/core/component.h"

namespace zy {

class NetworkManager;

// The battle driver, on the "Game" object of every battle scene: it feeds the world its frames and its messages.
class MainScript : public Component {
public:
    static constexpr const char* OBJECT_NAME = "Game";
    static constexpr int UPDATE_ORDER = -100;  // the HUD and the camera read what the world has done in this frame

    // Has the world made. Nothing is stepped before this.
    void Init();

    void Update() override;
    void LateUpdate() override;

private:
    std::shared_ptr<NetworkManager> mNetwork;
    bool mInited = false;
};

}  // namespace zy
