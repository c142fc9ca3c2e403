// The page on which the player picks weapons, items and armour, in the hub or in the online loadout.
#pragma once

#include "engine/core/component.h"

namespace zy {

class CustomizeUIScript : public Component {
public:
    static inline Ref<CustomizeUIScript> mInstance;

    bool IsInLoadout() const { return mIsInLoadout; }

private:
    bool mIsInLoadout = false;
};

}  // namespace zy
