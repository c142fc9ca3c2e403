// The list from which the player fills a slot of the loadout, upgrades a weapon or paints a piece of armour.
#pragma once

#include "engine/math/color.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/loadout/customize_item_type.h"
#include "game/menus/loadout/menu_widgets.h"

namespace zy {

class CharacterShaderController;
class CustomizeItemButton;
class FloatColorButton;
class SelectItemButton;
class Weapon;

class SelectItemPageScript : public Component, public UIMsgListener {
public:
    static inline Ref<SelectItemPageScript> mInstance;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { ClearSelectButtons(); }

    void OpenPage(CustomizeItemType itemType);
    CustomizeItemType CurrentItemType() const { return mItemType; }
    void SelectItemButtonClicked(Ref<Object> button);
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

    // Starts again from what the soldier wears.
    void InitEquipSel();
    void ResetAvatar(const Outfit& outfit) { m_baseEquipSel = m_equipSel = outfit; }
    void UpdateAvatar(int id);
    // Saves the choice, which closes the page.
    void ConfirmSelection();
    void ClearSelectButtons();

    // The colour slider tells both of each change. The whole-suit tick decides which one acts.
    void ChangeCurrentColor();
    void ChangeAllColor();
    void HidePaintObj();

private:
    static CustomizeItemButton& EditedSlot();
    void ListArmor(CustomizeItemType part);
    void ListWeapons();
    void ListItems();
    void AddEntry(gui::DragPanel& list, const Object& sample, CustomizeItemType type, int id);
    void AddTakeOffEntry();
    // A list entry, or the one that empties the slot.
    void SetSelect(Ref<Object> entry);
    Ref<SelectItemButton> SelectedEntry() const;
    Ref<Weapon> SelectedWeapon() const;
    // The captions, the pulses and the upgrade price, for the highlighted entry.
    void RefreshButtons();

    void OnClickEquip();
    void OnClickUpgrade();
    void OnClickEntry(SelectItemButton& entry);
    void Equip(int id);
    void TakeOff();
    void PutInSlot(int id);

    void SetUpPaint();
    void OnClickPaintButton(Ref<Object> button);
    void OpenPaintObj();
    void CancelPaint();
    void ConfirmPaint();
    void ConfirmCurrentColor();
    void ConfirmAllColor();
    void StorePaint(const std::vector<int>& parts);
    void FloatColorButtonClicked(int preset);
    void SetSelectedFloatColor(Ref<FloatColorButton> preset);
    void UpdateColor(float blend);
    bool TakesNotification();
    void PreviewSliderColor();
    void SetColorMode(int mode);
    void ResetColor();
    bool PaintsAllParts() const;
    std::vector<int> PaintedParts() const;
    std::vector<Ref<CharacterShaderController>> PaintedControllers() const;
    Color SliderColor() const;

    Ref<gui::Label> Title;
    Ref<gui::DragPanel> Weapon_Item_List, Equips_List;
    Ref<Object> Weapon_Item_Template, Equips_Template, TakeOffWeapon_ItemTemplate;
    Ref<Object> EmptyHint;
    Ref<Object> Buttons, EquipButton, UpgradeButton, ChangeColorButton;
    Ref<gui::Label> EquipLabel, UpgradePrice;
    Ref<Object> UpgradePriceObj, MaxLevelObj;
    Ref<gui::Tween> EquipTween, UpgradeTween;  // pulses that draw the eye to the two buttons

    CustomizeItemType mItemType = CustomizeItemType::Head;
    Ref<Object> mSelectedItem;
    Ref<Object> TakeOffWeapon_Item;
    Outfit m_baseEquipSel;  // as last confirmed
    Outfit m_equipSel;      // as previewed

    Ref<Object> PaintObj, ResetColorButton, CancelColorButton, ConfirmColorButton, CloseColorButton;
    Ref<Object> AllSuitCheckObj, CheckIcon;
    Ref<gui::ColorSlider> PreviewColorCurrent;
    std::vector<Ref<FloatColorButton>> FloatColors;
    float ColorMin = 0;  // of each channel
    float ColorMax = 1;

    bool mIsPainting = false;
    int mPaintingStartFrame = 0;          // notifications since the panel opened or a preset was picked
    int mPaintingFrameLock = 6;           // that many are ignored
    bool mHasChangedColorToggle = false;  // a preview has painted a part that the loadout has unpainted
    Ref<FloatColorButton> mSelectedFloatColor;
    int mSelectedColorModeID = 0;
};

}  // namespace zy
