// The page of a soldier who waits to come back: the countdown, the paid and the video rebirth, and in versus the choice
// of a loadout or of boss skills. It opens and closes by the local player's state.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/time.h"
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
    // In mithril. It doubles with each paid rebirth of a battle.
    static int GetCurrentRebirthPrice() { return currentRebirthMithril; }
    static inline int currentRebirthMithril = 0;
    // The respawn radar sets this to give the screen back to the page.
    static inline bool needShowRebithObj = false;

    // The pause key over a fallen soldier in single play: the offer stops counting down once it is up, and waits until
    // it is answered or resumed. The frame of the press is kept, so that the press that resumed does not hold again.
    static void AskToHold() { holdAskedFrame = Time::FrameCount(); }
    static inline int holdAskedFrame = -1;

    // Pays for a rebirth, or confirms a choice.
    void RebirthClicked();
    void OnButtonClicked(Ref<Object> button);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

private:
    enum class Choice { None, Loadout, BossSkills };

    void Close(const LocalPlayer& player);
    void Open(LocalPlayer& player);
    void OpenVersusChoice(const LocalPlayer& player);
    void CountDown(LocalPlayer& player);
    void DrawNumber(float span, int number);
    void Pay(LocalPlayer& player);
    void ClickEffectFinied();
    void WatchVideo();
    void CheckVideo();
    void Hold(const LocalPlayer& player);
    void Release();

    Ref<gui::Label> m_Number;
    Ref<gui::Label> mRebirthMithril;
    Ref<Object> RebirthObj;
    Ref<Object> ExitButton;
    Ref<Object> RebirthButton;
    Ref<Object> UnabledButton;
    Ref<Object> GoButton;
    Ref<Object> VideoRebirthButton;
    Ref<Object> HoldObj;  // what a held offer shows: that it is paused, and how to go on
    Ref<Object> ResumeButton;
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
    bool mIsHeld = false;
    int mReleasedFrame = -1;
};

}  // namespace zy
