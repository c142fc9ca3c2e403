// The parts of a radar: a board of icons over the map, the window that shows some of it, and its zoom.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

namespace gui {
class Sprite;
}

// The steps in which an object is scaled, with objects below it that keep their apparent size.
class UIScale : public Component {
public:
    Vector3 CurrScale() const { return m_ScaleList.at(m_IndexInScaleList); }
    Vector3 NextScale() { return Step(1); }
    Vector3 PrevScale() { return Step(-1); }
    void ResetTargetScale() { Step(0); }
    // For the versus radar alone.
    void SetPowerUpScale(bool isPowerUp);

    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    Vector3 Step(int steps);

    Ref<Object> m_ScaleTarget;
    Ref<Object> m_IgnoreScaleTargets;  // their parent
    std::vector<Vector3> m_ScaleList;
    int m_IndexInScaleList = 0;
};

// One icon of the board's pool; `key` is its type.
class UISpriteBundle : public Component {
public:
    void Describe(Fields& f) override;

    std::string key;
    Ref<gui::Sprite> sprite;
    // An area's edge, drawn over the marks at the icon's size: his arrow at the edge of a ring would hide the line that
    // tells whether he stands in it.
    Ref<gui::Sprite> rim;
    int ownDepth = 0;  // its sprite's, while it keeps its size
    int size = 0;      // the layout's, in pixels; 0 for its picture's own
};

// Lends the icons of a fixed pool by key. Whatever is asked of a key without an icon does nothing.
class UIMiniMap : public Component {
public:
    static constexpr const char* TYPE_PLAYER_KEY = "Player";
    static constexpr const char* TYPE_QUEST_TARGET = "QuestTarget";
    static constexpr const char* TYPE_QUEST_PROTECT = "QuestProtect";
    static constexpr const char* TYPE_QUEST_ENEMY_AREA = "QuestEnemyArea";
    static constexpr const char* TYPE_QUEST_BOMB = "QuestBomb";
    static constexpr const char* TYPE_QUEST_BOSS = "QuestBoss";
    static constexpr const char* TYPE_PICKUP_VEHICLE = "PickupVehicle";
    static constexpr const char* TYPE_ENEMY_KEY = "Enemy";
    static constexpr const char* TYPE_ENEMY_PLAYER_KEY = "EnemyPlayer";
    static constexpr const char* TYPE_PARTNER_KEY = "Partner";
    static constexpr const char* TYPE_DOMINATION_POINT_KEY = "Point";
    static constexpr const char* TYPE_PICKUP_POINT_KEY = "PickupPoint";
    static constexpr const char* TYPE_FLAG = "Flag";
    static constexpr const char* TYPE_FLAG_EFFECT = "FlagEffect";
    static constexpr const char* TYPE_POINT_EFFECT = "PointEffect";
    static constexpr const char* TYPE_POINT_EFFECT_DELAY = "PointEffectDelay";
    static constexpr const char* TYPE_RESPAWN_POINT = "RespawnPoint";

    // False when the key has an icon already, or none of the type is free. An icon with a size is that large on the
    // map, and is drawn with the map, under the icons that look the same at every zoom.
    bool ActivateSpriteIfNot(const std::string& spriteKey, const std::string& typeKey, std::optional<float> size = {});
    void RemoveSprite(const std::string& spriteKey);
    void RemoveSpriteWithout(const std::vector<std::string>& keyList);
    void RemoveAllSprite();
    void UpdateSpritePos(const std::string& key, Vector2 pos);
    void UpdateSpriteScale(const std::string& key, Vector2 scale);
    void UpdateSpriteAngle(const std::string& key, float angle);
    Ref<gui::Sprite> GetSprite(const std::string& key) const;
    Ref<Object> GetSpriteWorldPosition(const std::string& key) const;
    bool HasKeyAndType(const std::string& key, const std::string& typeKey) const;

    Vector2 GetMapSize() const { return m_MapScale; }
    Vector2 GetMapTopLeftPoint() const { return {-m_MapScale.x / 2, m_MapScale.y / 2}; }
    void LoadMapResource(Object& map);

    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    Vector2 m_MapScale{512, 512};
    Ref<Object> m_MapContainer;
    Ref<Object> m_SpriteContainer;
    std::vector<Ref<UISpriteBundle>> mSpriteBundleList;
    std::map<std::string, Ref<UISpriteBundle>> mSpriteDic;
};

// The window on the board. The board moves so that a point is in the middle, and its parent turns.
class UIMiniMapViewClipping : public Component {
public:
    // The direction from one point to another, in degrees anticlockwise from the right.
    static float GetAngleHorizontal(Vector2 center, Vector2 target);

    void SetViewClipping(Vector2 clipping);
    void MoveClippingTo(Vector2 pos);
    void RotateClippingTo(float angle);
    // Moves a point of the board that lies outside the window onto its edge. `ratio` is the map's zoom.
    Vector2 LimitSpritePosInClipping(Vector2 pos, Vector2 ratio = Vector2::ONE) const;

    void Describe(Fields& f) override;
    void OnCreate() override { SetViewClipping(m_MiniMapViewClipping); }

private:
    Ref<UIMiniMap> m_UIMiniMap;
    Vector2 m_MiniMapViewClipping{200, 200};
    float mEdgeMargin = 0;  // keeps a pinned icon whole
};

}  // namespace zy
