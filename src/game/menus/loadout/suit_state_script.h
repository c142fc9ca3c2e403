// The armour-set panel: a mark for each of the four parts, or one for a whole suit, and a box that tells the bonus.
#pragma once

#include <array>
#include <string>
#include <utility>
#include "game/menus/loadout/customize_item_type.h"
#include "game/menus/loadout/menu_widgets.h"
#include "gui/event_listener.h"

namespace zy {

class SuitStateScript : public Component, public gui::PointerHandler {
public:
    static constexpr int NO_PART = -1;

    void Describe(Fields& f) override;
    void OnCreate() override;
    // Opens or closes the box, which then no longer does so by itself.
    void OnClick() override;

    // Frames the part that is being chosen.
    void SetHighlight(int index);
    void RefreshFromEquiped();
    // Tries one part on.
    void Refresh(int bodyType, int setElement, int suitId);
    bool hasSuitBonus() const;
    // The name key of the whole suit that the soldier wears when the pieces tried on here break it without making
    // another whole suit; empty otherwise.
    std::string BrokenSuitName() const;
    // When the soldier wears no whole suit and the pieces tried on here change his mixed set's bonus without making a
    // whole suit: the bonus keys of the set he wears and of the one they make. Empty otherwise.
    std::pair<std::string, std::string> ChangedSetBonuses() const;
    // Whether the set that the soldier wears gives a skill that a button fires and the pieces tried on here would not:
    // the skill comes only with its set, and its button goes with it.
    bool LosesSkillButton() const;
    void AutoShowDetail(CustomizeItemType oldType, CustomizeItemType newType);
    void AutoHideDetail();

private:
    void RefreshSuitBk();
    void RefreshTempInfo();
    void showDetailWithTween();
    void HideDetail();
    bool IsDetailOpen() const;

    std::vector<Ref<gui::Sprite>> Suits;
    Ref<Object> Highlight, suitBonus, bk, m_Detial_Object, realBk;
    Ref<gui::Label> m_SuitName, m_SuitDescription;

    std::array<uint8_t, SUIT_PART_COUNT> mSuitElements{};
    std::array<uint8_t, SUIT_PART_COUNT> mSuitIds{};
    int mHighlightIndex = NO_PART;
    bool isAutoShow = true;
};

}  // namespace zy
