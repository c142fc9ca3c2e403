// The purchase shop, which sells packages and the two currencies.
#pragma once

#include "base/ordered_map.h"
#include "engine/core/component.h"

namespace zy {

enum class IapType { Package, Mithril, Gold, PVP, Nothing };

class IapScript : public Component {
public:
    static inline Ref<IapScript> mInstance;

    void OpenPage(IapType type);

    // The answers of the companion service during a chest's purchase.
    void VoidServerCheckSuccess();
    void IAPFailedInVoidServer(int errorCode);
    void IAPFailed();
    void WaitIAPResultEnd();
    void ShowRewardInfo(const OrderedMap<int, int>& materials);

    // Where the package page opens next.
    bool IsGotoUnlockIAP = false;
    bool IsGotoColorPack = false;
    bool IsGotoEquipmentSuitPackage = false;
};

}  // namespace zy
