#pragma once

#include <string>

#include "engine/animation/wrap_mode.h"

namespace zy {

class Player;

// Plays the clips of one weapon family on its carrier, for the way he stands, runs or flies in this frame.
class CarrierClips {
public:
    // The family is that of the weapon in the carrier's hand.
    explicit CarrierClips(Player& player);
    CarrierClips(Player& player, std::string clipFamily);

    std::string Stand(const std::string& action) const;
    std::string Fly(const std::string& action) const;
    // The clip of an action in the present posture.
    std::string Clip(const std::string& action) const;
    // The attack in place or on the move.
    std::string AttackClip() const;
    std::string FlightLegs() const;

    void Loop(const std::string& clip) const;
    void LoopOnAllLayers(const std::string& clip) const;

    // Idles or runs. The second also ends what the other layers play while the carrier is on foot.
    void Pose() const;
    void PoseOnAllLayers() const;
    // Idles, whatever the movement.
    void Rest() const;
    // Starts an attack clip over the legs' movement.
    void Strike(const std::string& clip, WrapMode mode) const;
    // The looping attack of the heavy guns, which have legs of their own for firing on the run.
    void FireFromTheHip() const;
    // Keeps the legs moving between two attacks, and returns to the pose when the attack clip has ended.
    void Recover(const std::string& clip) const;
    // Whether an attack clip of the family has yet to reach its end. Heavy guns have an action of their own for
    // firing while they run.
    bool IsStillAttacking(const std::string& runningAction) const;
    bool IsStillAttacking() const;

    const bool flying;
    const bool moving;

private:
    std::string PoseClip() const;

    Player& carrier;
    const std::string family;
};

}  // namespace zy
