/*
 * Names the requests that an edge, or a node on entry or exit, can send to a unit. Sheet numbers
 * are mapped by a separate table, not by these values.
 */
#pragma once

namespace zy {

// What a condition graph can ask of its unit; see GameUnit::HandleMessage.
enum class EConditionMessage {
    EMoveToNextPoint,
    EFindNextTarget,
    ELookAtTargetPostion,
    ETryAttack,
    ETryAttack2,
    ETryRangeAttack,
    ETryRangeAttack2,
    EDecideMoveOrIdle,
    EStopMove,
    ERageToIdle,
    EMakeDecisionInIdle,
    EMakeDecisionInCoopLongIdle,
    EMakeDecisionInSkillIdle,
    ETryCoopRangeAttack,
    EChangeTargetPositionInCoop,
    ENeedUpdateTargetPosition,
    EIncreaseNum,
    EResetNum,
    ERemoveIceArmor,
    ESpawnAssistFunnel,
    // Built from the sheet, this carries DialogMessageData; EKeepOnFire and ERandomChangeGun also
    // carry data.
    EDialog,
    ECastSkill,
    EKeepOnFire,
    EAttackLocalPlayerBehind,
    EGoneTeleport,
    EBackToBattle,
    EUseAttackSkill,
    EUseHealSkill,
    ERandomChangeGun,
    ENPCMoveNext,
    EDefenseAttack,
};

}  // namespace zy
