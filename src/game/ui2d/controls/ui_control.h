// The root of the toolkit's tree. Controls lie on the design screen, y up, and are touched in screen pixels.
// SetRect and SetClip are not virtual: through a base class they store the rectangle and move no sprite.
#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"
#include "game/ui2d/sprites/ui_sprite_set.h"
#include "game/ui2d/ui_touch_inner.h"

namespace zy::ui2d {

class UIControl;

// The design point under a screen point, not rounded. The controls that measure a finger from their centre use it.
Vector2 DesignPointOf(Vector2 screen);

// A checked link to an interface of something Referable.
template <class Interface>
class Link {
public:
    Link() = default;
    template <class Target>
    Link(Target* target) : mInterface(target), mTarget(target) {}

    Interface* Get() const { return mTarget ? mInterface : nullptr; }

private:
    Interface* mInterface = nullptr;
    Ref<Referable> mTarget;
};

class UIContainer {
public:
    virtual ~UIContainer() = default;
    virtual void DrawSprite(UISpriteX& sprite) = 0;
    virtual void SendEvent(UIControl& control, int command, float wparam, float lparam) = 0;
    virtual void Add(std::shared_ptr<UIControl> control) = 0;
};

class UIHandler {
public:
    virtual ~UIHandler() = default;
    // `command` is one of the sender's own.
    virtual void HandleEvent(UIControl& control, int command, float wparam, float lparam) = 0;
};

class UIControl : public Referable {
public:
    static constexpr int NO_FINGER = -1;

    const Rect& GetRect() const { return m_Rect; }
    void SetRect(const Rect& rect) { m_Rect = rect; }
    void SetParent(Link<UIContainer> parent) { m_Parent = std::move(parent); }
    // In screen pixels.
    void SetClip(const Rect& clip_rect);
    void ClearClip() { m_Clip = false; }

    virtual bool PtInRect(Vector2 pt) const;
    virtual void Draw() {}
    virtual void Update() {}
    virtual void Destory() {}
    // True consumes the touch.
    virtual bool HandleInput(UITouchInner /*touch*/) { return false; }

    int Id = 0;
    bool Visible = true;
    bool Enable = true;

protected:
    // Without a parent, commands and sprites are dropped.
    void Raise(int command, float wparam = 0, float lparam = 0) { PassUp(*this, command, wparam, lparam); }
    void PassUp(UIControl& sender, int command, float wparam, float lparam);
    void PassUp(UISpriteX& sprite);

    Link<UIContainer> m_Parent;
    Rect m_Rect;
    bool m_Clip = false;
    Rect m_ClipRect;
};

// A control that shows sets of sprites.
class UIControlVisible : public UIControl {
public:
    void CreateSprite(int count) { m_SpriteSet.assign(count, {}); }
    int SpriteSetCount() const { return static_cast<int>(m_SpriteSet.size()); }
    // A bad index throws.
    UISpriteSet& Sprites(int index);
    const UISpriteSet& Sprites(int index) const;

    // In design pixels.
    void SetClip(const Rect& clip_rect);
    void ClearClip();
    void SetClipOffs(int index, Vector2 clip_offs);
    void SetScaleWithInt(bool bInt);
    void DrawSpriteSet(int index);
    void Destory() override;

protected:
    void DrawAllSets();
    // What SetClip was given, for the sprites made later.
    const Rect& DesignClipRect() const { return m_DesignClipRect; }
    void CenterSets(Vector2 center);
    // An empty set is skipped, and its angle is 0.
    void TurnSets(float radians);
    float AngleOf(int index) const;

    std::vector<UISpriteSet> m_SpriteSet;

private:
    Rect m_DesignClipRect;
};

// A control that is the container of parts of its own, and passes on what they draw and report.
template <class Control>
class Composite : public Control, public UIContainer {
public:
    void DrawSprite(UISpriteX& sprite) override { this->PassUp(sprite); }
    void SendEvent(UIControl& control, int command, float wparam, float lparam) override {
        this->PassUp(control, command, wparam, lparam);
    }
    void Add(std::shared_ptr<UIControl>) override {}
};

}  // namespace zy::ui2d
