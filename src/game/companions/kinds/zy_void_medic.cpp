/*
 * Two healing states share this companion, and both fall back to FLOATING_STATE. The skill goes
 * from ActiveSkill through TryToHeal to HealOthers, at once in single mode and otherwise after a
 * request that lists the friends nearby. HealOthers stores the patient before it enters
 * HEAL_STATE, where DoHeal flies to him, heals him once and waits for the animation to end. The
 * second state starts from idle floating and restores a little of the owner's health every second
 * until he is full.
 */
#include "game/companions/kinds/zy_void_medic.h"

#include "engine/core/object.h"
#include "game/companions/zy_void_state.h"
#include "game/frame/animation_string.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_world.h"
#include "game/fx/audio_name.h"
#include "game/modes/vs_math.h"
#include "game/net/battle/companion_requests.h"
#include "game/player/player_context.h"
#include "game/player/remote_player.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

using namespace PlayerContext;
using namespace ZyVoidParameter;
using enum EZyVoidActiveSkillColumn;

namespace {

constexpr float HEAL_REACH = 3;
constexpr int16_t HEAL_EFFECT_SKILL = 4;
constexpr float AUTO_HEAL_CHECK_SECONDS = 0.5f;

}  // namespace

// The one static state object serves every medic, so it holds just the three handlers, and all
// progress is kept in the companion's own fields.
const ZyVoidState& ZyVoidMedic::HEAL_STATE() {
    struct ZyVoidHealState : ZyVoidStateOf<ZyVoidMedic> {
        ZyVoidHealState()
            : ZyVoidStateOf<ZyVoidMedic>(&ZyVoidMedic::StartHeal, &ZyVoidMedic::DoHeal, &ZyVoidMedic::EndHeal) {}
    };
    static const ZyVoidHealState state;
    return state;
}

const ZyVoidState& ZyVoidMedic::AUTO_HEAL_STATE() {
    struct ZyVoidAutoHealState : ZyVoidStateOf<ZyVoidMedic> {
        ZyVoidAutoHealState()
            : ZyVoidStateOf<ZyVoidMedic>(&ZyVoidMedic::StartAutoHeal, &ZyVoidMedic::DoAutoHeal,
                                         &ZyVoidMedic::EndAutoHeal) {}
    };
    static const ZyVoidAutoHealState state;
    return state;
}

void ZyVoidMedic::init(Object& model, Player& owner) {
    SkilledZyVoid::init(model, owner);
    LoadMedicInfo();
    skillRestoreAmount = SkillInt(VALUE3);
    HealVFX = AttachEffect(EffectName::VD4_HEAL);
    // Below the high level this stays empty. StartAutoHeal uses it without a check, which holds
    // because DoIdleFloating asks IsHighLevel before it enters that state.
    if (IsHighLevel()) AutohealVFX = AttachEffect(EffectName::VD4_IDLE);
}

void ZyVoidMedic::LoadMedicInfo() {
    autoHealCheckTimer.SetTimer(AUTO_HEAL_CHECK_SECONDS, true);
    // A fixed part plus a share of the owner's maximum: with 20, 0.25 and a maximum of 200 it
    // comes to 20 + 50 = 70. It is worked out once, at init, so a later change of the maximum does
    // not reach it.
    restoreAmount = SkillInt(VALUE1) + ToInt(SkillFloat(VALUE2) * static_cast<float>(mPlayer->MaxHp()));
    secondTimer = 0;
}

bool ZyVoidMedic::OwnerNeedsCare() const { return mPlayer->InPlayingState() && mPlayer->Hp() < mPlayer->MaxHp(); }

void ZyVoidMedic::DoIdleFloating(float deltaTime) {
    ZyVoid::DoIdleFloating(deltaTime);
    if (autoHealCheckTimer.Ready2() && isLocal && IsHighLevel() && OwnerNeedsCare()) SetState(AUTO_HEAL_STATE());
}

void ZyVoidMedic::StartAutoHeal() {
    secondTimer = 0;
    PlayAnimation(AnimationString::ZYVOID_ATTACK, WrapMode::Loop);
    AutohealVFX->SetActive(true);
}

