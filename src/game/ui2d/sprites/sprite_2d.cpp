/*
 * Moves sprites that can be mounted on a parent, works out their collision shapes and plays their
 * animations. The local position and rotation are what is stored; Update advances them, adds the
 * parents' and hands the sums to CvSprite for drawing. The setters call Update with no time passed
 * so that a change shows at once, while a parent's move reaches a child's quad at the child's own
 * next Update. Collision shapes are worked out again only when asked for after a change.
 */
#include "game/ui2d/sprites/sprite_2d.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/ui2d/packs/unit_ui.h"

namespace zy::ui2d {

Vector2 Sprite2D::WorldPosition() const {
    // Climbs the chain of parents, which therefore must not lead back to this sprite. The offset
    // is added unturned: a parent at (100, 50) and an offset of (10, 0) give (110, 50) whatever
    // the parent's rotation.
    return m_Parent && m_MountPosition ? m_Parent->WorldPosition() + m_LocalPosition : m_LocalPosition;
}

float Sprite2D::WorldRotation() const {
    return m_Parent && m_MountRotation ? m_Parent->WorldRotation() + m_LocalRotation : m_LocalRotation;
}

void Sprite2D::SetPosition(Vector2 position) {
    m_LocalPosition = position;
    Update(0);
}

void Sprite2D::SetRotation(float radians) {
    m_LocalRotation = radians;
    Update(0);
}

void Sprite2D::SetParent(Ref<Sprite2D> parent) {
    m_Parent = parent;
    Update(0);
}

void Sprite2D::SetMountPosition(bool mount) {
    // The local position is not converted, so the sprite jumps by the parent's position.
    m_MountPosition = mount;
    Update(0);
}

void Sprite2D::SetMountRotation(bool mount) {
    m_MountRotation = mount;
    Update(0);
}

void Sprite2D::Update(float delta_time) {
    m_LocalPosition += Velocity * delta_time;
    m_LocalRotation += AngularVelocity * delta_time;
    // The base setters are named in full because this class's own would change the local values
    // and call Update again without end.
    CvSprite::SetPosition(WorldPosition());
    CvSprite::SetRotation(WorldRotation());
    m_UpdateCollideInfo = true;
}

void Sprite2D::SetLocalCollideType(CollideType type) {
    m_LocalCollideType = type;
    m_UpdateCollideInfo = true;
}

void Sprite2D::SetLocalCollidePointers(std::vector<float> shape) {
    m_LocalCollidePointers = std::move(shape);
    m_UpdateCollideInfo = true;
}

Sprite2D::CollideType Sprite2D::GlobalCollideType() {
    if (m_UpdateCollideInfo) CalculateCollideInfo();
    return m_GlobalCollideType;
}

const std::vector<float>& Sprite2D::GlobalCollidePointers() {
    if (m_UpdateCollideInfo) CalculateCollideInfo();
    return m_GlobalCollidePointers;
}

std::vector<Vector2> Sprite2D::LocalPoints() const {
    if (m_LocalCollideType == CollideType::Null) return {};
    std::vector<Vector2> points;
    // A number left over without a partner is skipped, as is the radius in a circle's three
    // numbers.
    for (int i = 0; i + 1 < Count(m_LocalCollidePointers); i += 2)
        points.push_back({m_LocalCollidePointers[i], m_LocalCollidePointers[i + 1]});
    if (m_LocalCollideType == CollideType::Polygon) return points;
    const Vector2 first = At(points, 0);
    if (m_LocalCollideType == CollideType::Circle) return {first};
    const Vector2 opposite = At(points, 1);
    // An upright box is told by two opposite corners, but a turned one needs all four, listed
    // round its outline. The type stays the same, so readers must go by the count: 4 numbers or 8.
    if (WorldRotation() == 0) return {first, opposite};
    return {first, {opposite.x, first.y}, opposite, {first.x, opposite.y}};
}

void Sprite2D::CalculateCollideInfo() {
    const Vector2 half = Size() / 2;
    const Vector2 center = WorldPosition();
    m_GlobalCollideType = m_LocalCollideType;
    m_GlobalCollidePointers.clear();
    for (const Vector2 point : LocalPoints()) {
        const Vector2 turned = Turned(point, WorldRotation());
        // Shapes are given in half sizes, so 1 is the sprite's edge: an unturned 40 by 20 sprite
        // at (100, 50) takes point (1, 1) to (120, 60).
        m_GlobalCollidePointers.push_back(center.x + half.x * turned.x);
        m_GlobalCollidePointers.push_back(center.y + half.y * turned.y);
    }
    if (m_LocalCollideType == CollideType::Circle)
        m_GlobalCollidePointers.push_back(std::min(half.x, half.y) * At(m_LocalCollidePointers, 2));
    m_UpdateCollideInfo = false;
}

bool Sprite2D::PickNoRotation(Vector2 position) const {
    const Vector2 offset = position - WorldPosition();
    return std::abs(offset.x) <= Size().x / 2 && std::abs(offset.y) <= Size().y / 2;
}

bool Sprite2D::Pick(Vector2 position) const {
    if (m_LocalRotation == 0) return PickNoRotation(position);
    // Turning the point back about the centre lets the upright test serve for a turned sprite.
    return PickNoRotation(WorldPosition() + Turned(position - WorldPosition(), -m_LocalRotation));
}

void Sprite2DStatic::SetImageFrame(const Frame& frame) {
    SetMaterialID(frame.MaterialId);
    SetTextureRect(frame.TextureRect);
    SetSize(frame.Size);
}

std::shared_ptr<Sprite2DAnimated::Animation> Sprite2DAnimated::CreateAnimation(const UnitUI& ui) {
    auto animation = std::make_shared<Animation>();
    animation->Loop = true;
    for (int frame = 0; frame < ui.GetFrameCount(0); frame++) {
        // Only the first module of each step is used. If it is not a picture, the frame gets slot
        // 0 and an empty rectangle.
        animation->Frames.push_back({ui.GetMaterialIndex(0, frame, 0), ui.GetModuleRect(0, frame, 0),
                                     ui.GetModuleSize(0, frame, 0), ui.GetFrameFreq(0, frame)});
    }
    return animation;
}

void Sprite2DAnimated::AddAnimation(const std::string& name, std::shared_ptr<Animation> animation) {
    m_Animations[name] = std::move(animation);
}

void Sprite2DAnimated::PlayAnimation(const std::string& name) {
    // An unknown name leaves the current animation running, and the check keeps the lookup below
    // from adding an empty entry.
    if (!m_Animations.contains(name)) return;
    m_CurrentAnimation = m_Animations[name];
    m_AnimationTime = 0;
    // Shows the first frame now instead of at the next Update.
    UpdateAnimation(0);
}

void Sprite2DAnimated::StopAnimation() {
    // The sprite keeps showing the last frame that was set.
    m_CurrentAnimation = nullptr;
    m_AnimationTime = 0;
}

void Sprite2DAnimated::UpdateAnimation(float delta_time) {
    if (!m_CurrentAnimation || m_CurrentAnimation->Frames.empty()) return;
    m_AnimationTime += delta_time;
    SetImageFrame(At(m_CurrentAnimation->Frames, m_CurrentAnimation->FrameAt(m_AnimationTime)));
}

void Sprite2DAnimated::Update(float delta_time) {
    Sprite2D::Update(delta_time);
    UpdateAnimation(delta_time);
}

ZY_COMPONENT(Sprite2DManager);

void Sprite2DManager::Describe(Fields& f) {
    f("LAYER", LAYER);
    f("MAX_SPRITE_LAYER", MAX_SPRITE_LAYER);
}

void Sprite2DManager::OnCreate() {
    ResetPose(Owner());
    m_SpriteMesh = Object::Create("SpriteMesh", Owner())->AddComponent<SpriteMesh>();
    // The mesh and the camera must be given the same layer, so both take it from LAYER.
    m_SpriteMesh->Initialize(LAYER, MAX_SPRITE_LAYER);
    m_SpriteCamera = Object::Create("SpriteCamera", Owner())->AddComponent<SpriteCamera>();
    m_SpriteCamera->Initialize(LAYER);
    m_SpriteCamera->SetClear(true);
    m_SpriteCamera->SetDepth(0);
}

}  // namespace zy::ui2d
