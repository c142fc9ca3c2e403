/*
 * Fits a label's font to the language, and a sprite's size and place to a label. The two
 * components work independently. The sizing waits for Start, so that OnCreate has already filled
 * in references left empty.
 */
#include "game/ui2d/widgets/label_helpers.h"

#include "engine/core/fields.h"
#include "game/frame/localization_manager.h"
#include "gui/label.h"
#include "gui/sprite.h"

namespace zy {

ZY_COMPONENT(SecondFontForSpecialLanguage);
ZY_COMPONENT(ScaleSpriteByLabel);

void SecondFontForSpecialLanguage::Describe(Fields& f) {
    f("Language", Language);
    f("SecondFont", SecondFont);
}

void SecondFontForSpecialLanguage::OnCreate() {
    mSelfLabel = Owner().GetComponent<gui::Label>();
    if (mSelfLabel && LocalizationManager::GetInstance().currentLanguage() == Language) mSelfLabel->font = SecondFont;
}

void ScaleSpriteByLabel::Describe(Fields& f) {
    f("Label", Label);
    f("TargetSprite", TargetSprite);
    f("WidthOffset", WidthOffset);
}

void ScaleSpriteByLabel::OnCreate() {
    if (!Label) Label = Owner().GetComponent<gui::Label>();
    if (!TargetSprite) TargetSprite = Owner().GetComponentInChildren<gui::Sprite>();
}

void ScaleSpriteByLabel::RefreshScale() {
    if (!Label || !TargetSprite) return;
    TargetSprite->SetSize(Label->Width() + WidthOffset, Label->Height() + WidthOffset);

    // The sign of the shift: a label 100 wide moves the sprite 50 to the right if it hangs from
    // its left side, 50 to the left if from its right, and otherwise not at all.
    const int side = Label->pivot == gui::Pivot::Left ? 1 : Label->pivot == gui::Pivot::Right ? -1 : 0;
    Object& sprite = TargetSprite->Owner();
    sprite.SetLocalPosition(sprite.LocalPosition() + Vector3::RIGHT * static_cast<float>(side * (Label->Width() / 2)));
}

}  // namespace zy
