// Components that change their object's scale, evenly on every axis.
#pragma once

#include "engine/render/decoration.h"

namespace zy {

class ScaleScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Update() override;

    float scaleSpeed = 2;  // a second
    bool enableMaxScale = false;
    float maxScale = 100;
};

// Swells and shrinks between two scales.
class BallTrembleScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Update() override;

    float minScale = 1000;
    float maxScale = 4000;
    float scaleSpeed = 0.1f;

private:
    bool increasing = true;
};

}  // namespace zy
