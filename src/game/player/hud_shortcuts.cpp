/*
 * Carries out key and controller presses on the HUD by finding the matching button and calling its
 * OnClick, and pauses or resumes the battle. HUD pointers are looked up afresh on each call and
 * tested, as the HUD may not stand yet. A pause asked for before then is kept in a file-wide flag,
 * which PauseIfAskedAhead later takes up.
 */
#include "game/player/hud_shortcuts.h"

#include <utility>

#include "engine/core/time.h"
#include "game/frame/in_game_ui_script.h"
#include "game/frame/ui_state_manager.h"
#include "game/fx/audio_name.h"
#include "game/hud/hud_base.h"
#include "game/hud/hud_manager.h"
#include "game/hud/item_button.h"
#include "game/hud/kill_streak_hud_manager.h"
#include "game/hud/result_page_ui.h"
#include "game/hud/skill_hud_manager.h"
#include "game/hud/state_item.h"
#include "game/hud/state_kill_streak.h"
#include "game/hud/state_skill.h"
#include "game/hud/state_weapon.h"
#include "game/player/player_context.h"

namespace zy::HudShortcuts {

using namespace PlayerContext;

namespace {

template <class Button>
void Click(const std::vector<Ref<Button>>& buttons, int index) {
    // The index comes from a key, so it may lie past the end of the row; an empty entry or an
    // inactive button is passed over too.
    if (HasIndex(buttons, index) && buttons[index] && buttons[index]->Owner().ActiveSelf()) buttons[index]->OnClick();
}

std::vector<Ref<ItemButton>> ItemButtons() {
    const Ref<HUDBase> hud = HUDBase::instance;
    if (!hud || !hud->m_StateItem || !hud->m_StateItem->ItemsGrid) return {};
    return hud->m_StateItem->ItemsGrid->GetComponentsInChildren<ItemButton>();
}

bool gPauseAhead = false;
int gPauseAheadFrame = -1;

}  // namespace

void ClickSkill(int index) {
    const Ref<HUDBase> hud = HUDBase::instance;
    if (hud && hud->m_SkillHUDManager) Click(hud->m_SkillHUDManager->m_SkillList, index);
}

void ClickBarButton(int index) {
    const Ref<HUDBase> hud = HUDBase::instance;
    if (!hud) return;
    if (CurrentMode().IsVSMode()) {
        if (hud->m_KillStreakHUDManager) Click(hud->m_KillStreakHUDManager->mSkillList, index);
        return;
    }
    for (const Ref<ItemButton>& button : ItemButtons()) {
        // Matches the slot and not the position in the list: once the button of slot 0 is gone,
        // index 1 still finds the one whose Place() is 1, though it may now come first.
        if (button->Place() == index && button->Owner().ActiveSelf()) return button->OnClick();
    }
    if (hud->m_StateItem) hud->m_StateItem->PointOutKeys();
}

void ClickFirstBarButton() {
    const Ref<HUDBase> hud = HUDBase::instance;
    if (hud && CurrentMode().IsVSMode()) {
        if (hud->m_KillStreakHUDManager) Click(hud->m_KillStreakHUDManager->mSkillList, 0);
    } else {
        Click(ItemButtons(), 0);
    }
}

void NextWeapon() {
    const Ref<HUDBase> hud = HUDBase::instance;
    if (hud && hud->m_Weapon) hud->m_Weapon->ChangeWeaponByJoystick();
}

bool Pause() {
    const Ref<ResultPageUI> resultPage = ResultPageUI::mInstance;
    if (!CurrentMode().IsSingle() || (resultPage && resultPage->Owner().ActiveSelf())) return false;
    if (!HUDBase::instance) {
        if (!InGameUIScript::GetInstance()) return false;
        AskPauseAhead();
        return true;
    }
    // Counts as paused, and returning here keeps a second press from opening the menu again.
    if (Time::Scale() == 0) return true;  // by the menu already, or by a tutorial
    Time::SetScale(0);
    PlayUnplacedSound(AudioName::MENU_BOTTON_CANCEL);
    HUDBase::instance->OnPause();
    GameApp::GetInstance().GetUIStateManager()->CvGoToPhase(UIStateManager::PHASE_PAUSE, false, true, false);
    return true;
}

bool PauseByKey() {
    const Ref<HUDBase> hud = HUDBase::instance;
    // These checks apply only once a HUD exists; without one, the call goes on to Pause, which can
    // note the request for later.
    if (hud && (!World() || !World()->GetLocalPlayer() || hud->InWaitRebirthState() || hud->InGameFinishState()))
        return false;
    return Pause();
}

// The loading screen and the soldier's keys behind it may both read the one press.
void AskPauseAhead() {
    // One toggle a frame: two calls in frame 120 would otherwise set the flag and clear it again.
    if (gPauseAheadFrame == Time::FrameCount()) return;
    gPauseAheadFrame = Time::FrameCount();
    gPauseAhead = !gPauseAhead;
}

void ForgetPauseAhead() { gPauseAhead = false; }

void PauseIfAskedAhead() {
    // The flag is cleared before the attempt, so a refused pause is not tried again on the next
    // step.
    if (!std::exchange(gPauseAhead, false)) return;
    PauseByKey();
}

bool Resume() {
    const Ref<HUDManager> hud = HUDBase::instance.As<HUDManager>();
    return hud && hud->ResumeFromPauseMenu();
}

}  // namespace zy::HudShortcuts
