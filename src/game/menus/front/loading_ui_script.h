// The loading screen. One is made at start-up and stays for the whole run.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/frame/game_state.h"
#include "game/missions/mission_type.h"

namespace zy {

namespace gui {
class Label;
class Panel;
class Sprite;
}  // namespace gui

class LoadingUIScript : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Common/LoadingUI/Prefab/LoadingUI";

    static inline Ref<LoadingUIScript> mInstance;

    // Makes the screen when there is none.
    static Ref<LoadingUIScript> GetInstance();

    // Stays up until the next scene is ready. Each tip is a key, or else a text.
    void StartLoading(const std::string& fixedTip, const std::string& randomTip);
    // With the first tip that is due and suits how the mission ended.
    void ShowAfterMissionTip(GameState state, MissionType type, bool isTimeUp, bool isLevelUp);
    // The first after-mission tip that suits a lost mission of that kind and the player, due or not; empty when none
    // does. The upgrade's tip wants an upgrade that the gold he takes back to the hangar pays for.
    static std::string FailTip(MissionType type, bool isTimeUp, int64_t gold);
    // The key of a tip's text.
    std::string GetRandomTip() const;
    // Another one than that, unless there is no other.
    std::string GetRandomTipOtherThan(const std::string& tip) const;
    bool IsLoading() const { return mIsLoading; }

    // Breaks a text into lines, at spaces where the script has them.
    static std::string WrapTip(const std::string& text, int width, int characterWidth, bool atSpaces);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

    Ref<gui::Label> Fixed_Tip;
    Ref<gui::Label> Random_Tip;
    Ref<gui::Sprite> BlackBack;
    // The picture and the tips on their band, which fade with the backdrop.
    Ref<gui::Panel> Page;
    std::vector<Ref<gui::Sprite>> LoadingSprites;
    Ref<Object> EffectObject;

private:
    struct AfterMissionTip {
        std::string condition;
        std::string key;
        int coolDown = 0;  // loading screens
        int count = 0;
    };

    void ReadAfterMissionTips();
    void LayOutMarks(int offset);
    void FinishLoading();
    void SetFade(float alpha);

    bool mIsLoading = false;
    // In real seconds: a battle can be paused behind the screen, or left from its pause.
    float mLeastWaitingTime = 2;
    float mFadeOutTime = 0.2f;
    float mStartLoadingTime = 0;
    int mFirstLoadingSpriteIndex = 0;
    float mLoadingSpriteUpdateInterval = 0.07f;
    float mLoadingSpriteUpdateTime = 0;
    std::vector<AfterMissionTip> mAfterMissionTips;
};

}  // namespace zy
