/*
 * Keeps a shield's hit points and shows them as the brightness of its sphere. InitShield sets the
 * values and StartShield puts the shield to work, which in VS mode also sends a request for a
 * field that pushes outward. In single mode AbsorbDamage lowers the points directly through
 * SetShieldHP. In other modes damage is sent off as a request and the points here stay as they are
 * until SetShieldHP is called. A drop in points starts a flash, which Update fades.
 */
#include "game/companions/shield_script.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/net/battle/companion_requests.h"
#include "game/net/battle/weapon_requests.h"
#include "game/player/player.h"
#include "game/player/player_context.h"
#include "game/weapons/black_hole.h"

namespace zy {

using namespace PlayerContext;

namespace {

constexpr const char* BRIGHTNESS = "_MMultiplier";
constexpr float FULL_BRIGHTNESS = 2;
constexpr float FLASH_BRIGHTNESS = 5;
constexpr float FLASH_SECONDS = 0.5f;
constexpr float PUSH_MARGIN = 0.8f;
constexpr float PUSH_SPEED = 10;

}  // namespace

ZY_COMPONENT(ShieldScript);

void ShieldScript::InitShield(int hp, float radius, float duration) {
    shieldCurrentHP = shieldMaxHP = hp;
    shieldRadius = radius;
    shieldDuringTime = duration;
    // With no hit points the shield stays uninitialised and its brightness is left alone.
    shieldInited = hp > 0;
    shieldStarted = false;
    if (shieldInited) SetAlpha();
}

void ShieldScript::StartShield() {
    shieldStarted = true;
    // Just the owner's device sends the request, so that it does not go out once from every
    // device.
    if (!ownedPlayer->IsLocal() || !CurrentMode().IsVSMode()) return;
    Send(BlackholeRequest({.x = Owner().Position().x,
                           .z = Owner().Position().z,
                           .radius = shieldRadius + PUSH_MARGIN,
                           .speed = PUSH_SPEED,
                           .BlackHoleDuringTime = shieldDuringTime,
                           .owner = ownedPlayer,
                           .isAttract = false}));
}

// The argument is the new total, not the damage: going from 100 to 70 logs 30. Setting a maximum
// also refills the shield and makes it ready, without a flash.
void ShieldScript::SetShieldHP(int hp, bool isMaximum) {
    if (isMaximum) {
        shieldCurrentHP = shieldMaxHP = hp;
        shieldInited = true;
        SetAlpha();
        return;
    }
    Log("Absorb damage {}", shieldCurrentHP - hp);
    shieldCurrentHP = hp;
    // A further hit during a flash restarts it from full strength.
    OnHitStartTime = Time::Now();
}

void ShieldScript::AbsorbDamage(int damage) {
    if (CurrentMode().IsSingle()) return SetShieldHP(shieldCurrentHP - damage, false);
    Log("Absorb damage {}", damage);
    if (ownedPlayer) Send(ZyVoidShieldStateRequest(damage, ownedPlayer->channelID));
}

void ShieldScript::PlayerHitShield(const DamageProperty& hit) {
    if (ownedPlayer) Send(ZyVoidShieldStateRequest(hit, ownedPlayer->channelID));
}

void ShieldScript::Update() {
    if (!OnHitStartTime) return;
    const float faded = (Time::Now() - *OnHitStartTime) / FLASH_SECONDS;
    // The flash lies on top of the resting brightness. At half hit points that is 1, so a hit
    // shows 6 at first, 3.5 after 0.25 seconds, and 1 again at 0.5.
    SetAlpha(RestingBrightness() + Lerp(FLASH_BRIGHTNESS, 0.0f, faded));
    if (faded >= 1) OnHitStartTime.reset();
}

// Looked up on every call and used without a check, so the shield object must contain a renderer
// under this name.
Material& ShieldScript::Surface() const { return *Owner().Find<Renderer>("VOID_SHIELD_sphere")->GetMaterial(); }

float ShieldScript::RestingBrightness() const {
    // Brightness follows the share of hit points left: 75 of 100 gives 1.5.
    return FULL_BRIGHTNESS * InverseLerp(0, static_cast<float>(shieldMaxHP), static_cast<float>(shieldCurrentHP));
}

void ShieldScript::SetAlpha(float brightness) { Surface().SetFloat(BRIGHTNESS, brightness); }

void ShieldScript::SetAlpha() { SetAlpha(RestingBrightness()); }

float ShieldScript::GetAlpha() const { return Surface().GetFloat(BRIGHTNESS); }

}  // namespace zy
