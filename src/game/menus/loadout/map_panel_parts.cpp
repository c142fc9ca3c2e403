// The smaller components of a map panel.
#include "base/log.h"
#include "base/text.h"
#include "engine/core/fields.h"
#include "game/menus/loadout/map_panel_script.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/ui2d/ui_constant.h"
#include "gui/gui.h"

namespace zy {

// A map panel only turns about the ring's axis. This child of it shows that turn on a flat page: it keeps facing the
// player, moves aside and shrinks, and has its details only near the front.
class RingCard : public Component {
public:
    void Describe(Fields& f) override {
        f("Radius", mRadius);
        f("SideScale", mSideScale);
        f("Details", mDetails).Required();
    }

    // The offset and scale come from where the panel's forward direction ends up: z is the cosine
    // of the turn, x its signed sine. Turned by 60 degrees, z is 0.5, so the card stands about 294
    // units aside (340 * 0.866) at scale 0.6 + 0.4 * 0.5 = 0.8.
    void LateUpdate() override {
        const Object& panel = *Owner().Parent();
        const Vector3 facing = panel.LocalRotation() * Vector3::FORWARD;
        const Quaternion unturned = panel.LocalRotation().Inverse();
        // The parent's turn is applied to this pose too, so both offset and rotation carry its
        // inverse; without it the card would swing round with the panel.
        Owner().SetLocalPose(unturned * Vector3{facing.x * mRadius, 0, 0}, unturned,
                             Vector3::ONE * (mSideScale + (1 - mSideScale) * facing.z));
        // Rises from 0 at a cosine of 0.75 to 1 at the front; 0.875 gives 0.5. The clamp makes it
        // exactly 0 further round, which the next test relies on to switch the object off.
        mDetails->alpha = Clamp01((facing.z - DETAILS_FROM) / (1 - DETAILS_FROM));
        mDetails->Owner().SetActive(mDetails->alpha > 0);
    }

private:
    static constexpr float DETAILS_FROM = 0.75f;  // the cosine of the turn

    float mRadius = 340;
    float mSideScale = 0.6f;
    Ref<gui::Panel> mDetails;
};

ZY_COMPONENT(RingCard);
ZY_COMPONENT(MissionIntroScript);
ZY_COMPONENT(DifficultySelectScript);

void MissionIntroScript::Describe(Fields& f) {
    f("m_MissionSummaryArray", m_MissionSummaryArray);
    f("m_MissionStarsArray", m_MissionStarsArray);
    f("m_MissionRewardCurrencys", m_MissionRewardCurrencys);
    f("m_MissionRewards", m_MissionRewards);
}

// Only the stage is passed in; level and difficulty are read from MissionSelectUIScript, which
// must hold them before the call. The loop is bounded by m_MissionSummaryArray, so the other three
// lists need a widget for each of its rows.
void MissionIntroScript::SetMissionDescription(int mapID) {
    const MissionSelectUIScript& selection = *MissionSelectUIScript::m_Instance;
    const EDifficultMode mode = selection.m_difficultMode;
    int allStarReward = 0;
    bool allDone = true;
    for (int row = 0; row < std::ssize(m_MissionSummaryArray) && row < Global::MISSION_SIZE; row++) {
        const Ref<Mission> mission =
            MissionManager::GetInstance().GetMission(mapID, selection.m_SeletecedLevelID, row, mode);
        if (!mission) {
            LogError("Mission is NULL, mission id = " + std::to_string(row + 1));
            continue;
        }
        const bool done = mission->IsComplete();
        const int gold = mission->GetRewardCash(mode);
        const int mithril = mission->GetRewardMithril(mode);
        m_MissionSummaryArray[row]->SetText("- " + mission->SummaryText);
        m_MissionStarsArray[row]->SetSpriteName(done ? "star_u" : "star_n");
        m_MissionRewardCurrencys[row]->Owner().SetActive(!done);
        m_MissionRewardCurrencys[row]->SetSpriteName(gold > 0 ? "icon_dollar" : "icon_mithril");
        const char* color =
            gold > 0 ? UIConstant::CURRENCY_COLOR_GOLD_PREFIX : UIConstant::CURRENCY_COLOR_MITHRIL_PREFIX;
        m_MissionRewards[row]->Owner().SetActive(!done);
        m_MissionRewards[row]->SetText(color + GroupedText(gold > 0 ? gold : mithril) + UIConstant::COLOR_POSTFIX);
        if (row == 0) allStarReward = mithril;
        allDone = allDone && done;
    }
    // MapPanelScript hides the total reward at 0, so a level with all its missions done shows
    // none.
    mAllStarReward = allDone ? 0 : allStarReward;
}

void DifficultySelectScript::Describe(Fields& f) {
    f("Label", Label).Required();
    f("Icons", Icons);
    f("m_ParentMapPanel", m_ParentMapPanel).Required();
}

// Each panel has its own switch but the mode is shared, so a switch that comes back into view must
// read it again: another panel may have changed it.
void DifficultySelectScript::OnEnable() {
    if (MissionSelectUIScript::m_Instance) Show(MissionSelectUIScript::m_Instance->m_difficultMode);
}

void DifficultySelectScript::OnClick() {
    if (!MissionSelectUIScript::m_Instance) return;
    const bool isHeroic = MissionSelectUIScript::m_Instance->m_difficultMode == EDifficultMode::HEROIC;
    const EDifficultMode other = isHeroic ? EDifficultMode::NORMAL : EDifficultMode::HEROIC;
    Show(other);
    m_ParentMapPanel->ChangeDifficulty(other);
}

void DifficultySelectScript::Show(EDifficultMode mode) {
    const int shown = static_cast<int>(mode);
    // The enumerator's number picks the icon, and the text key counts from 1: value 0 shows
    // Icons[0] and LOC_BUTTON_MODE_1.
    for (int icon = 0; icon < std::ssize(Icons); icon++) Icons[icon]->Owner().SetActive(icon == shown);
    Label->SetKey("LOC_BUTTON_MODE_" + std::to_string(shown + 1));
}

}  // namespace zy
