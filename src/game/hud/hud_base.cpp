/*
 * Keeps the battle HUD in step with the local player. Each update derives everything from his
 * current state: whether the combat controls show, how full the health and vehicle bars are, and
 * whether the vehicle button offers a seat. The vehicle button is shared by leaving and boarding,
 * so both cases go through one placing helper that also shifts the buff icons. A sub-screen
 * attached for the plain battle type feeds waiting radio pages to the dialog bubble. Taking over a
 * boss swaps the normal controls for a row of skill sticks.
 */
#include "game/hud/hud_base.h"

#include "base/log.h"
#include "base/text.h"
#include "game/frame/ui/ui_atlas_manager.h"
#include "game/hud/dialogs.h"
#include "game/hud/hud_context.h"
#include "game/hud/hud_manager.h"
#include "game/hud/item_tween.h"
#include "game/hud/kill_streak_hud_manager.h"
#include "game/hud/skill_hud_manager.h"
#include "game/hud/skill_stick.h"
#include "game/hud/state_aim.h"
#include "game/hud/state_buff.h"
#include "game/hud/state_item.h"
#include "game/hud/state_weapon.h"
#include "game/modes/boss_stick_manager.h"
#include "game/net/battle/vehicle_requests.h"
#include "game/player/joystick_manager.h"
#include "game/skills/pvp_skill_manager.h"
#include "game/vehicles/vehicle.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

namespace {

// How far the buff icons make way for the button.
constexpr float GET_OFF_BUFF_DROP = 35;
// Goes with the boarding form of the button, which is drawn at twice the size and sits lower, so
// the icons need more room than for getting off.
constexpr float GET_ON_BUFF_DROP = 100;
constexpr const char* BOSS_CROSSHAIR = "front star9";

// Hands the waiting fight dialog to the HUD's bubble. A HUD without one drops it.
// A call that comes as he is taken to the boss waits for the boss level's radio, which says it whole as the lair opens,
// and the lair's own first call waits for it to be read: here it had the two seconds before the loading screen, typed a
// letter a frame, and on a slower machine the screen came down on it mid-word.
class BattleSubHUD : public GameSubUI {
    void OnCreate() override { mHUDManager = GetGameUI().As<HUDManager>(); }

    // Takes at most one page per update. The early returns leave the queue untouched, so a page
    // held back is still there at a later update.
    void OnUpdate() override {
        auto& radio = UserStateUI::GetInstance().FightDialogManager();
        if (World() && World()->State == GameState::SwitchBossLevel) {
            radio.CarryOver();
            return;
        }
        // The way led elsewhere: what was said on the way to the boss is not said there.
        if (radio.IsCarriedOver() && CurrentMode().ModePlay != Mode::BOSS_FINAL) radio.Clear();
        // Nothing new is popped while the bubble still says a carried page, because the next page
        // would replace it before it was read. Pages that were not carried get no such wait.
        if (mSayingTheCarriedCall && mHUDManager && mHUDManager->m_FightDialog->IsSaying()) return;
        mSayingTheCarriedCall = false;
        // Read before the pop, so that it tells about the page being taken and not about what is
        // left afterwards.
        const bool carried = radio.IsCarriedOver();
        const auto page = radio.PopFightDialogData();
        if (page && mHUDManager) {
            mHUDManager->m_FightDialog->ShowDialog(*page);
            mSayingTheCarriedCall = carried;
        }
    }

    // True from the showing of a carried page until the bubble has finished saying it.
    bool mSayingTheCarriedCall = false;
    // Null when the owning screen is not a HUDManager, hence the test before each use.
    Ref<HUDManager> mHUDManager;
};

// Changes only x, so each grid keeps its own height and depth, then lays the cells out again.
void MoveGridTo(gui::Grid& grid, float x) {
    grid.Owner().SetLocalPosition(grid.Owner().LocalPosition().WithX(x));
    grid.Reposition();
}

}  // namespace

