#include "game/frame/level_manager.h"

#include <malloc.h>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/frame/effect_pool.h"
#include "game/frame/game_app.h"
#include "game/frame/global_data.h"
#include "game/profile/user_state.h"
#include "game/skills/player_skill.h"

namespace zy {

namespace {

void DropBattleBuffs(UserState& profile) {
    if (profile.bInit) profile.playerSkill->init(profile.GetCurrentCustomize(), profile);
}

// The only thing in the loader scene.
class LoaderScript : public Component {
public:
    void Start() override { GameApp::GetInstance().GetLevelManager().LoadNextLevel(); }
    // The loader scene goes as the next one comes.
    void OnDestroy() override {
        LevelManager& levels = GameApp::GetInstance().GetLevelManager();
        if (levels.GetNextLevelType() == ELevelType::MENU) levels.OnLevelReady();
    }
};

ZY_COMPONENT(LoaderScript);

// Some menus go by more than one name.
std::string SceneOf(const std::string& levelName) {
    if (levelName == "StartMenu" || levelName == "SoloMenu") return SceneName::MAIN_MENU;
    if (levelName == "ShopAndCustomize") return SceneName::HUB;
    return levelName;
}

}  // namespace

void LevelManager::LoadLevel(const std::string& levelName, ELevelType type) {
    mNextLevelName = SceneOf(levelName);
    mNextLevelType = type;
    mIsLoadingFinished = false;
    Scene::Load(SceneName::LOADER);
}

void LevelManager::LoadNextLevel() {
    GameApp::GetInstance().ClearGameWorld();
    if (mNextLevelType == ELevelType::MENU) {
        GlobalData::GetInstance().DropCarriedPlayers();
        DropBattleBuffs(GameApp::GetInstance().GetUserState());
    }
    EffectPool::GetInstance()->DeactivateAll();
    Time::SetScale(1);  // a battle can be left from its pause
    // The level left behind is gone by now; hand the memory it freed back to the system, so that what a battle's peak
    // took does not stay with the process for the rest of the run.
    malloc_trim(0);
    Scene::Load(mNextLevelName);
}

}  // namespace zy
