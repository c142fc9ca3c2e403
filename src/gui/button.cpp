/*
 * Turns pointer events and setters into the look of a button, and clicks into callbacks. The
 * setters and pointer handlers of Button store their flag and call Refresh, which picks light and
 * sprite from all the flags together. Toggle keeps one flag and shows or hides its mark by it.
 */
#include "gui/button.h"

#include "gui/panel.h"
#include "gui/sprite.h"

namespace zy::gui {
namespace {

constexpr float HOVER_LIGHT = 0.4f;
constexpr float PRESS_LIGHT = -0.3f;
constexpr float DISABLED_ALPHA = 0.55f;

}  // namespace

ZY_COMPONENT(Button);
ZY_COMPONENT(Toggle);

void Button::Describe(Fields& f) {
    f("target", target);
    f("onClick", onClick);
    f("normalSprite", mNormal);
    f("hoverSprite", mHover);
    f("pressedSprite", mPressed);
    f("selectedSprite", mSelectedSprite);
    f("disabledSprite", mDisabled);
    f("selected", mSelected);
}

void Button::OnCreate() {
    Owner().GetOrAddComponent<HitBox>();
    Refresh();
}

void Button::OnDisable() {
    // No later event may end a hover or press once the button is hidden, so both are dropped here,
    // or it could come back lit.
    mIsHovered = mIsPressed = false;
    Refresh();
}

void Button::OnHover(bool over) {
    mIsHovered = over;
    Refresh();
}

void Button::OnPress(bool pressed) {
    mIsPressed = pressed;
    Refresh();
}

void Button::OnClick() {
    if (onClick) onClick(Ref<Object>(Owner()));
}

void Button::SetSprites(std::string normal, std::string hover, std::string pressed) {
    mNormal = std::move(normal);
    mHover = std::move(hover);
    mPressed = std::move(pressed);
    // Forgetting the shown name makes Refresh write the sprite even if the wanted name is the same
    // as before.
    mShown.clear();
    Refresh();
}

void Button::SetSelected(bool selected) {
    mSelected = selected;
    Refresh();
}

void Button::SetInteractable(bool interactable) {
    mInteractable = interactable;
    SetHitBoxEnabled(Owner(), interactable);
    Owner().GetOrAddComponent<Panel>()->alpha = interactable ? 1 : DISABLED_ALPHA;
    Refresh();
}

void Button::SetLightsUp(bool lightsUp) {
    mLightsUp = lightsUp;
    Refresh();
}

// The first state that has a sprite wins: disabled, selected, pressed, hovered. A selected tab
// with its own sprite therefore keeps it while pressed.
const std::string& Button::WantedSprite() const {
    if (!mInteractable && !mDisabled.empty()) return mDisabled;
    if (mSelected && !mSelectedSprite.empty()) return mSelectedSprite;
    if (!mLightsUp) return mNormal;
    if (mIsPressed && !mPressed.empty()) return mPressed;
    return mIsHovered && !mHover.empty() ? mHover : mNormal;
}

void Button::Refresh() {
    if (!target) target = Owner().GetComponentInChildren<Sprite>(Search::IncludeInactive);
    if (!target) return;
    target->highlight = !mInteractable || !mLightsUp ? 0 : mIsPressed ? PRESS_LIGHT : mIsHovered ? HOVER_LIGHT : 0;

    // Without a configured name, the sprite found on the target becomes the normal one.
    if (mNormal.empty()) mNormal = mShown = target->SpriteName();
    // Only a change of look touches the name, so a screen is free to set the sprite itself.
    if (WantedSprite() == mShown) return;
    mShown = WantedSprite();
    target->SetSpriteName(mShown);
}

void Toggle::Describe(Fields& f) {
    f("mark", mark);
    f("on", mOn);
}

void Toggle::OnClick() {
    // The state changes before the event, so listeners that ask IsOn get the new value.
    SetOn(!mOn);
    onChange(mOn);
}

void Toggle::SetOn(bool on) {
    mOn = on;
    if (mark) mark->SetActive(on);
}

}  // namespace zy::gui
