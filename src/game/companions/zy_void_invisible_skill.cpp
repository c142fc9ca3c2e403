/*
 * Passes taps and a held controller button on to one companion's ActiveSkill, and does nothing
 * until SetZyVoid has supplied that companion. Update opens the hit box only while the skill is
 * ready, which matters because OnClick makes no check of its own.
 */
#include "game/companions/zy_void_invisible_skill.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "game/companions/zy_void.h"
#include "gui/sprite.h"

namespace zy {

namespace {

constexpr float REPEAT_SECONDS = 0.2f;

}  // namespace

ZY_COMPONENT(ZyVoidInvisibleSkill);

void ZyVoidInvisibleSkill::Describe(Fields& f) { f("m_Button", m_Button)("m_Background", m_Background); }

void ZyVoidInvisibleSkill::Start() { checkTimer.SetTimer(REPEAT_SECONDS, true); }

void ZyVoidInvisibleSkill::OnClick() {
    if (m_ZyVoid) m_ZyVoid->ActiveSkill();
}

void ZyVoidInvisibleSkill::Update() {
    if (!m_ZyVoid) return;
    const bool ready = m_ZyVoid->IsCoolDown();
    gui::SetHitBoxEnabled(Owner(), ready);
    if (!ready) return ShowTimers();
    if (Input::Button("ZyVoidSkill") && checkTimer.Ready2()) m_ZyVoid->ActiveSkill();
}

// The button drains while the effect lasts, then fills for the rest of the cool-down.
void ZyVoidInvisibleSkill::ShowTimers() {
    // Timer 0 is the cool-down and timer 1 the effect; if either is none, the fill stays as it
    // was. Two seconds into an effect of eight, the fill is 1 - 2/8 = 0.75.
    const Timer* coolDown = m_ZyVoid->GetTimer(0);
    const Timer* effect = m_ZyVoid->GetTimer(1);
    if (!coolDown || !effect) return;
    if (!effect->Ready()) {
        m_Button->SetFillAmount(1 - effect->GetTimeSpan() / effect->GetInterval());
    } else if (!coolDown->Ready()) {
        m_Button->SetFillAmount((coolDown->GetTimeSpan() - effect->GetTimeSpan()) /
                                (coolDown->GetInterval() - effect->GetInterval()));
    }
}

}  // namespace zy
