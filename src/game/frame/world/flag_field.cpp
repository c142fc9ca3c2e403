/*
 * Keeps the flag of a capture match, its carrier's clock and the arrow above the local player.
 * Every device turns its own arrow, but only the master player asks for a new flag. That goes out
 * as a request; the flag object itself appears or moves when Drop is called, and Hide removes it.
 */
#include "game/frame/world/flag_field.h"

#include "base/random.h"
#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/frame/game_world.h"
#include "game/frame/tag_name.h"
#include "game/net/battle/versus_requests.h"
#include "game/net/lobby.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"

namespace zy {

namespace {

constexpr const char* FLAG = "Pickup/NewFlag";
constexpr const char* FLAG_NAME = "CathTheFlag";
constexpr const char* ARROW = "_Old/_UI/flagdir";
constexpr int HOLD_SECONDS = 40;
constexpr float MISSING_SECONDS = 20;
constexpr float ARROW_HEIGHT = 2.6f;
constexpr int NOBODY = -1;

}  // namespace

FlagField::FlagField(GameWorld& world) : mWorld(world) {
    Clock.SetTotalGameSeconds(HOLD_SECONDS);
    Clock.Restart();
    if (const Ref<Object> arrow = Resources::TryLoadTemplate(ARROW))
        Arrow = Instantiate(*arrow, world.GetLocalPlayer()->GetPosition());
    if (Lobby::GetInstance().IsMasterPlayer) AskForNewFlag();
}

void FlagField::Update() {
    PointArrow();
    if (Lobby::GetInstance().IsMasterPlayer) ReplaceLostFlag();
}

void FlagField::Drop(const Vector3& position) {
    // A flag that already lies somewhere is moved, not doubled.
    if (!Flag) Flag = Instantiate(FLAG, position);
    if (Flag) {
        Flag->SetName(FLAG_NAME);
        Flag->SetPosition(position);
    }
    mMissing = false;
}

void FlagField::Hide() {
    // The exchange empties Flag as well, so ReplaceLostFlag and PointArrow see at once that none
    // lies there.
    Destroy(std::exchange(Flag, nullptr));
    mMissing = false;
}

void FlagField::PointArrow() {
    const Ref<LocalPlayer> player = mWorld.GetLocalPlayer();
    if (!Arrow || !player->GetObject()) return;
    // A lying flag comes first. The carrier is the target only while there is none, and with
    // neither the arrow is switched off.
    Ref<Object> target = Flag;
    if (const Ref<RemotePlayer> carrier = mWorld.GetRemotePlayerByUserID(mWorld.FlagInPlayerID); carrier && !target)
        target = carrier->GetObject();
    Arrow->SetActive(static_cast<bool>(target));
    Arrow->SetPosition(player->GetPosition() + Vector3::UP * ARROW_HEIGHT);
    if (target) Arrow->LookAt(target->Position());
}

// The flag goes missing when its carrier leaves the match.
void FlagField::ReplaceLostFlag() {
    if (mWorld.FlagInPlayerID != NOBODY || Flag) return;
    // The first pass without flag or carrier only starts the 20 second wait; a later one asks once
    // it has run out.
    if (!mMissing) {
        mMissing = true;
        mMissingTimer.SetTimer(MISSING_SECONDS, false);
    } else if (mMissingTimer.Ready()) {
        AskForNewFlag();
    }
}

void FlagField::AskForNewFlag() {
    // Clearing this lets the wait start afresh, so the request is repeated about every 20 seconds
    // until a flag or a carrier turns up.
    mMissing = false;
    const std::vector<Ref<Object>> points = Scene::FindAllWithTag(TagName::FLAG_RESPAWN);
    if (!points.empty()) Send(DropTheFlagRequest(NOBODY, points[Random::Range(0, Count(points))]->Position(), true));
}

}  // namespace zy
