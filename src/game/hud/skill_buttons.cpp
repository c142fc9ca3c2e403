// The skill buttons and their row.
#include <algorithm>

#include "game/companions/zy_void.h"
#include "game/fx/audio_name.h"
#include "game/hud/hud_context.h"
#include "game/hud/skill_hud_manager.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/player_skill.h"
#include "game/skills/skill_ids.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(StateSkill);
ZY_COMPONENT(SkillHUDManager);

namespace {

// While the skill acts and recharges, what is filled of its icon is drawn in slate, whatever the colour of its frame,
// and its ring at half its light: a button nearly recharged is full but for a sliver, and dimmed alone a bright orange
// frame still read as lit while a press did nothing.
constexpr Color CHARGING_ICON{0.3f, 0.34f, 0.42f};
constexpr Color CHARGING_RING{0.5f, 0.5f, 0.5f};

bool IsSilenced(const Player& player) { return player.GetSkills().HasSkill(SkillsType::SILENCE); }

// After a companion's skill the companion must still be there and be ready again; after an active
// skill the player's skills decide. Any other last type leaves nothing to repeat.
bool CanRepeatLastSkill(const Player& player) {
    switch (player.GetSkills().GetLastActiveSkillType()) {
        case ELastSkillType::ZYVOID: return player.mZyVoid && player.mZyVoid->IsReadyForActiveSkill();
        case ELastSkillType::ACTIVE_SKILL: return player.GetSkills().GetLastSkillCanActive();
        default: return false;
    }
}

}  // namespace

void StateSkill::Describe(Fields& f) {
    f("m_Button", m_Button).Required();
    f("m_Background", m_Background).Required();
    f("m_SkillBackground", m_SkillBackground).Required();
    f("m_Effect", m_Effect);
}

// Sets the skill and its picture but not mSkillType, which must be ADVANCED_SKILL before Fire will
// use the skill.
void StateSkill::SetAdvancedSkill(Ref<AdvancedSkill> skill) {
    mSkill = skill;
    SetIcon(skill->GetIconName());
}

void StateSkill::SetZyVoid(Ref<ZyVoid> companion) {
    mZyVoid = companion;
    SetIcon(companion->GetIconName());
}

// The name is kept because Update swaps the picture while the player is silenced and needs it to
// put the icon back.
void StateSkill::SetIcon(const std::string& name) {
    iconName = name;
    m_Button->SetSpriteName(name);
    m_SkillBackground->SetSpriteName(name);
}

void StateSkill::SetVisible(bool visible) {
    for (const auto& part : {m_Background, m_Button, m_SkillBackground}) SetShown(part, visible);
    gui::SetHitBoxEnabled(Owner(), visible);
}

// The speed-up divides the time: 10 seconds with a speed-up of 0.25 become 10 / 1.25 = 8. Without
// a player the original time holds.
float StateSkill::CoolDownTime() const {
    const float speedUp = Soldier() ? Soldier()->GetSkills().GetSkill(SkillsType::COOL_DOWN_SPEEDUP) : 0;
    return mOriginalCoolDownTime / (1 + speedUp);
}

bool StateSkill::IsSkillCoolDown() const { return Time::Now() - mStartTime > CoolDownTime(); }

// Moving the start back makes the use seem longer ago. The stop time moves along, so that the
// refill jumps ahead by the same seconds and UpdateFill still sees the two in the same order.
void StateSkill::ReduceCoolDown(float seconds) {
    mStartTime -= seconds;
    mStopTime -= seconds;
}

void StateSkill::SetFill(float amount, bool inverted) {
    for (const auto& fill : {m_Button, m_Background}) {
        fill->invert = inverted;
        fill->SetFillAmount(amount);
    }
}

// The fill drains while the skill acts, and grows back during the rest of the cool-down. True once it is full.
bool StateSkill::UpdateFill() {
    const float sinceUse = Time::Now() - mStartTime;
    if (sinceUse < mEffectTime) {
        SetFill(1 - sinceUse / mEffectTime, false);
        return false;
    }
    // A start later than the stop means that the stop belongs to an earlier use, so this is the
    // first frame after the effect ended. Later frames leave it alone, and the refill counts from
    // it.
    if (mStartTime > mStopTime) mStopTime = Time::Now();
    const bool ready = IsSkillCoolDown();
    // With a cool-down of 10 and an effect of 2 seconds, the refill has 8 seconds: 4 seconds after
    // the effect it stands at 4 / 8, half full.
    SetFill(ready ? 1 : (Time::Now() - mStopTime) / (CoolDownTime() - mEffectTime), true);
    return ready;
}

// Lit exactly while a press would fire it.
void StateSkill::Light(bool ready) {
    // The lit colours are taken once, before the first shading. Read again in a later frame, they
    // could be the darkened ones, and the button would grow darker each time.
    if (!mLitColors) mLitColors = {m_Button->color, m_Background->color};
    const auto shade = [ready](Color lit, Color charging) {
        return ready ? lit : Color{lit.r * charging.r, lit.g * charging.g, lit.b * charging.b, lit.a};
    };
    m_Button->color = shade(mLitColors->first, CHARGING_ICON);
    m_Background->color = shade(mLitColors->second, CHARGING_RING);
}

