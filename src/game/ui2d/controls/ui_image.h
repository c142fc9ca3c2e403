// Controls that show one set of sprites: pictures, the frames of a flip book, and numbers.
#pragma once

#include <string_view>

#include "game/ui2d/controls/ui_control.h"

namespace zy::ui2d {

class UIPicture : public UIControlVisible {
public:
    enum Command { Click };

    UIPicture() { CreateSprite(1); }

    UISpriteSet& GetSpriteSet() { return Sprites(0); }
    void AddObject(const Modules& source) { Sprites(0).AddSprites(source); }
    void SetTexture(const Modules& source) { Sprites(0).SetSpriteTexture(source); }
    Rect GetObjectRect() const { return Sprites(0).GetSpritesRect(); }
    void SetSize(Vector2 size) { Sprites(0).SetSpriteSize(size); }
    void SetColor(Color color) { Sprites(0).SetSpriteColor(color); }
    // Centres the sprites in it.
    void SetRect(const Rect& rect);
    void Draw() override { DrawAllSets(); }

protected:
    // Clicks when the remembered finger lifts inside.
    bool HandleLift(const UITouchInner& touch);

    int m_TouchFingerId = NO_FINGER;
};

// It takes no touches until it is enabled.
class UIImage : public UIPicture {
public:
    UIImage() { Enable = false; }

    Vector2 GetSize() const { return Sprites(0).GetSpriteSize(); }
    Vector2 GetSize(int index) const { return Sprites(0).GetSpriteSize(index); }
    void SetRotation(float rotation) { TurnSets(rotation); }
    float GetRotation() const { return AngleOf(0); }
    void Free() { Sprites(0).FreeSprites(); }
    bool HandleInput(UITouchInner touch) override;
};

// It clicks wherever the touch began.
class UIFrame : public UIPicture {
public:
    void SetRotate(float rotate) { TurnSets(rotate); }
    float GetRotate() const { return AngleOf(0); }
    void SetDuration(int duration) { m_Duration = duration; }
    int GetDuration() const { return m_Duration; }
    bool HandleInput(UITouchInner touch) override;

private:
    int m_Duration = 1;
};

// Digits and signs, from a frame whose modules are "0123456789,/$#.k:x-".
class UINumeric : public UIImage {
public:
    enum class enAlignStyle { left, center, right };

    void Set(const std::shared_ptr<UnitUI>& ui, int frame, std::string_view text);
    void SetNumeric(const std::shared_ptr<UnitUI>& ui, int frame, std::string_view numeric) { Set(ui, frame, numeric); }
    // Also takes the character's height as the number's.
    float GetCharWidth(char32_t ch, const UnitUI& ui, int frame);
    void SetRect(const Rect& rect);
    Vector2 GetOriginalSize() const { return {m_width, m_height}; }

    // These show at the next Set or SetRect.
    enAlignStyle AlignStyle = enAlignStyle::center;
    float SpacingOffsetX = 1;

private:
    float m_width = 0;
    float m_height = 0;
};

}  // namespace zy::ui2d
