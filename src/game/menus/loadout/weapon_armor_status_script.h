// The figures of a weapon or a piece of armour, coloured by how they compare with those of the one in use.
#pragma once

#include <string>
#include "game/menus/loadout/customize_player_status.h"

namespace zy {

// It stands on a grid whose cells are the parents of its labels.
class WeaponArmorStatusScript : public Component {
public:
    using PlayerStatus = CustomizePlayerStatus::PlayerStatus;

    void Describe(Fields& f) override;

    void CompareArmor(CustomizeItemType part, int currentId, int newId, bool isInShop);
    void CompareWeapons(int currentId, int newId, bool isInShop);

    // The fire rate is given as seconds between shots. Two zeros read "-" in the shop, and elsewhere hide the cell.
    void SetStatus(PlayerStatus status, float currentValue, float newValue, bool isInShop);
    void SetPercentStatus(PlayerStatus status, float currentValue, float newValue, bool isInShop);
    static std::string GetCompareString(float currentValue, float newValue, bool needKeepDemical,
                                        const std::string& unit = {});
    void ClearStatus();

private:
    void Show(PlayerStatus status, float currentValue, float newValue, bool isInShop, const std::string& unit);
    void ShowCell(const gui::Label& label, bool shown);

    std::vector<Ref<gui::Label>> Status;  // by PlayerStatus
};

}  // namespace zy