// The button that leaves a vehicle, or takes the free seat of a friend's.
class GetOffVehicle : public Component, public gui::PointerHandler {
public:
    // Leaving is done directly on the vehicle, while boarding only sends a request with the
    // rider's channel. The neighbour is looked up again at the click, since he may have gone since
    // the button appeared; then nothing happens.
    void OnClick() override {
        const Ref<LocalPlayer> player = Soldier();
        if (!player) return;
        if (player->mVehicle) {
            player->mVehicle->GetOff();
        } else if (const Ref<Player> rider = player->GetNeighborLongSwordRider()) {
            Send(PlayerGetOnVehicleRequest(rider->GetChannelID()));
        }
    }
};

ZY_COMPONENT(GetOffVehicle);

// Show, Hide and the bar code use entries marked Required() without a null test. The others, such
// as m_StateItem and m_BossStickmanager, are tested where they are used, and a new optional entry
// needs the same care.
void HUDBase::Describe(Fields& f) {
    f("m_StaticPanel", m_StaticPanel);
    f("m_SkillHUDManager", m_SkillHUDManager).Required();
    f("m_KillStreakHUDManager", m_KillStreakHUDManager);
    f("m_JoystickManager", m_JoystickManager).Required();
    f("m_BossStickmanager", m_BossStickmanager);
    f("m_Weapon", m_Weapon).Required();
    f("m_Aim", m_Aim).Required();
    f("m_StateItem", m_StateItem);
    f("VehicleBarObject", VehicleBarObject).Required();
    f("VehicleEnergyBar", VehicleEnergyBar).Required();
    f("EnergyHighlight", EnergyHighlight).Required();
    f("InitHighlightPos", InitHighlightPos).Required();
    f("getOffVehicle", getOffVehicle).Required();
    f("PlayerHPObj", PlayerHPObj).Required();
    f("m_PlayerHpSprite", m_PlayerHpSprite).Required();
    f("m_PlayerHpBackgroundSprite", m_PlayerHpBackgroundSprite).Required();
    f("m_PlayerHpEffect", m_PlayerHpEffect).Required();
    f("m_PlayerHpLabel", m_PlayerHpLabel);
    f("m_AverageFrameTimeLabel", m_AverageFrameTimeLabel);
}

// Sets the static instance through which other code finds the HUD. A derived class that overrides
// this has to call it, as HUDManager does.
void HUDBase::OnCreate() {
    instance = this;
    SetShown(m_AverageFrameTimeLabel, false);
}

// The bundle may be missing, may lack the key or may hold another type. The pointer form of
// any_cast gives null in each case, and then no sub-screen is loaded.
void HUDBase::OnInit(const GameUIBundle* bundle) {
    if (const auto* type = std::any_cast<HUDType>(bundle ? bundle->Get(BUNDLE_KEY_HUD_TYPE) : nullptr)) LoadHUD(*type);
    UIAtlasManager::UpdateMatInGame();
}

// Battle is the one type that attaches a sub-screen here; for the others the call does nothing.
void HUDBase::LoadHUD(HUDType type) {
    if (type == HUDType::Battle) LoadSubUI(std::make_unique<BattleSubHUD>());
}

void HUDBase::Show() {
    m_SkillHUDManager->Show();
    m_JoystickManager->Show();
    m_Weapon->Show();
    m_Aim->Show();
}

void HUDBase::Hide() {
    m_SkillHUDManager->Hide();
    m_JoystickManager->Hide();
    m_Weapon->Hide();
    m_Aim->Hide();
}

void HUDBase::HideWhenWaitingRebirth() { Hide(); }

// False without a player, like the rebirth test below, so OnUIUpdate then falls through to showing
// the controls.
bool HUDBase::InGameFinishState() const {
    const Ref<LocalPlayer> player = Soldier();
    return player && (player->State == Player::WIN_STATE || player->State == Player::LOSE_STATE);
}

bool HUDBase::InWaitRebirthState() const {
    const Ref<LocalPlayer> player = Soldier();
    return player && (player->State == Player::DEAD_STATE || player->State == Player::WAIT_REBIRTH_STATE ||
                      player->State == Player::WAIT_VS_REBIRTH_STATE);
}

