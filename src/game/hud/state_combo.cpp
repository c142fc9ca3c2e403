/*
 * Reads the local player's run of kills each frame and treats less than two as none, which hides
 * both widgets. When the count changes to another that is shown, the text is rewritten and both
 * widgets are copied, each copy removing itself after its half second.
 */
#include <fmt/format.h>

#include "game/fx/auto_destroy_script.h"
#include "game/hud/hud_context.h"
#include "gui/gui.h"

namespace zy {

// Counts the local player's run of kills, and throws off a growing, fading copy at each change.
class StateCombo : public Component {
public:
    void Describe(Fields& f) override {
        f("m_Number", m_Number).Required();
        f("m_ComboSprite", m_ComboSprite).Required();
    }

    void Update() override {
        const Ref<LocalPlayer> player = HudContext::Soldier();
        const int combo = player && player->GetCombo() >= SMALLEST_COMBO ? player->GetCombo() : 0;
        m_Number->Owner().SetActive(combo > 0);
        m_ComboSprite->Owner().SetActive(combo > 0);
        // The count is remembered even when it is 0, so a run that ends at 3 and later climbs back
        // to 3 echoes again.
        if (std::exchange(prevCombo, combo) == combo || combo == 0) return;
        m_Number->SetText(fmt::format("{:02}", combo));
        // Copied after the text is set, so the echo carries the new number.
        Echo(m_Number->Owner());
        Echo(m_ComboSprite->Owner());
    }

private:
    static constexpr int SMALLEST_COMBO = 2;
    static constexpr float ECHO_SCALE = 1.8f;
    static constexpr float ECHO_SECONDS = 0.5f;

    void Echo(const Object& source) {
        Object& copy = *Instantiate(source, Owner());
        gui::TweenScale::Begin(copy, ECHO_SECONDS, Vector3::ONE * ECHO_SCALE);
        gui::TweenAlpha::Begin(copy, ECHO_SECONDS, 0);
        copy.AddComponent<AutoDestroyScript>()->life = ECHO_SECONDS;
    }

    Ref<gui::Label> m_Number;
    Ref<gui::Widget> m_ComboSprite;
    int prevCombo = 0;
};

ZY_COMPONENT(StateCombo);

}  // namespace zy
