// A button that fires a companion's skill from a touch or a controller, and shows its timers as its fill.
#pragma once

#include "engine/core/component.h"
#include "game/frame/timer.h"
#include "gui/event_listener.h"

namespace zy {

namespace gui {
class Sprite;
}

class ZyVoid;

class ZyVoidInvisibleSkill : public Component, public gui::PointerHandler {
public:
    void SetZyVoid(Ref<ZyVoid> companion) { m_ZyVoid = companion; }

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void OnClick() override;

    Ref<gui::Sprite> m_Button;
    Ref<gui::Sprite> m_Background;

private:
    void ShowTimers();

    Ref<ZyVoid> m_ZyVoid;
    Timer checkTimer;  // spaces out the shots of a held button
};

}  // namespace zy
