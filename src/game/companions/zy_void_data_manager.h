// The companions' tables, the plan of the materials that drop in the present battle, and the requests to the
// companion service that concern no single companion. The service makes every draw that counts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "game/companions/zy_void_type.h"
#include "game/profile/difficult_mode.h"
#include "game/skills/skills_type.h"

namespace zy {

class UserState;
class ZyVoidSavedata;

class ZyVoidDataManager {
public:
    static constexpr int MaterialGroupLen = 7;
    static constexpr int ZYVOID_MAX_LEVEL = 6;
    static constexpr int ZYVOID_CURRENT_MAX_LEVEL = 4;  // descriptions announce no level beyond it
    static constexpr int ZYVOID_ATTRIBUTES = 2;
    static constexpr int ZYVOID_PASSIVE_SKILLS = 2;
    static constexpr int ZYVOID_COUNT_LIMIT = 10;
    static constexpr int ZYVOID_MATERIAL_COLOR_SIZE = 5;  // the materials of a group that can be wished for
    static constexpr int ZYVOID_MATERIAL_GROUP_SIZE = 4;

    enum class EZyVoidGetRewardState { NO_REWARD, FIRST_BOSS, WAITING, NO_CONNECT, GOT };

    // A material's id: group x 100 + its place in the group + 1.
    enum EZyVoidMaterialType : int16_t {
        GEM_N1 = 1,
        GEM_N2 = 2,
        GEM_N3 = 3,
        GEM_N4 = 4,
        GEM_N5 = 5,
        GEM_N6 = 6,
        GEM_N7 = 7,
        GEM_H1 = 101,
        GEM_H2 = 102,
        GEM_H3 = 103,
        GEM_H4 = 104,
        GEM_H5 = 105,
        GEM_H6 = 106,
        GEM_H7 = 107,
        MINERAL_N1 = 201,
        MINERAL_N2 = 202,
        MINERAL_N3 = 203,
        MINERAL_N4 = 204,
        MINERAL_N5 = 205,
        MINERAL_N6 = 206,
        MINERAL_N7 = 207,
        MINERAL_H1 = 301,
        MINERAL_H2 = 302,
        MINERAL_H3 = 303,
        MINERAL_H4 = 304,
        MINERAL_H5 = 305,
        MINERAL_H6 = 306,
        MINERAL_H7 = 307
    };
    // A kind and a level: EZyVoidType x 100 + level.
    enum EZyVoidTypeIndex {
        TYPE1_LV1 = 1,
        TYPE1_LV2 = 2,
        TYPE1_LV3 = 3,
        TYPE1_LV4 = 4,
        TYPE1_LV5 = 5,
        TYPE1_LV6 = 6,
        TYPE2_LV1 = 101,
        TYPE2_LV2 = 102,
        TYPE2_LV3 = 103,
        TYPE2_LV4 = 104,
        TYPE2_LV5 = 105,
        TYPE2_LV6 = 106,
        TYPE3_LV1 = 201,
        TYPE3_LV2 = 202,
        TYPE3_LV3 = 203,
        TYPE3_LV4 = 204,
        TYPE3_LV5 = 205,
        TYPE3_LV6 = 206,
        TYPE4_LV1 = 301,
        TYPE4_LV2 = 302,
        TYPE4_LV3 = 303,
        TYPE4_LV4 = 304,
        TYPE4_LV5 = 305,
        TYPE4_LV6 = 306,
        TYPE5_LV1 = 401,
        TYPE5_LV2 = 402,
        TYPE5_LV3 = 403,
        TYPE5_LV4 = 404,
        TYPE5_LV5 = 405,
        TYPE5_LV6 = 406,
        TYPE6_LV1 = 501,
        TYPE6_LV2 = 502,
        TYPE6_LV3 = 503,
        TYPE6_LV4 = 504,
        TYPE6_LV5 = 505,
        TYPE6_LV6 = 506
    };

