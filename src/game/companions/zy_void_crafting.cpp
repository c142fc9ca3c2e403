// ZyVoidDataManager's rules of materials, wishes, making and upgrading.
#include <algorithm>

#include "base/random.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_savedata.h"
#include "game/frame/data_names.h"
#include "game/frame/game_data_manager.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"

namespace zy {

using PlayerContext::DeviceProfile;

namespace {

// Attribute ids run from 1 to this number, both included.
constexpr int LAST_ATTRIBUTE = 12;

// The drop sheet: for each difficulty and level four rows, each with four pairs of a material and its rate.
constexpr int DROP_LEVELS = 7;
constexpr int DROPS_PER_LEVEL = 4;
constexpr int DROP_CHOICES = 4;
constexpr int FIRST_DROP = static_cast<int>(ZyVoidDataManager::EZyVoidMaterialDropColumn::MATERIAL_1);
constexpr int FIRST_DROP_RATE = static_cast<int>(ZyVoidDataManager::EZyVoidMaterialDropColumn::MATERIAL_1_RATE);

// Keeps the group's order, and is empty when nothing in the group is wished for.
std::vector<int> WishedInGroup(int group) {
    std::vector<int> ids = ZyVoidDataManager::GetMaterialIdsInGroup(group);
    std::erase_if(ids, [](int id) { return !DeviceProfile().GetMaterialWish(id); });
    return ids;
}

// Adds to the present values: an attribute at 12 with an increase of 3 becomes 15. No material is
// checked or taken here, since TryPreLevelUp has done that for both callers.
void Raise(ZyVoidSavedata& companion, const ZyVoidDataManager::Increases& increases) {
    companion.LevelUp();
    for (int i = 0; i < Count(increases); ++i)
        companion.ChangeAttributeValue(i, companion.GetAttributeValue(i) + increases[i]);
    // Runs after the loop so that the raised values are in place.
    companion.RefreshAttributeDes();
}

}  // namespace

void ZyVoidDataManager::AddMaterial(int materialId, int count) {
    DeviceProfile().SetMaterialNumber(materialId, DeviceProfile().GetMaterialNumber(materialId) + count);
}

void ZyVoidDataManager::UseMaterial(int materialId, int count) { AddMaterial(materialId, -count); }

int ZyVoidDataManager::CalcAllMaterialCount() {
    int total = 0;
    for (const auto& [id, count] : DeviceProfile().zyVoidMaterialList) total += count;
    return total;
}

bool ZyVoidDataManager::HasNewMaterial() {
    const auto& flags = DeviceProfile().zyVoidMaterialIsNewList;
    return std::any_of(flags.begin(), flags.end(), [](const auto& flag) { return flag.second; });
}

// A group without a wish contributes all its materials, so no wish means the same as wishing for
// everything in it.
std::vector<int> ZyVoidDataManager::RecheckMaterialWishList() {
    std::vector<int> list;
    for (int group = 0; group < ZYVOID_MATERIAL_GROUP_SIZE; ++group) {
        const std::vector<int> wished = WishedInGroup(group);
        for (const int id : wished.empty() ? GetMaterialIdsInGroup(group) : wished) list.push_back(id);
    }
    return list;
}

// Wishing for a whole group equals wishing for nothing in it, so a full set is cleared and
// reported as true. The call can therefore change the profile. A group with only some wishes gives
// false and keeps them.
bool ZyVoidDataManager::IsAllOrNoWishInGroup(int group) {
    const std::vector<int> wished = WishedInGroup(group);
    if (Count(wished) < ZYVOID_MATERIAL_COLOR_SIZE) return wished.empty();
    for (const int id : wished) DeviceProfile().SetMaterialWish(id, false);
    return true;
}

// Despite its name it also pays. All needs are checked before anything is taken, so a failure
// leaves the stock untouched. Id 0 marks an empty place: it counts as a stock of 0, passes with a
// need of 0, and is skipped when paying.
bool ZyVoidDataManager::CheckMaterial(int kind, int nextLevel, UserState& profile) {
    const auto ids = GetMaterialNeedId(kind, nextLevel);
    const auto counts = GetMaterialNeedNum(kind, nextLevel);
    for (int i = 0; i < Count(ids); ++i) {
        if ((ids[i] == 0 ? 0 : profile.GetMaterialNumber(ids[i])) < counts[i]) return false;
    }
    for (int i = 0; i < Count(ids); ++i) {
        if (ids[i] != 0) profile.SetMaterialNumber(ids[i], profile.GetMaterialNumber(ids[i]) - counts[i]);
    }
    return true;
}

// The upper bound of Range is excluded, hence the + 1. The second id is drawn again until it
// differs from the first, and each starts with a random value for level 1.
void ZyVoidDataManager::CreateAttribute(ZyVoidSavedata& companion) {
    const int first = Random::Range(1, LAST_ATTRIBUTE + 1);
    int second = first;
    while (second == first) second = Random::Range(1, LAST_ATTRIBUTE + 1);
    for (const int id : {first, second}) companion.SetAttribute(id, GetRandomInAttributeUpgrade(id, 1));
}

// Draws one skill from each group, so the ids follow the order of the groups.
void ZyVoidDataManager::CreatePassiveSkill(ZyVoidSavedata& companion) {
    std::vector<int16_t> ids;
    for (const auto& group : SortPassiveSkill()) ids.push_back(ToByte(At(group, Random::Range(0, Count(group)))));
    companion.SetPassiveSkill(ids);
}

void ZyVoidDataManager::TryLevelUp(ZyVoidSavedata& companion) {
    if (const auto increases = TryPreLevelUp(companion)) Raise(companion, *increases);
}

// The materials are spent here, but the increases are only returned; the companion changes when
// they reach RealLevelUp. The level limit is tested first, so a companion at the top pays nothing.
std::optional<ZyVoidDataManager::Increases> ZyVoidDataManager::TryPreLevelUp(ZyVoidSavedata& companion) {
    const int level = companion.GetLevel() + 1;
    if (level > ZYVOID_MAX_LEVEL || !CheckMaterial(companion.GetTypeInByte(), level, DeviceProfile()))
        return std::nullopt;
    Increases increases{};
    for (int i = 0; i < ZYVOID_ATTRIBUTES; ++i)
        increases[i] = GetRandomInAttributeUpgrade(companion.GetAttributeId(i), level);
    return increases;
}

// Expects increases that TryPreLevelUp has already charged for, and takes no material itself.
void ZyVoidDataManager::RealLevelUp(ZyVoidSavedata& companion, const Increases& increases) {
    Raise(companion, increases);
    companion.InitSkillGroup();
    // The new values of the companion in use count at once.
    if (DeviceProfile().GetZyVoidById(DeviceProfile().ZyVoidIdInUsing()) == &companion)
        companion.TakeOn(*DeviceProfile().playerSkill);
}

// Levels count from 1. Mode value 1 at level 3 starts at row (1 * 7 + 3 - 1) * 4 = 36 and reads
// rows 36 to 38, with row 39 added by the extra skill. A level above 7 would run into the rows of
// the next difficulty.
void ZyVoidDataManager::GetMaterialAfterMission(EDifficultMode mode, int level, bool hasExtraSkill) {
    const GameDataTable& sheet = GetSheet(DataFileName::ZYVOID_LIST, DataSheetName::ZYVOID_MATERIAL_DROP);
    const int firstRow = (static_cast<int>(mode) * DROP_LEVELS + level - 1) * DROPS_PER_LEVEL;
    const int drops = hasExtraSkill ? DROPS_PER_LEVEL : DROPS_PER_LEVEL - 1;
    for (int row = firstRow; row < firstRow + drops; ++row) {
        std::array<int, DROP_CHOICES> rates{};
        // Materials and rates alternate in the columns, hence the step of 2 here and in the lookup
        // below.
        for (int i = 0; i < DROP_CHOICES; ++i) rates[i] = sheet.GetInt(row, FIRST_DROP_RATE + 2 * i);
        AddMaterial(sheet.GetInt(row, FIRST_DROP + 2 * GetMaterialRandomIndex(rates)), 1);
    }
}

// The rates are percentages, taken off a draw from 0 to 99 until it falls below zero. With 50, 30,
// 15 and 5, a draw of 85 goes to 35, 5 and -10 and picks index 2. If the rates add up to less than
// 100, the last entry takes the rest.
int ZyVoidDataManager::GetMaterialRandomIndex(std::span<const int> rates) {
    int draw = Random::Range(0, 100);
    for (int i = 0; i < Count(rates); ++i) {
        draw -= rates[i];
        if (draw < 0) return i;
    }
    return Count(rates) - 1;
}

}  // namespace zy
