// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/ui2d/widgets/label_helpers.h"
#include "game/ui2d/widgets/ui_tween_player.h"
#include "game/ui2d/widgets/ui_widget_set.h"
#include "game/ui2d/widgets/ui_word.h"

namespace zy {

// Each body in this list does nothing but hand its own qualified name to Unbuilt; the parameters
// have no names because nothing reads them.
void SecondFontForSpecialLanguage::Describe(Fields&) { Unbuilt("SecondFontForSpecialLanguage::Describe"); }
void SecondFontForSpecialLanguage::OnCreate() { Unbuilt("SecondFontForSpecialLanguage::OnCreate"); }
void ScaleSpriteByLabel::Describe(Fields&) { Unbuilt("ScaleSpriteByLabel::Describe"); }
void ScaleSpriteByLabel::OnCreate() { Unbuilt("ScaleSpriteByLabel::OnCreate"); }
void ScaleSpriteByLabel::RefreshScale() { Unbuilt("ScaleSpriteByLabel::RefreshScale"); }
void UITweenPlayer::Describe(Fields&) { Unbuilt("UITweenPlayer::Describe"); }
void UITweenPlayer::OnEnable() { Unbuilt("UITweenPlayer::OnEnable"); }
void UITweenPlayer::Start() { Unbuilt("UITweenPlayer::Start"); }
void UITweenPlayer::Update() { Unbuilt("UITweenPlayer::Update"); }
// The default for the action stands in the class alone; C++ rejects a default argument that is
// given a second time here.
void UITweenPlayer::Play(UITweenPlayer::VoidAction) { Unbuilt("UITweenPlayer::Play"); }
void UITweenPlayer::PlayForward(UITweenPlayer::VoidAction) { Unbuilt("UITweenPlayer::PlayForward"); }
void UITweenPlayer::PlayReverse(UITweenPlayer::VoidAction) { Unbuilt("UITweenPlayer::PlayReverse"); }
// Hands over the same text as the overload without a group, so the text does not tell which of the
// two was called.
void UITweenPlayer::PlayForward(int, UITweenPlayer::VoidAction) { Unbuilt("UITweenPlayer::PlayForward"); }
void UITweenPlayer::PlayReverse(int, UITweenPlayer::VoidAction) { Unbuilt("UITweenPlayer::PlayReverse"); }
void UITweenPlayer::Reset() { Unbuilt("UITweenPlayer::Reset"); }
// A function that returns something has to name its type to Unbuilt as well, where the void ones
// need no template argument.
auto UITweenPlayer::Gather() const -> UITweenPlayer::Tweens { return Unbuilt<UITweenPlayer::Tweens>("UITweenPlayer::Gather"); }
void UIWidgetSet::OnCreate() { Unbuilt("UIWidgetSet::OnCreate"); }
void UIWidgetSet::SetAlpha(float) { Unbuilt("UIWidgetSet::SetAlpha"); }
void UIWord::Describe(Fields&) { Unbuilt("UIWord::Describe"); }
void UIWord::OnCreate() { Unbuilt("UIWord::OnCreate"); }
void UIWord::Update() { Unbuilt("UIWord::Update"); }
// Parameter types and const must repeat the declaration exactly, or the compiler takes the line
// for an undeclared member.
void UIWord::SetText(const std::string&) { Unbuilt("UIWord::SetText"); }
void UIWord::TextEnd() { Unbuilt("UIWord::TextEnd"); }
void UIWord::TypeNext() { Unbuilt("UIWord::TypeNext"); }

}  // namespace zy
