// The purchase shop, which sells packages and the two currencies.
#pragma once

#include "engine/core/component.h"

namespace zy {

enum class IapType { Package, Mithril, Gold, PVP, Nothing };

class IapScript : public Component {
public:
    static inline Ref<IapScript> mInstance;

    void OpenPage(IapType type);

    // Where the package page opens next.
    bool IsGotoUnlockIAP = false;
    bool IsGotoColorPack = false;
    bool IsGotoEquipmentSuitPackage = false;
};

}  // namespace zy
