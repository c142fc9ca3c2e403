#include "drive/dummy.h"

#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/player/local_player.h"

namespace zy {

namespace {

// The centre is an offset from the object's position, so the caller decides whether the position
// marks the box's base or its middle.
Ref<Object> CreateBox(const std::string& name, int layer, Vector3 position, Vector3 centre, Vector3 size) {
    const Ref<Object> object = Object::Create(name);
    object->SetLayer(layer);
    object->SetPosition(position);
    const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    box->SetCenter(centre);
    box->SetSize(size);
    return object;
}

// What a player sees of a dummy: a target board, one unit each way, standing on its base.
constexpr const char* LOOK = R"(<Resources>
  <Template path="Range/Dummy">
    <Model color="#c9a33a" gloss=".2">
      <Box size="1" pos="0 .5 0" pattern="hazard" tile=".5"/>
      <Box size=".6 .6 1.02" pos="0 .62 0" color="#a3302a" bevel="0"/>
      <Box size=".3 .3 1.04" pos="0 .62 0" color="#f2efe6" bevel="0"/>
    </Model>
  </Template>
</Resources>)";

void Show(Object& body, Vector3 size) {
    // Defined on first use only; later dummies share the template.
    if (!Resources::Definition("Template", "Range/Dummy")) Resources::Define(LOOK, "range");
    const Ref<Object> look = Instantiate("Range/Dummy");
    look->SetParent(body);
    look->SetLocalPosition({});
    // The model is one unit each way with its base at the origin, so scaling by the size makes it
    // fill the collider.
    look->SetLocalScale(size);
}

}  // namespace

Dummy::Dummy(Object& body, int id) {
    SetObject(body);
    // Ids must fit in 16 bits: 40000 would be kept as -25536.
    EnemyID = static_cast<int16_t>(id);
    GameUnitType = EGameUnitType::ENEMY;
    mGameWorld = GameApp::GetInstance().GetGameWorld();
    mLocalPlayer = mGameWorld->GetLocalPlayer();
    hp = 1;
}

Dummy& Dummy::Place(int id, Vector3 position, Vector3 size, bool shown) {
    // Raised by half the height, the box stands on the position: a size.y of 2 spans 0 to 2 above
    // it.
    const Ref<Object> body =
        CreateBox(GameWorld::EnemyKey(id), PhysicsLayer::ENEMY, position, {0, size.y / 2, 0}, size);
    body->SetTag(TagName::ENEMY_ROOT);
    if (shown) Show(*body, size);
    GameWorld& world = *GameApp::GetInstance().GetGameWorld();
    return *world.AddEnemy(body->Name(), std::make_unique<Dummy>(*body, id)).As<Dummy>();
}

// Keeps its own copy of the record and leaves hp alone, which is why no hit can kill it.
void Dummy::OnHit(DamageProperty& dp) { hits.push_back({Time::Now(), dp}); }

Vector3 Dummy::GetColliderCenterPosition() const { return GetCollider()->WorldBounds().Center(); }

// Zero before the first hit; clearing the hits starts the count again.
int Dummy::Damage() const {
    int total = 0;
    for (const Hit& hit : hits) total += hit.record.damage;
    return total;
}

// With no offset the position is the wall's middle: one 4 high needs a centre 2 above the ground
// to stand on it.
void PlaceShotWall(Vector3 centre, Vector3 size) {
    CreateBox("Wall", PhysicsLayer::WALL_AGAINST_BULLET, centre, {}, size);
}

void PlaceSolidWall(Vector3 centre, Vector3 size) {
    CreateBox("Wall", PhysicsLayer::WALL_AGAINST_PALYER, centre, {}, size);
}

}  // namespace zy
