// Two components that a template puts beside a label.
#pragma once

#include "engine/core/component.h"
#include "game/frame/user_language.h"
#include "gui/text/font_face.h"

namespace zy {

namespace gui {
class Label;
class Sprite;
}  // namespace gui

// Gives the label on its object another font, if the game is in that language when the label is created.
class SecondFontForSpecialLanguage : public Component {
public:
    EUserLanguage Language = EUserLanguage::DEFAULT;
    gui::FontFace SecondFont = gui::FontFace::Universal;

    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    Ref<gui::Label> mSelfLabel;
};

// Sizes a sprite to the label that it frames.
class ScaleSpriteByLabel : public Component {
public:
    Ref<gui::Label> Label;
    Ref<gui::Sprite> TargetSprite;
    int WidthOffset = 20;  // added to the height as well

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Start() override { RefreshScale(); }

    // For a label that hangs from its left or right side, each call moves the sprite by half the label's width.
    void RefreshScale();
};

}  // namespace zy
