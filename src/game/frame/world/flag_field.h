#pragma once

#include "base/ref.h"
#include "engine/math/vector.h"
#include "game/frame/timer.h"
#include "game/modes/vs_clock.h"

namespace zy {

class GameWorld;
class Object;

// Capture the flag: the flag where it lies, the clock of whoever carries it, and the arrow that points the way to it.
class FlagField {
public:
    explicit FlagField(GameWorld& world);

    void Update();
    void Drop(const Vector3& position);
    void Hide();

    VSClock Clock;
    Ref<Object> Flag;
    Ref<Object> Arrow;

private:
    void PointArrow();
    void ReplaceLostFlag();
    void AskForNewFlag();

    GameWorld& mWorld;
    bool mMissing = false;
    Timer mMissingTimer;
};

}  // namespace zy
