// Fades, as one, the widgets that were on and below its object when it was created.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace zy {

namespace gui {
class Widget;
}

class UIWidgetSet : public Component {
public:
    void OnCreate() override;
    void SetAlpha(float alpha);

private:
    std::vector<Ref<gui::Widget>> mWidgets;
    bool mGathered = false;
};

}  // namespace zy
