// The companions' tables, and the plan of the materials that drop in the present battle.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <string>

#include "engine/math/vector.h"
#include "game/companions/zy_void_type.h"
#include "game/profile/difficult_mode.h"

namespace zy {

class ZyVoidDataManager {
public:
    enum class EZyVoidGetRewardState { NO_REWARD, FIRST_BOSS, WAITING, NO_CONNECT, GOT };

    // Claims the materials of the battle that has ended. The reply goes to the world's VoidRewardData.
    static EZyVoidGetRewardState TryGetRewardFromOnline();
    // Sprite names; empty for an unknown material.
    static std::string GetMaterialIconName(int materialId);
    static std::string GetMaterialRarityName(int materialId);

    // The localised name of a kind, with its level.
    static std::string GetFinalNameFromIndex(int kind, int level);
    static std::string GetIconNameOfZyVoid(EZyVoidType type, int level);
    static std::string GetAttributeNameFromId(int attributeId);
    // The range of an attribute's gain on reaching a level.
    static std::string GetDescriptionOfAttribueUpgrade(int attributeId, int level);
    // The id in the skill sheet of a passive skill.
    static int GetPassiveSkillIdInfoId(int passiveSkillId);
    // The recipe that reaches a level.
    static std::array<int16_t, 4> GetMaterialNeedId(int kind, int level);
    static std::array<int16_t, 4> GetMaterialNeedNum(int kind, int level);
    static void AddMaterial(int materialId, int count);

    // Asks for the drop plan of the battle about to be played.
    static void TryGetRandomDropFromOnline(EDifficultMode mode, int stage, int subStage, bool isCoopMode);
    // Counts a kill, and drops a material there when the plan has one for it.
    static void CheckDropMaterial(const Vector3& position);
    static void DropBossMaterial(const Vector3& position);
};

}  // namespace zy
