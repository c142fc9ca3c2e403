// Shows the player's gold and mithril, with the mission reward that is still to be paid.
#pragma once

#include "engine/core/component.h"

namespace zy {

namespace gui {
class Label;
}

class UIMoneyStatus : public Component {
public:
    Ref<gui::Label> GoldLabel;
    Ref<gui::Label> MithrilLabel;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void Update() override;

    void Refresh();
    // Whether it keeps itself up to date.
    void SetUpdate(bool update) { mUpdates = update; }

private:
    bool mUpdates = true;
};

}  // namespace zy
