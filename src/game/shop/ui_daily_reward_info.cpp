/*
 * Fills one reward cell from a type, an ID and an amount. Init hands the cell to
 * DailyBonusManager, whose method at the end of the file finds the texts and sprites for the type
 * and writes them back through the cell's setters. The cell itself decides which of its three
 * icons is visible.
 */
#include "game/shop/ui_daily_reward_info.h"

#include "engine/core/fields.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"
#include "game/shop/daily_bonus_manager.h"
#include "game/skills/item.h"
#include "gui/gui.h"

namespace zy {

namespace {

using Type = DailyBonusManager::EDailyBonusRewardType;

// Reward types travel as raw bytes, so they are compared in that form.
bool Is(uint8_t type, Type kind) { return type == static_cast<uint8_t>(kind); }

}  // namespace

ZY_COMPONENT(UIDailyRewardInfo);

void UIDailyRewardInfo::Describe(Fields& f) {
    f("iapIcon", iapIcon).Required();
    f("shareIcon", shareIcon).Required();
    f("weaponIcon", weaponIcon).Required();
    f("amountLabel", amountLabel).Required();
    f("nameLabel", nameLabel).Required();
    f("rarity", rarity).Required();
}

void UIDailyRewardInfo::Init(uint8_t type, int16_t id, int value) {
    DailyBonusManager::SetInfoToUIRewardInfo(*this, type, id, value);
}

void UIDailyRewardInfo::SetIcon(const std::string& name, uint8_t type) {
    const bool isCurrency = Is(type, Type::GOLD) || Is(type, Type::MITHRIL);
    const bool isMaterial = Is(type, Type::ZY_VOID_MATERIAL) || Is(type, Type::SP_ZY_VOID_MATERIAL);
    // Whatever is neither a currency nor a material falls to the goods icon.
    const Ref<gui::Sprite> shown = isCurrency ? iapIcon : isMaterial ? shareIcon : weaponIcon;
    // Switches the other two off as well, so a cell that is filled again does not keep its former
    // icon.
    for (const Ref<gui::Sprite>& icon : {iapIcon, shareIcon, weaponIcon}) icon->Owner().SetActive(icon == shown);
    shown->SetSpriteName(name);
    // The other two icons keep the size they already have.
    if (shown == weaponIcon) weaponIcon->UseNaturalSize();
}

void UIDailyRewardInfo::SetRarity(bool show, const std::string& name) {
    rarity->Owner().SetActive(show);
    // A hidden mark keeps its old sprite, so the name may be empty then.
    if (show) rarity->SetSpriteName(name);
}

void UIDailyRewardInfo::SetValue(int value) { amountLabel->SetText("X" + std::to_string(value)); }

void UIDailyRewardInfo::SetName(const std::string& text) { nameLabel->SetText(text); }

void DailyBonusManager::SetInfoToUIRewardInfo(UIDailyRewardInfo& item, uint8_t type, int16_t id, int value) {
    const auto show = [&](const std::string& icon, const std::string& name) {
        item.SetIcon(icon, type);
        item.SetName(name);
        item.SetValue(value);
    };
    // Called in the potion and flask cases alone, because the other types need no item from the
    // profile.
    const auto itemOfProfile = [id] { return PlayerContext::DeviceProfile().GetItemById(id); };
    switch (static_cast<Type>(type)) {
        case Type::GOLD: show("LVE1", Localize("LOC_M_GOLD")); return item.SetRarity(false, "");
        case Type::MITHRIL: show("LVE", Localize("LOC_M_Mithril")); return item.SetRarity(false, "");
        case Type::ZY_VOID_MATERIAL:
        case Type::SP_ZY_VOID_MATERIAL:
            show(ZyVoidDataManager::GetMaterialIconName(id), ZyVoidDataManager::GetMaterialName(id));
            return item.SetRarity(true, ZyVoidDataManager::GetMaterialRarityName(id));
        case Type::POTION: {
            const Ref<Item> potion = itemOfProfile();
            // An ID that the profile does not know gives an empty icon and name, but the amount is
            // still shown.
            show(potion ? potion->GetIconName() : "", potion ? potion->GetItemName() : "");
            return item.SetRarity(false, "");
        }
        case Type::FLASK: {
            const Ref<Item> flask = itemOfProfile();
            // A flask takes its name from a text key made with its ID, not from the item: ID 3
            // reads LOC_QIANDAO_FLASK_3.
            show(flask ? flask->GetIconName() : "", flask ? Localize("LOC_QIANDAO_FLASK_" + std::to_string(id)) : "");
            return item.SetRarity(false, "");
        }
        // Any other type leaves the cell as it was, with the texts and icons of its last filling.
        default: return;
    }
}

}  // namespace zy