// Silence comes first and skips the fill, yet the cool-down runs on meanwhile, since it is
// measured from the time of use.
void StateSkill::Update() {
    if (!Soldier()) return;
    if (IsSilenced(*Soldier())) {
        gui::SetHitBoxEnabled(Owner(), false);
        m_Button->SetSpriteName("skill_disable");
        // The fill may have stopped partway through a recharge, which would cut the disabled
        // picture short.
        m_Button->SetFillAmount(1);
        Light(true);  // the picture of its own says that it cannot be used
        return;
    }
    m_Button->SetSpriteName(iconName);
    const bool ready = UpdateFill();
    Light(ready);
    // Without the second condition, a button hidden by SetVisible would get its hit box back in
    // the next frame.
    gui::SetHitBoxEnabled(Owner(), ready && m_Button->Owner().ActiveSelf());
    // The flag is touched only once the button is ready, so the sound and the effect come once for
    // each recharge; OnClick clears it for the next.
    if (!ready || std::exchange(mEffectPlayed, true)) return;
    PlayUnplacedSound(AudioName::MENU_BOTTON_BUY);
    SetShown(m_Effect, true);
    if (m_Effect) ReplayTweens(m_Effect->Owner());
}

// The checks of Update are made again here, so a call that does not depend on the hit box still
// cannot fire early or while silenced.
void StateSkill::OnClick() {
    const Ref<LocalPlayer> player = Soldier();
    if (!player || !player->InPlayingState() || IsSilenced(*player)) return;
    if (!Owner().ActiveInHierarchy() || !IsSkillCoolDown()) return;
    PlayUnplacedSound(AudioName::MENU_BOTTON_SELECT);
    const bool repeats = mSkillType == EStateSkillType::ADVANCED_SKILL && mSkill &&
                         mSkill->GetExternalId() == SkillId::REPEAT_LAST_SKILL;
    // This comes before the clock is set, so a refused repeat makes the click sound but costs no
    // cool-down.
    if (repeats && !CanRepeatLastSkill(*player)) return;
    mStartTime = Time::Now();
    mEffectPlayed = false;
    // The cool-down has begun by now whatever Fire returns; only a skill that was really used is
    // reported to the player's skills.
    if (Fire(*player)) player->GetSkills().PlayerUseActiveSkill();
}

bool StateSkill::Fire(Player& player) {
    if (mSkillType == EStateSkillType::ADVANCED_SKILL && mSkill) {
        mSkill->Active();
        // The first trigger value is the length of the cool-down, so the skill must have at least
        // one. It is read again at each use.
        SetCoolDownTime(mSkill->GetOnTriggerValues()[0]);
        player.TrySendPlayerSkillCheck(true, static_cast<uint8_t>(EOnTriggerType::ACTIVE_SKILL),
                                       mSkill->GetExternalId());
        return true;
    }
    if (mSkillType == EStateSkillType::ZY_VOID && mZyVoid) {
        mZyVoid->ActiveSkill();
        mZyVoid->InitSkillButton(*this);
        return true;
    }
    return false;
}

void SkillHUDManager::Describe(Fields& f) { f("m_SkillList", m_SkillList).Required(); }

// The player may not exist yet when the row appears, so this tries in every frame until one is
// found.
void SkillHUDManager::Update() {
    if (!mIsBound) RefreshSkillButtons();
}

// All buttons are hidden first, so a second call leaves none showing from the earlier setup.
void SkillHUDManager::RefreshSkillButtons() {
    for (const Ref<StateSkill>& button : m_SkillList) SetShown(button, false);
    const Ref<LocalPlayer> player = Soldier();
    if (!player) return;
    mIsBound = true;
    StateSkill& first = *At(m_SkillList, 0);
    if (player->mZyVoid) player->mZyVoid->InitSkillButton(first);
    // Slot 0 is active here only if the companion has just taken it; the player's own skills then
    // start at slot 1, otherwise at 0.
    player->InitSkillButton(m_SkillList, first.Owner().ActiveSelf() ? 1 : 0);
}

std::vector<Ref<StateSkill>> SkillHUDManager::ShownButtons() const {
    std::vector<Ref<StateSkill>> buttons = m_SkillList;
    std::erase_if(buttons, [](const Ref<StateSkill>& button) { return !button->Owner().ActiveSelf(); });
    return buttons;
}

void SkillHUDManager::Show() {
    if (Soldier() && Soldier()->IsBoss) return;
    for (const Ref<StateSkill>& button : ShownButtons()) button->Show();
}

void SkillHUDManager::Hide() {
    for (const Ref<StateSkill>& button : ShownButtons()) button->Hide();
}

void SkillHUDManager::ReduceCoolDown(float seconds) {
    for (const Ref<StateSkill>& button : ShownButtons()) button->ReduceCoolDown(seconds);
}

// A row without shown buttons gives false, although none_of alone would be true for it. One button
// ready among three also gives false.
bool SkillHUDManager::IsAllSkillNotCoolDown() const {
    const std::vector<Ref<StateSkill>> buttons = ShownButtons();
    return !buttons.empty() &&
           std::none_of(buttons.begin(), buttons.end(), [](const auto& button) { return button->IsSkillCoolDown(); });
}

}  // namespace zy
