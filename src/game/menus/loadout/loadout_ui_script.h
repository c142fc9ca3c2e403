// The online screen on which the player edits his co-op and versus loadouts.
#pragma once

#include "engine/core/component.h"
#include "game/menus/loadout/customize_item_type.h"

namespace zy {

class LoadoutTabScript : public Component {};

class LoadoutPageScript : public Component {
public:
    bool IsCoopTabSelected() const;
    int GetSelectedVSTabId() const;
    void RefreshLoadout();
    void LeaveCustomize();
    void ChangeAvatar(const Outfit& avatar, bool isChangeWeapon);
    Ref<Object> GetModel() const;

    Ref<LoadoutTabScript> CoopTabScript;
    std::vector<Ref<LoadoutTabScript>> VsTabScriptList;
};

class LoadoutUIScript : public Component {
public:
    static inline Ref<LoadoutUIScript> Instance;

    void SaveCurrentCustomize();
    void HideLoadoutUI();

    Ref<LoadoutPageScript> LoadoutPage;
};

}  // namespace zy
