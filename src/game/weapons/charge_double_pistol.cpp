/*
 * Runs one charge value through two phases. Hits on targets raise it through AddStack until it is
 * full, and the next hit asks for power mode; in a multiplayer game that starts only when setInfo
 * brings the answer. In power mode DoLogic counts the same value down with time, while
 * AttackTarget chains beams from what the guns hit and EffectAttack lets the two power effects
 * strike. Damage is dealt only on the device of the player who holds the guns; PlayVfxFromServer
 * merely draws the beams elsewhere.
 */
#include "game/weapons/charge_double_pistol.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_world.h"
#include "game/net/battle/player_requests.h"
#include "game/net/battle/weapon_requests.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/weapons/targets.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {

// The charge at which each slice lights up.
constexpr std::array<int, 7> chargeTrigger = {16, 32, 48, 60, 72, 84, 96};
// From empty, 50 hits fill the charge to 100 and the 51st asks for power mode.
constexpr int CHARGE_PER_HIT = 2;
constexpr int PREVIEW_DRAIN = 4;
constexpr float PREVIEW_BEAM_LENGTH = 10;

// Where the power effects hover, right then left, in the soldier's space.
constexpr float HOVER_SCALE = 0.5f;
constexpr float RISE_SECONDS = 1;
constexpr float IDLE_LOOK_DISTANCE = 40;
constexpr float rotateSpeed = 720;
constexpr float powerEffectDis = 15;

constexpr float subFireLineDis = 20;
// AttackTarget uses its count of targets as an index into the two sides, so this must not exceed
// 2.
constexpr size_t CHAINED_TARGETS = 2;
constexpr float SIGHT_RANGE = 100;

// What other devices know a unit by.
int WireIdOf(Ref<GameUnit> unit) {
    // Enemies and players are numbered separately, so an id means something only together with the
    // game mode, which UnitOfWireId uses to choose the list. A unit of neither kind gives 0.
    if (const auto enemy = unit.As<Enemy>()) return enemy->EnemyID;
    const auto player = unit.As<RemotePlayer>();
    return player ? player->channelID : 0;
}

Ref<GameUnit> UnitOfWireId(int id) {
    const Ref<GameWorld> world = Targets::World();
    if (world && Targets::Rules().IsCoopMode()) return world->GetEnemyByID(GameWorld::EnemyKey(id));
    if (world && Targets::Rules().IsVSMode()) return world->GetPlayerByUserID(id);
    return nullptr;
}

}  // namespace

EffectPoolType ChargeDoublePistol::GetTrajectoryEffect() const {
    return isPower ? EffectPoolType::W32_TRAJECTORY_02 : EffectPoolType::W32_TRAJECTORY_01;
}

EffectPoolType ChargeDoublePistol::GetShootMark() const {
    return isPower ? EffectPoolType::W32_SHOOT_MARK02 : EffectPoolType::W32_SHOOT_MARK;
}

void ChargeDoublePistol::Init(Player& carrier) {
    DoublePistol::Init(carrier);
    // Read after the base Init, which ends in GunOff: that empties the charge if the guns are
    // still in power mode, and would wipe the stored value.
    charge = carrier.GetChargeWeaponStoreChargeValue();
    isInUi = isPower = false;
    InitEffectList();
    InitPowerEffect();
    HideSlices();
}

void ChargeDoublePistol::UIInit(Object& weaponObj, Ref<Object> weaponObjL) {
    // The base finds only the muzzles. Both models must be set here before the slices and effects
    // are looked up on them.
    Gun = weaponObj;
    gunL = weaponObjL;
    DoublePistol::UIInit(weaponObj, weaponObjL);
    // Must come before InitPowerEffect, which then leaves the effects null. PowerAttack skips null
    // effects, and so never reaches for a carrier in the preview.
    isInUi = true;
    InitEffectList();
    InitPowerEffect();
    updateEffect();
}

Ref<Object> ChargeDoublePistol::Model(int side) const { return side == RIGHT ? Gun : gunL; }

