#include "base/enum_names.h"
#include "engine/core/fields.h"
#include "game/frame/game_world.h"
#include "game/menus/loadout/shop/shop_ui_script.h"
#include "gui/gui.h"

namespace zy {

ZY_ENUM(MenuButtonType, PurchaseEquip, Equip, Exit, ChangePage);

namespace {

// A button that turns to a page of the shop, or leaves for the title.
class MenuButtonScript : public Component, public gui::PointerHandler {
public:
    void Describe(Fields& f) override {
        f("ShopUI", ShopUI);
        f("ButtonType", ButtonType);
        f("Value", Value);
    }

    void OnClick() override {
        if (ButtonType == MenuButtonType::ChangePage) ShopUI->ChangePage(Value);
        if (ButtonType == MenuButtonType::Exit) GameWorld::LoadLevel("StartMenu", ELevelType::MENU);
    }

private:
    Ref<ShopUIScript> ShopUI;
    MenuButtonType ButtonType = MenuButtonType::PurchaseEquip;
    int Value = -1;  // the page
};

ZY_COMPONENT(MenuButtonScript);

}  // namespace

}  // namespace zy
