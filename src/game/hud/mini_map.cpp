/*
 * Lends radar icons by key, steps the map's zoom and pins far points to the window's edge.
 * UIMiniMap gathers its icons once in OnCreate and afterwards only shows or hides them, with a map
 * from key to lent icon. UIScale divides each change of zoom out of the objects that must keep
 * their apparent size. UIMiniMapViewClipping shifts the board and turns its parent;
 * LimitSpritePosInClipping reads both back, so move and turn the board before asking it for a
 * point.
 */
#include "game/hud/mini_map.h"

#include "game/hud/hud_context.h"
#include "game/hud/ui_radar.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(UIScale);
ZY_COMPONENT(UISpriteBundle);
ZY_COMPONENT(UIMiniMap);
ZY_COMPONENT(UIMiniMapViewClipping);

namespace {

constexpr float BOSS_FIGHT_ZOOM = 0.25f;
constexpr float POWER_UP_ZOOM = 0.5f;
constexpr float JUMP_DISTANCE = 10;  // an icon that moves farther fades in anew
constexpr int MAP_DEPTH = 0;         // the map's own, which the icons that keep their size are drawn over

Vector3 Divided(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

Vector2 Turned(Vector2 v, float degrees) { return (Quaternion::Euler(0, 0, degrees) * ToVector3(v)).XY(); }

// Other modes answer false before the mission is looked up, and so does a stage without a first
// mission.
bool IsBossStage() {
    if (!CurrentMode().IsSingle() && !CurrentMode().IsCoopMode()) return false;
    const Ref<Mission> mission = MissionManager::GetInstance().GetCurrentStageMission(0);
    return mission && mission->Type == MissionType::BOSS;
}

}  // namespace

void UIScale::Describe(Fields& f) {
    f("m_ScaleTarget", m_ScaleTarget);
    f("m_IgnoreScaleTargets", m_IgnoreScaleTargets);
    f("m_ScaleList", m_ScaleList).Required();
}

void UIScale::OnCreate() {
    if (!m_ScaleTarget) m_ScaleTarget = Owner();
    // The list is replaced before the reset below, so the boss zoom is the first scale applied and
    // stepping cannot leave it.
    if (IsBossStage()) m_ScaleList = {Vector3::ONE * BOSS_FIGHT_ZOOM};
    ResetTargetScale();
}

Vector3 UIScale::Step(int steps) {
    const int count = Count(m_ScaleList);
    // Adding count keeps a step back from going negative: from 0 of 3, (0 - 1 + 3) % 3 = 2. The
    // list must not be empty, as its count is the divisor.
    m_IndexInScaleList = (m_IndexInScaleList + steps + count) % count;
    // The change must be taken before the target gets its new scale. Going from 1 to 0.5 gives
    // 0.5, and an icon at 1 becomes 2, so it looks as large as before.
    const Vector3 factor = Divided(CurrScale(), m_ScaleTarget->LocalScale());
    m_ScaleTarget->SetLocalScale(CurrScale());
    if (m_IgnoreScaleTargets) {
        for (const Ref<Object>& icon : m_IgnoreScaleTargets->Children()) {
            icon->SetLocalScale(Divided(icon->LocalScale(), factor));
        }
    }
    return CurrScale();
}

void UIScale::SetPowerUpScale(bool isPowerUp) {
    if (!UIRadar::mInstance || !UIRadar::mInstance->IsForPVP) return;
    m_ScaleList = {Vector3::ONE * (isPowerUp ? POWER_UP_ZOOM : CurrentMode().IsBossVSPlayer() ? BOSS_FIGHT_ZOOM : 1)};
    // Brings an index left from a longer list back into range: 2 becomes (2 + 0 + 1) % 1 = 0.
    ResetTargetScale();
}

void UISpriteBundle::Describe(Fields& f) {
    f("key", key).Required();
    f("sprite", sprite).Required();
    f("rim", rim);
    f("size", size);
}

void UIMiniMap::Describe(Fields& f) {
    f("m_MapScale", m_MapScale);
    f("m_MapContainer", m_MapContainer).Required();
    f("m_SpriteContainer", m_SpriteContainer).Required();
}

void UIMiniMap::OnCreate() {
    mSpriteBundleList = m_SpriteContainer->GetComponentsInChildren<UISpriteBundle>(Search::IncludeInactive);
    // Kept now because lending an icon with a size overwrites the sprite's depth.
    for (const Ref<UISpriteBundle>& icon : mSpriteBundleList) icon->ownDepth = icon->sprite->depth;
    RemoveAllSprite();
}

void UIMiniMap::LoadMapResource(Object& map) {
    map.AttachTo(*m_MapContainer);
    map.SetLocalScale(Vector3::ONE);
}

bool UIMiniMap::ActivateSpriteIfNot(const std::string& spriteKey, const std::string& typeKey,
                                    std::optional<float> size) {
    if (mSpriteDic.contains(spriteKey)) return false;
    for (const Ref<UISpriteBundle>& icon : mSpriteBundleList) {
        // An inactive object is what marks an icon as free.
        if (icon->key != typeKey || icon->Owner().ActiveSelf()) continue;
        // The icon may last have stood for something of another size.
        icon->sprite->UseNaturalSize();
        if (icon->size > 0) icon->sprite->SetSize(icon->size, icon->size);
        // The caller's size comes last and so wins over the layout's, and the rim then copies the
        // final size.
        if (size) icon->sprite->SetSize(ToInt(*size), ToInt(*size));
        if (icon->rim) icon->rim->SetSize(icon->sprite->Width(), icon->sprite->Height());
        icon->sprite->depth = size ? MAP_DEPTH : icon->ownDepth;
        // An icon without a size undoes the zoom already in force: under a parent at 0.5 it starts
        // at 2. One with a size stays at 1 and shrinks with the map.
        icon->Owner().SetLocalScale(size ? Vector3::ONE : Divided(Vector3::ONE, Owner().Parent()->LocalScale()));
        icon->Owner().SetActive(true);
        mSpriteDic[spriteKey] = icon;
        return true;
    }
    return false;
}

void UIMiniMap::RemoveSprite(const std::string& spriteKey) {
    if (const auto lent = mSpriteDic.extract(spriteKey)) SetShown(lent.mapped(), false);
}

void UIMiniMap::RemoveSpriteWithout(const std::vector<std::string>& keyList) {
    // Icons are hidden inside the test, while their entry still exists. An empty keyList takes
    // back every icon.
    std::erase_if(mSpriteDic, [&](const auto& lent) {
        if (Contains(keyList, lent.first)) return false;
        SetShown(lent.second, false);
        if (UIRadar::mInstance) UIRadar::mInstance->ForgetTargetEffect(lent.first);
        return true;
    });
}

void UIMiniMap::RemoveAllSprite() {
    mSpriteDic.clear();
    // Goes over the whole pool, not just the lent icons, so those the layout left active become
    // free too.
    for (const Ref<UISpriteBundle>& icon : mSpriteBundleList) SetShown(icon, false);
}

Ref<gui::Sprite> UIMiniMap::GetSprite(const std::string& key) const {
    const auto lent = mSpriteDic.find(key);
    // A lent icon that was hidden elsewhere counts as absent, which makes the updates below skip
    // it.
    return lent != mSpriteDic.end() && lent->second->Owner().ActiveSelf() ? lent->second->sprite : nullptr;
}

Ref<Object> UIMiniMap::GetSpriteWorldPosition(const std::string& key) const {
    const Ref<gui::Sprite> sprite = GetSprite(key);
    return sprite ? Ref<Object>(sprite->Owner()) : nullptr;
}

bool UIMiniMap::HasKeyAndType(const std::string& key, const std::string& typeKey) const {
    return GetSprite(key) && mSpriteDic.at(key)->key == typeKey;
}

void UIMiniMap::UpdateSpritePos(const std::string& key, Vector2 pos) {
    const Ref<Object> icon = GetSpriteWorldPosition(key);
    if (!icon) return;
    const Ref<gui::TweenAlpha> fadeIn = icon->GetComponent<gui::TweenAlpha>();
    // Compared before the move, while the icon still has its old place.
    if (fadeIn && Distance(icon->LocalPosition().XY(), pos) > JUMP_DISTANCE) fadeIn->Replay();
    icon->SetLocalPosition(ToVector3(pos, icon->LocalPosition().z));
}

void UIMiniMap::UpdateSpriteScale(const std::string& key, Vector2 scale) {
    if (const Ref<Object> icon = GetSpriteWorldPosition(key))
        icon->SetLocalScale(ToVector3(scale, icon->LocalScale().z));
}

void UIMiniMap::UpdateSpriteAngle(const std::string& key, float angle) {
    if (const Ref<Object> icon = GetSpriteWorldPosition(key)) icon->SetLocalEulerAngles({0, 0, -angle});
}

void UIMiniMapViewClipping::Describe(Fields& f) {
    f("m_UIMiniMap", m_UIMiniMap).Required();
    f("m_MiniMapViewClipping", m_MiniMapViewClipping);
    f("EdgeMargin", mEdgeMargin);
}

float UIMiniMapViewClipping::GetAngleHorizontal(Vector2 center, Vector2 target) {
    const Vector2 offset = target - center;
    if (offset.x == 0) return offset.y >= 0 ? 90 : -90;
    // Repeat brings atan2's negative half into 0 to 360: an offset of (-1, -1) gives -135, then
    // 225.
    return Repeat(std::atan2(offset.y, offset.x) * RAD_TO_DEG, 360);
}

void UIMiniMapViewClipping::SetViewClipping(Vector2 clipping) {
    // Kept beside the panel's range because LimitSpritePosInClipping computes from it.
    m_MiniMapViewClipping = clipping;
    Owner().GetOrAddComponent<gui::Panel>()->clipRange = {0, 0, clipping.x, clipping.y};
}

void UIMiniMapViewClipping::MoveClippingTo(Vector2 pos) {
    Object& board = m_UIMiniMap->Owner();
    board.SetLocalPosition(ToVector3(-pos, board.LocalPosition().z));
}

void UIMiniMapViewClipping::RotateClippingTo(float angle) {
    // Turning the parent keeps the point chosen by MoveClippingTo in the middle; turning the board
    // would swing it away.
    m_UIMiniMap->Owner().Parent()->SetLocalEulerAngles({0, 0, angle});
}

Vector2 UIMiniMapViewClipping::LimitSpritePosInClipping(Vector2 pos, Vector2 ratio) const {
    const Object& board = m_UIMiniMap->Owner();
    const float angle = board.Parent()->LocalEulerAngles().z;
    const Vector2 center = -board.LocalPosition().XY();
    // Window units become map units: width 200, margin 10 and zoom 0.5 reach (100 - 10) / 0.5 =
    // 180 from the centre.
    const float reachX = (m_MiniMapViewClipping.x / 2 - mEdgeMargin) / ratio.x;
    const float reachY = (m_MiniMapViewClipping.y / 2 - mEdgeMargin) / ratio.y;
    // Clamping is done along the window's axes, so the point is turned into them and then back.
    const Vector2 seen = Turned(pos - center, angle);
    const Vector2 limited{Clamp(seen.x, -reachX, reachX), Clamp(seen.y, -reachY, reachY)};
    return limited == seen ? pos : center + Turned(limited, -angle);
}

}  // namespace zy
