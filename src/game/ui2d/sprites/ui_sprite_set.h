// An ordered list of sprites that a control moves, sizes, tints and clips as one.
#pragma once

#include <vector>

#include "game/ui2d/sprites/cv_sprite.h"

namespace zy::ui2d {

// Some of the placed modules of one frame of a unit: all, one, a run, or those listed.
struct Modules {
    Modules(std::shared_ptr<UnitUI> ui, int frame);
    Modules(std::shared_ptr<UnitUI> ui, int frame, int module);
    Modules(std::shared_ptr<UnitUI> ui, int frame, int moduleBegin, int moduleCount);
    Modules(std::shared_ptr<UnitUI> ui, int frame, std::vector<int> modules);

    std::shared_ptr<UnitUI> ui;
    int frame;
    std::vector<int> modules;
};

class UISpriteSet {
public:
    void AddSprites(const Modules& source);
    // In place of those that it has.
    void SetSpriteTexture(const Modules& source);
    void FreeSprites() { m_Sprite.clear(); }
    bool IsEmpty() const { return m_Sprite.empty(); }

    static Rect UnionRect(const Rect& rct1, const Rect& rct2);
    // Zero for an empty set.
    Rect GetSpritesRect() const;
    // Where their units place them.
    Rect GetSpriteInitialRect() const;
    Vector2 GetCenter() const { return GetSpritesRect().Center(); }
    Vector2 GetSpritePosition() const { return GetCenter(); }
    Vector2 GetSpriteSize() const;
    Vector2 GetSpriteSize(int index) const;

    // About its centre. An axis along which it has no extent stays as it is.
    void SetSpriteSize(Vector2 size);
    void SetSpritePosition(Vector2 position);
    void SetSpritePosition(int index, Vector2 position);
    void SetSpriteColor(Color color);
    // Of the first sprite only; these throw when there is none.
    void SetSpriteRotation(float rotation);
    float GetSpriteRotation() const;

    void SetClip(const Rect& clip_rect);
    void SetClipOffs(int index, Vector2 clip_offs);
    void ClearClip();
    void SetScaleWithInt(bool bInt);
    // Lets go of the materials; the sprites stay.
    void Destory();

    std::vector<std::shared_ptr<UISpriteX>> m_Sprite;
};

}  // namespace zy::ui2d
