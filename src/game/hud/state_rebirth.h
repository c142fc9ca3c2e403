// The page of a soldier who waits to come back: the countdown, the paid and the video rebirth, and in versus the choice
// of a loadout or of boss skills. It opens and closes by the local player's state.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "game/frame/timer.h"

namespace zy {

class LoadoutPageScript;
class LocalPlayer;
class SelectMutantSkillPage;

namespace gui {
class Label;
}

class StateRebirth : public Component {
public:
    // In mithril: what the first paid rebirth of a campaign battle costs.
    static constexpr int FIRST_PRICE = 15;
    // In mithril. It doubles with each paid rebirth of a battle.
    static int GetCurrentRebirthPrice() { return currentRebirthMithril; }
    static inline int currentRebirthMithril = 0;
    // The respawn radar sets this to give the screen back to the page.
    static inline bool needShowRebithObj = false;

    // Pays for a rebirth, or confirms a choice.
    void RebirthClicked();
    void OnButtonClicked(Ref<Object> button);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

private:
    enum class Choice { None, Loadout, BossSkills };

    void KeepPauseAwayWhileDown();
    void Close(const LocalPlayer& player);
    void Open(LocalPlayer& player);
    void OpenVersusChoice(const LocalPlayer& player);
    void CountDown(LocalPlayer& player);
    void DrawNumber(float span, int number);
    void Pay(LocalPlayer& player);
    void ClickEffectFinied();
    void WatchVideo();
    void CheckVideo();

    Ref<gui::Label> m_Number;
    Ref<gui::Label> mRebirthMithril;
    Ref<Object> RebirthObj;
    Ref<Object> ExitButton;
    Ref<Object> RebirthButton;
    Ref<Object> UnabledButton;
    Ref<Object> GoButton;
    Ref<Object> VideoRebirthButton;
    bool IsForPVP = false;
    Ref<LoadoutPageScript> LoadoutPage;
    Ref<SelectMutantSkillPage> MutantSkillPage;

    bool bRebirthInit = false;
    Choice mWhichIsOpen = Choice::None;
    float rebirthAnimaStartTimer = 0;  // the span at which the number last popped
    Vector3 mBaseScale;
    Color mBaseColor;
    int mCurrentPVPLoadoutID = 0;
    Timer chooseTimer;
    std::optional<float> mCoopRebirthClickedTime;  // while the server's answer is awaited
    std::optional<float> mVideoAskedTime;          // real time, while the video's reward is awaited
    bool mHasUsedVideoOffer = false;
    bool mPauseHidden = false;  // the pause button, which does nothing while he is down, is put away until he is up
};

}  // namespace zy
