// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/shapes.h"
#include "engine/math/vector.h"
#include "gui/panel.h"
#include "gui/pointers.h"
#include "gui/sprite.h"

namespace zy {

// A return type can't be deduced from the name string, so it is given as the template argument and
// has to agree with the declared one. The string is the function's qualified name, typed by hand:
// a rename has to change both.
auto gui::Pointers::Pick(Vector2) -> Ref<Object> { return Unbuilt<Ref<Object>>("gui::Pointers::Pick"); }
// With nothing to return, a void member calls Unbuilt without a template argument. The parameters
// are unnamed because the body reads none of them; the Pointer passed in is left as it was.
void gui::Pointers::Process(gui::Pointer&, Vector2, bool, bool) { Unbuilt("gui::Pointers::Process"); }
void gui::Pointers::UpdateHover(gui::Pointer&) { Unbuilt("gui::Pointers::UpdateHover"); }
void gui::Pointers::Cancel(gui::Pointer&) { Unbuilt("gui::Pointers::Cancel"); }
void gui::Pointers::Click(Object&) { Unbuilt("gui::Pointers::Click"); }
void gui::Pointers::Press(Object&, bool) { Unbuilt("gui::Pointers::Press"); }
// The const and the star belong to the template argument too, so that the result is a pointer to a
// const Pointer.
auto gui::Pointers::Current() -> const gui::Pointer* { return Unbuilt<const gui::Pointer*>("gui::Pointers::Current"); }
auto gui::Pointers::LastPosition() -> Vector2 { return Unbuilt<Vector2>("gui::Pointers::LastPosition"); }
auto gui::Pointers::CurrentCamera() -> Ref<Camera> { return Unbuilt<Ref<Camera>>("gui::Pointers::CurrentCamera"); }
void gui::Panel::Describe(Fields&) { Unbuilt("gui::Panel::Describe"); }
void gui::Panel::OnEnable() { Unbuilt("gui::Panel::OnEnable"); }
void gui::Panel::OnDisable() { Unbuilt("gui::Panel::OnDisable"); }
auto gui::Panel::ClipRect() const -> Rect { return Unbuilt<Rect>("gui::Panel::ClipRect"); }
auto gui::Panel::Shows(Vector3) const -> bool { return Unbuilt<bool>("gui::Panel::Shows"); }
// Panel needs no gui:: here: a trailing return type is looked up in the class's scope, whereas a
// return type in front of the name would be looked up in zy.
auto gui::Panel::Outermost() -> std::vector<Ref<Panel>> { return Unbuilt<std::vector<Ref<Panel>>>("gui::Panel::Outermost"); }
void gui::Root::Describe(Fields&) { Unbuilt("gui::Root::Describe"); }
void gui::Root::OnCreate() { Unbuilt("gui::Root::OnCreate"); }
void gui::Root::Update() { Unbuilt("gui::Root::Update"); }
auto gui::Root::Of(const Object&) -> Ref<gui::Root> { return Unbuilt<Ref<gui::Root>>("gui::Root::Of"); }
auto gui::Root::Shown() -> std::vector<Ref<Root>> { return Unbuilt<std::vector<Ref<Root>>>("gui::Root::Shown"); }
auto gui::Root::ViewSize() -> Vector2 { return Unbuilt<Vector2>("gui::Root::ViewSize"); }
auto gui::Root::PixelScale() -> float { return Unbuilt<float>("gui::Root::PixelScale"); }
auto gui::Root::IsShown() const -> bool { return Unbuilt<bool>("gui::Root::IsShown"); }
auto gui::Root::ScreenToWorld(Vector2) const -> Vector3 { return Unbuilt<Vector3>("gui::Root::ScreenToWorld"); }
auto gui::Root::WorldToScreen(Vector3) const -> Vector2 { return Unbuilt<Vector2>("gui::Root::WorldToScreen"); }
auto gui::Root::ScreenToDesign(Vector2) -> Vector2 { return Unbuilt<Vector2>("gui::Root::ScreenToDesign"); }
auto gui::Root::DesignToScreen(Vector2) -> Vector2 { return Unbuilt<Vector2>("gui::Root::DesignToScreen"); }
void gui::Sprite::Describe(Fields&) { Unbuilt("gui::Sprite::Describe"); }
// Has the signature of Widget's virtual NaturalSize, which Widget::Width and Widget::Height ask
// about a side that was not given.
auto gui::Sprite::NaturalSize() const -> Vector2 { return Unbuilt<Vector2>("gui::Sprite::NaturalSize"); }
void gui::Sprite::Paint(gui::Painter&) const { Unbuilt("gui::Sprite::Paint"); }
void gui::TextureWidget::Describe(Fields&) { Unbuilt("gui::TextureWidget::Describe"); }
auto gui::TextureWidget::NaturalSize() const -> Vector2 { return Unbuilt<Vector2>("gui::TextureWidget::NaturalSize"); }
void gui::TextureWidget::Paint(gui::Painter&) const { Unbuilt("gui::TextureWidget::Paint"); }
// A free function, so its name string has no class part. The content tests ask it about each
// sprite name that a template holds.
auto gui::SpriteExists(std::string_view) -> bool { return Unbuilt<bool>("gui::SpriteExists"); }

}  // namespace zy
