// Buttons with a set of sprites for each state. One follows the finger that came down inside it, and no other.
#pragma once

#include <optional>

#include "game/ui2d/controls/ui_control.h"

namespace zy::ui2d {

// Radians anticlockwise from the right, from 0 to a full turn.
float DirectionOf(Vector2 offset);

class UIButtonBase : public UIControlVisible {
public:
    enum State { Normal, Pressed, Disabled };

    UIButtonBase() { CreateSprite(Disabled + 1); }

    void AddObject(State state, const Modules& source) { Sprites(state).AddSprites(source); }
    void SetTexture(State state, const Modules& source) { Sprites(state).SetSpriteTexture(source); }
    Rect GetObjectRect(State state) const { return Sprites(state).GetSpritesRect(); }
    void SetColor(State state, Color color) { Sprites(state).SetSpriteColor(color); }
    void SetSize(State state, Vector2 size) { Sprites(state).SetSpriteSize(size); }
    Vector2 GetSize(State state) const { return Sprites(state).GetSpriteSize(); }
    void SetRotate(float rotate) { TurnSets(rotate); }
    float GetRotate() const { return AngleOf(m_State); }
    // Drawn over the pressed look.
    void SetHoverSprite(std::shared_ptr<Material> material, const Rect& texture_rect, Vector2 center_deta = {});
    // Centres the sprites in it.
    void SetRect(const Rect& rect);
    void SetClip(const Rect& clip_rect);

    void Draw() override;
    void Destory() override;

    State m_State = Normal;

protected:
    // Takes a finger that comes down inside and lets go of one that lifts. Whether the touch is this button's.
    bool Follow(const UITouchInner& touch);

    int m_FingerId = NO_FINGER;

private:
    std::optional<UISpriteX> m_HoverSprite;
    Vector2 m_HoverCenterDelta;
};

class UIClickButton : public UIButtonBase {
public:
    enum Command { Click };

    void Reset();
    bool HandleInput(UITouchInner touch) override;
};

// Each tap toggles it.
class UIPushButton : public UIButtonBase {
public:
    enum Command { Down, Up };

    void Reset() { m_FingerId = NO_FINGER; }
    void Set(bool down);
    bool Get() const { return m_State == Pressed; }
    bool HandleInput(UITouchInner touch) override;
};

// A tap selects it, and only its owner clears it.
class UISelectButton : public UIButtonBase {
public:
    enum Command { Select, Unselect };

    void Reset() { m_FingerId = NO_FINGER; }
    void Set(bool select);
    bool HandleInput(UITouchInner touch) override;
};

// Move carries direction and distance. Like the wheel, it measures the finger from its centre on the design screen.
class UIJoystickButton : public UIButtonBase {
public:
    enum Command { Down, Move, Up };

    float Direction() const { return m_Direction; }
    float Distance() const { return m_Distance; }
    void SetDirection(float radians);
    void SetDistance(float distance);
    void SetRect(const Rect& rect);
    void UpdatePosition();
    bool HandleInput(UITouchInner touch) override;

    // Negative for no limit.
    float MinDistance = -1;
    float MaxDistance = -1;

private:
    Vector2 m_Center;
    float m_Direction = 0;
    float m_Distance = 0;
};

// A dial that turns to face the finger. Rotate carries its angle.
class UIWheelButton : public UIButtonBase {
public:
    enum Command { Down, Rotate, Up };

    float Direction() const { return m_Direction; }
    void SetDirection(float radians);
    void SetRect(const Rect& rect);
    bool HandleInput(UITouchInner touch) override;

private:
    Vector2 m_Center;
    float m_Direction = 0;
};

}  // namespace zy::ui2d
