// The catalog of all that the store sells, and the one routine that hands it out. It lives for the whole run, and also
// takes the host's messages about prices and rewards.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/shop/iap_data.h"

namespace zy {

struct MithrilDropInfo {
    float dropRate = 0;
    int minDrop = 0;
    int maxDrop = 0;
    float dropRateAttenuation = 0;
};

class MithrilRewardsScript : public Component {
public:
    enum class IAPFrom { NORMAL, PACKAGE_PUSH };

    static inline Ref<MithrilRewardsScript> Instance;
    // The screen that started the purchase under way, and is told of its success.
    static inline IAPFrom mIapFrom = IAPFrom::NORMAL;
    static inline bool showDownloadIcon = false;

    static void ProvideContent(const IapData& data);
    static void UnlockArmor(int uniqueId);
    static void UnlockWeapon(int gunId);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;
    void OnPause(bool paused) override;

    const IapData* GetIapData(const std::string& productId) const;
    std::optional<std::string> GetIAPLocalizedPrice(const std::string& productId) const;
    bool IsLocalizedPriceInitialized(IapType type) const;

    // The host's messages.
    void SetIAPLocalizedPrice(const std::string& price);
    void RewardMithril(const std::string& amount);
    void RewardCash(const std::string& amount);
    void SetRewardStatus(const std::string& status);
    void GetReward();

    // Paid for, and not granted yet.
    std::vector<std::string> mProductIdList;
    // The next price that the store reports is this product's.
    std::string mCurrentProductId;

private:
    void AddBundles(IapType type, const GameDataTable& sheet, int rows);

    std::vector<std::unique_ptr<IapData>> mIapDataList;
};

}  // namespace zy