void ChargeDoublePistol::InitEffectList() {
    for (const int index : {RIGHT, LEFT}) {
        Side& side = sides[index];
        side.slices.clear();
        // The model's slices are numbered from 1, but stored from 0, in step with their
        // thresholds.
        for (int slice = 1; slice <= Count(chargeTrigger); ++slice) {
            side.slices.push_back(
                Model(index)->Find(EffectName::W32_CHARGE_PRE + std::to_string(slice) + EffectName::W32_CHARGE_END));
        }
    }
}

// The preview has none.
void ChargeDoublePistol::InitPowerEffect() {
    for (const int index : {RIGHT, LEFT}) {
        Side& side = sides[index];
        side.powerEffect = side.root = nullptr;
        const Ref<Object> effect = Model(index)->Find("powerEffect");
        WeaponFx::SetShown(effect, false);
        if (!effect || isInUi) continue;
        side.powerEffect = effect;
        side.root = effect->Find("root");
    }
}

void ChargeDoublePistol::updateEffect() {
    for (const Side& side : sides) {
        for (int slice = 0; slice < Count(side.slices); ++slice) {
            // A charge of 50 has passed 16, 32 and 48, so three slices are lit on each gun.
            WeaponFx::SetShown(side.slices[slice], charge >= chargeTrigger[slice]);
        }
    }
}

void ChargeDoublePistol::HideSlices() {
    for (const Side& side : sides) {
        for (const Ref<Object>& slice : side.slices) WeaponFx::SetShown(slice, false);
    }
}

void ChargeDoublePistol::SetCharge(int value) {
    // The cast wraps values below zero, which the preview relies on: 0 - 4 becomes 252, which
    // lights all slices again.
    charge = static_cast<uint8_t>(value);
    updateEffect();
}

void ChargeDoublePistol::GunOn() {
    DoublePistol::GunOn();
    PowerOff();
    // PowerOff has just hidden the slices, so those of a charge kept from before are lit again
    // after it.
    updateEffect();
    // A request still unanswered when the guns were put away must not block the next one.
    isLocalWaitResponse = false;
}

void ChargeDoublePistol::GunOff() {
    DoublePistol::GunOff();
    // Putting the guns away in power mode forfeits what is left, while a charge still being built
    // up is kept for the next GunOn.
    if (isPower) {
        charge = 0;
        isLocalWaitResponse = false;
        PowerOff();
    }
    HideSlices();
}

void ChargeDoublePistol::ClearEffect() {
    if (isPower) {
        charge = 0;
        PowerOff();
    }
    if (!Targets::Rules().IsVSMode()) return;
    // PowerAttack may have hung the effects on the soldier instead of the guns, so they are
    // destroyed on their own. The methods that use them skip a null effect.
    for (Side& side : sides) {
        Destroy(side.powerEffect);
        side.powerEffect = nullptr;
    }
}

bool ChargeDoublePistol::isAttacking() const {
    return isInUi || (player && player->weapon == this && player->isAttacking());
}

void ChargeDoublePistol::PlaySound() {
    if (!isPower) DoublePistol::PlaySound();
}

void ChargeDoublePistol::AddStack() {
    // In power mode the charge is a countdown, so hits must not add to it.
    if (isPower) return;
    if (charge >= CHARGE_TIME) {
        PowerOn();
        return;
    }
    const int before = charge;
    SetCharge(before + CHARGE_PER_HIT);
    // Others are told only when a slice lights up, not at every hit: going from 14 to 16 reaches
    // the first threshold and is sent, going from 16 to 18 is not.
    const bool litSlice = std::any_of(chargeTrigger.begin(), chargeTrigger.end(),
                                      [&](int threshold) { return before < threshold && threshold <= charge; });
    if (litSlice && !isInUi && Targets::Rules().IsMultiPlayer()) Send(PlayerChargeWeaponInfoRequest(charge, false, 0));
}

void ChargeDoublePistol::PowerOn() {
    if (!isInUi) {
        // While an answer is awaited, further hits with a full charge end here and send no second
        // request.
        if (!IsHeldByLocalPlayer() || isLocalWaitResponse) return;
        if (Targets::Rules().IsMultiPlayer()) {
            Send(PlayerChargeWeaponInfoRequest(charge, true, 0));
            // Power mode stays off until setInfo brings the answer, so the countdown and the
            // effects do not start yet.
            isLocalWaitResponse = true;
            return;
        }
    }
    isPower = true;
    powerStartTime = Time::Now();
    PowerAttack();
}