// The choice between Show and Hide is made again at every update, so hiding the controls from
// elsewhere lasts only until the next one. A lasting change has to come from the player's state or
// from these tests.
void HUDBase::OnUIUpdate() {
    const Ref<LocalPlayer> player = Soldier();
    if (InGameFinishState()) {
        Hide();
    } else if (InWaitRebirthState()) {
        HideWhenWaitingRebirth();
    } else {
        Show();
    }
    // Out of play he can use no item: the bar and its tab go with the other controls while he falls, waits to be
    // revived, or has won or lost, and come back with him. Left up, a key pressed for a medkit then seemed not to work.
    if (const Ref<ItemTween> bar = ItemTween::GetInstance()) {
        const Ref<Object> group = bar->Owner().Parent();
        // With no player the group counts as in play and stays up. The comparison below limits
        // SetActive to the updates where the answer changes.
        const bool inPlay = !player || player->InPlayingState();
        if (group && group->ActiveSelf() != inPlay) group->SetActive(inPlay);
    }
    UpdatePlayerHP();
    if (player) UpdateVehicleControls();
}

void HUDBase::UpdatePlayerHP() {
    const Ref<LocalPlayer> player = Soldier();
    if (!player) return;
    // Both sides are cast before dividing to keep the fraction: 45 of 60 gives 0.75.
    const float ratio = static_cast<float>(player->Hp()) / static_cast<float>(player->MaxHp());
    m_PlayerHpSprite->SetFillAmount(ratio);
    if (m_PlayerHpLabel && !CurrentMode().IsVSMode()) {
        m_PlayerHpLabel->SetText(GroupedText(player->Hp()) + " / " + GroupedText(player->MaxHp()));
    }
    const float trail = m_PlayerHpEffect->FillAmount();
    // After a loss the effect bar slides down behind the real one, and after a gain it jumps up
    // with it. A drop from 1.0 to 0.4 at 0.3 bars a second takes about two seconds. The last step
    // may land a little below the ratio, and the next update then sets it level.
    m_PlayerHpEffect->SetFillAmount(ratio < trail ? trail - Time::Delta() * mHpEffectSpeed : ratio);
    // The limit itself is not low: 29 of 100 switches both sprites, 30 of 100 does not.
    const bool low = ratio < LOW_HP_RATIO;
    m_PlayerHpSprite->SetSpriteName(low ? "bar_4_full" : "bar_3_full");
    m_PlayerHpBackgroundSprite->SetSpriteName(low ? "bar_4_empty" : "bar_3_empty");
}

// Needs a local player, since it uses Soldier() untested; OnUIUpdate calls it only when there is
// one.
void HUDBase::UpdateVehicleControls() {
    const LocalPlayer& player = *Soldier();
    if (player.mVehicle) {
        const float fill = player.mVehicle->GetRemainTimePercentage();
        VehicleEnergyBar->SetFillAmount(fill);
        const float fullX = InitHighlightPos->LocalPosition().x;
        // The highlight rides on the end of the fill. With a width of 240 and a quarter of the
        // time left, it sits 0.75 * 240 = 180 to the left of its place on a full bar.
        EnergyHighlight->Owner().SetLocalPosition({fullX - (1 - fill) * mVehicleBarMaxWidth, 0, 0});
        return;
    }
    const bool seatNearby = static_cast<bool>(player.GetNeighborLongSwordRider());
    // Acts only when the button's visibility differs from what is wanted, so the button and the
    // buff icons are not placed again at every update.
    if (seatNearby != getOffVehicle->ActiveInHierarchy()) HideShowVehicleGetOn(seatNearby);
}

// Hiding the button also puts the buff icons back at height 0. Both forms share one object, so
// position and scale are set each time, or one form would keep those of the other.
void HUDBase::PlaceVehicleButton(bool shown, Vector3 position, float scale, float buffDrop) {
    if (StateBuff::mInstance) StateBuff::mInstance->Owner().SetLocalPosition({0, shown ? -buffDrop : 0, 0});
    getOffVehicle->SetActive(shown);
    getOffVehicle->SetLocalScale(Vector3::ONE * scale);
    getOffVehicle->SetLocalPosition(position);
}

