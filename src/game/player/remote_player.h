#pragma once

#include "game/player/network_transform_interpolation.h"
#include "game/player/player.h"

namespace zy {

// Another player of an online battle: a soldier without input, moved and aimed by battle messages.
class RemotePlayer : public Player {
public:
    RemotePlayer();

    float GetHitColliderRadius() const override;
    void Init() override;
    void Loop(float deltaTime) override;
    void ChangeWeaponInBag(int bagIndex) override;
    void OnPickUp(LootType lootType, float param1, float param2) override;
    void RefreshAvatar(EnemyType type) override;

    NetworkTransformInterpolation& GetInterpolation() { return interpolation; }
    // Queues a received pose for `transform`: the player's own, a cannon's rotating part or a carrier's.
    void UpdateTransform(const Vector3& pos, float eulerAnglesY, int timeStamp, Ref<Object> transform);
    void ReduceRemotePlayerQuality();
    bool HasLeavedGame() const { return mHasLeavedGame; }
    void SetZyVoidMaterialCount(int16_t count);
    bool GetHasGotMaterialInfo() const { return hasGotCoopZyVoidMaterialInfo; }
    int16_t GetCoopVoidMaterialCount() const { return coopVoidMaterialCount; }
    // True at most once a second.
    bool canBePlayerBossTouch();

private:
    void MarkModelAsRemote(int layer);

    NetworkTransformInterpolation interpolation{*this};
    bool hasGotCoopZyVoidMaterialInfo = false;
    int16_t coopVoidMaterialCount = 0;
    Timer beBossTouchTimer{1.0f};
};

}  // namespace zy
