#pragma once

#include "engine/core/component.h"

namespace zy {

namespace ui2d {
class UIManager;
}

// The base of a scene's phase controller. A change of phase that is asked for is carried out in the next frame.
class UIStateManager : public Component {
public:
    static constexpr int PHASE_NONE = -1;
    static constexpr int PHASE_INIT = 0;
    static constexpr int PHASE_LOADING = 1;
    static constexpr int PHASE_CUSTOMIZE = 3;
    static constexpr int PHASE_STORE = 4;
    static constexpr int PHASE_GAME = 6;
    static constexpr int PHASE_RESULT = 7;
    static constexpr int PHASE_MULTI_PLAYER = 9;
    static constexpr int PHASE_PAUSE = 14;
    static constexpr int PHASE_ONLINE_RESULT = 16;
    static constexpr int PHASE_LOGO = 18;

    // A result phase also releases the enemies of the battle, at once.
    void CvGoToPhase(int phase, bool skipInit, bool skipClose, bool ignorePrevious);
    void FrGoToPhase(int phase, bool skipInit, bool skipClose, bool ignorePrevious);
    int CvGetCurrentPhase() const { return mPhase; }
    int CvGetPreviousPhase() const { return mPreviousPhase; }
    // The manager of the scene's popup layer, if it has one.
    static Ref<ui2d::UIManager> GetPopup();

    void OnCreate() override;
    void Update() override;
    void OnQuit() override;

protected:
    virtual void CvInit(int /*phase*/) {}
    virtual void CvUpdate(int /*phase*/) {}
    virtual void CvClose(int /*phase*/) {}

private:
    struct Change {
        int phase = PHASE_NONE;
        bool skipInit = false;
        bool skipClose = false;
        bool ignorePrevious = false;
    };

    void Step();

    int mPhase = PHASE_NONE;
    int mPreviousPhase = PHASE_NONE;
    Change mChange;
};

}  // namespace zy
