#pragma once

#include <string>

#include "game/frame/scene_name.h"

namespace zy {

// Changes scenes by way of the small loader scene, so that the old scene is gone before the new one is built.
class LevelManager {
public:
    void LoadLevel(const std::string& levelName, ELevelType type);
    // Called by the loader scene.
    void LoadNextLevel();
    // A menu is ready once it is loaded, a battle once its world is set up.
    void OnLevelReady() { mIsLoadingFinished = true; }

    const std::string& GetNextLevelName() const { return mNextLevelName; }
    ELevelType GetNextLevelType() const { return mNextLevelType; }

    bool mIsLoadingFinished = true;

private:
    std::string mNextLevelName;
    ELevelType mNextLevelType = ELevelType::MENU;
};

}  // namespace zy
