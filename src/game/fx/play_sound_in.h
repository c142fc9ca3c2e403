// Plays one sound at its object, a set time after it starts.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace zy {

class PlaySoundIn : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    float InTime = 0;  // seconds of game time
    std::string Sound;
    bool Active = false;

private:
    float mStartTime = 0;
};

}  // namespace zy
