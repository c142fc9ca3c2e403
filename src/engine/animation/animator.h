// A thin state machine over the Animation of the same object: an integer picks the clip to blend to.
//
//     <Animator Parameter="AnimState" States="idle; open; shoot" FadeSeconds="0.15"/>
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace zy {

struct AnimatorState {
    std::string name;          // the clip's; empty for none
    float normalizedTime = 0;  // runs on past 1
    float length = 0;
};

class Animator : public Component {
public:
    static constexpr int UPDATE_ORDER = 1000;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void Update() override;

    // A value that is no state's index leaves the present state playing.
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;

    AnimatorState Current() const { return Snapshot(mCurrent); }
    // The state being blended in.
    AnimatorState Next() const { return Snapshot(mNext); }
    bool InTransition() const { return mNext >= 0; }

private:
    AnimatorState Snapshot(int index) const;

    std::string mParameter;
    std::vector<std::string> mStates;
    float mFadeSeconds = 0.15f;
    int mValue = -1;
    int mCurrent = 0;
    int mNext = -1;
    float mFadeEnd = 0;
};

}  // namespace zy
