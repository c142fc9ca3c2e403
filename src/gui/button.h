// Controls that are clicked. They work on the sprite of their own object unless given another.
#pragma once

#include <string>

#include "gui/event_listener.h"

namespace zy::gui {

class Sprite;

// Lights up under the pointer and darkens when pressed. With sprite names it is an image button or a tab.
class Button : public Component, public PointerHandler {
public:
    Ref<Sprite> target;
    // Called with the button's object: onClick="..:Close".
    Callback onClick;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnHover(bool over) override;
    void OnPress(bool pressed) override;
    void OnClick() override;

    // An empty name falls back on the normal sprite.
    void SetSprites(std::string normal, std::string hover = {}, std::string pressed = {});
    bool Selected() const { return mSelected; }
    void SetSelected(bool selected);
    // Off: greyed, and deaf to pointers.
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable);
    // Off: it still takes clicks but neither lights under the pointer nor darkens when pressed, as an entry that
    // looks unavailable and only answers that it is.
    void SetLightsUp(bool lightsUp);

private:
    const std::string& WantedSprite() const;
    void Refresh();

    std::string mNormal, mHover, mPressed, mSelectedSprite, mDisabled;
    std::string mShown;
    bool mSelected = false;
    bool mInteractable = true;
    bool mLightsUp = true;
    bool mIsHovered = false;
    bool mIsPressed = false;
};

// Shows its mark while it is on, and changes with each click.
class Toggle : public Component, public PointerHandler {
public:
    Ref<Object> mark;
    Event<bool> onChange;  // by a click only

    void Describe(Fields& f) override;
    void OnCreate() override { SetOn(mOn); }
    void OnClick() override;

    bool IsOn() const { return mOn; }
    void SetOn(bool on);

private:
    bool mOn = false;
};

}  // namespace zy::gui
