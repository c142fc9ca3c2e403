// The states that every kind of companion has: waiting, opening, following, fetching money, and the showroom's.
#include <cmath>

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "game/companions/zy_void.h"
#include "game/companions/zy_void_parameter.h"
#include "game/companions/zy_void_state.h"
#include "game/frame/animation_string.h"
#include "game/frame/game_world.h"
#include "game/missions/item_script.h"
#include "game/player/player.h"
#include "game/player/player_context.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

using namespace AnimationString;
using namespace PlayerContext;
using namespace ZyVoidParameter;

namespace {

using SharedState = ZyVoidStateOf<ZyVoid>;

constexpr float INACTIVE_SECONDS = 5;
constexpr float LEFT_BEHIND_SECONDS = 5;
constexpr float BUSY_BOB_RATE = 0.5f;
// Measured without height, because the companion hovers above the pickup.
constexpr float PICKUP_REACH = 1;

// Fractions of the showroom clip.
constexpr float SHOP_FLASH_IN = 0.01f;
constexpr float SHOP_FLASH_OUT = 0.98f;
// Must stay above SHOP_FLASH_OUT, so that the flash comes before the companion is hidden.
constexpr float SHOP_VANISH = 0.99f;

// Leaves height out: a companion hovering right above its owner is at distance 0.
float FlatDistance(Vector3 a, Vector3 b) { return (a - b).Flat().Length(); }

float SecondsToNextTrick() { return static_cast<float>(Random::Range(5, 10)); }

float SecondsOutOfShop() { return Random::Range(8.0f, 20.0f); }

}  // namespace

// Like the other state functions below, it returns a static object made on the first call, so a
// test such as IsIn(FLOATING_STATE()) is given the same object each time.
const ZyVoidState& ZyVoid::INACTIVE_STATE() {
    struct ZyVoidInactiveState : SharedState {
        ZyVoidInactiveState() : SharedState(&ZyVoid::StartInactive, &ZyVoid::DoInactive, &ZyVoid::EndInactive) {}
    };
    static const ZyVoidInactiveState state;
    return state;
}

const ZyVoidState& ZyVoid::OPEN_STATE() {
    struct ZyVoidOpenState : SharedState {
        ZyVoidOpenState() : SharedState(&ZyVoid::StartOpen, &ZyVoid::DoOpen) {}
    };
    static const ZyVoidOpenState state;
    return state;
}

const ZyVoidState& ZyVoid::FLOATING_STATE() {
    struct ZyVoidFloatingState : SharedState {
        ZyVoidFloatingState() : SharedState(&ZyVoid::StartIdle, &ZyVoid::DoIdleFloating) {}
    };
    static const ZyVoidFloatingState state;
    return state;
}

const ZyVoidState& ZyVoid::SPECIAL_IDLE_STATE() {
    struct ZyVoidSpIdleState : SharedState {
        ZyVoidSpIdleState() : SharedState(&ZyVoid::StartSpecialIdle, &ZyVoid::DoSpecialIdle) {}
    };
    static const ZyVoidSpIdleState state;
    return state;
}

const ZyVoidState& ZyVoid::AUTO_PICKUP_STATE() {
    struct ZyVoidAutoPickState : SharedState {
        ZyVoidAutoPickState() : SharedState(&ZyVoid::StartAutoPickup, &ZyVoid::DoAutoPickup, &ZyVoid::EndAutoPickup) {}
    };
    static const ZyVoidAutoPickState state;
    return state;
}

const ZyVoidState& ZyVoid::SHOP_STATE() {
    struct ZyVoidShopState : SharedState {
        ZyVoidShopState() : SharedState(&ZyVoid::StartShop, &ZyVoid::DoShop) {}
    };
    static const ZyVoidShopState state;
    return state;
}

void ZyVoid::StartInactive() {
    timeToOpen = Time::Now() + INACTIVE_SECONDS;
    timeToSpecialIdle = SecondsToNextTrick();
    Hide();
}

void ZyVoid::DoInactive(float /*deltaTime*/) {
    // The opening state ends only when its clip has played, so a companion without an animation
    // skips it.
    if (Time::Now() > timeToOpen) SetState(animation ? OPEN_STATE() : FLOATING_STATE());
}

// It appears beside its owner, wherever he has gone in the meantime.
void ZyVoid::EndInactive() {
    SetPosition(GetSafePositionAroundLocalPlayer(*mPlayer->GetObject()) + Vector3::UP * Y_DEFAULT_OFFSET);
    entityObject->SetActive(true);
}

void ZyVoid::StartOpen() { PlayAnimationWithoutBlend(ZYVOID_OPEN, WrapMode::ClampForever); }

void ZyVoid::DoOpen(float /*deltaTime*/) {
    // The clip is clamped, so the companion holds its last pose until the owner is in play as
    // well.
    if (AnimationPlayed(ZYVOID_OPEN, 1) && mPlayer->InPlayingState()) SetState(FLOATING_STATE());
}