void ChargeDoublePistol::setInfo(uint8_t newCharge, bool power) {
    isPower = power;
    if (power) PowerOnFromSever(newCharge);
    SetCharge(newCharge);
}

// Starts so that it ends together with the sender's.
void ChargeDoublePistol::PowerOnFromSever(uint8_t senderCharge) {
    isLocalWaitResponse = false;
    const int spent = std::max(CHARGE_TIME - senderCharge, 0);
    // A sender's charge of 80 means 20 of 100 are spent, so the start is set 20 * 15 / 100 = 3
    // seconds back, and DoLogic arrives at 80 again. A charge above 100 counts as nothing spent.
    powerStartTime = Time::Now() - static_cast<float>(spent) * POWER_TIME / CHARGE_TIME;
    PowerAttack();
}

void ChargeDoublePistol::PowerAttack() {
    for (const int index : {RIGHT, LEFT}) {
        const Ref<Object> effect = sides[index].powerEffect;
        if (!effect) continue;
        effect->SetActive(true);
        effect->SetPosition(Model(index)->Position());
        // Under the soldier the effect follows him and not the gun; MovePowerEffect then lifts it
        // from the gun to its hover point.
        effect->SetParent(player->GetObject());
    }
}

void ChargeDoublePistol::PowerOff() {
    // The charge is left alone, so callers that end power mode for good must have brought it to 0
    // themselves.
    isPower = false;
    for (const Side& side : sides) WeaponFx::SetShown(side.powerEffect, false);
    HideSlices();
}

void ChargeDoublePistol::DoLogic() {
    if (!isPower) return;
    const float elapsed = Time::Now() - powerStartTime;
    // The charge is the share of time left: after 7.5 of 15 seconds it is 50. Without the lower
    // bound, a last frame past the end could wrap to a large value, and the next hit would find
    // the guns full again.
    SetCharge(std::max(ToInt((1 - elapsed / POWER_TIME) * CHARGE_TIME), 0));
    if (elapsed > POWER_TIME) {
        PowerOff();
        return;
    }
    // No target is given, so the effects look for their own. They attack before they are moved,
    // and so turn to a new target in the same frame.
    if (IsEffectAttackCoolDown()) EffectAttack(nullptr);
    for (const int side : {RIGHT, LEFT}) MovePowerEffect(side, elapsed);
}

Vector3 ChargeDoublePistol::getEndPos(int side) const {
    const Object& soldier = *player->GetObject();
    return soldier.Position() + soldier.TransformDirection(side == RIGHT ? endPos : endPosL);
}

void ChargeDoublePistol::MovePowerEffect(int side, float elapsed) {
    const Side& parts = sides[side];
    if (!parts.powerEffect) return;
    const Object& soldier = *player->GetObject();
    const float risen = elapsed / RISE_SECONDS;
    const Vector3 hover = getEndPos(side);
    // The path starts at the gun's present position, so the rise follows the hand. Half a second
    // in, the effect is halfway up, its root has turned 360 degrees and its scale is 0.75.
    parts.powerEffect->SetPosition(Lerp(Model(side)->Position(), hover, risen));

    const Ref<Object> target = parts.powerEffectTarget ? parts.powerEffectTarget->GetObject() : nullptr;
    // The target is kept between attacks and may have vanished meanwhile; the effect then looks
    // straight ahead of the soldier.
    const bool hasTarget = target && target->ActiveInHierarchy();
    parts.powerEffect->LookAt(hasTarget ? target->Position()
                                        : soldier.Position() + soldier.Forward() * IDLE_LOOK_DISTANCE);
    parts.root->SetLocalEulerAngles({elapsed * rotateSpeed, side == RIGHT ? 90.0f : -90.0f, 0});
    parts.root->SetLocalScale(Vector3::ONE * Lerp(1.0f, HOVER_SCALE, risen));
}

void ChargeDoublePistol::CreateTrajectoryUI(Object& avatar, Object& gunObj, Ref<Object> gunObjL) {
    // Drawn before the charge changes, so the call that turns power mode on still shows pistol
    // shots, and the beams begin with the next.
    DoublePistol::CreateTrajectoryUI(avatar, gunObj, gunObjL);
    // The preview never leaves power mode: its slices count down, wrap round and count down again.
    if (isPower)
        SetCharge(charge - PREVIEW_DRAIN);
    else
        AddStack();
}

