#pragma once

#include <memory>

#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class Collider;
class GameUnit;
class Player;

// A mine lies in wait, blinking for its owner's side and unseen by everyone else. When a foe comes near it rises,
// opens, fires one shot and is gone.
class Mine : public Component {
public:
    static constexpr float hideTime = 0.5f;
    static constexpr float waitTime = 1.5f;
    static constexpr float triggerRadius = 30;
    static constexpr float flySpeed = 50;
    static constexpr float bombRadius = 6;
    static constexpr const char* animationString = "open";

    // Starts a mine whose owner has been set.
    void Init();
    void CreateProjectile();

    void Describe(Fields& f) override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;

    Ref<Player> owner;
    Ref<Object> mineEntity;  // the visible part
    bool IsReadyForExp = false;
    Ref<GameUnit> target;

private:
    enum class Phase { Unlaid, Closing, Sinking, Waiting, Rising };

    void Hide();
    void Appear();
    void Sink();
    void Rise();
    void PlayOpening(float speed, float fromNormalizedTime);
    void SetAlpha(float value);
    bool IsOnOurSide() const;
    Ref<Player> VersusVictim(Collider& other) const;

    Phase phase = Phase::Unlaid;
    float alpha = 1;
    Vector3 originalPosition;
};

}  // namespace zy
