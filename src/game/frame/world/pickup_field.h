#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/ref.h"
#include "engine/math/vector.h"
#include "game/frame/loot_type.h"

namespace zy {

class ItemScript;
class LevelPools;

// The pickups that lie in the level.
class PickupField {
public:
    explicit PickupField(LevelPools& pools) : mPools(pools) {}

    // Stands it on the floor below the position. None for loot that has no look.
    Ref<ItemScript> Create(LootType type, const Vector3& position, float param1, float param2, int16_t sequenceId);
    void Remove(ItemScript& item);
    Ref<ItemScript> Find(int16_t sequenceId) const;
    std::vector<Ref<ItemScript>> List() const;

    // The point on the floor at most that far below.
    static std::optional<Vector3> FloorBelow(const Vector3& position, float depth);
    // A point a few steps from the centre, with floor under it and no wall on the way; failing that, the centre.
    static Vector3 FreeSpotNear(const Vector3& center);

private:
    LevelPools& mPools;
    std::vector<Ref<ItemScript>> mItems;
};

}  // namespace zy
