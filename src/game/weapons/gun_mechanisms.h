// Parts of gun models that move on their own, whether the gun fires or not.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/frame/timer.h"

namespace zy {

// Keeps a cover open for some seconds, shuts it briefly, and opens it again.
class WeaponAnimationScript : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    float minRandomTime = 3;
    float maxRandomTime = 5;
    float closeTime = 1;
    std::string animationName = "open";

private:
    void SetOpen(bool open);

    bool isCurrentStatusOpen = false;
    Timer animationTimer;
};

// Cycles a shotgun's mechanism twice a second.
class AdvancedShotgunAnimationScript : public Component {
public:
    void Start() override;
    void Update() override;

private:
    Timer aniTimer;
};

}  // namespace zy
