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

// A sound that loops on its object from its start till the object goes, heard from wherever the object is: what flies
// at him is heard coming from its side, and louder as it comes.
class FollowingSound : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;

    std::string Sound;
    float Range = 40;  // metres at which it fades out
};

}  // namespace zy
