#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/frame/timer.h"

namespace zy {

// A circle in which the player has to stay for a while, as the mission panel's bar fills.
class HoldZone : public Component {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    int Distance;  // the radius
    float Time;    // seconds, counted in ticks
    // The player stood inside at the last tick.
    bool Holds() const { return mStay; }
    // Seconds counted in it since he last stepped in, in ticks; past `Time` once it has been held to its end.
    float StayTime() const { return mStayTime; }
    // Game seconds since a tick found him stepped out of it, the time he had stood in it lost; a great many before.
    float SecondsSinceLetGo() const;
    // Its ring is lit as holding him: while it holds him and counts the time he stands in it.
    virtual bool LitAsHolding() const { return Holds(); }

    // The move of a knock-back from `from`, kept within the rim of the ring whose bar he is filling: the ring stops
    // it as a wall would, and he slides along the rim. Outside such a ring, or one whose bar is full, it is as given.
    static Vector3 KnockKeptInTheHeldRing(const Vector3& from, const Vector3& move);

protected:
    HoldZone(float tickSeconds, int distance, float seconds) : Distance(distance), Time(seconds), mTick(tickSeconds) {}

    virtual void OnHeld() = 0;
    virtual bool NeedsPlayingState() const { return true; }
    // Some zones are of no use without the mission panel's bar, and wait for it.
    virtual bool NeedsPanel() const { return false; }

private:
    bool HoldsSoldier() const;

    float mTick;
    Timer mCheckTimer;
    bool mStay = false;
    float mStayTime = 0;
    float mLetGoAt = -1e9f;
};

// How a zone's ring looks while the zone holds the player: the object Held is shown then and hidden otherwise. Seen
// from the lens behind him, a ring a step or two beyond him lies round his legs in the picture; lit only while he is
// in, it tells him whether he is. Left, where the ring has it, blinks for a moment once he has stepped out of it and
// so lost the time he stood in it: played by hand, a new player who strafed out of a ring as he fought saw only the
// bar go, and took it for nothing. It blinks on as he comes back in: one who strafed out and back in a moment saw the
// bar start again from nothing, with no blink, and took it for a blow's doing.
class HoldZoneLook : public Component {
public:
    void Describe(Fields& f) override;
    void Update() override;

    Ref<Object> Held;
    Ref<Object> Left;
};

// Whether a ring's line that blinks for a while after `seconds` ago is lit now.
bool BlinksLit(float seconds);

}  // namespace zy
