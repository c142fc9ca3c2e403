#pragma once

#include "engine/core/component.h"

namespace zy {

class Player;

// Opens the medic pack on a player's back while hit points are low enough for it to work.
class HealBagAnimationScript : public Component {
public:
    enum class State { None = 0, Open = 1, OpenIdle = 2, Close = 3, CloseIdle = 4 };

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;
    void Init();

    float RotateSpeed = 1;
    Ref<Player> player;
    State mState = State::None;

private:
    void Enter(State state);
    bool HasPlayed(const char* clip) const;

    float mValue = 0;  // the share of hit points below which it opens
};

}  // namespace zy
