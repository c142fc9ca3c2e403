// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "gui/drawing/painter.h"

namespace zy {

// The parameter types are looked up in Painter's scope and then in gui, as they follow the
// qualified name, so Layers needs no prefix here.
void gui::Painter::Paint(const Layers::Item&) { Unbuilt("gui::Painter::Paint"); }
// This one gives back a value, so Unbuilt is instantiated with the return type and its result is
// passed on. The type is written twice: change both together.
auto gui::Painter::Finish() -> std::vector<std::shared_ptr<Texture>> { return Unbuilt<std::vector<std::shared_ptr<Texture>>>("gui::Painter::Finish"); }
void gui::Painter::DrawSprite(const gui::SpriteSource&, const Rect&, Color, const gui::FillCut&) { Unbuilt("gui::Painter::DrawSprite"); }
void gui::Painter::DrawTexture(const std::shared_ptr<Texture>&, const Rect&, const Rect&, Color) { Unbuilt("gui::Painter::DrawTexture"); }
void gui::Painter::DrawGlyph(const Font::Glyph&, Vector2, float, Color, gui::Ink) { Unbuilt("gui::Painter::DrawGlyph"); }
void gui::Painter::Use(const std::shared_ptr<Texture>&, Color, gui::Ink) { Unbuilt("gui::Painter::Use"); }
void gui::Painter::AddFilled(const gui::Painter::Polygon&, const Rect&, const gui::FillCut&) { Unbuilt("gui::Painter::AddFilled"); }
void gui::Painter::Emit(const gui::Painter::Polygon&) { Unbuilt("gui::Painter::Emit"); }

}  // namespace zy
