/*
 * Turns an XML layout into controls and animations, filed under the ids that the layout gives
 * them, and moves those controls while an animation runs. Creation walks the layout's groups in
 * document order, and a finished control goes both into the id table and to the manager.
 * Animations hold control ids, looked up when they start and again on each frame, so an animation
 * may stand before its controls in the layout. StartAnimation has to record where the controls
 * stand before Play can use it, as a moving control is placed at that record plus the track's
 * offset.
 */
#include "game/ui2d/ui_helper.h"

#include "base/text.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "game/ui2d/controls/ui_buttons.h"
#include "game/ui2d/text/ui_text.h"

namespace zy::ui2d {
namespace {

// Blanks around a value are dropped, so " true " reads as "true". An attribute that is absent
// gives empty text.
std::string TextOf(const Node& element, const char* attribute) { return std::string(Trim(element.Get(attribute, ""))); }

// A value of one character counts as none: five is written "05".
bool IsGiven(const Node& element, const char* attribute) { return CharacterCount(TextOf(element, attribute)) > 1; }

// Just the exact word counts: "True" and "1" are both false.
bool IsTrue(const Node& element, const char* attribute) { return TextOf(element, attribute) == "true"; }

// Leaves the flag at its earlier value when nothing is given. By IsGiven's rule "1" changes
// nothing, while "no" sets the flag to false.
void ReadFlag(const Node& element, const char* attribute, bool& flag) {
    if (IsGiven(element, attribute)) flag = IsTrue(element, attribute);
}

// Reads a comma list such as "10,20,30,40". Callers index the result without a check, so atLeast
// has to cover the highest index they use. Numbers beyond that are kept, and a caller that wants
// one takes the first.
std::vector<int> Integers(const Node& element, const char* attribute, int atLeast = 1) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(TextOf(element, attribute), ',')) {
        const std::optional<int> number = ParseInt(piece);
        // The next line reads the number unchecked, which relies on this call not returning.
        if (!number) element.FailAttribute(attribute, "needs whole numbers");
        numbers.push_back(*number);
    }
    if (Count(numbers) < atLeast) element.FailAttribute(attribute, "has too few numbers");
    return numbers;
}

Rect RectOf(const Node& element) {
    const std::vector<int> whole = Integers(element, "rect", 4);
    // Converted as a whole first, because braces refuse to narrow an int variable to a float.
    const std::vector<float> numbers(whole.begin(), whole.end());
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// SetRect is not virtual, and each kind has its own.
void Place(UIControl& control, const Rect& rect) {
    // A control of none of these kinds stays where it is, without a report.
    if (auto* button = dynamic_cast<UIButtonBase*>(&control)) button->SetRect(rect);
    if (auto* image = dynamic_cast<UIImage*>(&control)) image->SetRect(rect);
    if (auto* text = dynamic_cast<UIText*>(&control)) text->SetRect(rect);
}

// The angle is in radians. A text has no case here and stays upright, which is why AngleOf answers
// 0 for it.
void Turn(UIControl& control, float angle) {
    if (auto* button = dynamic_cast<UIButtonBase*>(&control)) button->SetRotate(angle);
    if (auto* image = dynamic_cast<UIImage*>(&control)) image->SetRotation(angle);
}

float AngleOf(const UIControl& control) {
    if (auto* button = dynamic_cast<const UIButtonBase*>(&control)) return button->GetRotate();
    if (auto* image = dynamic_cast<const UIImage*>(&control)) return image->GetRotation();
    return 0;
}

// An unknown type gives null, which BuildControl passes on and AddControls skips. Such a button is
// left out of the screen, and the rest of the layout is still built.
std::shared_ptr<UIButtonBase> NewButton(const std::string& type) {
    if (type == "click") return std::make_shared<UIClickButton>();
    if (type == "push") return std::make_shared<UIPushButton>();
    if (type == "select") return std::make_shared<UISelectButton>();
    return nullptr;
}

std::shared_ptr<UIText> BuildText(const Node& element, const std::string& fontPath) {
    auto text = std::make_shared<UIText>();
    // IsGiven decides first, so "5" leaves the spacing alone, while "05" sets 5 and "-5" sets
    // minus 5.
    if (IsGiven(element, "chargap")) text->CharacterSpacing = Integers(element, "chargap")[0];
    if (IsGiven(element, "linegap")) text->LineSpacing = Integers(element, "linegap")[0];
    ReadFlag(element, "autoline", text->AutoLine);
    if (IsGiven(element, "align")) {
        const std::optional<TextAlign> align = ParseEnum<TextAlign>(TextOf(element, "align"));
        if (!align) element.FailAttribute("align", "is no alignment");
        text->AlignStyle = *align;
    }
    // The two parts are joined as they stand, so a separator between them has to be part of
    // fontPath.
    text->SetFont(fontPath + TextOf(element, "font"));
    if (IsGiven(element, "color")) {
        // All four numbers are needed: "255,0,0" is reported as too few.
        const std::vector<int> bytes = Integers(element, "color", 4);
        text->SetColor(Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]));
    }
    text->SetText(std::string(Trim(element.text)));
    return text;
}

template <class Value>
void ReadTrack(const Node& element, UIAnimations::Track<Value>& track) {
    // Set just for a track whose element is in the layout. The three flags below are assigned in
    // any case, so one that is absent becomes false.
    track.have = true;
    track.time = element.Get<float>("time");
    track.restore = IsTrue(element, "restore");
    track.loop = IsTrue(element, "loop");
    track.reverse = IsTrue(element, "reverse");
}

