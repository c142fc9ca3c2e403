/*
 * Builds a shooting scene on top of a battle and reads back what firing caused. The constructor
 * arms the soldier and taps outgoing requests, so each one is stored as an id with its body, and
 * Sent filters that record later. Effects are instead read live from the pool's children.
 */
#include "support/firing_range.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/frame/effect_pool.h"
#include "game/frame/game_app.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/net/request.h"

namespace zy {

namespace {

constexpr int OPPONENT_ID = 7;
constexpr int FRAME_HEADER_BYTES = 4;

}  // namespace

FiringRange::FiringRange(int gunId, int level)
    : Battle({.weapon = gunId, .weaponLevel = level}), mTap([this](const Request& request) {
          // The first 4 bytes are dropped, so a 10-byte frame is kept as a 6-byte body. A frame
          // shorter than 4 bytes would break the range.
          const Bytes frame = request.GetBytes();
          mSent.emplace_back(request.requestID, Bytes(frame.begin() + FRAME_HEADER_BYTES, frame.end()));
      }) {
    Step(2);  // until every weapon's first attack is due
}

void FiringRange::Equip(int gunId) {
    Weapon& weapon = *Profile().GetWeaponById(gunId);
    // A weapon that already has a player is not set up a second time.
    if (!weapon.player) weapon.Init(Soldier());
    Soldier().ChangeWeapon(weapon);
    Step(2);
}

Dummy& FiringRange::AddDummy(Vector3 position, Vector3 size) {
    return Dummy::Place(100 + ++mDummies, position, size);
}

void FiringRange::AddWall(Vector3 centre, Vector3 size) {
    PlaceShotWall(centre, size);
}

RemotePlayer& FiringRange::AddOpponent(Mode mode, Vector3 position, int gunId) {
    GameApp::GetInstance().GetGameMode() = {NetworkType::MultiPlayer_Internet, mode};
    const auto opponent = std::make_shared<RemotePlayer>();
    opponent->channelID = OPPONENT_ID;
    opponent->Team = TeamName::Red;
    opponent->CreateUserState({static_cast<uint8_t>(gunId)}, {1, 1, 1, 1, 1});
    opponent->Init();
    opponent->SetPosition(position);
    World().AddRemotePlayer(opponent);
    return *opponent;
}

void FiringRange::TakeAim(Vector3 point) {
    // The aim is set anew before each of the 30 steps, so the view can close in on the point
    // gradually.
    for (int frame = 0; frame < 30; ++frame) {
        AimAt(point);
        Step();
    }
}

std::vector<FiringRange::Bytes> FiringRange::Sent(int requestId) const {
    std::vector<Bytes> bodies;
    for (const auto& [id, body] : mSent) {
        if (id == requestId) bodies.push_back(body);
    }
    return bodies;
}

std::vector<Ref<Object>> FiringRange::Shown(EffectPoolType pool) {
    const std::string resource = EffectPool::GetResource(pool);
    // Instances carry the last part of the path plus a suffix: "a/Spark" gives "Spark(Clone)".
    // Without a slash, rfind's npos plus 1 wraps to 0 and the whole path is used.
    const std::string name = resource.substr(resource.rfind('/') + 1) + "(Clone)";
    std::vector<Ref<Object>> shown;
    for (const Ref<Object>& effect : EffectPool::GetInstance()->Owner().Children()) {
        if (effect->ActiveSelf() && effect->Name() == name) shown.push_back(effect);
    }
    return shown;
}

}  // namespace zy