void ChargeDoublePistol::DrawShot(bool left, const Vector3& direction) {
    if (!isPower) {
        DoublePistol::DrawShot(left, direction);
        return;
    }
    const float length = isInUi ? PREVIEW_BEAM_LENGTH : NightmareLaserScript::DEFAULT_LENGTH;
    ShowBeam(sides[left ? LEFT : RIGHT].powerFireLine, Muzzle(left), direction, length);
}

// Keeps the slot's beam alive, or fills the slot with a new one; true for a new one.
bool ChargeDoublePistol::ShowBeam(Ref<NightmareLaserScript>& slot, Object& start, const Vector3& direction,
                                  float length) {
    // The weapon is compared too, because a pooled beam remembered here may by now be running for
    // another gun. A beam that is kept only has its time reset: the direction and length passed in
    // are not used.
    if (slot && slot->IsRunning() && slot->weapon == this) {
        slot->resetTime();
        return false;
    }
    const auto beam = WeaponFx::Show(EffectPoolType::W32_TRAJECTORY_02, start.Position(), direction)
                          ->GetComponent<NightmareLaserScript>();
    // The pool may hand out a beam that another slot still remembers.
    for (Side& side : sides) {
        // A slot that kept the old reference would see a running beam of this weapon and take it
        // for its own, so two slots would steer one beam. The slot being filled may be cleared
        // here as well, which is why it is set afterwards.
        for (auto* other : {&side.powerFireLine, &side.subPowerFireLine, &side.powerEffectFireLine}) {
            if (*other == beam) *other = nullptr;
        }
    }
    beam->Init(*this, start, length);
    slot = beam;
    return true;
}

bool ChargeDoublePistol::AimBeam(Ref<NightmareLaserScript>& slot, BeamType type, Object& start, GameUnit& target) {
    const bool isNew =
        ShowBeam(slot, start, target.GetPosition() - start.Position(), NightmareLaserScript::DEFAULT_LENGTH);
    // Set for a kept beam too, since the target may differ from the last one.
    slot->m_Type = type;
    slot->gunfire = start;
    slot->targetTrans = target.GetObject();
    slot->targetGameUnit = target;
    return isNew;
}

std::vector<Ref<GameUnit>> ChargeDoublePistol::ChainCandidates(Ref<GameUnit> unit, const Vector3& position) const {
    std::vector<Ref<GameUnit>> near;
    const auto consider = [&](Ref<GameUnit> other) {
        // The unit that was hit is left out, so a chain never leads back to its own start.
        if (other != unit && other->InPlayingState() && Distance(other->GetPosition(), position) < subFireLineDis)
            near.push_back(other);
    };
    if (Targets::Rules().IsVSMode()) {
        for (const Ref<RemotePlayer>& other : gameWorld->GetRemotePlayers()) {
            if (!other->IsSameTeam(*player)) consider(other);
        }
    } else {
        for (const Ref<Enemy>& enemy : gameWorld->GetEnemies()) consider(enemy);
    }
    std::stable_sort(near.begin(), near.end(), [&](const Ref<GameUnit>& a, const Ref<GameUnit>& b) {
        return SqrDistance(a->GetPosition(), position) < SqrDistance(b->GetPosition(), position);
    });
    // The minimum matters when fewer than two are near, as resize would otherwise add empty
    // references that the caller follows.
    near.resize(std::min(near.size(), CHAINED_TARGETS));
    return near;
}

