// Sprites batched into one mesh with a part for each material, and the flat camera that looks at it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/ui2d/sprites/cv_sprite.h"

namespace zy {
class Camera;
class MeshRenderer;
}  // namespace zy

namespace zy::ui2d {

// To the world's origin, unturned and unscaled.
void ResetPose(Object& object);

class SpriteCamera : public Component {
public:
    // It sees that layer alone.
    void Initialize(int layer);
    void SetClear(bool clear);
    void SetDepth(float depth);
    void SetViewport(const Rect& range);
    Vector2 ScreenToWorld(Vector2 point) const;

private:
    Ref<Camera> m_Camera;
    Rect m_Range{-1, -1, 1, 1};
};

class SpriteBatch : public Component {
public:
    void Add(std::shared_ptr<CvSprite> sprite) { m_Sprites.push_back(std::move(sprite)); }
    void Remove(const CvSprite& sprite);
    void RemoveAll() { m_Sprites.clear(); }

protected:
    struct Group {
        std::shared_ptr<Material> material;
        std::vector<CvSprite*> sprites;
    };

    void CreateRenderer(int layer);
    void Build(const std::vector<Group>& groups);

    std::vector<std::shared_ptr<CvSprite>> m_Sprites;

private:
    Ref<MeshRenderer> m_MeshRenderer;
};

// Draws the sprites that use the packs' materials by sprite layer, then by material. Rebuilt after every frame.
class SpriteMesh : public SpriteBatch {
public:
    void Initialize(int layer, int max_sprite_layer);
    void LateUpdate() override;

private:
    int m_MaxSpriteLayer = 0;
};

// Draws its sprites in the order of the list. Rebuilt on request.
class UIMesh : public SpriteBatch {
public:
    void Initialize(int layer) { CreateRenderer(layer); }
    void DoLateUpdate();
    void Destory();
};

}  // namespace zy::ui2d
