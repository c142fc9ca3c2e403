#include "game/ui2d/widgets/ui_widget_set.h"

#include "engine/core/object.h"
#include "gui/widget.h"

namespace zy {

ZY_COMPONENT(UIWidgetSet);

void UIWidgetSet::OnCreate() {
    mWidgets = Owner().GetComponentsInChildren<gui::Widget>(Search::IncludeInactive);
    mGathered = true;
}

void UIWidgetSet::SetAlpha(float alpha) {
    // A menu may dim an entry before it has first been shown.
    if (!mGathered) OnCreate();
    for (const Ref<gui::Widget>& widget : mWidgets) {
        if (widget) widget->SetAlpha(alpha);
    }
}

}  // namespace zy
