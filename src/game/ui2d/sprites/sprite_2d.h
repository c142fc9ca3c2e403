// Free-standing sprites that move, ride on each other, play frames and can be picked, and the component that draws
// them. Their owner steps them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/ui2d/sprites/sprite_mesh.h"

namespace zy::ui2d {

class Sprite2D : public CvSprite, public Referable {
public:
    enum class CollideType { Null, Circle, Rectangle, Polygon };

    // Relative to the parent, where mounted.
    Vector2 Position() const { return m_LocalPosition; }
    float Rotation() const { return m_LocalRotation; }
    void SetPosition(Vector2 position);
    void SetRotation(float radians);
    Vector2 WorldPosition() const;
    float WorldRotation() const;

    Ref<Sprite2D> Parent() const { return m_Parent; }
    bool MountPosition() const { return m_MountPosition; }
    bool MountRotation() const { return m_MountRotation; }
    void SetParent(Ref<Sprite2D> parent);
    void SetMountPosition(bool mount);
    void SetMountRotation(bool mount);

    // In half sizes: x, y and radius of a circle, two opposite corners of a rectangle, or a polygon's points.
    CollideType LocalCollideType() const { return m_LocalCollideType; }
    const std::vector<float>& LocalCollidePointers() const { return m_LocalCollidePointers; }
    void SetLocalCollideType(CollideType type);
    void SetLocalCollidePointers(std::vector<float> shape);
    // The same in world units; a turned rectangle has all four corners.
    CollideType GlobalCollideType();
    const std::vector<float>& GlobalCollidePointers();
    void SetGlobalCollideType(CollideType type) { m_GlobalCollideType = type; }
    void SetGlobalCollidePointers(std::vector<float> shape) { m_GlobalCollidePointers = std::move(shape); }
    void CalculateCollideInfo();

    virtual void Update(float delta_time);
    // Goes by its own rotation, not its parent's.
    bool Pick(Vector2 position) const;
    bool PickNoRotation(Vector2 position) const;

    Vector2 Velocity;
    float AngularVelocity = 0;

private:
    std::vector<Vector2> LocalPoints() const;

    Vector2 m_LocalPosition;
    float m_LocalRotation = 0;
    Ref<Sprite2D> m_Parent;
    bool m_MountPosition = false;
    bool m_MountRotation = false;
    CollideType m_LocalCollideType = CollideType::Null;
    std::vector<float> m_LocalCollidePointers;
    CollideType m_GlobalCollideType = CollideType::Null;
    std::vector<float> m_GlobalCollidePointers;
    bool m_UpdateCollideInfo = true;
};

class Sprite2DStatic : public Sprite2D {
public:
    struct Frame {
        int MaterialId = -1;
        Rect TextureRect;
        Vector2 Size;
        int Duration = 0;
    };

    void SetImageFrame(const Frame& frame);
};

// A flip book: every frame lasts equally long, whatever its own duration says.
template <class Frame>
struct FlipBook {
    // Holds the last frame unless it loops. There must be frames.
    int FrameAt(float seconds) const {
        const int frame = static_cast<int>(seconds * FrameRate);
        const int count = static_cast<int>(Frames.size());
        return frame < count ? frame : Loop ? frame % count : count - 1;
    }

    std::vector<Frame> Frames;
    int FrameRate = 16;
    bool Loop = false;
};

class Sprite2DAnimated : public Sprite2DStatic {
public:
    using Animation = FlipBook<Frame>;

    // A loop of the first module of each of the unit's frames.
    static std::shared_ptr<Animation> CreateAnimation(const UnitUI& ui);
    void AddAnimation(const std::string& name, std::shared_ptr<Animation> animation);
    // An unknown name changes nothing.
    void PlayAnimation(const std::string& name);
    void StopAnimation();
    void UpdateAnimation(float delta_time);
    void Update(float delta_time) override;

private:
    std::map<std::string, std::shared_ptr<Animation>> m_Animations;
    std::shared_ptr<Animation> m_CurrentAnimation;
    float m_AnimationTime = 0;
};

namespace Sprite2DCollider {

// Whether their shapes meet, and a point where they do.
bool Collide(Sprite2D& sprite1, Sprite2D& sprite2, Vector2& collide_position);

}  // namespace Sprite2DCollider

class Sprite2DManager : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

    void Add(std::shared_ptr<Sprite2D> sprite) { m_SpriteMesh->Add(std::move(sprite)); }
    void Remove(const Sprite2D& sprite) { m_SpriteMesh->Remove(sprite); }
    void RemoveAll() { m_SpriteMesh->RemoveAll(); }
    Ref<SpriteMesh> GetSpriteMesh() const { return m_SpriteMesh; }
    Ref<SpriteCamera> GetSpriteCamera() const { return m_SpriteCamera; }
    void SetViewport(const Rect& range) { m_SpriteCamera->SetViewport(range); }
    void SetViewport(Vector2 position, Vector2 size) { SetViewport(RectAround(position, size)); }
    Vector2 ScreenToWorld(Vector2 point) const { return m_SpriteCamera->ScreenToWorld(point); }

    int LAYER = 0;
    int MAX_SPRITE_LAYER = CvSprite::MaxLayer + 1;

private:
    Ref<SpriteMesh> m_SpriteMesh;
    Ref<SpriteCamera> m_SpriteCamera;
};

}  // namespace zy::ui2d
