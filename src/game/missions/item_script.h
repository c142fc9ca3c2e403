#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/frame/loot_type.h"
#include "game/frame/timer.h"

namespace zy {

class DynamicPickUpScript;
class Material;

// A pickup that turns and bobs over its stand until the player walks into it.
class ItemScript : public Component {
public:
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { OnTriggerEnter(other); }

    // Hides it, which returns it to its pool, and takes it out of the world's list.
    void Destroy();
    Ref<DynamicPickUpScript> GetSpawner() const { return pickUpSpawnerPoint; }
    void SetSpawner(Ref<DynamicPickUpScript> point) { pickUpSpawnerPoint = point; }
    float DrawnStrength() const { return mAlpha; }  // 1 solid, less while it gives way

    LootType itemType = LootType::NONE;
    float Param1 = 0;
    float Param2 = 0;
    int16_t sequenceID = 0;  // the server's id; 0 in single play
    Ref<Object> support;     // the stand

    Vector3 rotationSpeed{0, 45, 0};
    bool enableUpandDown = true;
    float moveSpeed = 0.2f;
    float HighPos = 1.2f;  // world heights
    float LowPos = 1;

private:
    bool InTheWayOfTheLens() const;
    void GiveWayToTheLens();
    void ShowWhole();

    bool moveUp = false;
    float deltaTime = 0;  // gathered since it last moved
    Timer lastPickUpRequestTimer;
    Ref<DynamicPickUpScript> pickUpSpawnerPoint;
    float mAlpha = 1;  // how strongly it and its stand are drawn while it gives way to the lens
    std::vector<std::pair<std::shared_ptr<Material>, float>> mPaints;  // each with its own strength
};

}  // namespace zy
