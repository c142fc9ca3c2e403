// A control that plays flip books, and the record of a scripted move and turn of other controls.
#pragma once

#include <map>
#include <string>

#include "game/ui2d/controls/ui_image.h"
#include "game/ui2d/sprites/sprite_2d.h"

namespace zy::ui2d {

// Its clock runs only while it is drawn. A name that it does not know is ignored.
class UIAnimation : public Composite<UIControl> {
public:
    enum Command { Click };

    explicit UIAnimation(Link<UIContainer> uiMgr) { SetParent(std::move(uiMgr)); }

    void AddAnimation(const std::string& name, const std::shared_ptr<UnitUI>& ui);
    void SetAnimationLoop(const std::string& name, bool loop);
    void SetPostion(const std::string& name, const Rect& rect);
    void SetSize(const std::string& name, Vector2 size);
    void SetSize(const std::string& name, float factor);
    void PlayAnimation(const std::string& name);
    void StopAnimation() { Play(nullptr); }
    bool IsOverPlayAnimation() const;
    using UIControl::GetRect;
    Rect GetRect(const std::string& name, int frameIdx) const;

    void Draw() override;
    bool HandleInput(UITouchInner touch) override;

private:
    using Animation = FlipBook<std::shared_ptr<UIFrame>>;

    std::vector<std::shared_ptr<UIFrame>> FramesOf(const std::string& name) const;
    void Play(std::shared_ptr<Animation> animation);

    int m_TouchFingerId = NO_FINGER;
    std::map<std::string, std::shared_ptr<Animation>> m_Animations;
    std::shared_ptr<Animation> m_CurrentAnimation;
    float m_AnimationTime = 0;
    int m_currentFrame = 0;
};

// Each frame: Update, then GetTranslate while it translates and GetRotate while it rotates.
class UIAnimations {
public:
    enum class state { none, doing, wait_end, end };

    // Where a control stood when the animation started.
    struct ControlData {
        int control_id = -1;
        Vector2 pos;
        float angle = 0;
    };

    // A value that travels by `offset` in passes of `time` seconds.
    template <class Value>
    struct Track {
        void Reset();
        void Update(float delta_time);
        // Also settles what follows the end of a pass.
        Value Read();

        bool have = false;
        float time = 0;
        Value offset{};
        bool restore = false;
        bool loop = false;
        bool reverse = false;

        state status = state::none;
        float duringtime = 0;
        Value start{};
        Value current{};
        bool exchange = false;  // on its way back
    };

    void Reset();
    void Start();
    // A turn goes on.
    void Stop() { translate.status = state::none; }
    bool IsRuning() const { return IsTranslating() || IsRotating(); }
    bool IsTranslating() const { return translate.status != state::none; }
    bool IsRotating() const { return rotate.status != state::none; }
    void Update(float delta_time);
    Vector2 GetTranslate();
    float GetRotate();

    int animation_id = 0;
    std::vector<ControlData> control_data;
    Track<Vector2> translate;
    Track<float> rotate;  // radians
};

}  // namespace zy::ui2d
