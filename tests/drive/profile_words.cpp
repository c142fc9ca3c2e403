// Words that leave a profile on disk as the game keeps it, for a player to take up in a real window.
#include <map>
#include <optional>

#include "base/text.h"
#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/core/scene.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/level_manager.h"
#include "game/frame/scene_name.h"
#include "game/hud/campaign_progress.h"
#include "game/profile/user_state.h"
#include "game/skills/item.h"

namespace zy {
namespace {

// A player who gets on clears each level with two of its side missions, as the par gear reckons.
constexpr int MISSIONS_DONE = 3;
constexpr float TITLE_LIMIT = 30;  // seconds

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

// cleared STAGE SUB: every level before that one has been won, as the result page records a win, each with
// the main mission and the first two side missions done; that level is open and chosen.
void Cleared(const ScriptLine& line) {
    ReachProfile();
    EnsureProfile();
    const std::pair next{line.Integer(0) - 1, line.Integer(1)};
    if (next.second < 1 || next.second > Global::BOSS_SUB_STAGE_ID ||
        !Profile().GetLevelConfig(next.first, next.second))
        throw ScriptFailure("there is no level " + line.Word(0) + "-" + line.Word(1));
    UserState& profile = Profile();
    profile.SetSelectedDifficultMode(EDifficultMode::NORMAL);
    for (int stage = 0; stage <= next.first; ++stage) {
        // The boss's run-up leads to the boss, and the boss to the next stage.
        for (int subStage = 1; subStage < Global::TOTAL_SUB_STAGE && std::pair(stage, subStage) < next; ++subStage) {
            // The fourth stage's boss opens the heroic difficulty and picks it: the levels after it are won at normal.
            profile.SetSelectedDifficultMode(EDifficultMode::NORMAL);
            profile.SetSelectedStageIndex(stage);
            profile.SetSelectedSubStageIndex(subStage);
            for (int mission = 0; mission < MISSIONS_DONE && subStage <= Global::BOSS_SUB_STAGE_ID; ++mission)
                profile.SetMissionStatus(stage, subStage, mission, true);
            CampaignProgress::RecordWin(profile);
        }
    }
    profile.SetSelectedDifficultMode(EDifficultMode::NORMAL);
    profile.SetSelectedStageIndex(next.first);
    profile.SetSelectedSubStageIndex(next.second);
}
ZY_SCRIPT_WORD("cleared", Cleared);

// save: the game's own save, into the data folder.
void Save(const ScriptLine&) {
    ReachProfile();
    if (!GameApp::GetInstance().Save()) throw ScriptFailure("the profile was not saved");
}
ZY_SCRIPT_WORD("save", Save);

bool IsAtTheTitle() {
    return Scene::Name() == SceneName::MAIN_MENU && GameApp::GetInstance().GetLevelManager().mIsLoadingFinished;
}

// reload: the profile read back from the data folder, as the title reads it. The game reads its own data first, as at
// any start: the profile alone, read before them, would stand for all of it, and the battles would have no missions.
// A save is taken up only at the title, so a battle or the hub is left for it first, as the game leaves them: what
// they hold of the profile, his weapons and his gear, would be swapped under them.
void Reload(const ScriptLine&) {
    ReachProfile();
    if (Scene::Name() != SceneName::MAIN_MENU && Scene::Exists(SceneName::MAIN_MENU)) {
        GameWorld::LoadLevel(SceneName::MAIN_MENU, ELevelType::MENU);
        Script::StepUntil(IsAtTheTitle, TITLE_LIMIT, "the title");
    }
    if (GameApp::GetInstance().Load() != GameApp::RECORD_CORRECT)
        throw ScriptFailure("the saved profile does not load");
}
ZY_SCRIPT_WORD("reload", Reload);

// What the profile holds that the purse speaks of: gold, mithril and the count of each item, by its id.
struct Purse {
    int gold = 0;
    int mithril = 0;
    std::map<int, int> items;
};

Purse PurseNow() {
    Purse purse{Profile().GetCash(), Profile().GetMithril(), {}};
    for (const auto& [id, item] : Profile().GetItems()) purse.items[id] = item->GetCount();
    return purse;
}

std::optional<Purse> gMarkedPurse;

// pursemark: the profile's gold, mithril and items as they are now, for the key `purse`.
void MarkPurse(const ScriptLine&) {
    ReachProfile();
    gMarkedPurse = PurseNow();
}
ZY_SCRIPT_WORD("pursemark", MarkPurse);

// What the profile holds beyond the purse that `pursemark` saw, as `gold +N mithril -M item ID:+K ...`: `same` when
// nothing differs, `none` before the mark.
std::string PurseSince() {
    if (!gMarkedPurse) return "none";
    const Purse now = PurseNow();
    const auto change = [](int by) { return (by > 0 ? "+" : "") + std::to_string(by); };
    std::vector<std::string> words;
    if (now.gold != gMarkedPurse->gold) words.push_back("gold " + change(now.gold - gMarkedPurse->gold));
    if (now.mithril != gMarkedPurse->mithril) words.push_back("mithril " + change(now.mithril - gMarkedPurse->mithril));
    for (const auto& [id, count] : now.items) {
        const auto marked = gMarkedPurse->items.find(id);
        const int before = marked == gMarkedPurse->items.end() ? 0 : marked->second;
        if (count != before) words.push_back("item " + std::to_string(id) + ":" + change(count - before));
    }
    return words.empty() ? "same" : Join(words, " ");
}
ZY_SCRIPT_KEY("purse", PurseSince);

}  // namespace
}  // namespace zy