    // The columns of the sheets of the file "Void", and the rows of its sheet "Static".
    enum class EZyVoidMaterialColumn { ID, NAME, RARITY, ICON, DES };
    enum class EZyVoidMaterialDropColumn {
        ID,
        MODE,
        LEVEL,
        ITEM_ORDER,
        MATERIAL_1,
        MATERIAL_1_RATE,
        MATERIAL_2,
        MATERIAL_2_RATE,
        MATERIAL_3,
        MATERIAL_3_RATE,
        MATERIAL_4,
        MATERIAL_4_RATE
    };
    enum class EZyVoidComposeTableColumn {
        ID,
        NAME,
        AVAILABLE,
        TYPE,
        ITEM_LEVEL,
        UNLOCK_MODE,
        UNLOCK_LEVEL,
        REQUIREMENT,
        MATERIAL_1,
        MATERIAL_1_NUM,
        MATERIAL_2,
        MATERIAL_2_NUM,
        MATERIAL_3,
        MATERIAL_3_NUM,
        MATERIAL_4,
        MATERIAL_4_NUM,
        ACTIVE_SKILL,
        ICON_NAME,
        DESCRIPTION
    };
    enum class EZyVoidMaterialDropTrashColumn {
        ID,
        MODE,
        LEVEL,
        STAGE,
        MATERIAL1,
        MATERIAL2,
        MATERIAL3,
        MATERIAL4,
        RARE_MATERIAL
    };
    enum class EZyVoidUpgradeAttributeColumn { ID, ATTRIBUTE, ATTRIBUTE_LEVEL, AVAILABLE, UPGRADE_MIN, UPGRADE_MAX };
    enum class EZyVoidPassiveSkillColumn { ID, TYPE, PASSIVE_SKILL_NAME, SKILL_INFO_ID, ICON_NAME, DESCRIPTION };
    enum class EZyVoidStaticRow {
        MaterialDropRate,
        MaterialDropRatePlus,
        FirstBossStaticMaterialId1,
        FirstBossStaticMaterialNum1,
        FirstBossStaticMaterialId2,
        FirstBossStaticMaterialNum2,
        RareDropRate,
        MaxSlot
    };
    enum class EZyVoidStaticColumn { ID, DESC, VALUE };
    enum class EZyVoidSlotPriceColumn { COUNT, PRICE };
    // A companion's bonus, by its id in the tables and the saves. NONE and COUNT_INCLUDE_NONE are no bonus.
    enum class EZyVoidAttribute {
        NONE,
        BULLET_DAMAGE,
        ENERGY_DAMAGE,
        EXPLOSIVE_DAMAGE,
        MELEE_DAMAGE,
        ALL_DAMAGE,
        COOL_DOWN,
        BULLET_RES,
        ENERGY_RES,
        EXPLOSIVE_RES,
        MELEE_RES,
        ALL_RES,
        LIFE_UP,
        COUNT_INCLUDE_NONE
    };
    using Increases = std::array<int, ZYVOID_ATTRIBUTES>;

    static ZyVoidDataManager& GetInstance();

    // Materials. An id is group x 100 + colour + 1; the groups are plain and fine gems, plain and fine minerals.
    static int GetMaterialGroup(int materialId);
    static int GetMaterialIdInGroup(int materialId);
    static int GetMaterialRowIndexById(int materialId);
    static int GetMaterialRowIndexByType(EZyVoidMaterialType material) { return GetMaterialRowIndexById(material); }
    static int GetMaterialIdByGroupAndColor(int group, int color);
    static std::vector<int> GetMaterialIdsInGroup(int group);
    // Two sprite names and two localised texts, all empty for an unknown material.
    static std::string GetMaterialIconName(int materialId);
    static std::string GetMaterialRarityName(int materialId);
    static std::string GetMaterialName(int materialId);
    static std::string GetMaterialDes(int materialId);
    // What a level can drop. The stage counts from 1.
    static std::vector<int16_t> GetMaterialDrops(EDifficultMode mode, int stage, int subStage);
    static std::vector<int16_t> GetFirstBossStaticMaterial();
    // The range of amounts that the shop shows for a chest and a group.
    static std::string GetIapAmount(int chestKind, int group);

