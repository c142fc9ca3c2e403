// The offer of several levels of a weapon for mithril.
#pragma once

#include "engine/core/component.h"

namespace zy {

class Weapon;

class WeaponUpgradePushScript : public Component {
public:
    void Init(Weapon& weapon);
};

}  // namespace zy
