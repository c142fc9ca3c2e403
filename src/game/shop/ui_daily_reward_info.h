// One reward shown with its icon, name and amount: currencies, companion materials and battle items.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"

namespace zy {

namespace gui {
class Label;
class Sprite;
}  // namespace gui

class UIDailyRewardInfo : public Component {
public:
    void Describe(Fields& f) override;

    // The type is one of DailyBonusManager::EDailyBonusRewardType.
    void Init(uint8_t type, int16_t id, int value);
    // Shows the one icon that fits the type.
    void SetIcon(const std::string& name, uint8_t type);
    void SetRarity(bool show, const std::string& name);
    void SetValue(int value);
    void SetName(const std::string& text);

    Ref<gui::Sprite> iapIcon;     // a currency
    Ref<gui::Sprite> shareIcon;   // a material
    Ref<gui::Sprite> weaponIcon;  // goods
    Ref<gui::Label> amountLabel;
    Ref<gui::Label> nameLabel;
    Ref<gui::Sprite> rarity;
};

}  // namespace zy
