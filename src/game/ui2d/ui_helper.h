// Builds a screen of buttons, images and texts from an XML layout, and plays the layout's animations.
// A mistake in the layout is reported and stops the building there.
#pragma once

#include "game/ui2d/controls/ui_animation.h"
#include "game/ui2d/ui_manager.h"

namespace zy {
struct Node;
}

namespace zy::ui2d {

class UIHelper : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

    // From where its controls stand now. An unknown animation or control is ignored.
    void StartAnimation(int index);
    std::shared_ptr<Material> LoadUIMaterial(const std::string& name) const;

    std::string m_ui_cfgxml;
    std::string m_ui_material_path;
    std::string m_font_path;
    Ref<UIManager> m_UIManagerRef;
    std::map<int, std::shared_ptr<UIControl>> m_control_table;

private:
    // None for an element that is no control.
    std::shared_ptr<UIControl> BuildControl(const Node& element) const;
    void AddControls(const Node& group);
    void AddAnimations(const Node& group);
    void Play(UIAnimations& animation);

    std::map<int, UIAnimations> m_animations;
};

// Marks a scene's input object, and does nothing.
class CvUIInput : public Component {};

}  // namespace zy::ui2d
