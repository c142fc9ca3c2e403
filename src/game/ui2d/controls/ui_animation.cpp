/*
 * Plays named sprite animations in a UI control and computes timed moves and turns for UI
 * elements. UIAnimation builds one frame object per sprite frame, and Draw advances the clock,
 * picks the frame for that time and draws it, so the other methods see the frame chosen by the
 * last Draw. UIAnimations runs a translate and a rotate track side by side: Start sets them going,
 * Update moves them in time, and reading their values also steps them through their end states. A
 * caller therefore has to alternate Update and the getters, because Update alone stops at the end
 * of a run.
 */
#include "game/ui2d/controls/ui_animation.h"

#include "engine/core/time.h"
#include "game/ui2d/packs/unit_ui.h"

namespace zy::ui2d {

void UIAnimation::AddAnimation(const std::string& name, const std::shared_ptr<UnitUI>& ui) {
    auto animation = std::make_shared<Animation>();
    for (int index = 0; index < ui->GetFrameCount(0); index++) {
        UIFrame& frame = *animation->Frames.emplace_back(std::make_shared<UIFrame>());
        // The frames share one UnitUI and differ just in the index they show, so each can have its
        // own duration.
        frame.AddObject({ui, index});
        frame.SetDuration(ui->GetFrameFreq(0, index));
        frame.SetParent(this);
    }
    // A name used before gets the new animation. If the old one is playing, m_CurrentAnimation
    // still holds it and it plays on until the next Play.
    m_Animations[name] = animation;
}

// The vector is a copy but its pointers aren't, so the setters below change the real frames. An
// unknown name gives an empty list, which makes those setters do nothing.
std::vector<std::shared_ptr<UIFrame>> UIAnimation::FramesOf(const std::string& name) const {
    if (!m_Animations.contains(name)) return {};
    return m_Animations.at(name)->Frames;
}

void UIAnimation::SetAnimationLoop(const std::string& name, bool loop) {
    // The check has to come first, since [] on a missing name would insert a null pointer and then
    // dereference it.
    if (m_Animations.contains(name)) m_Animations[name]->Loop = loop;
}

void UIAnimation::SetPostion(const std::string& name, const Rect& rect) {
    for (const auto& frame : FramesOf(name)) frame->SetRect(rect);
}

void UIAnimation::SetSize(const std::string& name, Vector2 size) {
    for (const auto& frame : FramesOf(name)) frame->SetSize(size);
}

void UIAnimation::SetSize(const std::string& name, float factor) {
    for (const auto& frame : FramesOf(name)) frame->SetSize(frame->GetSpriteSet().GetSpriteSize() * factor);
}

void UIAnimation::Play(std::shared_ptr<Animation> animation) {
    m_CurrentAnimation = std::move(animation);
    m_AnimationTime = 0;
    m_currentFrame = 0;
}

void UIAnimation::PlayAnimation(const std::string& name) {
    if (m_Animations.contains(name)) Play(m_Animations[name]);
}

// True as soon as the last frame is showing, not when its duration has run out: with 5 frames,
// from index 4 on. Before the first Play it is false.
bool UIAnimation::IsOverPlayAnimation() const {
    return m_CurrentAnimation && m_currentFrame >= Count(m_CurrentAnimation->Frames) - 1;
}

// Unlike the setters, this throws std::out_of_range for an unknown name.
Rect UIAnimation::GetRect(const std::string& name, int frameIdx) const {
    return At(m_Animations.at(name)->Frames, frameIdx)->GetObjectRect();
}

void UIAnimation::Draw() {
    if (!m_CurrentAnimation || m_CurrentAnimation->Frames.empty()) return;
    // Time passes just in Draw, so an animation that isn't drawn stands still, and drawing twice
    // in one game frame runs it at double speed.
    m_AnimationTime += Time::Delta();
    m_currentFrame = m_CurrentAnimation->FrameAt(m_AnimationTime);
    UIFrame& frame = *At(m_CurrentAnimation->Frames, m_currentFrame);
    frame.SetRect(m_Rect);
    frame.Draw();
}

bool UIAnimation::HandleInput(UITouchInner touch) {
    // The latest finger to go down replaces an earlier one, and a click needs that same finger to
    // lift inside the control.
    if (touch.phase == TouchPhase::Began) m_TouchFingerId = touch.fingerId;
    if (touch.phase != TouchPhase::Ended || touch.fingerId != m_TouchFingerId || !PtInRect(touch.position))
        return false;
    m_TouchFingerId = NO_FINGER;
    Raise(Click);
    return true;
}

// Start, offset, time and the flags are kept, so the same move can be started again. Clearing
// exchange allows one more way back.
template <class Value>
void UIAnimations::Track<Value>::Reset() {
    status = state::none;
    duringtime = 0;
    current = {};
    exchange = false;
}

template <class Value>
void UIAnimations::Track<Value>::Update(float delta_time) {
    if (status != state::doing) return;
    duringtime += delta_time;
    // Clamping makes the run end exactly on start + offset, however long the last step was. With
    // start 10, offset 4 and time 2, half a second gives 11, and a step of 3 seconds gives 14, not
    // 16.
    if (duringtime > time) {
        duringtime = time;
        status = state::wait_end;
    }
    // A time of 0 would divide by zero, so the ratio is 1 and the value goes to its end at once.
    current = start + offset * (time > 0 ? duringtime / time : 1);
}

// Reading changes the state. The first read after a run returns the end value, and the next one
// decides whether to go back, repeat or stop, so the end value is handed out before anything
// starts over.
template <class Value>
Value UIAnimations::Track<Value>::Read() {
    if (status == state::wait_end) {
        status = state::end;
    } else if (status == state::end) {
        const bool turnsBack = reverse && (loop || restore);
        // The way back is the same run with the offset negated: from 10 to 14 with offset 4, then
        // from 14 with offset -4 to 10.
        if (turnsBack) {
            offset = -offset;
            start = current;
        } else if (restore && !loop) {
            current = start;
        }
        // Without loop, exchange lets the track turn back once. After the return leg it is already
        // true, so the track stops, with start and offset flipped back to their first values. With
        // loop the || skips the exchange and the flag stays untouched.
        const bool goesOn = loop || (turnsBack && !std::exchange(exchange, true));
        status = goesOn ? state::doing : state::none;
        duringtime = 0;
    }
    return current;
}

void UIAnimations::Reset() {
    translate.Reset();
    rotate.Reset();
}

void UIAnimations::Start() {
    // A track without have stays in its old state, and Update ignores it unless it is doing.
    // Elapsed time isn't cleared here, so calling Start in the middle of a run doesn't restart it.
    if (translate.have) translate.status = state::doing;
    if (rotate.have) rotate.status = state::doing;
}

void UIAnimations::Update(float delta_time) {
    translate.Update(delta_time);
    rotate.Update(delta_time);
}

// Call this once per Update. A second call in the same frame would already move the track past its
// end state.
Vector2 UIAnimations::GetTranslate() { return translate.Read(); }

float UIAnimations::GetRotate() { return rotate.Read(); }

}  // namespace zy::ui2d