void ZyVoidMedic::DoAutoHeal(float deltaTime) {
    FollowPlayer();
    secondTimer += deltaTime;
    if (secondTimer > 1) {
        // Taking off one second, not clearing the timer, keeps the remainder: 1.03 leaves 0.03 for
        // the next round. A call heals once at most, so after a long frame the backlog is paid off
        // over the following calls.
        secondTimer -= 1;
        const auto amount = static_cast<float>(restoreAmount);
        const float healing = CurrentMode().IsVSMode() ? std::trunc(VSMath::GetAutoRecoverInVS(amount)) : amount;
        // Asked again at each tick, since the owner may have left play or been healed by other
        // means since the state began.
        if (OwnerNeedsCare()) mPlayer->RecoverHP(healing);
    }
    if (mPlayer->Hp() >= mPlayer->MaxHp()) SetState(FLOATING_STATE());
}

void ZyVoidMedic::EndAutoHeal() { AutohealVFX->SetActive(false); }

void ZyVoidMedic::ActiveSkill() {
    TryToHeal();
    RecordUse(EZyVoidStateID::MEDIC_HEAL);
}

// Online this changes no state. The companion's own device sends the channel IDs of friends within
// HEAL_RADIUS of the companion, not of the owner, and the heal begins when HealOthers is called.
void ZyVoidMedic::TryToHeal() {
    if (!mPlayer->InPlayingState()) return;
    if (CurrentMode().IsSingle()) return HealOthers(*mPlayer);
    if (!isLocal) return;
    std::vector<int> neighbours;
    for (const Ref<RemotePlayer>& other : World()->GetRemotePlayers()) {
        if (!other->InPlayingState() || !other->IsFriendForce(*mPlayer)) continue;
        if (Distance(other->GetPosition(), GetPosition()) < HEAL_RADIUS) neighbours.push_back(other->GetChannelID());
    }
    Send(NeighborPlayerRequest(neighbours));
}

void ZyVoidMedic::HealOthers(Player& patient) {
    healedPlayer = patient;
    SetState(HEAL_STATE());
    // The skill timer starts here and not in ActiveSkill, so online it runs from the moment at
    // which a patient is known.
    skillTimer.Do();
}

void ZyVoidMedic::StartHeal() {
    hasHealed = false;
    healStateTimer.Do();
}

// A patient can vanish while the companion is on its way. The local player is not looked up among
// the remote ones.
bool ZyVoidMedic::IsPatientInWorld() const {
    return healedPlayer && healedPlayer->GetObject() &&
           (healedPlayer->IsLocal() || World()->RemotePlayerExists(healedPlayer->GetChannelID()));
}

// The order of the branches matters: once the heal has landed the patient is no longer looked at,
// so his leaving does not cut the animation short. Until then his position is read anew on each
// call, so the companion follows a moving patient. In reach but before the timer is ready, it just
// waits.
void ZyVoidMedic::DoHeal(float /*deltaTime*/) {
    if (hasHealed) {
        if (AnimationPlayed(AnimationString::ZYVOID_ATTACK_SP, 1)) SetState(FLOATING_STATE());
    } else if (!IsPatientInWorld()) {
        SetState(FLOATING_STATE());
    } else if (Distance(healedPlayer->GetPosition(), GetPosition()) > HEAL_REACH) {
        StartNavMesh(healedPlayer->GetPosition(), FAR_SPEED * 2);
        PlayAnimation(AnimationString::ZYVOID_DASH, WrapMode::Loop);
    } else if (healStateTimer.Ready()) {
        Heal();
    }
}

void ZyVoidMedic::Heal() {
    if (CurrentMode().IsSingle()) {
        // The amount is a percentage of the maximum, divided as a float so that fractions survive:
        // 15 per cent of 250 gives 3750 / 100 = 37.5. In single mode the owner is the patient that
        // TryToHeal passes on.
        mPlayer->RecoverHP(static_cast<float>(skillRestoreAmount * mPlayer->MaxHp()) / 100);
        World()->PlayVFXOnPlayer(*mPlayer, HEAL_EFFECT_SKILL);
    }
    Announce(EZyVoidStateID::MEDIC_HEAL, GetPosition(), healedPlayer->GetChannelID());
    // Turns DoHeal from approaching to waiting for the animation, so a second heal cannot follow
    // in the same state.
    hasHealed = true;
    PlayAnimation(AnimationString::ZYVOID_ATTACK_SP, WrapMode::ClampForever);
    WeaponFx::PlayAt(AudioName::VOID2_HEAL, GetPosition());
    HealVFX->SetActive(true);
}

void ZyVoidMedic::EndHeal() { HealVFX->SetActive(false); }

}  // namespace zy
