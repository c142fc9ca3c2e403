// Words for the hub between battles.
#include "base/random.h"
#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "game/frame/game_app.h"
#include "game/frame/scene_name.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/profile/user_state.h"
#include "game/skills/item.h"
#include "game/weapons/weapon.h"
#include "gui/inspection.h"

namespace zy {
namespace {

using Equipment::Profile;

constexpr float SETTLE_SECONDS = 0.8f;
constexpr int WAY_BACK_TAPS = 12;

void OpenHub() {
    Scene::Load(SceneName::HUB);
    Script::StepFor(SETTLE_SECONDS);
}

// hub: the hub, without its tutorials.
void Hub(const ScriptLine&) {
    if (!Profile().bInit) GameApp::GetInstance().LoadGameDataIllegalWay();
    Profile().SetSkipTutorial(true);
    OpenHub();
}
ZY_SCRIPT_WORD("hub", Hub);

void Stroke(Vector2 from, Vector2 to, int steps) {
    InputEvents::FingerDown(0, from);
    Script::Step();
    for (int step = 1; step <= steps; step++) {
        InputEvents::FingerMove(0, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        Script::Step();
    }
    InputEvents::FingerUp(0);
    Script::Step();
}

void TapOn(const Object& button) {
    if (const auto point = gui::Inspection::ReachablePoint(button)) Stroke(*point, *point, 0);
}

bool CanLeaveHub() {
    const Ref<Object> exit = Scene::Find("/Hub/Bar/TopBar/ExitButton");
    return exit && gui::Inspection::ReachablePoint(*exit);
}

// Closes whatever covers the hub, with the buttons that a player would try.
void FindWayBack() {
    for (int tap = 0; tap < WAY_BACK_TAPS && InterMissionScript::GetInstance() && !CanLeaveHub(); tap++) {
        Script::StepFor(SETTLE_SECONDS);
        const std::vector<Ref<Object>> buttons = gui::Inspection::Buttons();
        // Leaving an offer asks whether to pass it up, and the way out is then a yes.
        const int event = UIMsgBox::GetInstance()->GetCurrentMessageEventID();
        const bool asksToPassUp =
            event == UIMsgBox::EVENT_GIVE_UP_TRIAL_WEAPON || event == UIMsgBox::EVENT_GIVE_UP_WEAPON_UPGRADE_FAVORABLE;
        const auto isWayOut = [asksToPassUp](const Ref<Object>& button) {
            if (asksToPassUp) return button->Name() == "MsgOk";
            const std::array names{"Close", "Cancel", "Back", "Exit", "Done", "Skip"};
            return std::any_of(names.begin(), names.end(),
                               [&](const char* name) { return HasText(button->Name(), name); });
        };
        const auto wayOut = std::find_if(buttons.begin(), buttons.end(), isWayOut);
        if (!buttons.empty() && !CanLeaveHub()) TapOn(wayOut != buttons.end() ? **wayOut : *buttons.back());
    }
    if (InterMissionScript::GetInstance() && !CanLeaveHub()) throw ScriptFailure("there is no way back to the hub");
}

// dismiss: closes the offers and messages that cover the hub.
void Dismiss(const ScriptLine&) { FindWayBack(); }
ZY_SCRIPT_WORD("dismiss", Dismiss);

Ref<Object> ButtonNamed(std::string_view name) {
    for (const Ref<Object>& button : gui::Inspection::Buttons()) {
        if (button->Name() == name) return button;
    }
    return nullptr;
}

// deploy: from the hub, the chosen level started as a player starts it: what covers the map closed, the start
// pressed, a weapon to try turned down, the items offered for the level passed by with its own start, and a lesson on
// the way read through, until the battle plays.
void Deploy(const ScriptLine&) {
    if (!InterMissionScript::GetInstance()) throw ScriptFailure("deploy starts from the hub");
    FindWayBack();
    if (InterMissionScript::GetInstance()->CurrentPage != InterMissionPageType::Mission) {
        if (const Ref<Object> missions = ButtonNamed("MissionButton")) TapOn(*missions);
        FindWayBack();
    }
    const Ref<Object> start = ButtonNamed("StartButton");
    if (!start) throw ScriptFailure("the map has no start button to press");
    TapOn(*start);
    for (int look = 0; look < WAY_BACK_TAPS && !IsBattleRunning(); look++) {
        Script::StepFor(SETTLE_SECONDS);
        if (IsBattleRunning()) break;
        if (UIMsgBox::GetInstance()->GetCurrentMessageEventID() == UIMsgBox::EVENT_GIVE_UP_TRIAL_WEAPON) {
            if (const Ref<Object> yes = ButtonNamed("MsgOk")) TapOn(*yes);
            continue;
        }
        for (const char* name : {"Go", "RightButton", "CloseOffer", "MsgOk"}) {
            if (const Ref<Object> button = ButtonNamed(name)) {
                TapOn(*button);
                break;
            }
        }
    }
    Script::StepUntil(IsBattleRunning, 30, "the battle");
}
ZY_SCRIPT_WORD("deploy", Deploy);

// leave: from a decided battle to the hub, as a player leaves who reads what comes up and turns down what he is
// asked: the lines of a dialog skipped, a lesson read through, a tip closed, a question answered no, the page gone on
// from, until the hub is up with its loading screen gone.
bool IsLoadingScreenUp() {
    const Ref<LoadingUIScript> screen = LoadingUIScript::mInstance;
    return screen && screen->IsLoading();
}

void Leave(const ScriptLine&) {
    const auto inHub = [] { return InterMissionScript::GetInstance() && !IsLoadingScreenUp(); };
    for (int look = 0; look < 4 * WAY_BACK_TAPS && !inHub(); look++) {
        Script::StepFor(SETTLE_SECONDS);
        if (inHub() || Scene::IsLoadPending() || IsLoadingScreenUp()) continue;
        for (const char* name : {"Skip", "RightButton", "MsgCancel", "MsgOk", "UnlockDone", "Continue"}) {
            if (const Ref<Object> button = ButtonNamed(name)) {
                TapOn(*button);
                break;
            }
        }
    }
    Script::StepUntil(inHub, 30, "the hub");
}
ZY_SCRIPT_WORD("leave", Leave);

// monkey COUNT [SEED]: random taps and drags in the hub, which is opened again whenever they leave it.
void Monkey(const ScriptLine& line) {
    RandomGenerator random(static_cast<uint64_t>(line.Number(1, 1)));
    const auto anywhere = [&] {
        return Vector2{random.Value() * static_cast<float>(Screen::Width()),
                       random.Value() * static_cast<float>(Screen::Height())};
    };
    for (int act = 1; act <= line.Integer(0); act++) {
        if (!InterMissionScript::GetInstance()) OpenHub();
        const float choice = random.Value();
        const Vector2 point = anywhere();
        if (choice < 0.15f) {
            Stroke(point, anywhere(), 4);
        } else if (choice < 0.6f) {
            Stroke(point, point, 0);
        } else if (const auto buttons = gui::Inspection::Buttons(); !buttons.empty()) {
            const Object& button = *buttons[random.Range(0, Count(buttons))];
            if (button.Name() != "ExitButton" || !CanLeaveHub()) TapOn(button);
        }
        if (random.Value() < 0.1f) Script::StepFor(0.4f);
        if (act % 100 == 0) FindWayBack();
    }
}
ZY_SCRIPT_WORD("monkey", Monkey);

std::string IdList(const std::vector<int16_t>& ids) {
    std::string text;
    for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

std::string Guns() { return IdList(Profile().GetBattleWeaponIDs()); }
std::string Armor() { return IdList(Profile().GetAvatar()); }
std::string Potions() { return IdList(Profile().GetBattleItemIDs()); }
// How many of each loadout item the profile owns, slot by slot (0 for an empty slot).
std::string PotionsOwned() {
    std::vector<int16_t> counts;
    for (const int id : Profile().GetBattleItemIDs()) {
        const Ref<Item> item = id > 0 ? Profile().GetItemById(id) : nullptr;
        counts.push_back(static_cast<int16_t>(item ? item->GetCount() : 0));
    }
    return IdList(counts);
}
std::string ShownClip() {
    const Ref<InterMissionScript> hub = InterMissionScript::GetInstance();
    return hub ? hub->ShownClip() : "";
}
// The hub's page: shop, missions or loadout.
std::string HubPage() {
    const Ref<InterMissionScript> hub = InterMissionScript::GetInstance();
    if (!hub) return "";
    switch (hub->CurrentPage) {
        case InterMissionPageType::Shop: return "shop";
        case InterMissionPageType::Mission: return "missions";
        case InterMissionPageType::Custom: return "loadout";
        default: return "";
    }
}
// The level that the mission page would start, as stage-level counted from 1, and "heroic" after it when it is.
std::string ChosenLevel() {
    const Ref<MissionSelectUIScript> page = MissionSelectUIScript::m_Instance;
    if (!page) return "";
    const std::string level = std::to_string(page->m_SeletecedMapID + 1) + "-" + std::to_string(page->m_SeletecedLevelID);
    return page->m_difficultMode == EDifficultMode::HEROIC ? level + " heroic" : level;
}
// The paint modes of head, body, arms and legs: 0 none, 1 a colour of one's own, 2 and above a preset.
std::string Paint() {
    std::vector<int16_t> modes;
    for (const AvatarColorData& part : Profile().GetCurrentCustomize().mAvatarColorArray) modes.push_back(part.mMode);
    return IdList(modes);
}
ZY_SCRIPT_KEY("guns", Guns);
ZY_SCRIPT_KEY("paint", Paint);
ZY_SCRIPT_KEY("chosen", ChosenLevel);
ZY_SCRIPT_KEY("armor", Armor);
ZY_SCRIPT_KEY("potions", Potions);
ZY_SCRIPT_KEY("owned", PotionsOwned);
ZY_SCRIPT_KEY("showing", ShownClip);
ZY_SCRIPT_KEY("page", HubPage);

}  // namespace
}  // namespace zy