UIAnimations BuildAnimation(const Node& element) {
    UIAnimations animation;
    animation.animation_id = Integers(element, "id")[0];
    // "3,7" gives two entries, which hold an id and nothing read from the layout besides.
    // StartAnimation fills in their place and angle.
    for (const int id : Integers(element, "control_id")) animation.control_data.push_back({id});
    if (const Node* move = element.FindChild("Translate")) {
        ReadTrack(*move, animation.translate);
        // Tests for empty text instead of calling IsGiven, so an offset of "5" is not passed over
        // but reported as too few numbers.
        if (!TextOf(*move, "offset").empty()) {
            const std::vector<int> offset = Integers(*move, "offset", 2);
            animation.translate.offset = {static_cast<float>(offset[0]), static_cast<float>(offset[1])};
        }
    }
    if (const Node* turn = element.FindChild("Rotate")) {
        ReadTrack(*turn, animation.rotate);
        // The layout gives degrees and the track holds radians: 90 becomes about 1.57.
        animation.rotate.offset = turn->Get<float>("angle") * DEG_TO_RAD;
    }
    return animation;
}

}  // namespace

ZY_COMPONENT(UIHelper);
ZY_COMPONENT(CvUIInput);

void UIHelper::Describe(Fields& f) {
    f("m_ui_cfgxml", m_ui_cfgxml);
    f("m_ui_material_path", m_ui_material_path);
    f("m_font_path", m_font_path);
    // Marked as required because AddControls uses the manager without testing it.
    f("m_UIManagerRef", m_UIManagerRef).Required();
}

void UIHelper::OnCreate() {
    const std::shared_ptr<TextAsset> layout = Resources::Load<TextAsset>(m_ui_cfgxml);
    if (!layout) return;
    const Node root = Node::Parse(layout->text, m_ui_cfgxml);
    for (const Node& group : root.children) {
        if (group.name == "UIElem") AddControls(group);
        if (group.name == "UIAnimation") AddAnimations(group);
    }
}

std::shared_ptr<Material> UIHelper::LoadUIMaterial(const std::string& name) const {
    // With the path "ui/" the name "ok" asks for "ui/ok_M".
    return Resources::TryLoad<Material>(m_ui_material_path + name + "_M");
}

std::shared_ptr<UIControl> UIHelper::BuildControl(const Node& element) const {
    if (element.name == "UIImage") return std::make_shared<UIImage>();
    if (element.name == "UIText") return BuildText(element, m_font_path);
    if (element.name != "UIButton") return nullptr;
    const std::shared_ptr<UIButtonBase> button = NewButton(TextOf(element, "type"));
    const Node* hover = element.FindChild("Hover");
    // Both tests matter: the type may be unknown, and a button may have no <Hover>. When there is
    // one, its rect is needed as well.
    if (button && hover) button->SetHoverSprite(LoadUIMaterial(TextOf(*hover, "material")), RectOf(*hover));
    return button;
}

void UIHelper::AddControls(const Node& group) {
    for (const Node& element : group.children) {
        const std::shared_ptr<UIControl> control = BuildControl(element);
        if (!control) continue;
        // Read without IsGiven, so an id of one digit is valid here.
        control->Id = Integers(element, "id")[0];
        Place(*control, RectOf(element));
        ReadFlag(element, "enable", control->Enable);
        ReadFlag(element, "visible", control->Visible);
        // The table keeps the first control with an id and refuses the second. This comes before
        // the manager's Add, so a refused control never reaches the screen.
        if (!m_control_table.emplace(control->Id, control).second) element.FailAttribute("id", "is in use");
        m_UIManagerRef->Add(control);
    }
}

void UIHelper::AddAnimations(const Node& group) {
    if (!Trim(group.text).empty()) group.Fail("<UIAnimation> holds text");
    for (const Node& element : group.children) {
        if (element.name != "Animation") continue;
        const UIAnimations animation = BuildAnimation(element);
        if (!m_animations.emplace(animation.animation_id, animation).second) element.FailAttribute("id", "is in use");
    }
}

void UIHelper::StartAnimation(int index) {
    if (!m_animations.contains(index)) return;
    // The test above matters, as operator[] would otherwise insert an empty animation under an
    // unknown index.
    UIAnimations& animation = m_animations[index];
    for (UIAnimations::ControlData& data : animation.control_data) {
        if (!m_control_table.contains(data.control_id)) continue;
        const UIControl& control = *m_control_table[data.control_id];
        // Taken anew at each start. If an earlier run left a control 30 to the right, the next run
        // counts its offset from there.
        data.pos = {control.GetRect().x, control.GetRect().y};
        data.angle = AngleOf(control);
    }
    animation.Reset();
    animation.Start();
}

void UIHelper::Update() {
    for (auto& [id, animation] : m_animations) {
        if (animation.IsRuning()) Play(animation);
    }
}

void UIHelper::Play(UIAnimations& animation) {
    animation.Update(Time::Delta());
    // Asked first: the read that ends a run still gives the place to end at.
    const bool moves = animation.IsTranslating();
    const bool turns = animation.IsRotating();
    const Vector2 offset = animation.GetTranslate();
    const float angle = animation.GetRotate();
    for (const UIAnimations::ControlData& data : animation.control_data) {
        if (!m_control_table.contains(data.control_id)) continue;
        UIControl& control = *m_control_table[data.control_id];
        // Counted from the recorded corner, not from the last frame's, so offsets do not add up.
        // From (100, 50) an offset of (30, 0) gives (130, 50), however many frames it took.
        const Vector2 corner = data.pos + offset;
        // Width and height come from the control as it is now, so a size changed during the run is
        // kept.
        if (moves) Place(control, {corner.x, corner.y, control.GetRect().width, control.GetRect().height});
        if (turns) Turn(control, angle);
    }
}

}  // namespace zy::ui2d