void ZyVoid::StartIdle() {
    PlayAnimation(ZYVOID_IDLE, WrapMode::Loop);
    startIdleTime = Time::Now();
}

// Follows, bobs, then looks for a reason to leave the state. Only the local player's companion
// starts a fetch by itself, close to its owner and rested since the last one. If it is still 15 m
// or more away after 5 seconds in this state, it is put beside the owner and opens again; the
// return to floating restarts that clock.
void ZyVoid::DoIdleFloating(float deltaTime) {
    catchPlayer(deltaTime);
    Floating(deltaTime);
    const float distance = FlatDistance(GetPosition(), mPlayer->GetPosition());
    const bool rested = Time::Now() - endPickupTime > AUTO_PICKUP_INTERVAL;
    if (isLocal && hasAutoPickSkill && rested && distance < DISTANCE_CLOSE) TryAutoPickup();
    if (Time::Now() - startIdleTime >= LEFT_BEHIND_SECONDS && distance >= DISTANCE_FAR) {
        StopNavMesh();
        SetPosition(GetSafePositionAroundLocalPlayer(*mPlayer->GetObject()) + Vector3::UP * Y_DEFAULT_OFFSET);
        SetState(OPEN_STATE());
    }
}

std::optional<float> ZyVoid::FollowPlayer() {
    if (!mPlayerZyVoidTransform) return std::nullopt;
    const Vector3 place = mPlayerZyVoidTransform->Position();
    const float distance = FlatDistance(GetPosition(), place);
    // Dashing starts at 15 m and ends between 1.5 m and 5 m; in the range between, the flag keeps
    // its value. A companion that was 16 m behind still flies at FAR_SPEED at 8 m, while one that
    // drifted from 4 m to 8 m uses its normal speed. This keeps the speed from flickering around
    // one limit.
    if (distance >= DISTANCE_FAR) isDash = true;
    if (distance >= DISTANCE_CLOSE && distance < DISTANCE_MIDDLE) isDash = false;
    StartNavMesh(place, isDash && distance >= DISTANCE_MIDDLE ? FAR_SPEED : Speed());
    return distance;
}

void ZyVoid::catchPlayer(float deltaTime) {
    const std::optional<float> distance = FollowPlayer();
    if (!distance) return;
    if (*distance >= DISTANCE_MIDDLE) return PlayAnimation(isDash ? ZYVOID_DASH : ZYVOID_RUN, WrapMode::Loop);
    if (*distance >= DISTANCE_CLOSE) PlayAnimation(ZYVOID_IDLE, WrapMode::Loop);
    // Counts down only within 5 m of its place, since the farther case has returned above. A
    // companion that is catching up never stops for a trick.
    timeToSpecialIdle -= deltaTime;
    if (timeToSpecialIdle >= 0) return;
    timeToSpecialIdle = SecondsToNextTrick();
    SetState(SPECIAL_IDLE_STATE());
}

// The height of the bob changes only as it passes through its middle, so that it never jumps.
void ZyVoid::Floating(float deltaTime) {
    const int halfBefore = FloorToInt(modifyY);
    // Runs from 0 to 2, one whole sine wave, in 4 seconds. Its integer part changes at 1 and on
    // the wrap to 0, where the sine is 0, so a new rate causes no jump there. At the full rate the
    // offset swings between 1.5 and 2.5, at the busy rate between 1.75 and 2.25.
    modifyY = Repeat(modifyY + FLOATING_SPEED * deltaTime, 2);
    if (FloorToInt(modifyY) != halfBefore) floatingRate = isDash || !IsIn(FLOATING_STATE()) ? BUSY_BOB_RATE : 1;
    mNavMeshAgent->BaseOffset = FLOATING_RANGE * floatingRate * std::sin(modifyY * PI) + Y_DEFAULT_OFFSET;
}

// Off the mesh each call moves the companion by one frame's step only, for example 0.1 m at speed
// 5 and 0.02 seconds, so the states that fly call it on every update.
void ZyVoid::StartNavMesh(const Vector3& destination, float flySpeed) {
    mNavMeshAgent->SetEnabled(true);
    mNavMeshAgent->Speed = flySpeed;
    mNavMeshAgent->SetDestination(destination);
    // A skill can leave it high in the air or beyond a ledge, from where it flies straight back.
    if (mNavMeshAgent->IsOnMesh()) return;
    // The height comes from the owner plus the current bob, not from the destination.
    const Vector3 goal = destination.WithY(mPlayer->GetPosition().y + mNavMeshAgent->BaseOffset);
    SetPosition(MoveTowards(GetPosition(), goal, flySpeed * Time::Delta()));
}

// Keeps the heading and drops the tilt up or down.
void ZyVoid::LevelOut() { entityObject->SetForward(entityObject->Forward().Flat()); }

