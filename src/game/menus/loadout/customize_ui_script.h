// The page on which the player picks weapons, items and armour, in the hub or in the online loadout.
#pragma once

#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/loadout/customize_item_type.h"
#include "game/menus/loadout/menu_widgets.h"

namespace zy {

class CustomizePlayerStatus;
class PvpExpIapUI;
class SelectItemPageScript;
class SuitStateScript;
class ZyVoidMenuScript;

// One slot of the loadout.
class CustomizeItemButton : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override { Canceled(); }

    void Init(int itemID);
    void Clicked();
    void Canceled();

    CustomizeItemType ItemType = CustomizeItemType::Head;
    int ButtonId = 0;  // among the slots of its kind
    int mItemID = 0;   // 0: empty

private:
    std::string ContentName() const;

    Ref<gui::Sprite> Icon, SuitStateSprite;
    Ref<gui::Label> Name;
    Ref<Object> SelectedBackground, SuitStateSpriteBackground, ItemEmptyWarning;
};

class CustomizeUIScript : public Component, public UIMsgListener {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/Bag/Prefab/CustomizeUI";
    static inline Ref<CustomizeUIScript> mInstance;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    // Makes the paint of the current loadout count as chosen for the armour that is worn now.
    static void AdoptPaintForWornArmor();

    // Fills the slots from the profile. Refresh closes the selection page first.
    void Init();
    void Refresh();
    // The weapon slots read their weapons' levels again.
    void RefreshWeaponSlots();
    void Show();
    void Hide();

    void OpenSelectItemPage(bool isLeftSide, CustomizeItemType itemType);
    // Closes the selection page, and shows the saved loadout again.
    void SelectEmpty();
    void ConfirmEquips(const std::vector<int16_t>& avatars);
    void ResetAvatar();
    void RefreshTempSuitState(int id);
    // None while the selection page is closed.
    Ref<CustomizeItemButton> GetSelectedButton() const { return mSelectedButton; }
    // The weapon that the soldier is shown with. 0 is the first battle weapon.
    int GetTargetWeaponID() const;
    void SetTargetWeaponID(int id) { mTargetWeaponID = id; }

    // The soldier and the status bars of whichever screen the page is in.
    Ref<Object> ShownModel() const;
    void ShowOnModel(const Outfit& outfit, bool isChangeWeapon);
    void ShowStatus(const Outfit& current, const Outfit& next);

    bool IsInterMission() const { return mIsInterMission; }
    bool IsInLoadout() const { return mIsInLoadout; }
    bool GetInitialized() const { return mIsInitialized; }

    void RefreshZyVoidIcon();
    void WaitForZyVoid();
    void StopWaiting();
    void ShowZyVoidMenu();

    void CheckWeaponUpgradePush();
    void OnClickButton(Ref<Object> button);
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

    Ref<SelectItemPageScript> SelectItemPage;
    Ref<SuitStateScript> SuitState;
    Ref<PvpExpIapUI> pvpExpIap;
    Ref<ZyVoidMenuScript> zyVoidMenu;

private:
    using Slots = std::vector<Ref<CustomizeItemButton>>;

    void FillSlots(const Slots& slots, const std::vector<int16_t>& ids);
    void ShowSavedStatus();
    void OnClickSlot(CustomizeItemButton& slot);
    void ShareScreenshot();
    void OpenPlayerInfo();
    void GoToRegistration();

    Ref<gui::TweenPosition> TweenPanel;
    Ref<Object> EmptyColider_Left, EmptyColider_Right, SelectCloseButton;
    Ref<Object> LeftButtons, RightButtons, SelectionPositionLeft, SelectionPositionRight;
    Slots Weapons, Items, Equips;
    Ref<Object> FBButton, PlayerInfoButton, ZyVoidButton, ZyVoidInit;
    Ref<gui::Sprite> ZyVoidIcon;
    Ref<CustomizePlayerStatus> SecondaryStatusObj;  // for the online loadout

    Ref<CustomizeItemButton> mSelectedButton;
    bool mIsInitialized = false;
    bool mIsInterMission = false;
    bool mIsInLoadout = false;
    int mTargetWeaponID = 0;
};

}  // namespace zy
