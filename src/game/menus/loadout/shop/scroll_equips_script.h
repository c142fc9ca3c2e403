// The shop's carousel of goods. It remembers what was last in the middle of each page, dresses the showroom's soldier
// in that, and never changes the profile.
#pragma once

#include "engine/math/vector.h"
#include "game/menus/loadout/customize_item_type.h"
#include "game/menus/loadout/menu_widgets.h"

namespace zy {

class ShopItemContainter;
class ShopUIScript;
class Weapon;

class ScrollEquipsScript : public Component {
public:
    // Inserts the weapon into a list that is in display order.
    static void SortWeaponByDisplayOrder(Weapon& weapon, std::vector<Ref<Weapon>>& list);
    static std::vector<Ref<Weapon>> WeaponsInDisplayOrder();
    // Shifts the model of some goods to where it is seen best.
    static void SetEquipPositionRotationInShop(Object& model, CustomizeItemType tag);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Start() override;
    void Update() override;

    // The goods of a page, by CustomizeItemType. The row of consumables starts at `firstItemRow`.
    void ShowEquips(int tag, int firstItemRow = 0);
    // To the next entry, or with -1 to the one before.
    void Step(int entries);
    void SetNeedUpdate() { needUpdate = true; }
    // False between a change of page and the next frame.
    bool HasCenter() const { return LastCenterChildID >= 0; }
    // Colours the prices by the present balances.
    void RefreshAllGoods();
    // Marks the entry in the middle as owned.
    void BuyOver();
    void RefreshAvatar();
    void ResetAvatar(const Outfit& outfit);

private:
    ShopItemContainter& AddEntry(const Object& sample, int id, const std::string& icon);
    void ListArmor(CustomizeItemType part);
    void ListWeapons();
    void ListItems();
    // Gives the index of the entry nearest to the middle.
    int ArrangeEntries();
    void ChangeCenter(int index);
    void OnEquipSelected(int equipID);
    void DragFinished();

    Ref<ShopUIScript> ShopUI;
    Ref<Object> EquipTemplate, Weapon_ItemTemplate;
    Ref<Object> PointLeft, PointLeftMiddle, PointMiddle, PointRightMiddle, PointRight;
    Vector3 StartPosition{204, 0, 0};  // the middle of the view
    int ItemSpace = 102;
    float UpdateDepthTime = 0.017f;

    std::vector<Ref<ShopItemContainter>> mEntries;
    float LastUpdateDepthTime = 0;
    int LastCenterChildID = -1;
    Outfit m_equipSel = Outfit(OUTFIT_SIZE + 1);  // the last entry is a row of the consumables
    bool needUpdate = true;
};

}  // namespace zy
