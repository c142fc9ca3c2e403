/*
 * Wears a breakable object down through its stages to its death, and drops a barrier's middle once
 * its sides are gone. Activate makes the object whole, OnHit sends each hit to a stage, a plain
 * loss or the death, and LateUpdate takes a destroyed one off the world's list. Looks are children
 * swapped by ShowLook, so a block that sits on a look leaves the barrier when that look is
 * replaced.
 */
#include "game/missions/destructible_object_script.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/core/fields.h"
#include "game/frame/game_world.h"
#include "game/missions/kinds/charge_destroy.h"
#include "game/missions/mission_context.h"
#include "game/missions/protected_item_hp_script.h"
#include "game/player/local_player.h"

namespace zy {

using namespace Missions;

namespace {

// Returns the slot itself, so that callers can fill or clear it.
Ref<TwinBlockScript>& SlotOf(TwinBlockInfo& barrier, TwinBlockType type) {
    return type == TwinBlockType::LEFT ? barrier.left : type == TwinBlockType::RIGHT ? barrier.right : barrier.middle;
}

}  // namespace

ZY_COMPONENT(DestructibleObjectScript);
ZY_COMPONENT(TwinBlockScript);

void DestructibleObjectScript::Describe(Fields& f) {
    f("MaxHp", MaxHp);
    f("BaseObject", BaseObject);
    f("HpPencetages", HpPencetages);
    f("Objects", Objects);
    f("Effects", Effects);
    f("DeadObject", DeadObject);
    f("DeadEffect", DeadEffect);
    f("HpPanel", HpPanel);
    f("CurrentHpSprite", CurrentHpSprite);
    f("DoNotDestroy", DoNotDestroy);
}

void DestructibleObjectScript::SetOwnerMission(MissionChargeDestroy& mission) { mOwnerMission = mission; }

void DestructibleObjectScript::Activate() {
    ShowLook(BaseObject);
    if (const auto block = CurrentObject ? CurrentObject->GetComponent<TwinBlockScript>() : nullptr) {
        // The id must be set before Init, which files the block under it.
        block->ID = mTwinID;
        block->Init();
    }
    if (HpPanel) HpPanel->SetActive(true);
    SetHp(MaxHp);
    mLevel = 0;
    mDestroyed = false;
}

void DestructibleObjectScript::LateUpdate() {
    if (!mDestroyed) return;
    if (HpPanel) HpPanel->SetActive(false);
    if (World()) World()->RemoveDestructible(Owner().Name());
}

void DestructibleObjectScript::OnHit(int damage, bool isPlayerHit) {
    const Ref<LocalPlayer> soldier = Soldier();
    if (mDestroyed || !soldier || !soldier->isPowerful) return;
    soldier->HitEnemy();
    const int left = mHp - damage;
    // The stage wins over the death, and damage beyond it is lost. With MaxHp 100 and a share of
    // 0.5, a hit of 80 on a whole object leaves 50, not 20; a second one, with no stage left,
    // breaks it.
    if (mLevel < Count(HpPencetages) && left < MaxHp * HpPencetages[mLevel]) {
        PassStage();
    } else if (left > 0) {
        SetHp(left);
    } else {
        Break(isPlayerHit);
    }
}

// Takes the same path as a shot: it does nothing unless the soldier is powerful, and passes just a
// stage if one is still to come.
void DestructibleObjectScript::Destroy() { OnHit(mHp, false); }

void DestructibleObjectScript::PassStage() {
    if (HasIndex(Objects, mLevel)) ShowLook(Objects[mLevel]);
    if (mOwnerMission) SpendCharge(false);
    if (const int effect = Effects.size() == 1 ? 0 : mLevel; HasIndex(Effects, effect)) PlayEffect(Effects[effect]);
    // The level goes up only here, after the look and effect of this stage were picked by it.
    SetHp(ToInt(MaxHp * HpPencetages[mLevel++]));
    Log("mLevel = {}", mLevel);
    // A share small enough to leave less than one hit point ends the object here, without Break
    // and its dead look.
    if (mHp < 1) MarkDestroyed();
}

// Callers must have checked mOwnerMission, and OnHit has checked the soldier. Clearing isPowerful
// makes OnHit ignore further hits until it is set again.
void DestructibleObjectScript::SpendCharge(bool destroyed) {
    MissionChargeDestroy& mission = *mOwnerMission;
    mission.TriggerAction();
    mission.AddMissionChargerPoint();
    if (destroyed) mission.IncreaseDestroyedNumber();
    mission.RemoveMissionDestructiblePoint();
    if (mission.mPowerCharger) ShowMarker(*mission.mPowerCharger);
    Soldier()->isPowerful = false;
}

void DestructibleObjectScript::Break(bool isPlayerHit) {
    mHp = 0;
    if (DoNotDestroy) Owner().SetActive(false);
    if (!DoNotDestroy || DeadObject) ShowLook(DeadObject);
    if (mOwnerMission) SpendCharge(true);
    if (isPlayerHit && HasText(Owner().Name(), "IceSpike")) ++Soldier()->IceSpikeDestroy;
    PlayEffect(DeadEffect);
    MarkDestroyed();
}

// The callback may set off a blast that reaches this object again.
void DestructibleObjectScript::MarkDestroyed() {
    mDestroyed = true;
    if (onDead) onDead();
}

void DestructibleObjectScript::ShowLook(Ref<Object> look) {
    zy::Destroy(CurrentObject);
    CurrentObject = look ? Instantiate(*look, Owner()) : nullptr;
    if (CurrentObject) CurrentObject->SetLocalPose({}, {}, Vector3::ONE);
}

void DestructibleObjectScript::PlayEffect(Ref<Object> effect) const {
    // Placed at the position and not under the owner, so hiding the owner does not hide the
    // effect.
    if (effect) Instantiate(*effect, Owner().Position());
}

void DestructibleObjectScript::SetHp(int hp) {
    mHp = hp;
    // The cast keeps the fraction: 50 of 200 fills 0.25, where whole numbers would give 0.
    if (CurrentHpSprite && MaxHp > 0) CurrentHpSprite->SetHpFillAmount(static_cast<float>(hp) / MaxHp);
}

void TwinBlockScript::Describe(Fields& f) { f("type", type); }

void TwinBlockScript::Init() {
    SlotOf(World()->twinBlockDic[ID], type) = this;
    mFiled = true;
}

void TwinBlockScript::OnDestroy() {
    if (!mFiled || !World() || type == TwinBlockType::MIDDLE) return;
    TwinBlockInfo& barrier = World()->twinBlockDic[ID];
    // Clears the slot only if it still holds this block, as another may have been filed there
    // since.
    if (Ref<TwinBlockScript>& slot = SlotOf(barrier, type); slot == this) slot = nullptr;
    if (!barrier.left && !barrier.right && barrier.middle) Destroy(Ref<Object>(barrier.middle->Owner()));
}

}  // namespace zy
