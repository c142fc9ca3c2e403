// Components that switch something off after a while. See also AutoDestroyScript.
#pragma once

#include "engine/render/decoration.h"
#include "game/frame/timer.h"

namespace zy {

// Counts from its first start only.
class DeactivateIn : public Decoration {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    float InTime = 0;

private:
    float mSpawnTime = 0;
};

// Switches its object's emitters off every four seconds.
class AutoDisableEmitterScript : public Decoration {
public:
    void Start() override;
    void Update() override;

private:
    Timer timer;
};

// Keeps its object's emitters off once their time is up.
class AutoStopEmitScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    float life = 2;

private:
    float createdTime = 0;
};

}  // namespace zy
