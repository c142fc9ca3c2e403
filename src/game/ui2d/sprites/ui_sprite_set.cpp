/*
 * Builds sprites from the modules of a unit's frame and then treats them as one block. A Modules
 * value names the unit, frame and module numbers; AddSprites turns each number into a sprite that
 * shares ownership of the unit and remembers where it came from. Bounds are not stored but worked
 * out from the sprites on each request, so moving and resizing measure first and change the
 * sprites afterwards.
 */
#include "game/ui2d/sprites/ui_sprite_set.h"

#include <algorithm>

#include "game/ui2d/packs/unit_ui.h"

namespace zy::ui2d {
namespace {

// The rotation codes of image modules that have a meaning.
constexpr int FLIP_X = 4;
constexpr int FLIP_Y = 5;

Rect PresentRect(const UISpriteX& sprite) { return RectAround(sprite.Position(), sprite.Size()); }

// A sprite without a unit has no original place, so its present one stands in.
Rect InitialRect(const UISpriteX& sprite) {
    if (!sprite.UI) return PresentRect(sprite);
    return sprite.UI->GetModulePositionRect(0, sprite.FrameIdx, sprite.ModuleIdx);
}

Rect UnionOf(const UISpriteSet& set, Rect (*rectOf)(const UISpriteX&)) {
    // Starts from the first sprite's rectangle, because starting from a zero one would stretch the
    // result to the origin. The set must therefore not be empty.
    Rect all = rectOf(*At(set.m_Sprite, 0));
    for (const auto& sprite : set.m_Sprite) all = UISpriteSet::UnionRect(all, rectOf(*sprite));
    return all;
}

}  // namespace

Modules::Modules(std::shared_ptr<UnitUI> ui, int frame, std::vector<int> modules)
    : ui(std::move(ui)), frame(frame), modules(std::move(modules)) {
    // The parameter of the same name has been moved from by now, so the test has to read the
    // member.
    if (!this->ui) throw std::invalid_argument("the unit is not loaded");
}

// The unit is tested here because the count is worked out before the constructor called can reject
// null. It is also copied, not moved, as the order in which arguments are evaluated is not fixed.
Modules::Modules(std::shared_ptr<UnitUI> ui, int frame)
    : Modules(ui, frame, 0, ui ? ui->GetModuleCount(0, frame) : 0) {}

Modules::Modules(std::shared_ptr<UnitUI> ui, int frame, int module) : Modules(std::move(ui), frame, module, 1) {}

// The vector is spelled out because a bare {} would match the constructor for a single module. A
// begin of 3 and a count of 2 list modules 3 and 4; a count of 0 lists none.
Modules::Modules(std::shared_ptr<UnitUI> ui, int frame, int moduleBegin, int moduleCount)
    : Modules(std::move(ui), frame, std::vector<int>()) {
    for (int i = 0; i < moduleCount; i++) modules.push_back(moduleBegin + i);
}

// Appends after the sprites already there, in the order of the module list.
void UISpriteSet::AddSprites(const Modules& source) {
    const UnitUI& unit = *source.ui;
    for (const int module : source.modules) {
        auto sprite = std::make_shared<UISpriteX>();
        sprite->UI = source.ui;
        sprite->FrameIdx = source.frame;
        sprite->ModuleIdx = module;
        sprite->SetMaterialID(unit.GetMaterialIndex(0, source.frame, module));
        sprite->SetTextureRect(unit.GetModuleRect(0, source.frame, module));
        sprite->SetSize(unit.GetModuleSize(0, source.frame, module));
        const int code = unit.GetModuleRotation(0, source.frame, module);
        // Any other code leaves the sprite unflipped on both axes.
        sprite->SetFlipX(code == FLIP_X);
        sprite->SetFlipY(code == FLIP_Y);
        sprite->SetPosition(unit.GetModulePosition(0, source.frame, module));
        m_Sprite.push_back(std::move(sprite));
    }
}

void UISpriteSet::SetSpriteTexture(const Modules& source) {
    FreeSprites();
    AddSprites(source);
}

// Spans both rectangles and the space between them: {0, 0, 2, 2} and {3, 1, 1, 4} give {0, 0, 4,
// 5}.
Rect UISpriteSet::UnionRect(const Rect& rct1, const Rect& rct2) {
    const float x = std::min(rct1.x, rct2.x);
    const float y = std::min(rct1.y, rct2.y);
    return {x, y, std::max(rct1.Right(), rct2.Right()) - x, std::max(rct1.Top(), rct2.Top()) - y};
}

Rect UISpriteSet::GetSpritesRect() const { return IsEmpty() ? Rect{} : UnionOf(*this, PresentRect); }

// Needs at least one sprite, unlike GetSpritesRect, which tests for an empty set.
Rect UISpriteSet::GetSpriteInitialRect() const { return UnionOf(*this, InitialRect); }

Vector2 UISpriteSet::GetSpriteSize() const {
    const Rect bounds = GetSpritesRect();
    return {bounds.width, bounds.height};
}

Vector2 UISpriteSet::GetSpriteSize(int index) const { return At(m_Sprite, index)->Size(); }

void UISpriteSet::SetSpriteSize(Vector2 size) {
    const Rect bounds = GetSpritesRect();
    const float across = bounds.width == 0 ? 1 : size.x / bounds.width;
    const float up = bounds.height == 0 ? 1 : size.y / bounds.height;
    for (const auto& sprite : m_Sprite) {
        // Offsets scale along with sizes, and the bounds stay those from before the loop. Two
        // sprites 10 wide at x 0 and 20 span 30 around 10; asked for 60, they become 20 wide at
        // -10 and 30.
        const Vector2 offset = sprite->Position() - bounds.Center();
        sprite->SetSize({sprite->Size().x * across, sprite->Size().y * up});
        sprite->SetPosition(bounds.Center() + Vector2{offset.x * across, offset.y * up});
    }
}

void UISpriteSet::SetSpritePosition(Vector2 position) {
    // Taken once before the loop, since each move shifts the centre that GetCenter would report.
    const Vector2 center = GetCenter();
    for (const auto& sprite : m_Sprite) sprite->SetPosition(position + (sprite->Position() - center));
}

void UISpriteSet::SetSpritePosition(int index, Vector2 position) { At(m_Sprite, index)->SetPosition(position); }

void UISpriteSet::SetSpriteColor(Color color) {
    for (const auto& sprite : m_Sprite) sprite->Color = color;
}

void UISpriteSet::SetSpriteRotation(float rotation) { At(m_Sprite, 0)->SetRotation(rotation); }

float UISpriteSet::GetSpriteRotation() const { return At(m_Sprite, 0)->Rotation(); }

void UISpriteSet::SetClip(const Rect& clip_rect) {
    for (const auto& sprite : m_Sprite) sprite->SetClip(clip_rect);
}

// The index is handed on to each sprite; it does not choose a sprite as in SetSpritePosition.
void UISpriteSet::SetClipOffs(int index, Vector2 clip_offs) {
    for (const auto& sprite : m_Sprite) sprite->SetClipOffs(index, clip_offs);
}

void UISpriteSet::ClearClip() {
    for (const auto& sprite : m_Sprite) sprite->ClearClip();
}

void UISpriteSet::SetScaleWithInt(bool bInt) {
    for (const auto& sprite : m_Sprite) sprite->ScaleWithInt = bInt;
}

void UISpriteSet::Destory() {
    for (const auto& sprite : m_Sprite) sprite->SetMaterial(nullptr);
}

}  // namespace zy::ui2d