void ChargeDoublePistol::AttackTarget(Ref<GameUnit> unit, const Vector3& position) {
    if (!isPower || !IsHeldByLocalPlayer() || !gameWorld) return;
    int taken = 0;
    for (const Ref<GameUnit>& target : ChainCandidates(unit, position)) {
        // The two nearest were picked before this test, so one hidden from view is not replaced by
        // the third nearest. The index moves on only for targets in sight.
        if (!target->UnitCanBeHitByRay(position, SIGHT_RANGE)) continue;
        Side& side = sides[taken];
        if (unit && unit->GetObject() && AimBeam(side.subPowerFireLine, BeamType::SUB, *unit->GetObject(), *target)) {
            // Only a new beam needs the link to the main beam of its side; a kept one already had
            // it set.
            side.subPowerFireLine->nightmareLaserScript = side.powerFireLine;
        }
        HitWithBeam(*target);
        if (Targets::Rules().IsMultiPlayer()) {
            Send(PlayerNightmarePowerAttackRequest(BeamType::SUB, taken == 0, WireIdOf(unit), WireIdOf(target)));
        }
        ++taken;
    }
    // Power effects that found nothing of their own turn on what the guns hit.
    if (noFoundEnemy && IsEffectAttackCoolDown()) EffectAttack(unit);
}

void ChargeDoublePistol::HitWithBeam(GameUnit& target) {
    // A fresh record for every target, because the hit point written into it is the target's own.
    DamageProperty record = CreateDamageProperty();
    record.hitpoint = target.GetPosition() + Vector3::UP;
    if (auto* enemy = dynamic_cast<Enemy*>(&target))
        enemy->HitEnemy(*player, record);
    else if (auto* victim = dynamic_cast<RemotePlayer*>(&target))
        Send(PlayerHitPlayerRequest(record, victim->channelID, 0));
}

bool ChargeDoublePistol::IsEffectAttackCoolDown() const {
    // With an attack interval of 0.2 seconds the effects wait more than 0.4. The time is stored
    // only after a hit, so effects that found nothing may try again at the next call.
    return IsHeldByLocalPlayer() && Time::Now() - lastEffectAttackTime > 2 * AttackFrequency();
}

void ChargeDoublePistol::EffectAttack(Ref<GameUnit> unit) {
    // The cooldown is checked by the callers and not in this loop; otherwise a hit by the right
    // effect would hold back the left one.
    for (const int index : {RIGHT, LEFT}) {
        Side& side = sides[index];
        if (!side.powerEffect) continue;
        const Ref<GameUnit> target =
            unit ? unit : GameWorld::FindEnemyTarget(*side.powerEffect, powerEffectDis, 0, false);
        // A target handed over from the guns may be up to 100 away, while one the effect finds
        // itself must lie within 15.
        const float reach = unit ? SIGHT_RANGE : powerEffectDis;
        noFoundEnemy =
            !target || !target->InPlayingState() || !target->UnitCanBeHitByRay(side.powerEffect->Position(), reach);
        side.powerEffectTarget = noFoundEnemy ? nullptr : target;
        if (noFoundEnemy) continue;

        AimBeam(side.powerEffectFireLine, BeamType::POWER_EFFECT, *side.powerEffect, *target);
        side.powerEffectFireLine->growing = false;
        lastEffectAttackTime = Time::Now();
        HitWithBeam(*target);
        // The flag is set for the right effect, so other devices draw the beam from the opposite side.
        if (Targets::Rules().IsMultiPlayer()) {
            Send(PlayerNightmarePowerAttackRequest(BeamType::POWER_EFFECT, index == RIGHT, 0, WireIdOf(target)));
        }
    }
}

void ChargeDoublePistol::PlayVfxFromServer(uint8_t type, bool isLeft, int beginID, int targetID) {
    isPower = true;
    const auto beamType = static_cast<BeamType>(type);
    if (beamType != BeamType::SUB && beamType != BeamType::POWER_EFFECT) return;
    Side& side = sides[isLeft ? LEFT : RIGHT];
    const Ref<GameUnit> begin = UnitOfWireId(beginID);
    const Ref<GameUnit> target = UnitOfWireId(targetID);
    const bool chained = beamType == BeamType::SUB;
    // A chained beam starts at the unit that was hit, the other kind at this copy's own power
    // effect. If either end does not exist here, nothing is drawn.
    const Ref<Object> start = !chained ? side.powerEffect : begin ? begin->GetObject() : nullptr;
    if (!start || !target || !target->GetObject()) return;

    Ref<NightmareLaserScript>& slot = chained ? side.subPowerFireLine : side.powerEffectFireLine;
    AimBeam(slot, beamType, *start, *target);
    slot->growing = false;
}

}  // namespace zy
