// Four bars that compare the saved loadout with a previewed one.
#pragma once

#include "game/menus/loadout/customize_item_type.h"
#include "game/menus/loadout/menu_widgets.h"
#include "game/skills/temp_player_skill.h"

namespace zy {

class CustomizePlayerStatus : public Component {
public:
    enum class PlayerStatus { Power, FireRate, HP, Speed, StatusCount };

    void Describe(Fields& f) override;

    // One and the same list twice shows the saved loadout, with no difference.
    void SetStatus(const Outfit& current, const Outfit& next);
    void RefreshStatus(PlayerStatus status, float current, float next);
    // Above 1 for a value beyond the end of the bar.
    static float GetStatusFillAmount(PlayerStatus status, float value);

private:
    // By PlayerStatus. A gain or a loss shows where its bar reaches beyond the normal one.
    std::vector<Ref<gui::Sprite>> NormalSprites, IncreaceSprites, DecreaseSprites;
    std::vector<Ref<gui::Label>> PreviewValues;
    // Over the bars: one says that they show what he wears, the other that they show goods being tried on, and names
    // them, since they stay on him from page to page of the shop.
    Ref<Object> WornHeading, PreviewHeading;
    Ref<gui::Label> PreviewWords;
    TempPlayerSkill tempPlayerSkill;
};

}  // namespace zy
