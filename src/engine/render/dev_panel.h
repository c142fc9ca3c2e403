// Immediate-mode controls for developers. A panel lists its controls in OnGUI, every frame; they are drawn over
// everything else. Rectangles are in pixels from the top left of the screen.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace zy {

class Mesh;

class DevPanel : public Component {
public:
    virtual void OnGUI() = 0;

    // A subclass that overrides these calls them.
    void LateUpdate() override;
    void OnDisable() override;

protected:
    // True in the frame in which it is pressed.
    bool Button(Rect area, std::string_view text);
    void Label(Rect area, std::string_view text, bool centred = false);
    // Gives back the text with what was typed while the field has the focus.
    std::string TextField(Rect area, std::string text);

private:
    void MakeOverlay();
    void AddCharacter(Vector2 place, char character);
    void AddBox(Rect area, Color color);

    Ref<Object> mOverlay;
    std::shared_ptr<Mesh> mMesh;
    Rect mFocus;
};

}  // namespace zy