void HUDBase::HideShowVehicleGetOff(bool activeButton) {
    PlaceVehicleButton(activeButton, getOffVehiclePosition, 1, GET_OFF_BUFF_DROP);
    VehicleBarObject->SetActive(activeButton);
    // The sprite gets its full width here, and UpdateVehicleControls then shortens it through the
    // fill amount alone.
    VehicleEnergyBar->SetWidth(mVehicleBarMaxWidth);
}

// The time bar is hidden in both cases, because the player who is offered a seat is not in a
// vehicle yet.
void HUDBase::HideShowVehicleGetOn(bool activeButton) {
    PlaceVehicleButton(activeButton, getOnVehiclePosition, 2, GET_ON_BUFF_DROP);
    VehicleBarObject->SetActive(false);
}

// Skill i goes to stick i, and 0 hides that stick. With skills {7, 0, 9} and four sticks, the
// first and third show, the second is hidden and the fourth is left as it was. Skills beyond the
// last stick are ignored.
void HUDBase::ChangeBossControlHUD(const std::vector<int>& bossSkills) {
    SetShown(m_JoystickManager, false);
    SetShown(m_BossStickmanager, true);
    SetShown(m_SkillHUDManager, false);
    SetShown(m_StateItem, false);
    SetShown(StateBuff::mInstance, false);
    m_Weapon->Hide();
    m_Aim->ChangeWeapon(BOSS_CROSSHAIR);
    if (!m_BossStickmanager) return;

    const std::vector<Ref<Object>>& sticks = m_BossStickmanager->m_SkillJoysticks;
    for (int i = 0; i < std::min(Count(bossSkills), Count(sticks)); ++i) {
        const int id = bossSkills[i];
        Log("boss skill {}", id);
        // A stick that shows may need the player's BossIndex for its timer, so without a player
        // the work stops here. An id of 0 needs no player and can still hide its stick.
        if (id != 0 && !Soldier()) return;
        sticks[i]->SetActive(id != 0);
        if (id == 0) continue;
        SkillStick& stick = *sticks[i]->GetComponent<SkillStick>();
        // Slots are counted from 1, while the lists start at 0.
        stick.SetSkill(id, i + 1);
        // The id comes from the network.
        if (DeviceProfile().GetPvpSkillManager().GetMutantSkillById(id) && MutantSkill::isActiveBuff(id)) {
            // The table lookup stands first in the condition, so isActiveBuff is not asked about
            // an id the table does not know.
            stick.SetTimer(Soldier()->BossIndex);
        } else {
            stick.SetTimerNull();
        }
    }
}

// When just one of the two bars has anything in it, that bar lays itself out alone. The shared row
// is worked out only when both hold children.
void HUDBase::ItemBarReposition() {
    const Ref<gui::Grid> streaks = m_KillStreakHUDManager ? m_KillStreakHUDManager->m_KillStreakGrid : nullptr;
    if (!streaks || streaks->Owner().ChildCount() == 0) {
        if (m_StateItem) m_StateItem->Reposition();
        return;
    }
    if (!m_StateItem || m_StateItem->ItemsGrid->ChildCount() == 0) return m_KillStreakHUDManager->Reposition();

    gui::Grid& items = *m_StateItem->ItemsGrid->GetComponent<gui::Grid>();
    const float itemsWidth = static_cast<float>(items.Owner().ChildCount()) * items.cell.x;
    const float streaksWidth = static_cast<float>(streaks->Owner().ChildCount()) * streaks->cell.x;
    // Centres the whole row, with half an item cell added for the first cell. Three items and two
    // streaks, all 80 wide, give (80 - 240 - 160) / 2 = -160.
    const float itemsX = (items.cell.x - itemsWidth - streaksWidth) / 2;
    MoveGridTo(items, itemsX);
    MoveGridTo(*streaks, itemsX + itemsWidth + (items.cell.x - streaks->cell.x) / 2);
}

}  // namespace zy
