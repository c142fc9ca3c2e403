// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "base/date_time.h"
#include "game/profile/achievement_measures.h"
#include "game/profile/achievement_state.h"
#include "game/profile/battle_state.h"
#include "game/profile/counting.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/mission_state.h"
#include "game/profile/online_customize_data.h"
#include "game/profile/online_player.h"
#include "game/profile/operating_info.h"
#include "game/profile/rank.h"
#include "game/profile/record_data.h"
#include "game/profile/recordset.h"
#include "game/profile/sub_records.h"
#include "game/profile/user_state.h"

namespace zy {

// The definitions here pass their own name to Unbuilt and use none of their arguments. The name is
// a plain string that the compiler does not compare with the function, so a rename has to change
// both. A program can hold one definition of a function: a line has to leave this file when a
// working body is linked in from another one.
auto OnlineCustomizeData::GetFirstWeaponID() const -> int { return Unbuilt<int>("OnlineCustomizeData::GetFirstWeaponID"); }
// This function and the next three belong to no class, so nothing checks their parameters against
// the header. With a changed parameter list, the line would quietly define another overload and
// leave the declared function undefined. The member functions below fail to compile in that case.
auto FindAchievementMeasure(std::string_view) -> int { return Unbuilt<int>("FindAchievementMeasure"); }
auto MeasureAchievement(int, int, const UserState&) -> int { return Unbuilt<int>("MeasureAchievement"); }
// The result can be empty, so a caller has to test it before using the mode. WeaponFamilyOf has no
// such way out and must name a family for each weapon type.
auto VSModeOf(Mode) -> std::optional<AchievementVSMode> { return Unbuilt<std::optional<AchievementVSMode>>("VSModeOf"); }
auto WeaponFamilyOf(WeaponType) -> AchievementWeaponType { return Unbuilt<AchievementWeaponType>("WeaponFamilyOf"); }
// The owner comes by reference, so a caller cannot pass null. This body records nothing, and other
// methods cannot count on an owner after the call.
void AchievementState::SetOwner(UserState&) { Unbuilt("AchievementState::SetOwner"); }
// The source is const and stays as it is; the object the method is called on is the one meant to
// change.
void AchievementState::CopyProgress(const AchievementState&) { Unbuilt("AchievementState::CopyProgress"); }
void AchievementState::LateInit() { Unbuilt("AchievementState::LateInit"); }
void AchievementState::CheckAchievement(EAchivementType) { Unbuilt("AchievementState::CheckAchievement"); }
// Layout::Achievements reads and writes the counters directly and calls none of these methods.
// What a save contains therefore depends on the fields alone, and the bodies here do not touch
// them.
void AchievementState::AddAttackCount() { Unbuilt("AchievementState::AddAttackCount"); }
void AchievementState::AddHitEnemyCount() { Unbuilt("AchievementState::AddHitEnemyCount"); }
void AchievementState::SetPVEMaxCombo(int) { Unbuilt("AchievementState::SetPVEMaxCombo"); }
void AchievementState::CheckMaxDamage(int) { Unbuilt("AchievementState::CheckMaxDamage"); }
// The enemy is passed by reference and not looked at, so a declaration of the type is enough here.
// A body that reads its fields needs the full definition included.
void AchievementState::AddEnemyKills(const Enemy&) { Unbuilt("AchievementState::AddEnemyKills"); }
void AchievementState::AddDeathNum(bool) { Unbuilt("AchievementState::AddDeathNum"); }
void AchievementState::AddItemUsed(int) { Unbuilt("AchievementState::AddItemUsed"); }
void AchievementState::CheckAchievement_PickUp(int) { Unbuilt("AchievementState::CheckAchievement_PickUp"); }
void AchievementState::CheckAchievement_NeedForSpeed() { Unbuilt("AchievementState::CheckAchievement_NeedForSpeed"); }
void AchievementState::CheckAchievement_DodgeSlaserWave() { Unbuilt("AchievementState::CheckAchievement_DodgeSlaserWave"); }
void AchievementState::CheckAchievement_RoofKill() { Unbuilt("AchievementState::CheckAchievement_RoofKill"); }
void AchievementState::CheckAchievement_50Spikes() { Unbuilt("AchievementState::CheckAchievement_50Spikes"); }
void AchievementState::CheckAchievement_NoFireDamage() { Unbuilt("AchievementState::CheckAchievement_NoFireDamage"); }
void AchievementState::AddTotalCash(int) { Unbuilt("AchievementState::AddTotalCash"); }
void AchievementState::AddAllStar() { Unbuilt("AchievementState::AddAllStar"); }
// The two ints stand side by side, so a call with both swapped compiles. The mode in front is
// protected only if no int converts to it, which holds for any C++ enum.
void AchievementState::AddMissionPlayed(EDifficultMode, int, int, bool) { Unbuilt("AchievementState::AddMissionPlayed"); }
void AchievementState::CheckAchievement_Mission(int) { Unbuilt("AchievementState::CheckAchievement_Mission"); }
void AchievementState::CheckAchievement_HeroMission(int) { Unbuilt("AchievementState::CheckAchievement_HeroMission"); }
void AchievementState::AddWeaponUsed() { Unbuilt("AchievementState::AddWeaponUsed"); }
void AchievementState::AddWeaponWinWith() { Unbuilt("AchievementState::AddWeaponWinWith"); }
void AchievementState::SetInfiniteKillRecord() { Unbuilt("AchievementState::SetInfiniteKillRecord"); }
void AchievementState::AddVSWinNum(Mode, bool) { Unbuilt("AchievementState::AddVSWinNum"); }
void AchievementState::CheckComboWins(bool) { Unbuilt("AchievementState::CheckComboWins"); }
void AchievementState::ResetPVPState() { Unbuilt("AchievementState::ResetPVPState"); }
void AchievementState::AddCombatKills() { Unbuilt("AchievementState::AddCombatKills"); }
void AchievementState::AddAssistKills() { Unbuilt("AchievementState::AddAssistKills"); }
void AchievementState::AddFBNum() { Unbuilt("AchievementState::AddFBNum"); }
void AchievementState::AddDoubleKill() { Unbuilt("AchievementState::AddDoubleKill"); }
void AchievementState::AddTripleKill() { Unbuilt("AchievementState::AddTripleKill"); }
void AchievementState::CheckMaxCombo(int) { Unbuilt("AchievementState::CheckMaxCombo"); }
void AchievementState::AddOccupationNum() { Unbuilt("AchievementState::AddOccupationNum"); }
void AchievementState::AddDefenceNum() { Unbuilt("AchievementState::AddDefenceNum"); }
void AchievementState::AddCaptureFlag() { Unbuilt("AchievementState::AddCaptureFlag"); }
void AchievementState::AddRelayNum() { Unbuilt("AchievementState::AddRelayNum"); }
void AchievementState::ResetRelayNum() { Unbuilt("AchievementState::ResetRelayNum"); }
void AchievementState::AddFlagerKills() { Unbuilt("AchievementState::AddFlagerKills"); }
void AchievementState::AddKillWithFlagNum() { Unbuilt("AchievementState::AddKillWithFlagNum"); }
void AchievementState::AddSawKill() { Unbuilt("AchievementState::AddSawKill"); }
void AchievementState::AddSwordKill() { Unbuilt("AchievementState::AddSwordKill"); }
void AchievementState::AddKillStat(int) { Unbuilt("AchievementState::AddKillStat"); }
// AddPickupIDList and ResetPickupIDList are a pair, like the relay methods above. Give both their
// bodies together, or entries would pile up across resets.
void AchievementState::AddPickupIDList(int) { Unbuilt("AchievementState::AddPickupIDList"); }
void AchievementState::ResetPickupIDList() { Unbuilt("AchievementState::ResetPickupIDList"); }
void AchievementState::CheckAchievement_4Pickup() { Unbuilt("AchievementState::CheckAchievement_4Pickup"); }
void AchievementState::CheckAchievement_6InPoint() { Unbuilt("AchievementState::CheckAchievement_6InPoint"); }
void AchievementState::CheckAchievement_250WithFlag(float) { Unbuilt("AchievementState::CheckAchievement_250WithFlag"); }
void AchievementState::CheckAchievement_AllWeaponKill(WeaponType) { Unbuilt("AchievementState::CheckAchievement_AllWeaponKill"); }
void AchievementState::CheckAchievement_KillAll(int) { Unbuilt("AchievementState::CheckAchievement_KillAll"); }
void AchievementState::CheckAchievement_NoKillStreak() { Unbuilt("AchievementState::CheckAchievement_NoKillStreak"); }
void AchievementState::CheckAchievement_RadarExpert() { Unbuilt("AchievementState::CheckAchievement_RadarExpert"); }
void AchievementState::CheckAchievement_EnemyPointCanon() { Unbuilt("AchievementState::CheckAchievement_EnemyPointCanon"); }
void AchievementState::CheckAchievement_VSLevel() { Unbuilt("AchievementState::CheckAchievement_VSLevel"); }
void AchievementState::CheckAchievement_WeaponMaxLevel() { Unbuilt("AchievementState::CheckAchievement_WeaponMaxLevel"); }
void AchievementState::CheckAchievement_GoodEquipment() { Unbuilt("AchievementState::CheckAchievement_GoodEquipment"); }
void AchievementState::CheckAchievement_FullyArmored() { Unbuilt("AchievementState::CheckAchievement_FullyArmored"); }
void AchievementState::CheckAchievement_5Perk(int) { Unbuilt("AchievementState::CheckAchievement_5Perk"); }
void AchievementState::CheckAchievement_Register() { Unbuilt("AchievementState::CheckAchievement_Register"); }
void AchievementState::CheckAchievement_OneVoid() { Unbuilt("AchievementState::CheckAchievement_OneVoid"); }
void AchievementState::CheckAchievement_VoidLevel5() { Unbuilt("AchievementState::CheckAchievement_VoidLevel5"); }
void AchievementState::CheckAchievement_GOODLUCK() { Unbuilt("AchievementState::CheckAchievement_GOODLUCK"); }
void AchievementState::AddVoidUpgradeCancels() { Unbuilt("AchievementState::AddVoidUpgradeCancels"); }
void AchievementState::AddVoidMat(int) { Unbuilt("AchievementState::AddVoidMat"); }
void AchievementState::LoadDefinitions() { Unbuilt("AchievementState::LoadDefinitions"); }
// Tally and KeepBest take the counter itself as a reference, so the first argument has to be an
// int variable, not a number or a field of another type. Neither changes it here.
void AchievementState::Tally(int&, int) { Unbuilt("AchievementState::Tally"); }
void AchievementState::KeepBest(int&, int) { Unbuilt("AchievementState::KeepBest"); }
void AchievementState::UpdateProgress() { Unbuilt("AchievementState::UpdateProgress"); }
// The flag complete in this record is the one part of it that Layout::Achievements saves. Progress
// kept in other fields does not come back with that block.
void AchievementState::Complete(AchievementInfo&) { Unbuilt("AchievementState::Complete"); }
void AchievementState::CheckWonMatch(Mode) { Unbuilt("AchievementState::CheckWonMatch"); }
// The body takes nothing from the buffer. In small_records.cpp this method consumes two ints and
// the next one five; whatever is read afterwards relies on those ints being gone.
void CoopState::ReadFromBuffer(BytesBuffer&) { Unbuilt("CoopState::ReadFromBuffer"); }
void VersusState::ReadFromBuffer(BytesBuffer&) { Unbuilt("VersusState::ReadFromBuffer"); }
// The result is a reference, so the object behind it has to outlive the call. A local or temporary
// factory would not do; small_records.cpp uses a function-local static.
auto BattleStateFactory::GetInstance() -> BattleStateFactory& { return Unbuilt<BattleStateFactory&>("BattleStateFactory::GetInstance"); }
auto BattleStateFactory::Create(GMBattleState) const -> std::unique_ptr<IBattleState> { return Unbuilt<std::unique_ptr<IBattleState>>("BattleStateFactory::Create"); }
auto IsOwnedLevel(int) -> bool { return Unbuilt<bool>("IsOwnedLevel"); }
void PVEStageAnalysisInfo::AddZyVoidMat(int) { Unbuilt("PVEStageAnalysisInfo::AddZyVoidMat"); }
// This and the next method return changeable references, so callers can add to the current record
// in place. The reference has to lead to stored data: a total added to a copy would never reach
// the saved block.
auto GameAnalysisManager::GetCurrentPVEStageInfo() -> PVEStageAnalysisInfo& { return Unbuilt<PVEStageAnalysisInfo&>("GameAnalysisManager::GetCurrentPVEStageInfo"); }
auto GameAnalysisManager::GetCurrentPVPInfo() -> PVPAnalysisInfo& { return Unbuilt<PVPAnalysisInfo&>("GameAnalysisManager::GetCurrentPVPInfo"); }
void GameAnalysisManager::SetCurrentPlayRecord() { Unbuilt("GameAnalysisManager::SetCurrentPlayRecord"); }
auto GameAnalysisManager::IsMissionMithrilLimited() const -> bool { return Unbuilt<bool>("GameAnalysisManager::IsMissionMithrilLimited"); }
void GameAnalysisManager::AddADMithrilAnalysis(int) { Unbuilt("GameAnalysisManager::AddADMithrilAnalysis"); }
void GameAnalysisManager::AddADCashAnalysis(int) { Unbuilt("GameAnalysisManager::AddADCashAnalysis"); }
// Bundles saves the mithril and gold purchases as a text followed by a list of small counts.
// Entries added by these two methods have to keep that shape.
void GameAnalysisManager::AddMithrilBuyNum(int, const std::string&) { Unbuilt("GameAnalysisManager::AddMithrilBuyNum"); }
void GameAnalysisManager::AddGoldBuyNum(int, const std::string&) { Unbuilt("GameAnalysisManager::AddGoldBuyNum"); }
// The package counts are part of the version 104 block. After a load with version 100 they hold
// what they held before, so a fresh object matters if old numbers must not show up.
void GameAnalysisManager::IncreasePackageBuy(int) { Unbuilt("GameAnalysisManager::IncreasePackageBuy"); }
auto GameAnalysisManager::GetPackageBuy(int) const -> int { return Unbuilt<int>("GameAnalysisManager::GetPackageBuy"); }
void GameAnalysisManager::ProduceVoid(int) { Unbuilt("GameAnalysisManager::ProduceVoid"); }
// This method and the two after it take two ints that a caller can swap unnoticed. The saved
// counters are indexed by kind first and level second, with separate lists for upgrades,
// resolutions and cancellations.
void GameAnalysisManager::VoidUpgrade(int, int) { Unbuilt("GameAnalysisManager::VoidUpgrade"); }
void GameAnalysisManager::ResolveVoid(int, int) { Unbuilt("GameAnalysisManager::ResolveVoid"); }
void GameAnalysisManager::CancelVoidUpgrade(int, int) { Unbuilt("GameAnalysisManager::CancelVoidUpgrade"); }
// Without an initialiser list, the members get just their defaults before the body runs, and the
// mode passed in is dropped. The constructor in small_records.cpp stores the mode and unlocks
// sub-stage 1 for NORMAL.
MissionState::MissionState(EDifficultMode) { Unbuilt("MissionState::MissionState"); }
// The ints are stage, sub-stage and mission, in this order here and in the three methods below.
// They share one type, so the compiler accepts a wrong order.
auto MissionState::GetMissionStatus(int, int, int) const -> bool { return Unbuilt<bool>("MissionState::GetMissionStatus"); }
void MissionState::SetMissionStatus(int, int, int, bool) { Unbuilt("MissionState::SetMissionStatus"); }
// The string behind the reference has to outlive the call. In small_records.cpp it is the one
// stored with the mission, so a caller that holds on to the reference sees later changes; copy it
// to keep the old text.
auto MissionState::GetMissionVersionStatus(int, int, int) const -> const std::string& { return Unbuilt<const std::string&>("MissionState::GetMissionVersionStatus"); }
void MissionState::SetMissionVersionStatus(int, int, int, const std::string&) { Unbuilt("MissionState::SetMissionVersionStatus"); }
// A pointer result leaves room for null, which small_records.cpp returns for an id outside the
// list. The player keeps ownership of the loadout.
auto OnlinePlayer::GetOnlineCustomizeById(int) -> OnlineCustomizeData* { return Unbuilt<OnlineCustomizeData*>("OnlinePlayer::GetOnlineCustomizeById"); }
void OperatingInfo::AddAssualtShootCount(int) { Unbuilt("OperatingInfo::AddAssualtShootCount"); }
void OperatingInfo::AddAssualtHitCount(int) { Unbuilt("OperatingInfo::AddAssualtHitCount"); }
auto Rank::GetRankIconName(int) -> std::string { return Unbuilt<std::string>("Rank::GetRankIconName"); }
auto Rank::GetRankLevelString(int) -> std::string { return Unbuilt<std::string>("Rank::GetRankLevelString"); }
RecordData::RecordData() { Unbuilt("RecordData::RecordData"); }
// The version comes as text and the caller owns the record returned. Null is a possible value of
// that type, so an unknown version can be told without an exception, and callers need a test.
auto RecordFactory::CreateRecord(const std::string&, UserState&) -> std::unique_ptr<IRecordset> { return Unbuilt<std::unique_ptr<IRecordset>>("RecordFactory::CreateRecord"); }
// An AchievementRec100 holds a reference to the state it was made over. The state therefore has to
// live longer than the returned record.
auto RecordFactory::CreateAchievementRecord(const std::string&, AchievementState&) -> std::unique_ptr<AchievementRec100> { return Unbuilt<std::unique_ptr<AchievementRec100>>("RecordFactory::CreateAchievementRecord"); }
// In sub_records.cpp, reading and writing a record run the same layout function. Move both methods
// of a record to working bodies in one step, or blocks could be written that nothing reads, or the
// reverse.
void OnlineCustomizeRec100::ReadData(BytesBuffer&) { Unbuilt("OnlineCustomizeRec100::ReadData"); }
void OnlineCustomizeRec100::WriteData(BytesBuffer&) const { Unbuilt("OnlineCustomizeRec100::WriteData"); }
// This class has a reading side and no writing one, so a buffer with such a companion has to be
// filled by other means.
void OnlineCustomizeUserStateInfo100::ReadData(BytesBuffer&) { Unbuilt("OnlineCustomizeUserStateInfo100::ReadData"); }
void MissionStateRec100::LoadData(BytesBuffer&) { Unbuilt("MissionStateRec100::LoadData"); }
void MissionStateRec100::SaveData(BytesBuffer&) const { Unbuilt("MissionStateRec100::SaveData"); }
void OperRec100::LoadData(BytesBuffer&) { Unbuilt("OperRec100::LoadData"); }
// The saving methods are const and the loading ones are not. That concerns the record object; the
// profile part it refers to stays changeable in both.
void OperRec100::SaveData(BytesBuffer&) const { Unbuilt("OperRec100::SaveData"); }
void AchievementRec100::LoadData(BytesBuffer&) { Unbuilt("AchievementRec100::LoadData"); }
void AchievementRec100::SaveData(BytesBuffer&) const { Unbuilt("AchievementRec100::SaveData"); }
void GameAnalysisRec100::LoadData(BytesBuffer&) { Unbuilt("GameAnalysisRec100::LoadData"); }
void GameAnalysisRec100::SaveData(BytesBuffer&) const { Unbuilt("GameAnalysisRec100::SaveData"); }
void GameAnalysisRec104::LoadData(BytesBuffer&) { Unbuilt("GameAnalysisRec104::LoadData"); }
void GameAnalysisRec104::SaveData(BytesBuffer&) const { Unbuilt("GameAnalysisRec104::SaveData"); }
// The string is a changeable reference, so the method can hand a text back beside its bool. This
// body does not set it, and the caller's string keeps its earlier contents.
auto UserState::LoadData(ByteReader&, std::string&) -> bool { return Unbuilt<bool>("UserState::LoadData"); }
// SaveData is not const, so it cannot be called through a const UserState, such as the one
// RecordTail is made from. Capture below can.
void UserState::SaveData(ByteWriter&) { Unbuilt("UserState::SaveData"); }
void UserState::UpgradeFromOldVersion() { Unbuilt("UserState::UpgradeFromOldVersion"); }
void UserState::v100To104MithrilHandler() { Unbuilt("UserState::v100To104MithrilHandler"); }
// Capture gives the caller a record of its own, while Restore just borrows one and may not change
// it. The same record can thus be restored more than once.
auto UserState::Capture() const -> std::unique_ptr<RecordData> { return Unbuilt<std::unique_ptr<RecordData>>("UserState::Capture"); }
void UserState::Restore(const RecordData&) { Unbuilt("UserState::Restore"); }
// Behind UserState:: the parameter types are looked up in the class, so plain Versions here is the
// same type as UserState::Versions further down. The type behind an arrow is looked up in the same
// way, one in front of the name is not.
void UserState::InitWeapons(const UserState::Levels&, const std::vector<Versions>&) { Unbuilt("UserState::InitWeapons"); }
auto UserState::GetWeaponById(int) const -> Ref<Weapon> { return Unbuilt<Ref<Weapon>>("UserState::GetWeaponById"); }
auto UserState::HaveWeaponToUpgrade() const -> bool { return Unbuilt<bool>("UserState::HaveWeaponToUpgrade"); }
// Five lists of levels come first, then five of versions. Within each group the types are the
// same, so a swapped pair compiles and would mix up two kinds of armour.
void UserState::InitArmors(const UserState::Levels&, const UserState::Levels&, const UserState::Levels&, const UserState::Levels&, const UserState::Levels&, const UserState::Versions&, const UserState::Versions&, const UserState::Versions&, const UserState::Versions&, const UserState::Versions&) { Unbuilt("UserState::InitArmors"); }
// The type of the first argument picks the overload: a BodyType comes here, an int goes to the
// next one. Both report the same name, which does not tell them apart.
auto UserState::GetArmor(BodyType, int) const -> Ref<Armor> { return Unbuilt<Ref<Armor>>("UserState::GetArmor"); }
auto UserState::GetArmor(int, int) const -> Ref<Armor> { return Unbuilt<Ref<Armor>>("UserState::GetArmor"); }
auto UserState::GetArmorByUniqueID(int) const -> Ref<Armor> { return Unbuilt<Ref<Armor>>("UserState::GetArmorByUniqueID"); }
auto UserState::GetBestAvatarIndex() const -> int { return Unbuilt<int>("UserState::GetBestAvatarIndex"); }
void UserState::InitItems(const UserState::Levels&) { Unbuilt("UserState::InitItems"); }
auto UserState::GetItemById(int) const -> Ref<Item> { return Unbuilt<Ref<Item>>("UserState::GetItemById"); }
auto UserState::GetItemBySkill(int) const -> Ref<Item> { return Unbuilt<Ref<Item>>("UserState::GetItemBySkill"); }
void UserState::UseFlaskItems(bool) { Unbuilt("UserState::UseFlaskItems"); }
void UserState::UnlockEquipsByLevel() { Unbuilt("UserState::UnlockEquipsByLevel"); }
void UserState::UnlockAllLevel_Weapons_Equips() { Unbuilt("UserState::UnlockAllLevel_Weapons_Equips"); }
auto UserState::GetCurrentCustomizeDataID() const -> int { return Unbuilt<int>("UserState::GetCurrentCustomizeDataID"); }
void UserState::InitCurrentCustomize(const OnlineCustomizeData&) { Unbuilt("UserState::InitCurrentCustomize"); }
void UserState::SetCoopCustomize(const OnlineCustomizeData&) { Unbuilt("UserState::SetCoopCustomize"); }
void UserState::LoadCurrentCustomize(bool, int) { Unbuilt("UserState::LoadCurrentCustomize"); }
void UserState::SaveCurrentCustomize(bool, int) { Unbuilt("UserState::SaveCurrentCustomize"); }
void UserState::SetOnlineCustomizeUserStateInfo(const OnlineCustomizeData&) { Unbuilt("UserState::SetOnlineCustomizeUserStateInfo"); }
void UserState::EquippedWeaponUnlockPatch() { Unbuilt("UserState::EquippedWeaponUnlockPatch"); }
void UserState::SetAvatar(BodyType, int) { Unbuilt("UserState::SetAvatar"); }
// Takes 16-bit ids for the whole set, where the overload above changes one part.
void UserState::SetAvatar(const std::vector<int16_t>&) { Unbuilt("UserState::SetAvatar"); }
void UserState::ChangeAvatar(BodyType, int) { Unbuilt("UserState::ChangeAvatar"); }
auto UserState::GetBattleWeapons() const -> std::vector<Ref<Weapon>> { return Unbuilt<std::vector<Ref<Weapon>>>("UserState::GetBattleWeapons"); }
auto UserState::GetBattleWeaponIDs() const -> std::vector<int16_t> { return Unbuilt<std::vector<int16_t>>("UserState::GetBattleWeaponIDs"); }
auto UserState::GetWeaponInBag(int) const -> Ref<Weapon> { return Unbuilt<Ref<Weapon>>("UserState::GetWeaponInBag"); }
auto UserState::GetWeaponBagIndex(const Weapon&) const -> int { return Unbuilt<int>("UserState::GetWeaponBagIndex"); }
void UserState::SetBattleWeaponID(int, int) { Unbuilt("UserState::SetBattleWeaponID"); }
// This overload takes 8-bit ids, but GetBattleWeaponIDs returns 16-bit ones. The two vector types
// do not convert into each other, so a caller has to convert element by element, and an id above
// 255 does not fit: 300 would become 44.
void UserState::SetBattleWeaponID(const std::vector<uint8_t>&) { Unbuilt("UserState::SetBattleWeaponID"); }
void UserState::SetBattleItemID(int, int) { Unbuilt("UserState::SetBattleItemID"); }
auto UserState::GetNullItemNum() const -> int { return Unbuilt<int>("UserState::GetNullItemNum"); }
void UserState::ChangePerk(int, int) { Unbuilt("UserState::ChangePerk"); }
void UserState::ChangeKillStreak(int, int) { Unbuilt("UserState::ChangeKillStreak"); }
auto UserState::GetLowestPrestigeForPerk(int) const -> int { return Unbuilt<int>("UserState::GetLowestPrestigeForPerk"); }
auto UserState::GetZyVoidById(int) const -> Ref<ZyVoidSavedata> { return Unbuilt<Ref<ZyVoidSavedata>>("UserState::GetZyVoidById"); }
void UserState::ChangeEquipedZyVoid(int) { Unbuilt("UserState::ChangeEquipedZyVoid"); }
// The shared pointer comes by value: the caller can move it in or keep a share. This body stores
// none, so the parameter's share ends with the call.
void UserState::AddNewZyVoid(int, std::shared_ptr<ZyVoidSavedata>) { Unbuilt("UserState::AddNewZyVoid"); }
void UserState::ResolveZyVoid(int) { Unbuilt("UserState::ResolveZyVoid"); }
void UserState::ClearAllZyVoidData() { Unbuilt("UserState::ClearAllZyVoidData"); }
// Number, new mark and wish mark each have a getter and a setter with the same first int. The
// getters are const and can be used on a profile that must not change.
auto UserState::GetMaterialNumber(int) const -> int { return Unbuilt<int>("UserState::GetMaterialNumber"); }
void UserState::SetMaterialNumber(int, int) { Unbuilt("UserState::SetMaterialNumber"); }
auto UserState::GetMaterialIsNew(int) const -> bool { return Unbuilt<bool>("UserState::GetMaterialIsNew"); }
void UserState::SetMaterialIsNew(int, bool) { Unbuilt("UserState::SetMaterialIsNew"); }
auto UserState::GetMaterialWish(int) const -> bool { return Unbuilt<bool>("UserState::GetMaterialWish"); }
void UserState::SetMaterialWish(int, bool) { Unbuilt("UserState::SetMaterialWish"); }
auto UserState::GetSelectedStageIndexGeneral() const -> int { return Unbuilt<int>("UserState::GetSelectedStageIndexGeneral"); }
auto UserState::GetSelectedDifficultMode() const -> EDifficultMode { return Unbuilt<EDifficultMode>("UserState::GetSelectedDifficultMode"); }
auto UserState::GetBoss1ByteType() const -> int { return Unbuilt<int>("UserState::GetBoss1ByteType"); }
auto UserState::GetBoss2ByteType() const -> int { return Unbuilt<int>("UserState::GetBoss2ByteType"); }
void UserState::InitLevelName() { Unbuilt("UserState::InitLevelName"); }
// The three config getters return pointers to const data: callers can read but not change it, do
// not own it, and have to allow for null.
auto UserState::GetLevelConfig(int, int) const -> const LevelConfig* { return Unbuilt<const LevelConfig*>("UserState::GetLevelConfig"); }
auto UserState::GetVSLevelConfig(int, int) const -> const LevelConfig* { return Unbuilt<const LevelConfig*>("UserState::GetVSLevelConfig"); }
auto UserState::GetCurrentLevelConfig() const -> const LevelConfig* { return Unbuilt<const LevelConfig*>("UserState::GetCurrentLevelConfig"); }
auto UserState::GetMissionStatus(int, int, int, EDifficultMode) const -> bool { return Unbuilt<bool>("UserState::GetMissionStatus"); }
// The getter above takes the difficulty as its fourth argument. Here that place holds the
// completed flag and no difficulty can be given, so the target has to follow from the profile's
// own state.
void UserState::SetMissionStatus(int, int, int, bool) { Unbuilt("UserState::SetMissionStatus"); }
auto UserState::GetUnlockedStageId() const -> int { return Unbuilt<int>("UserState::GetUnlockedStageId"); }
// The stage and sub-stage can be asked for with or without a difficulty, but the setters below
// take none. To set progress for another difficulty, the selection would have to change first.
auto UserState::GetUnlockedStageId(EDifficultMode) const -> int { return Unbuilt<int>("UserState::GetUnlockedStageId"); }
auto UserState::GetUnlockedSubStageId() const -> int { return Unbuilt<int>("UserState::GetUnlockedSubStageId"); }
auto UserState::GetUnlockedSubStageId(EDifficultMode) const -> int { return Unbuilt<int>("UserState::GetUnlockedSubStageId"); }
void UserState::SetUnlockedStageId(int) { Unbuilt("UserState::SetUnlockedStageId"); }
void UserState::SetUnlockedSubStageId(int) { Unbuilt("UserState::SetUnlockedSubStageId"); }
void UserState::CheckPackagePushData() { Unbuilt("UserState::CheckPackagePushData"); }
// Returns nothing in spite of its name, so a caller cannot take the time from the call itself.
void UserState::GetServerTime() { Unbuilt("UserState::GetServerTime"); }
void UserState::CheckTrialPushDate(DateTime) { Unbuilt("UserState::CheckTrialPushDate"); }
void UserState::GenerateTrialWeaponID(EDifficultMode, int, int) { Unbuilt("UserState::GenerateTrialWeaponID"); }
void UserState::ConfirmTrialWeapon() { Unbuilt("UserState::ConfirmTrialWeapon"); }
void UserState::ClearTrialWeapon() { Unbuilt("UserState::ClearTrialWeapon"); }
void UserState::SetTrialWeaponBuySeconds(DateTime) { Unbuilt("UserState::SetTrialWeaponBuySeconds"); }
void UserState::CountDownTrialWeaponBuySeconds(float) { Unbuilt("UserState::CountDownTrialWeaponBuySeconds"); }
auto UserState::GetTrialWeaponBuySecondsString() const -> std::string { return Unbuilt<std::string>("UserState::GetTrialWeaponBuySecondsString"); }
void UserState::CheckTrialWeaponBuySecondsOver() { Unbuilt("UserState::CheckTrialWeaponBuySecondsOver"); }
void UserState::ClearTrialWeaponBuyInfo() { Unbuilt("UserState::ClearTrialWeaponBuyInfo"); }
auto UserState::CheckWeaponUpgradePushDate(DateTime) -> bool { return Unbuilt<bool>("UserState::CheckWeaponUpgradePushDate"); }
void UserState::GeneratePushUpgradeWeaponID() { Unbuilt("UserState::GeneratePushUpgradeWeaponID"); }
auto UserState::CanPushItem() const -> bool { return Unbuilt<bool>("UserState::CanPushItem"); }
void UserState::AddPlayTimesAfterIgnoreRating() { Unbuilt("UserState::AddPlayTimesAfterIgnoreRating"); }
void UserState::SetAccount(const OnlineAccount&) { Unbuilt("UserState::SetAccount"); }
void UserState::SetBonusMithril(int) { Unbuilt("UserState::SetBonusMithril"); }
void UserState::SetCompensateMithril(int) { Unbuilt("UserState::SetCompensateMithril"); }
void UserState::SetBonusGold(int) { Unbuilt("UserState::SetBonusGold"); }
void UserState::SetCompensateGold(int) { Unbuilt("UserState::SetCompensateGold"); }
void UserState::SetCompensateExp(int) { Unbuilt("UserState::SetCompensateExp"); }
auto UserState::NeedShowExtraGoldAndMithril() const -> bool { return Unbuilt<bool>("UserState::NeedShowExtraGoldAndMithril"); }
void UserState::ApplyExtraGoldAndMithril() { Unbuilt("UserState::ApplyExtraGoldAndMithril"); }
// Empty and absent differ here: a list without entries is still a value, while nullopt is none. A
// body has to decide on both.
void UserState::SetCompensateMaterialList(std::optional<MaterialCounts>) { Unbuilt("UserState::SetCompensateMaterialList"); }
// The table comes by value, so a caller can move it in; the list overload below borrows its
// argument. RecordTail stores the table form.
void UserState::SetFriendDictionary(UserState::FriendTable) { Unbuilt("UserState::SetFriendDictionary"); }
void UserState::SetFriendDictionary(const UserState::FriendList&) { Unbuilt("UserState::SetFriendDictionary"); }
// The method gets a share of the friend, not a copy, so a later change through another share shows
// in both places.
void UserState::AddFriend(std::shared_ptr<OnlineFriend>) { Unbuilt("UserState::AddFriend"); }
void UserState::RemoveFriendByUserId(int) { Unbuilt("UserState::RemoveFriendByUserId"); }
void UserState::SetRequestList(UserState::FriendList) { Unbuilt("UserState::SetRequestList"); }
void UserState::RemoveRequest(const OnlineFriend&) { Unbuilt("UserState::RemoveRequest"); }
void UserState::RemoveRequestByUserId(int) { Unbuilt("UserState::RemoveRequestByUserId"); }
void UserState::AddExp(int) { Unbuilt("UserState::AddExp"); }
void UserState::InitRank() { Unbuilt("UserState::InitRank"); }
// The list and the single rank come back as references to const data. They have to lead to ranks
// that stay in place, so a body may not build its list as a local.
auto UserState::GetRankList() -> const std::vector<Rank>& { return Unbuilt<const std::vector<Rank>&>("UserState::GetRankList"); }
auto UserState::GetRank(int) -> const Rank& { return Unbuilt<const Rank&>("UserState::GetRank"); }
// The map is const, so callers need find or at; the index operator does not compile on it.
auto UserState::TitleDictionary() -> const std::map<int, std::string>& { return Unbuilt<const std::map<int, std::string>&>("UserState::TitleDictionary"); }
auto UserState::GetPlayerTitle() const -> std::string { return Unbuilt<std::string>("UserState::GetPlayerTitle"); }
// Null can mean that a difficulty has no state. SelectedMissionState returns a reference instead
// and so must have a state to give in any case.
auto UserState::FindMissionState(EDifficultMode) const -> const MissionState* { return Unbuilt<const MissionState*>("UserState::FindMissionState"); }
auto UserState::SelectedMissionState() -> MissionState& { return Unbuilt<MissionState&>("UserState::SelectedMissionState"); }
void UserState::RepairCampaignProgress() { Unbuilt("UserState::RepairCampaignProgress"); }
// CaptureEquipment fills a record made by the caller and leaves the profile alone;
// RestoreEquipment does the reverse. A field added to one has to be added to the other, or it is
// lost on the way.
void UserState::CaptureEquipment(RecordData&) const { Unbuilt("UserState::CaptureEquipment"); }
void UserState::RestoreEquipment(const RecordData&) { Unbuilt("UserState::RestoreEquipment"); }
// Const covers the profile, not the argument: the loadout is changed in place, so pass a copy
// where the original has to survive.
void UserState::RepairLoadout(OnlineCustomizeData&) const { Unbuilt("UserState::RepairLoadout"); }
auto UserState::TrialWeapon() const -> Ref<Weapon> { return Unbuilt<Ref<Weapon>>("UserState::TrialWeapon"); }

}  // namespace zy
