#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class Object;
class Slasher;

// Draws on the floor what the Slasher's blow to come will strike, from the start of its wind-up until it can no longer
// hurt: the ground round the spot that a leap, a slam or a rain of thorns comes down on, the lane of a charge, a row of
// fires, a blade wind or a hurled stick, and the reach of a scythe or a stick before it. Its edge is lit at once, and
// its inside fills as the blow nears, full when it lands. A new player whose picture shows the boss's head only now and
// then, or not at all as it stands over him, reads the ground under his feet at a glance and steps off it.
class SlasherTells : public Component {
public:
    void Watch(Slasher& boss);
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // What the floor shows now: each mark's outline, as points on the floor (its middle first).
    const std::vector<std::vector<Vector3>>& Shown() const { return mShown; }

private:
    struct Mark {
        std::string kind;
        Ref<Object> object;
    };

    void Disc(Vector3 at, float radius, float fill);
    void Wedge(const char* kind, float arc, Vector3 at, Vector3 ahead, float radius, float fill);
    void Lane(Vector3 from, Vector3 to, float width, float fill);
    Object* Use(const char* kind, Vector3 at, Vector3 ahead, Vector3 scale, float fill);
    void Tell();

    Ref<Slasher> mBoss;
    std::vector<Mark> mMarks;
    std::vector<bool> mUsed;
    std::vector<std::vector<Vector3>> mShown;
};

}  // namespace zy