void ZyVoid::StartSpecialIdle() { PlayAnimation(ZYVOID_IDLE_SP, WrapMode::ClampForever); }

void ZyVoid::DoSpecialIdle(float /*deltaTime*/) {
    if (AnimationPlayed(ZYVOID_IDLE_SP, 1)) SetState(FLOATING_STATE());
}

// Picks the money nearest to the companion, not to the owner. The limit starts at 30 m and shrinks
// with each find; an item exactly at the limit is passed over, so of two equally near the first in
// the list wins.
void ZyVoid::TryAutoPickup() {
    Ref<ItemScript> nearest;
    float nearestDistance = AUTO_PICKUP_DISTANCE;
    for (const Ref<ItemScript>& item : World()->GetItemList()) {
        const float distance = Distance(item->Owner().Position(), GetPosition());
        if (item->itemType != LootType::MONEY || distance >= nearestDistance) continue;
        nearest = item;
        nearestDistance = distance;
    }
    if (!nearest) return;
    FetchItem(*nearest);
    Announce(EZyVoidStateID::AUTO_PICKUP, {}, 0, nearest->sequenceID);
}

// Notes the item's id and place as they are now, for IsTargetItemThere to compare later. They are
// set before the state changes because StartAutoPickup flies to that place.
void ZyVoid::FetchItem(ItemScript& item) {
    mTargetItem = item;
    mTargetSequenceID = item.sequenceID;
    autoPickItemPosition = item.Owner().Position();
    SetState(AUTO_PICKUP_STATE());
}

// Pickups are pooled, so one that was taken may already be another. Alone they all have the same id.
bool ZyVoid::IsTargetItemThere() const {
    // The null and list tests come first, as the later ones read the item. Where ids are equal the
    // place tells items apart: any sideways move counts as another item, a change of height does
    // not.
    return mTargetItem && Contains(World()->GetItemList(), mTargetItem) &&
           mTargetItem->sequenceID == mTargetSequenceID &&
           mTargetItem->Owner().Position().Flat() == autoPickItemPosition.Flat();
}

void ZyVoid::StartAutoPickup() {
    startPickupTime = Time::Now();
    StartNavMesh(autoPickItemPosition, Speed());
}

void ZyVoid::DoAutoPickup(float /*deltaTime*/) {
    StartNavMesh(autoPickItemPosition, Speed());
    const bool there = IsTargetItemThere();
    // Reaching the item is tested before the time limit, so an arrival after more than 7 seconds
    // still picks it up. An item that has gone ends the fetch at once.
    if (there && FlatDistance(GetPosition(), autoPickItemPosition) < PICKUP_REACH) {
        mPlayer->OnPickUpByZyVoid(*mTargetItem);
        SetState(FLOATING_STATE());
    } else if (!there || Time::Now() - startPickupTime > AUTO_PICKUP_MAX_TIME) {
        StopNavMesh();
        SetState(FLOATING_STATE());
    }
}

// The rest before the next fetch is counted from here, whether or not the item was picked up.
void ZyVoid::EndAutoPickup() { endPickupTime = Time::Now(); }

// DoShop calls this too, without a change of state, so both flash marks have to be cleared here
// for every new appearance.
void ZyVoid::StartShop() {
    StopAnimation();
    PlayAnimationWithoutBlend(ZYVOID_SHOP, WrapMode::Loop);
    inPlayed = false;
    outPlayed = false;
}

// Takes one step per update: flash in, flash out, hide, then wait 8 to 20 seconds and start over.
// An update that finds the clip past both late marks flashes first and hides on a later one. The
// state must go on being updated while the object is inactive, since the timer is checked here.
void ZyVoid::DoShop(float /*deltaTime*/) {
    if (!entityObject->ActiveSelf()) {
        if (!disableTimer.Ready()) return;
        entityObject->SetActive(true);
        StartShop();
    } else if (!inPlayed && AnimationPlayed(ZYVOID_SHOP, SHOP_FLASH_IN)) {
        FlashInShop();
        inPlayed = true;
    } else if (!outPlayed && AnimationPlayed(ZYVOID_SHOP, SHOP_FLASH_OUT)) {
        FlashInShop();
        outPlayed = true;
    } else if (AnimationPlayed(ZYVOID_SHOP, SHOP_VANISH)) {
        Hide();
        disableTimer.SetTimer(SecondsOutOfShop(), false);
    }
}

void ZyVoid::FlashInShop() const {
    // Without a named centre the flash appears at the companion's own origin. A name that is given
    // must exist in the model, because the child found is used directly.
    const Object& centre = GetCenter().empty() ? *entityObject : *entityObject->Find(GetCenter());
    WeaponFx::Show(EffectPoolType::VD5_FLASH_SMALL, centre.Position(), {}, centre.Rotation());
}

}  // namespace zy