    // A kind at a level, and the recipe that reaches that level.
    static int GetZyVoidRowByTypeAndLevel(int kind, int level);
    static std::array<int16_t, 4> GetMaterialNeedId(int kind, int level);
    static std::array<int16_t, 4> GetMaterialNeedNum(int kind, int level);
    static bool GetAvailable(int kind, int level);
    static std::string GetOriginNameFromIndex(int kind, int level);  // a text key
    static std::string GetFinalNameFromIndex(int kind, int level);
    static std::string GetIconNameOfZyVoid(int kind, int level);
    static std::string GetDescriptionOfZyVoid(int kind, int level, const UserState& profile, bool noNextLevel);
    static int GetZyVoidParameterInt(int kind, int level, EZyVoidActiveSkillColumn column);
    static float GetZyVoidParameterFloat(int kind, int level, EZyVoidActiveSkillColumn column);
    static std::string GetZyVoidParameterString(int kind, int level, EZyVoidActiveSkillColumn column);
    // In mithril.
    static int CostOfBuyNewSlot(int slotCount);
    static int GetMaxSlot();

    // Attributes, and their gain on reaching a level.
    static std::string GetAttributeNameFromId(int attributeId);
    static int GetRandomInAttributeUpgrade(int attributeId, int level);
    static bool IsAttributeMax(int attributeId, int level, int value);
    static std::string GetDescriptionOfAttribueUpgrade(int attributeId, int level);
    static SkillsType GetSkillTypeFromAttributeId(int attributeId);

    // Passive skills. Names and descriptions are text keys.
    static SkillsType GetSkillTypeFromPassiveSkillId(int passiveSkillId);
    static std::string GetNameOfPassiveSkill(int passiveSkillId);
    static std::string GetIconNameOfPassiveSkill(int passiveSkillId);
    static std::string GetDescriptionOfPassiveSkill(int passiveSkillId);
    static int GetPassiveSkillIdInfoId(int passiveSkillId);

    // The profile's materials and wishes.
    static void AddMaterial(int materialId, int count);
    static void UseMaterial(int materialId, int count);
    static int CalcAllMaterialCount();
    static bool HasNewMaterial();
    // What a chest is asked for: of each group the wished materials, or all where none is wished.
    static std::vector<int> RecheckMaterialWishList();
    // Wishing for a whole group is no wish, and clears it.
    static bool IsAllOrNoWishInGroup(int group);

    // The rules of making and upgrading. CheckMaterial takes the materials when there are enough.
    static bool CheckMaterial(int kind, int nextLevel, UserState& profile);
    static void CreateAttribute(ZyVoidSavedata& companion);
    static void CreatePassiveSkill(ZyVoidSavedata& companion);
    static void TryLevelUp(ZyVoidSavedata& companion);
    static std::optional<Increases> TryPreLevelUp(ZyVoidSavedata& companion);
    static void RealLevelUp(ZyVoidSavedata& companion, const Increases& increases);
    static void GetMaterialAfterMission(EDifficultMode mode, int level, bool hasExtraSkill);
    static int GetMaterialRandomIndex(std::span<const int> rates);

    // A battle's drops, which are only shown: the service grants the materials afterwards.
    static void TryGetRandomDropFromOnline(EDifficultMode mode, int stage, int subStage, bool isCoopMode);
    static void SetDropMaterialInfo(const std::vector<int16_t>& rounds, const std::vector<int16_t>& kinds,
                                    const std::vector<int16_t>& bossDrops);
    static void NoMaterialDrop();
    // Counts a kill, and drops a material there when the plan has one for it.
    static void CheckDropMaterial(const Vector3& position);
    static void DropBossMaterial(const Vector3& position);
    static void DropMaterialEffect(int materialId, const Vector3& position);
    // Claims the materials of the battle that has ended. The reply goes to the world's VoidRewardData.
    static EZyVoidGetRewardState TryGetRewardFromOnline();

    // These do nothing without the internet or an account.
    static void SendAddSlotRequest();
    static void SendCheckServerRequest();
    static void SendIapChestRequest(int chestKind);

private:
    // The ids of the passive skills of either slot.
    static const std::array<std::vector<int16_t>, ZYVOID_PASSIVE_SKILLS>& SortPassiveSkill();

    int enemyKillCount = 0;
    std::vector<int16_t> dropRoundArray;  // the kill counts at which something drops
    std::vector<int16_t> dropTypeArray;
    std::vector<int16_t> dropBossArray;
    int arrayIndex = 0;
    bool noMaterialDrop = true;
    bool firstTimeToFightBoss = false;
};

}  // namespace zy
