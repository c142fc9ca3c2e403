// A cell that shows one kind of companion material, or in the store's chest list a whole group of them.
#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/core/component.h"
#include "game/frame/timer.h"
#include "gui/event_listener.h"

namespace zy {

namespace gui {
class Label;
class Sprite;
}  // namespace gui

// What a tap on the cell does: describe it in the workshop, nothing, wish for it in the store, clear the wishes of its
// group in the store, describe it on the workshop's page of all materials.
ZY_ENUM(EZyVoidMaterialClickType, ZYVOID_MENU, CHEST_INFO, IAP_WISH, IAP_RANDOM, ZYVOID_MENU_IN_BAG);

class ZyVoidMaterialInfo : public Component, public gui::PointerHandler {
public:
    using EClickType = EZyVoidMaterialClickType;
    static constexpr float ICON_SECONDS = 0.1f;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;
    void OnClick() override;

    // The store's cells: the mask says that a material is not wished for, or that a group has wishes of its own.
    void CheckWish();
    void SetMask(bool shown);
    bool IsMasked() const;
    // A group's cell shows its chest, and cycles through the group's materials while it is not masked.
    void SetRandomIapIcon();
    void SetRandomIapIconList();

    int materialId = 0;  // a group's cell holds the group
    bool isShowInfo = false;
    EClickType m_ClickType = EClickType::ZYVOID_MENU;
    Ref<gui::Label> info;  // the count
    Ref<gui::Sprite> Icon;
    Ref<gui::Sprite> Rarity;
    Ref<Object> selected;
    Ref<Object> mask;
    Ref<gui::Sprite> newTag;

private:
    void SelectInStore(bool flashes);
    void Flash();

    std::vector<std::string> randomIcons;
    Timer updateTimer;
    size_t index = 0;
};

}  // namespace zy
