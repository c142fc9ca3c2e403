#pragma once

#include <unordered_map>

#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/frame/timer.h"

namespace zy {

class Collider;
class GameUnit;
class Sniper;

// The beam that a sniper's shot leaves. It grows to its end; one rifle's beam then burns what stands in it.
class SniperFirelineScript : public Component {
public:
    void Init(Sniper& rifle, const Vector3& beginPos, const Vector3& endPos);

    void Update() override;
    void OnTriggerStay(Collider& other) override;

private:
    void SetLength(float metres);

    Ref<Sniper> gun;
    float modelLength = 1;
    float damageInterval = 0;
    float dis = 0;  // the full length
    float grown = 0;
    // For each collider, and each unit found through its enemy collider, that it has burned. The keys are only compared.
    std::unordered_map<const Collider*, Timer> TimerDictionary;
    std::unordered_map<const GameUnit*, Timer> EnemyTimerDictionary;
};

}  // namespace zy
