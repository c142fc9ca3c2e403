// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/vector.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/armor.h"
#include "game/skills/armor_set.h"
#include "game/skills/battle_item.h"
#include "game/skills/battle_pickup.h"
#include "game/skills/buff_effect.h"
#include "game/skills/dynamic_pick_up_script.h"
#include "game/skills/generated_bomb.h"
#include "game/skills/heal_bag_animation_script.h"
#include "game/skills/hook_script.h"
#include "game/skills/impact_wave.h"
#include "game/skills/item.h"
#include "game/skills/player_skill.h"
#include "game/skills/player_special_skill.h"
#include "game/skills/pvp_skill.h"
#include "game/skills/pvp_skill_manager.h"
#include "game/skills/skill.h"
#include "game/skills/skill_group.h"
#include "game/skills/skill_sheet.h"
#include "game/skills/skill_targets.h"
#include "game/skills/temp_player_skill.h"

namespace zy {

// The return type stands in the angle brackets because a template can't deduce it from the return
// statement, so a change to a signature has to be made in both places. A function that isn't
// inline may have one definition in the whole program. When a body is written in another .cpp, its
// line here has to go in the same change, or the linker reports a duplicate symbol.
auto Skill::isPercent(SkillsType) -> bool { return Unbuilt<bool>("Skill::isPercent"); }
// The string comes back by value. A caller that wants its c_str() beyond the current statement has
// to keep the string itself in a variable first, as the temporary dies at the end of the full
// expression.
auto Skill::GetSkillsTypeString(SkillsType) -> std::string { return Unbuilt<std::string>("Skill::GetSkillsTypeString"); }
auto Skill::TypeName(SkillsType) -> std::string { return Unbuilt<std::string>("Skill::TypeName"); }
// TempPlayerSkill::GetSkill forwards straight to this from its header, so a total that a menu
// reads for a preview is whatever this returns. The same goes for Has behind HasSkill.
auto SkillTotals::Get(SkillsType) const -> float { return Unbuilt<float>("SkillTotals::Get"); }
auto SkillTotals::Has(SkillsType) const -> bool { return Unbuilt<bool>("SkillTotals::Has"); }
// TempPlayerSkill::AddSkill and RemoveSkill call this and Remove on the preview totals and leave
// equipedSkills alone. Anything added that way is gone after the next CopySkillList, which
// overwrites the preview totals.
void SkillTotals::Add(const Skill&) { Unbuilt("SkillTotals::Add"); }
void SkillTotals::Remove(const Skill&) { Unbuilt("SkillTotals::Remove"); }
// There is no initializer list, so before this body runs the members have just their default
// initializers or default constructors. A const or reference member without a default would stop
// this line from compiling.
SkillGroup::SkillGroup(std::string) { Unbuilt("SkillGroup::SkillGroup"); }
void SkillGroup::InitSkillInfo(int) { Unbuilt("SkillGroup::InitSkillInfo"); }
void SkillGroup::AddStaticSkill(SkillsType, float) { Unbuilt("SkillGroup::AddStaticSkill"); }
// The span is a view and owns nothing. The array of types behind it has to live until the call
// returns, and a body that needs the types later has to copy them out.
void SkillGroup::AddStaticSkills(const GameDataTable&, int, int, std::span<const SkillsType>) { Unbuilt("SkillGroup::AddStaticSkills"); }
// This takes a plain reference, while AdvancedSkill::InitToPlayerSkill takes a Ref<PlayerSkill>,
// so the two aren't interchangeable in a shared template or callback.
void SkillGroup::InitToPlayerSkill(PlayerSkill&) { Unbuilt("SkillGroup::InitToPlayerSkill"); }
// No argument comes in, so the caller can't say which PlayerSkill is meant. That has to be known
// from the earlier InitToPlayerSkill, which makes the order of the two calls matter.
void SkillGroup::UninitFromPlayerSkill() { Unbuilt("SkillGroup::UninitFromPlayerSkill"); }
auto SkillGroup::IsBound() const -> bool { return Unbuilt<bool>("SkillGroup::IsBound"); }
void SkillGroup::ActivateAll() { Unbuilt("SkillGroup::ActivateAll"); }
auto SkillGroup::GetFirstAdvancedSkill() const -> Ref<AdvancedSkill> { return Unbuilt<Ref<AdvancedSkill>>("SkillGroup::GetFirstAdvancedSkill"); }
// The list is returned by value and has the type that AddSkills and RemoveSkills take on both
// PlayerSkill and TempPlayerSkill, so a group's values can be passed on without conversion.
auto SkillGroup::GetSkills() const -> std::vector<Skill> { return Unbuilt<std::vector<Skill>>("SkillGroup::GetSkills"); }
void AdvancedSkill::LoadConfig(const GameDataTable&, int) { Unbuilt("AdvancedSkill::LoadConfig"); }
void AdvancedSkill::Active() { Unbuilt("AdvancedSkill::Active"); }
void AdvancedSkill::ActiveWithoutRepeat() { Unbuilt("AdvancedSkill::ActiveWithoutRepeat"); }
void AdvancedSkill::Inactive() { Unbuilt("AdvancedSkill::Inactive"); }
auto AdvancedSkill::CanActive() -> bool { return Unbuilt<bool>("AdvancedSkill::CanActive"); }
void AdvancedSkill::CheckWaitTimeOnTrigger() { Unbuilt("AdvancedSkill::CheckWaitTimeOnTrigger"); }
void AdvancedSkill::CheckWaitTimeOffTrigger() { Unbuilt("AdvancedSkill::CheckWaitTimeOffTrigger"); }
// The counterpart below takes no argument, as with SkillGroup, so binding has to come before
// unbinding.
void AdvancedSkill::InitToPlayerSkill(Ref<PlayerSkill>) { Unbuilt("AdvancedSkill::InitToPlayerSkill"); }
void AdvancedSkill::UninitFromPlayerSkill() { Unbuilt("AdvancedSkill::UninitFromPlayerSkill"); }
// Both parameters are strings, so swapped arguments still compile here and in SetOffTriggerValues.
// Check the order against the header at each call.
void AdvancedSkill::SetOnTriggerValues(const std::string&, const std::string&) { Unbuilt("AdvancedSkill::SetOnTriggerValues"); }
void AdvancedSkill::SetOffTriggerValues(const std::string&, const std::string&) { Unbuilt("AdvancedSkill::SetOffTriggerValues"); }
void AdvancedSkill::SetSpecialSkillType(const std::string&) { Unbuilt("AdvancedSkill::SetSpecialSkillType"); }
void AdvancedSkill::SetSpecialSkillValue(const std::string&) { Unbuilt("AdvancedSkill::SetSpecialSkillValue"); }
auto AdvancedSkill::GetBuffDesc() const -> std::string { return Unbuilt<std::string>("AdvancedSkill::GetBuffDesc"); }
auto AdvancedSkill::GetSkill(SkillsType) const -> float { return Unbuilt<float>("AdvancedSkill::GetSkill"); }
auto AdvancedSkill::ActivedTimePercentage() const -> float { return Unbuilt<float>("AdvancedSkill::ActivedTimePercentage"); }
auto AdvancedSkill::IsAlwaysOn() const -> bool { return Unbuilt<bool>("AdvancedSkill::IsAlwaysOn"); }
auto AdvancedSkill::IsStaticForTempSkillUI() const -> bool { return Unbuilt<bool>("AdvancedSkill::IsStaticForTempSkillUI"); }
auto AdvancedSkill::GetStackTimes() const -> int { return Unbuilt<int>("AdvancedSkill::GetStackTimes"); }
void AdvancedSkill::AddStack() { Unbuilt("AdvancedSkill::AddStack"); }
auto AdvancedSkill::GetInfoString() const -> std::string { return Unbuilt<std::string>("AdvancedSkill::GetInfoString"); }
void AdvancedSkill::FlashRefill() { Unbuilt("AdvancedSkill::FlashRefill"); }
auto AdvancedSkill::Owner() const -> Ref<Player> { return Unbuilt<Ref<Player>>("AdvancedSkill::Owner"); }
// The index is unsigned. A negative int passed in turns into a huge number, -1 into the largest
// size_t, so one test against the upper bound also catches negative input.
auto AdvancedSkill::Parameter(size_t) const -> float { return Unbuilt<float>("AdvancedSkill::Parameter"); }
void AdvancedSkill::SpecialSkillActive() { Unbuilt("AdvancedSkill::SpecialSkillActive"); }
void AdvancedSkill::StartSharedEffect() { Unbuilt("AdvancedSkill::StartSharedEffect"); }
// This and StartLocalEffect are handed a Player, while StartSharedEffect and StartPassiveEffect
// get none and have to find what they act on from the skill itself.
void AdvancedSkill::StartSinglePlayEffect(Player&) { Unbuilt("AdvancedSkill::StartSinglePlayEffect"); }
void AdvancedSkill::StartLocalEffect(Player&) { Unbuilt("AdvancedSkill::StartLocalEffect"); }
void AdvancedSkill::SpecialSkillInactive() { Unbuilt("AdvancedSkill::SpecialSkillInactive"); }
// The pointer is taken by value, so the call holds its own share of the effect. A caller that is
// finished with its pointer can move it in and save a change of the reference count.
void AdvancedSkill::StartRunningEffect(std::shared_ptr<PlayerSpecialSkill>) { Unbuilt("AdvancedSkill::StartRunningEffect"); }
void AdvancedSkill::StartPassiveEffect() { Unbuilt("AdvancedSkill::StartPassiveEffect"); }
void AdvancedSkill::SwitchVFX(bool) { Unbuilt("AdvancedSkill::SwitchVFX"); }
auto Armor::RowOf(BodyType, int) -> int { return Unbuilt<int>("Armor::RowOf"); }
void Armor::LoadConfig(int) { Unbuilt("Armor::LoadConfig"); }
void Armor::CreateArmor() { Unbuilt("Armor::CreateArmor"); }
auto Armor::GetModelPath() const -> std::string { return Unbuilt<std::string>("Armor::GetModelPath"); }
void Armor::AddSkill(SkillsType, float) { Unbuilt("Armor::AddSkill"); }
auto Armor::IsOwned() const -> bool { return Unbuilt<bool>("Armor::IsOwned"); }
void Armor::AssignLevel(int) { Unbuilt("Armor::AssignLevel"); }
void Armor::IrregularSetLevel(int, const std::string&) { Unbuilt("Armor::IrregularSetLevel"); }
auto Armor::Name() const -> std::string { return Unbuilt<std::string>("Armor::Name"); }
// Both parameters have the same type, so the compiler can't notice if they are swapped. The same
// holds for the two-argument GetName, GetDescription, GetAttributeForUI and Entry below.
void ArmorSet::SetElementSets(const ArmorSet::Pieces&, const ArmorSet::Pieces&) { Unbuilt("ArmorSet::SetElementSets"); }
void ArmorSet::InitArmorSet(PlayerSkill&) { Unbuilt("ArmorSet::InitArmorSet"); }
void ArmorSet::SetArmorElement(BodyType, int, int, PlayerSkill&) { Unbuilt("ArmorSet::SetArmorElement"); }
auto ArmorSet::CalculateSetId(const ArmorSet::Pieces&) -> int { return Unbuilt<int>("ArmorSet::CalculateSetId"); }
// Two overloads share this name: this one judges pieces that are passed in, the next one asks a
// const ArmorSet about a single body part and id. Both pass the same string to Unbuilt, so the
// string alone doesn't tell which of them was called.
auto ArmorSet::hasSuitBonus(const ArmorSet::Pieces&) -> bool { return Unbuilt<bool>("ArmorSet::hasSuitBonus"); }
auto ArmorSet::hasSuitBonus(BodyType, int) const -> bool { return Unbuilt<bool>("ArmorSet::hasSuitBonus"); }
auto ArmorSet::NotInitFinish() const -> bool { return Unbuilt<bool>("ArmorSet::NotInitFinish"); }
auto ArmorSet::GetName() const -> std::string { return Unbuilt<std::string>("ArmorSet::GetName"); }
auto ArmorSet::GetDescription() const -> std::string { return Unbuilt<std::string>("ArmorSet::GetDescription"); }
auto ArmorSet::GetAttributeForUI() const -> std::string { return Unbuilt<std::string>("ArmorSet::GetAttributeForUI"); }
// The overloads with two lists of pieces take what to describe from the caller, where the ones
// without arguments can draw just on the object's own state. Keep the pairs in step when the
// wording of one changes.
auto ArmorSet::GetName(const ArmorSet::Pieces&, const ArmorSet::Pieces&) -> std::string { return Unbuilt<std::string>("ArmorSet::GetName"); }
auto ArmorSet::GetDescription(const ArmorSet::Pieces&, const ArmorSet::Pieces&) -> std::string { return Unbuilt<std::string>("ArmorSet::GetDescription"); }
auto ArmorSet::GetAttributeForUI(const ArmorSet::Pieces&, const ArmorSet::Pieces&) -> std::string { return Unbuilt<std::string>("ArmorSet::GetAttributeForUI"); }
// The & is part of the template argument and has to stay. A call that gave back a plain
// ArmorSetSkillInfo would produce a temporary, and a non-const reference can't bind to that.
// Callers get the entry itself, so what they write to it is seen by later readers of the same
// entry.
auto ArmorSet::Entry(int, bool) -> ArmorSetSkillInfo& { return Unbuilt<ArmorSetSkillInfo&>("ArmorSet::Entry"); }
auto ArmorSet::Entry(const ArmorSet::Pieces&, const ArmorSet::Pieces&) -> ArmorSetSkillInfo& { return Unbuilt<ArmorSetSkillInfo&>("ArmorSet::Entry"); }
// This gives a pointer where Entry gives a reference, so it is able to answer that there is no
// entry, and callers have to test it before use. The pointee is const: changes go through Entry.
auto ArmorSet::WornEntry() const -> const ArmorSetSkillInfo* { return Unbuilt<const ArmorSetSkillInfo*>("ArmorSet::WornEntry"); }
void ArmorSet::InitSkillGroupToList(int, bool) { Unbuilt("ArmorSet::InitSkillGroupToList"); }
// An item id and a pickup id are both plain ints, so an id handed to the wrong one of OfItem and
// OfPickup compiles without a warning. Both give a Look by value, which is the type that Show
// takes.
auto BuffEffect::OfItem(int) -> BuffEffect::Look { return Unbuilt<BuffEffect::Look>("BuffEffect::OfItem"); }
auto BuffEffect::OfPickup(int) -> BuffEffect::Look { return Unbuilt<BuffEffect::Look>("BuffEffect::OfPickup"); }
void BuffEffect::Show(Player&, const BuffEffect::Look&, float) { Unbuilt("BuffEffect::Show"); }
void BuffEffect::Hide() { Unbuilt("BuffEffect::Hide"); }
void BuffEffect::HideWhenOver() { Unbuilt("BuffEffect::HideWhenOver"); }
void BuffEffect::Destroy() { Unbuilt("BuffEffect::Destroy"); }
auto BuffEffect::IsShown() const -> bool { return Unbuilt<bool>("BuffEffect::IsShown"); }
void BattleItem::Init(int, Player&) { Unbuilt("BattleItem::Init"); }
void BattleItem::TakeOn() { Unbuilt("BattleItem::TakeOn"); }
void BattleItemManager::Init(Player&) { Unbuilt("BattleItemManager::Init"); }
void BattleItemManager::OnItemUsed(int) { Unbuilt("BattleItemManager::OnItemUsed"); }
void BattleItemManager::Loop() { Unbuilt("BattleItemManager::Loop"); }
void BattleItemManager::PlayerDeadClear() { Unbuilt("BattleItemManager::PlayerDeadClear"); }
// An empty optional leaves room for ids that have no pickup type. Test the result before reading
// it with *, since reading an empty optional that way is undefined behaviour.
auto BattlePickup::GetPickupType(int) -> std::optional<EPickupType> { return Unbuilt<std::optional<EPickupType>>("BattlePickup::GetPickupType"); }
// The player arrives here as a Ref, but TakeOn and SharePickup work on a PlayerSkill reference, so
// a caller needs both at hand.
void BattlePickup::Init(int, Ref<Player>) { Unbuilt("BattlePickup::Init"); }
void BattlePickup::TakeOn(PlayerSkill&) { Unbuilt("BattlePickup::TakeOn"); }
void BattlePickup::SharePickup(PlayerSkill&, float) { Unbuilt("BattlePickup::SharePickup"); }
// TakeOff has no parameter. The PlayerSkill to undo the effect on has to be remembered from TakeOn
// or SharePickup, so it must still exist when this is called.
void BattlePickup::TakeOff() { Unbuilt("BattlePickup::TakeOff"); }
void BattlePickup::LoadConfig() { Unbuilt("BattlePickup::LoadConfig"); }
auto BattlePickup::EffectSeconds(const PlayerSkill&) const -> float { return Unbuilt<float>("BattlePickup::EffectSeconds"); }
void BattlePickupManager::Init(PlayerSkill&) { Unbuilt("BattlePickupManager::Init"); }
void BattlePickupManager::PickUp(int) { Unbuilt("BattlePickupManager::PickUp"); }
void BattlePickupManager::SharePickUp(int, float) { Unbuilt("BattlePickupManager::SharePickUp"); }
void BattlePickupManager::Loop() { Unbuilt("BattlePickupManager::Loop"); }
void BattlePickupManager::ReinitEffect() { Unbuilt("BattlePickupManager::ReinitEffect"); }
void BattlePickupManager::TakeOffLast() { Unbuilt("BattlePickupManager::TakeOffLast"); }
// Being const, this can hand out a pickup but can't put it into the manager's ordinary members.
// The caller has to store the result, or the pickup is destroyed with the last shared_ptr to it.
auto BattlePickupManager::MakePickup(int) const -> std::shared_ptr<BattlePickup> { return Unbuilt<std::shared_ptr<BattlePickup>>("BattlePickupManager::MakePickup"); }
void DynamicPickUpScript::setManager(RandomPickUpManagerScript&) { Unbuilt("DynamicPickUpScript::setManager"); }
void DynamicPickUpScript::SetTimeInterval(float) { Unbuilt("DynamicPickUpScript::SetTimeInterval"); }
void DynamicPickUpScript::ResetWithNoSpawn() { Unbuilt("DynamicPickUpScript::ResetWithNoSpawn"); }
void DynamicPickUpScript::UpdateByManager() { Unbuilt("DynamicPickUpScript::UpdateByManager"); }
// The two overloads differ in their result: an int here, a bool in the next. In a condition an int
// counts as true for any value but 0, so a result of -1 would pass an if, where the bool
// overload's false wouldn't.
auto DynamicPickUpScript::CreatePickUp() -> int { return Unbuilt<int>("DynamicPickUpScript::CreatePickUp"); }
auto DynamicPickUpScript::CreatePickUp(int, int) -> bool { return Unbuilt<bool>("DynamicPickUpScript::CreatePickUp"); }
void DynamicPickUpScript::ItemPickUp() { Unbuilt("DynamicPickUpScript::ItemPickUp"); }
void DynamicPickUpScript::DestoryItem() { Unbuilt("DynamicPickUpScript::DestoryItem"); }
void DynamicPickUpScript::ReQueueBecauseDelete() { Unbuilt("DynamicPickUpScript::ReQueueBecauseDelete"); }
auto DynamicPickUpScript::IsQueued() const -> bool { return Unbuilt<bool>("DynamicPickUpScript::IsQueued"); }
auto DynamicPickUpScript::GetItemScript() const -> Ref<ItemScript> { return Unbuilt<Ref<ItemScript>>("DynamicPickUpScript::GetItemScript"); }
void DynamicPickUpScript::PlaceItem(int, int) { Unbuilt("DynamicPickUpScript::PlaceItem"); }
void GeneratedBomb::Describe(Fields&) { Unbuilt("GeneratedBomb::Describe"); }
void GeneratedBomb::OnCreate() { Unbuilt("GeneratedBomb::OnCreate"); }
void GeneratedBomb::Update() { Unbuilt("GeneratedBomb::Update"); }
auto GeneratedBomb::IsOwnersClient() const -> bool { return Unbuilt<bool>("GeneratedBomb::IsOwnersClient"); }
void GeneratedBomb::LaunchSmallMissile() { Unbuilt("GeneratedBomb::LaunchSmallMissile"); }
void GeneratedBomb::Detonate() { Unbuilt("GeneratedBomb::Detonate"); }
void GeneratedBomb::Flash() { Unbuilt("GeneratedBomb::Flash"); }
void GeneratedBomb::Nuke() { Unbuilt("GeneratedBomb::Nuke"); }
void GeneratedBomb::StartSlowArea() { Unbuilt("GeneratedBomb::StartSlowArea"); }
void GeneratedBomb::LaunchMissile() { Unbuilt("GeneratedBomb::LaunchMissile"); }
void SlowAreaScript::Init() { Unbuilt("SlowAreaScript::Init"); }
void SlowAreaScript::Update() { Unbuilt("SlowAreaScript::Update"); }
void SlowAreaScript::Pulse() { Unbuilt("SlowAreaScript::Pulse"); }
void HealBagAnimationScript::Describe(Fields&) { Unbuilt("HealBagAnimationScript::Describe"); }
void HealBagAnimationScript::OnCreate() { Unbuilt("HealBagAnimationScript::OnCreate"); }
void HealBagAnimationScript::Update() { Unbuilt("HealBagAnimationScript::Update"); }
void HealBagAnimationScript::Init() { Unbuilt("HealBagAnimationScript::Init"); }
// State is a nested type. It is written with its class here, though after HealBagAnimationScript::
// in the declarator the short name would be found as well.
void HealBagAnimationScript::Enter(HealBagAnimationScript::State) { Unbuilt("HealBagAnimationScript::Enter"); }
// The name is a raw C string, so == on it compares addresses and not letters. Two equal texts at
// different addresses would count as different unless one side is made a std::string or
// string_view. A std::string argument needs c_str() to get in.
auto HealBagAnimationScript::HasPlayed(const char*) const -> bool { return Unbuilt<bool>("HealBagAnimationScript::HasPlayed"); }
void HookScript::Describe(Fields&) { Unbuilt("HookScript::Describe"); }
void HookScript::OnCreate() { Unbuilt("HookScript::OnCreate"); }
void HookScript::Update() { Unbuilt("HookScript::Update"); }
void HookScript::LateUpdate() { Unbuilt("HookScript::LateUpdate"); }
void HookScript::OnTriggerEnter(Collider&) { Unbuilt("HookScript::OnTriggerEnter"); }
void HookScript::SetTargetUnit(int) { Unbuilt("HookScript::SetTargetUnit"); }
// A vector returned by value needs its full type at the definition; a forward declaration would be
// enough for the const reference parameter but not for the result.
auto HookScript::GetWeaponDir(const Vector3&) const -> Vector3 { return Unbuilt<Vector3>("HookScript::GetWeaponDir"); }
void HookScript::HookPlayer(Player&) { Unbuilt("HookScript::HookPlayer"); }
void HookScript::LocalExplode() { Unbuilt("HookScript::LocalExplode"); }
void HookScript::PlayExplodeAnimation() { Unbuilt("HookScript::PlayExplodeAnimation"); }
void HookScript::TouchInVersus(Object&, Collider&) { Unbuilt("HookScript::TouchInVersus"); }
void HookScript::Finish() { Unbuilt("HookScript::Finish"); }
void HookForceScript::Init(const Vector3&, GameUnit&) { Unbuilt("HookForceScript::Init"); }
void HookForceScript::Update() { Unbuilt("HookForceScript::Update"); }
// Stop takes nothing, so the unit being moved has to be the one given to Init. That unit came in
// as a reference, which doesn't keep it alive.
void HookForceScript::Stop() { Unbuilt("HookForceScript::Stop"); }
void ImpactWave::OnCreate() { Unbuilt("ImpactWave::OnCreate"); }
void ImpactWave::Update() { Unbuilt("ImpactWave::Update"); }
void ImpactWave::LateUpdate() { Unbuilt("ImpactWave::LateUpdate"); }
void ImpactWave::OnTriggerEnter(Collider&) { Unbuilt("ImpactWave::OnTriggerEnter"); }
// Impact takes a Ref to any unit and ImpactPlayer a Player reference, so code that goes from the
// first to the second has to find out the kind of unit in between.
void ImpactWave::Impact(Ref<GameUnit>) { Unbuilt("ImpactWave::Impact"); }
auto ImpactWave::CountContact(GameUnit&) -> bool { return Unbuilt<bool>("ImpactWave::CountContact"); }
void ImpactWave::ImpactPlayer(Player&) { Unbuilt("ImpactWave::ImpactPlayer"); }
void ImpactWave::HitShield(Collider&) { Unbuilt("ImpactWave::HitShield"); }
void Item::LoadConfig(int) { Unbuilt("Item::LoadConfig"); }
void Item::OnUsed(bool) { Unbuilt("Item::OnUsed"); }
void Item::Use(int) { Unbuilt("Item::Use"); }
auto Item::IsHpRestore() const -> bool { return Unbuilt<bool>("Item::IsHpRestore"); }
auto Item::GetEffectTime() const -> float { return Unbuilt<float>("Item::GetEffectTime"); }
auto Item::GetItemName() const -> std::string { return Unbuilt<std::string>("Item::GetItemName"); }
auto Item::GetItemDescription() const -> std::string { return Unbuilt<std::string>("Item::GetItemDescription"); }
auto Item::GetBuffDesc() const -> std::string { return Unbuilt<std::string>("Item::GetBuffDesc"); }
void Item::LoadTexts() { Unbuilt("Item::LoadTexts"); }
// The members are already constructed when this body starts and are destroyed in reverse order of
// declaration by the destructor below.
PlayerSkill::PlayerSkill() { Unbuilt("PlayerSkill::PlayerSkill"); }
// Defaulted in a .cpp and not in the class, so the members are destroyed where this file's
// includes are visible. A unique_ptr to a type that a header only forward-declares needs this, as
// its deleter must see the full type.
PlayerSkill::~PlayerSkill() = default;
// The caller becomes the sole owner of the result. It has to keep the unique_ptr for as long as
// anything refers to that PlayerSkill.
auto PlayerSkill::ForForeignLoadout(const OnlineCustomizeData&) -> std::unique_ptr<PlayerSkill> { return Unbuilt<std::unique_ptr<PlayerSkill>>("PlayerSkill::ForForeignLoadout"); }
void PlayerSkill::CreateSkills() { Unbuilt("PlayerSkill::CreateSkills"); }
void PlayerSkill::Clear() { Unbuilt("PlayerSkill::Clear"); }
void PlayerSkill::init(const OnlineCustomizeData&, UserState&) { Unbuilt("PlayerSkill::init"); }
void PlayerSkill::SetPlayer(Ref<Player>) { Unbuilt("PlayerSkill::SetPlayer"); }
auto PlayerSkill::GetPlayer() const -> Ref<Player> { return Unbuilt<Ref<Player>>("PlayerSkill::GetPlayer"); }
void PlayerSkill::Loop() { Unbuilt("PlayerSkill::Loop"); }
void PlayerSkill::AddSkill(const Skill&) { Unbuilt("PlayerSkill::AddSkill"); }
void PlayerSkill::RemoveSkill(const Skill&) { Unbuilt("PlayerSkill::RemoveSkill"); }
void PlayerSkill::AddSkills(const std::vector<Skill>&) { Unbuilt("PlayerSkill::AddSkills"); }
void PlayerSkill::RemoveSkills(const std::vector<Skill>&) { Unbuilt("PlayerSkill::RemoveSkills"); }
// The pointer comes by const reference, so the call itself doesn't change the reference count; a
// body that keeps the skill has to copy it. Removal takes the same type, and == on shared_ptr
// compares addresses, so a second skill with equal values isn't a match for the one that was
// added.
void PlayerSkill::AddAdvancedSkill(const std::shared_ptr<AdvancedSkill>&) { Unbuilt("PlayerSkill::AddAdvancedSkill"); }
void PlayerSkill::RemoveAdvancedSkill(const std::shared_ptr<AdvancedSkill>&) { Unbuilt("PlayerSkill::RemoveAdvancedSkill"); }
// A lookup hands out a Ref, not the shared_ptr that AddAdvancedSkill and RemoveAdvancedSkill take,
// so its result can't be assumed to fit them.
auto PlayerSkill::GetAdvancedSkill(int) const -> Ref<AdvancedSkill> { return Unbuilt<Ref<AdvancedSkill>>("PlayerSkill::GetAdvancedSkill"); }
auto PlayerSkill::AdoptSkill(int, const std::string&) -> Ref<AdvancedSkill> { return Unbuilt<Ref<AdvancedSkill>>("PlayerSkill::AdoptSkill"); }
// Full and lite effects have separate add and remove pairs with separate types. What went in
// through one pair has to come out through the same pair.
void PlayerSkill::AddSpecialSkill(const std::shared_ptr<PlayerSpecialSkill>&) { Unbuilt("PlayerSkill::AddSpecialSkill"); }
void PlayerSkill::RemoveSpecialSkill(const std::shared_ptr<PlayerSpecialSkill>&) { Unbuilt("PlayerSkill::RemoveSpecialSkill"); }
void PlayerSkill::AddLiteSpecialSkill(const std::shared_ptr<LiteSpecialSkill>&) { Unbuilt("PlayerSkill::AddLiteSpecialSkill"); }
void PlayerSkill::RemoveLiteSpecialSkill(const std::shared_ptr<LiteSpecialSkill>&) { Unbuilt("PlayerSkill::RemoveLiteSpecialSkill"); }
auto PlayerSkill::GetDamageBoothDependsOnState(const GameUnit&) const -> float { return Unbuilt<float>("PlayerSkill::GetDamageBoothDependsOnState"); }
auto PlayerSkill::GetSpecialSkillDamage(ESpecialSkillType) const -> int { return Unbuilt<int>("PlayerSkill::GetSpecialSkillDamage"); }
auto PlayerSkill::GetHealValue() const -> float { return Unbuilt<float>("PlayerSkill::GetHealValue"); }
void PlayerSkill::PlayerAttack(const Weapon&) { Unbuilt("PlayerSkill::PlayerAttack"); }
void PlayerSkill::PlayerBeHit() { Unbuilt("PlayerSkill::PlayerBeHit"); }
void PlayerSkill::PlayerHitTheTargetByDamageType(const DamageProperty&) { Unbuilt("PlayerSkill::PlayerHitTheTargetByDamageType"); }
void PlayerSkill::PlayerInputControllerChange(bool) { Unbuilt("PlayerSkill::PlayerInputControllerChange"); }
// Unlike PlayerKillOthers this notification gives an answer back, so a caller that drops the
// result loses information.
auto PlayerSkill::PlayerKillAmountOfEnemy(Ref<GameUnit>) -> bool { return Unbuilt<bool>("PlayerSkill::PlayerKillAmountOfEnemy"); }
void PlayerSkill::PlayerUseActiveSkill() { Unbuilt("PlayerSkill::PlayerUseActiveSkill"); }
void PlayerSkill::UpdateEnemyNearPerk() { Unbuilt("PlayerSkill::UpdateEnemyNearPerk"); }
void PlayerSkill::PlayerRebirth() { Unbuilt("PlayerSkill::PlayerRebirth"); }
void PlayerSkill::TripleDead() { Unbuilt("PlayerSkill::TripleDead"); }
void PlayerSkill::PlayerDead() { Unbuilt("PlayerSkill::PlayerDead"); }
void PlayerSkill::PlayerDeadClear() { Unbuilt("PlayerSkill::PlayerDeadClear"); }
void PlayerSkill::AllyDead() { Unbuilt("PlayerSkill::AllyDead"); }
void PlayerSkill::PlayerKillOthers() { Unbuilt("PlayerSkill::PlayerKillOthers"); }
void PlayerSkill::PlayerInPoint() { Unbuilt("PlayerSkill::PlayerInPoint"); }
void PlayerSkill::PlayerOutPoint() { Unbuilt("PlayerSkill::PlayerOutPoint"); }
void PlayerSkill::PlayerCaptureFlag() { Unbuilt("PlayerSkill::PlayerCaptureFlag"); }
void PlayerSkill::PlayerHpRateTrigger(float) { Unbuilt("PlayerSkill::PlayerHpRateTrigger"); }
void PlayerSkill::playerTryOpenSuperShield() { Unbuilt("PlayerSkill::playerTryOpenSuperShield"); }
void PlayerSkill::PlayerUseAItem() { Unbuilt("PlayerSkill::PlayerUseAItem"); }
void PlayerSkill::PlayerEquipmentTrigger(const UserState&) { Unbuilt("PlayerSkill::PlayerEquipmentTrigger"); }
void PlayerSkill::TriggerSkillFromOtherPlayer(int) { Unbuilt("PlayerSkill::TriggerSkillFromOtherPlayer"); }
void PlayerSkill::TriggerOffSkillFromOtherPlayer(int) { Unbuilt("PlayerSkill::TriggerOffSkillFromOtherPlayer"); }
// A bool and an int convert into each other without a cast, so arguments in the wrong order still
// compile. Passed as (5, 1, 0), the first would arrive as true and the 5 would be lost.
void PlayerSkill::TrySendPlayerSkillCheck(bool, int, int) { Unbuilt("PlayerSkill::TrySendPlayerSkillCheck"); }
void PlayerSkill::InitSkillButton(const std::vector<Ref<StateSkill>>&, int) { Unbuilt("PlayerSkill::InitSkillButton"); }
void PlayerSkill::EnableKillStreak(int) { Unbuilt("PlayerSkill::EnableKillStreak"); }
// The argument type picks the overload: a plain int comes here, an EZyVoidStateID value goes to
// the next one, as an exact match wins over a conversion. Casting a state to int before the call
// therefore changes which function runs.
void PlayerSkill::SetLastActiveSkill(int) { Unbuilt("PlayerSkill::SetLastActiveSkill"); }
void PlayerSkill::SetLastActiveSkill(EZyVoidStateID) { Unbuilt("PlayerSkill::SetLastActiveSkill"); }
auto PlayerSkill::GetLastSkillCanActive() const -> bool { return Unbuilt<bool>("PlayerSkill::GetLastSkillCanActive"); }
void PlayerSkill::ActiveLastSkill() { Unbuilt("PlayerSkill::ActiveLastSkill"); }
auto PlayerSkill::ToString() const -> std::string { return Unbuilt<std::string>("PlayerSkill::ToString"); }
auto PlayerSkill::GetInfoString() const -> std::string { return Unbuilt<std::string>("PlayerSkill::GetInfoString"); }
void PlayerSkill::TakeOnArmor(const OnlineCustomizeData&, UserState&) { Unbuilt("PlayerSkill::TakeOnArmor"); }
void PlayerSkill::TakeOnItems(const OnlineCustomizeData&, UserState&) { Unbuilt("PlayerSkill::TakeOnItems"); }
void PlayerSkill::TakeOnPvpSkills(const OnlineCustomizeData&, UserState&) { Unbuilt("PlayerSkill::TakeOnPvpSkills"); }
void PlayerSkill::CheckSkillModified(const Skill&, bool) { Unbuilt("PlayerSkill::CheckSkillModified"); }
// The on and off triggers are separate types, and one enum doesn't convert to another, so an off
// trigger can't slip into SwitchOn or pick the wrong SkillsOf. A cast to int and back would lose
// that check.
auto PlayerSkill::SkillsOf(EOnTriggerType) const -> PlayerSkill::SkillList { return Unbuilt<PlayerSkill::SkillList>("PlayerSkill::SkillsOf"); }
auto PlayerSkill::SkillsOf(EOffTriggerType) const -> PlayerSkill::SkillList { return Unbuilt<PlayerSkill::SkillList>("PlayerSkill::SkillsOf"); }
// The test is taken by const reference, so a lambda written in the call lives until the call
// returns. Storing a pointer or reference to it for later would leave it dangling.
void PlayerSkill::SwitchOn(EOnTriggerType, PlayerSkill::Report, const PlayerSkill::Test&) { Unbuilt("PlayerSkill::SwitchOn"); }
void PlayerSkill::SwitchOff(EOffTriggerType, PlayerSkill::Report, const PlayerSkill::Test&) { Unbuilt("PlayerSkill::SwitchOff"); }
void PlayerSkill::CheckCoolDownTriggers() { Unbuilt("PlayerSkill::CheckCoolDownTriggers"); }
void PlayerSkill::CheckMovementTriggers() { Unbuilt("PlayerSkill::CheckMovementTriggers"); }
void PlayerSkill::RepeatTriggeredSkill() { Unbuilt("PlayerSkill::RepeatTriggeredSkill"); }
void PlayerSkillBorrowedTime::Init() { Unbuilt("PlayerSkillBorrowedTime::Init"); }
void PlayerSkillBorrowedTime::OnInactive() { Unbuilt("PlayerSkillBorrowedTime::OnInactive"); }
void PlayerSkillRangeFire::Loop() { Unbuilt("PlayerSkillRangeFire::Loop"); }
void PlayerSkillRangeFire::CheckNewEnemy() { Unbuilt("PlayerSkillRangeFire::CheckNewEnemy"); }
void PlayerSkillRangeFire::MakeDamage(GameUnit&) { Unbuilt("PlayerSkillRangeFire::MakeDamage"); }
auto PlayerSkillRangeFire::InRange(const GameUnit&) const -> bool { return Unbuilt<bool>("PlayerSkillRangeFire::InRange"); }
void PlayerSkillRangeFire::CatchFire(GameUnit&) { Unbuilt("PlayerSkillRangeFire::CatchFire"); }
void PlayerSkillTimeController::Stun() { Unbuilt("PlayerSkillTimeController::Stun"); }
// The float comes before the int, and swapped arguments still compile: a 2.5 given in the int's
// place is cut to 2. The skill and the player skill come as references, so whoever calls this has
// to keep them alive while the effect uses them.
void PlayerSkillTimeStackWithLimited::Init(AdvancedSkill&, PlayerSkill&, float, int) { Unbuilt("PlayerSkillTimeStackWithLimited::Init"); }
void PlayerSkillTimeStackWithLimited::Loop() { Unbuilt("PlayerSkillTimeStackWithLimited::Loop"); }
void PlayerSkillTimeStackWithLimited::Uninit() { Unbuilt("PlayerSkillTimeStackWithLimited::Uninit"); }
void PlayerSkillUseItemSpeedUp::Init(PlayerSkill&, float) { Unbuilt("PlayerSkillUseItemSpeedUp::Init"); }
void PlayerSkillUseItemSpeedUp::SetStack(int) { Unbuilt("PlayerSkillUseItemSpeedUp::SetStack"); }
auto PvpSkill::GetDescription() const -> std::string { return Unbuilt<std::string>("PvpSkill::GetDescription"); }
void PvpSkill::TakeOn(PlayerSkill&) { Unbuilt("PvpSkill::TakeOn"); }
auto PvpSkill::GetName() const -> std::string { return Unbuilt<std::string>("PvpSkill::GetName"); }
void PvpSkill::LoadTriggeredSkills(const GameDataTable&, int, int) { Unbuilt("PvpSkill::LoadTriggeredSkills"); }
void Perk::LoadConfig(int) { Unbuilt("Perk::LoadConfig"); }
void KillStreak::LoadConfig(int) { Unbuilt("KillStreak::LoadConfig"); }
auto KillStreak::GetDescription() const -> std::string { return Unbuilt<std::string>("KillStreak::GetDescription"); }
void PrestigeSkill::LoadConfig(int) { Unbuilt("PrestigeSkill::LoadConfig"); }
void MutantSkill::LoadConfig(int) { Unbuilt("MutantSkill::LoadConfig"); }
auto MutantSkill::isActiveBuff(int) -> bool { return Unbuilt<bool>("MutantSkill::isActiveBuff"); }
auto MutantSkill::GetCdOfActiveBuff(int) -> float { return Unbuilt<float>("MutantSkill::GetCdOfActiveBuff"); }
auto MutantSkill::GetSkillId(int) -> int { return Unbuilt<int>("MutantSkill::GetSkillId"); }
auto MutantSkill::GetSkillInfoId(int) -> int { return Unbuilt<int>("MutantSkill::GetSkillInfoId"); }
// Perks and kill streaks come back as PvpSkill, but mutant and prestige skills as their own types.
// Code that handles a perk or a kill streak through these lookups sees just what PvpSkill
// declares.
auto PvpSkillManager::GetPerkById(int) const -> Ref<PvpSkill> { return Unbuilt<Ref<PvpSkill>>("PvpSkillManager::GetPerkById"); }
auto PvpSkillManager::GetKillStreakById(int) const -> Ref<PvpSkill> { return Unbuilt<Ref<PvpSkill>>("PvpSkillManager::GetKillStreakById"); }
// A kill streak has two numbers, and both are ints, so the compiler can't tell an external id from
// the one GetKillStreakById expects.
auto PvpSkillManager::GetKillStreakByExternalId(int) const -> Ref<PvpSkill> { return Unbuilt<Ref<PvpSkill>>("PvpSkillManager::GetKillStreakByExternalId"); }
auto PvpSkillManager::GetMutantSkillById(int) const -> Ref<MutantSkill> { return Unbuilt<Ref<MutantSkill>>("PvpSkillManager::GetMutantSkillById"); }
auto PvpSkillManager::GetPrestigeSkillById(int) const -> Ref<PrestigeSkill> { return Unbuilt<Ref<PrestigeSkill>>("PvpSkillManager::GetPrestigeSkillById"); }
// The vector is a fresh one for the caller, who can sort or filter it without disturbing the
// manager. Its elements are still Refs, so a change to a skill through one of them isn't private
// to that list.
auto PvpSkillManager::GetAllPerk() const -> std::vector<Ref<PvpSkill>> { return Unbuilt<std::vector<Ref<PvpSkill>>>("PvpSkillManager::GetAllPerk"); }
auto PvpSkillManager::GetPerkByType(Perk::EPerkType) const -> std::vector<Ref<PvpSkill>> { return Unbuilt<std::vector<Ref<PvpSkill>>>("PvpSkillManager::GetPerkByType"); }
auto PvpSkillManager::GetAllKillStreak() const -> std::vector<Ref<PvpSkill>> { return Unbuilt<std::vector<Ref<PvpSkill>>>("PvpSkillManager::GetAllKillStreak"); }
auto PvpSkillManager::GetAllMutantSkill() const -> std::vector<Ref<MutantSkill>> { return Unbuilt<std::vector<Ref<MutantSkill>>>("PvpSkillManager::GetAllMutantSkill"); }
auto PvpSkillManager::GetAllPrestigeSkill() const -> std::vector<Ref<PrestigeSkill>> { return Unbuilt<std::vector<Ref<PrestigeSkill>>>("PvpSkillManager::GetAllPrestigeSkill"); }
// The result is a const reference, and the & in the template argument matters more here than for
// ArmorSet::Entry. A const reference would bind to a temporary, so dropping it could still compile
// and leave the caller with a dangling reference. What is returned has to outlive the call.
auto PvpSkillManager::Skills() const -> const PvpSkillManager::Catalogue& { return Unbuilt<const PvpSkillManager::Catalogue&>("PvpSkillManager::Skills"); }
// From here on there are functions outside any class. For a member, a signature that differs from
// the header is a compile error. For a free function it just defines another overload, and the
// declared one is found missing at link time, so change both together.
auto RowsInUse(const GameDataTable&) -> int { return Unbuilt<int>("RowsInUse"); }
auto IntOrZero(const GameDataTable&, int, int) -> int { return Unbuilt<int>("IntOrZero"); }
auto FloatOrZero(const GameDataTable&, int, int) -> float { return Unbuilt<float>("FloatOrZero"); }
// The result has the type that AddSkills takes, so the values read from a row can go directly into
// PlayerSkill or TempPlayerSkill.
auto ReadSkillValues(const GameDataTable&, int) -> std::vector<Skill> { return Unbuilt<std::vector<Skill>>("ReadSkillValues"); }
// The result fits the first parameter of CastOnPlayers, so finding players and casting on them can
// be chained. An empty vector is a valid argument there.
auto OpponentsNear(const Player&, Vector3, float, Sight) -> std::vector<Ref<Player>> { return Unbuilt<std::vector<Ref<Player>>>("OpponentsNear"); }
void CastOnPlayers(const std::vector<Ref<Player>>&, int) { Unbuilt("CastOnPlayers"); }
// Both players have the same type, so swapping them compiles and turns the roles around. The bool
// result tells the caller something that CastOnPlayers, which returns void, can't.
auto HitPlayerWithSkill(Player&, Player&, int, bool) -> bool { return Unbuilt<bool>("HitPlayerWithSkill"); }
void StunEnemiesAround(Vector3, float) { Unbuilt("StunEnemiesAround"); }
auto RemotePlayerOfObject(const Object&) -> Ref<Player> { return Unbuilt<Ref<Player>>("RemotePlayerOfObject"); }
auto FindScreenFlash() -> Ref<ScreenFlashScript> { return Unbuilt<Ref<ScreenFlashScript>>("FindScreenFlash"); }
auto CarriesOnlyOneEnergyWeapon(const UserState&) -> bool { return Unbuilt<bool>("CarriesOnlyOneEnergyWeapon"); }
void TempPlayerSkill::CreateSkills() { Unbuilt("TempPlayerSkill::CreateSkills"); }
// None of the inline methods in the header fills equipedSkills; CopySkillList just reads it. Until
// it has been filled, CopySkillList replaces the preview totals with an equipedSkills that is
// still as constructed. The user state is const here, so a preview can't change what the player
// really wears through it.
void TempPlayerSkill::SetSkillFromUserState(const UserState&) { Unbuilt("TempPlayerSkill::SetSkillFromUserState"); }
// A status holds armour ids at index 0 to 4 and, when a menu adds one, a weapon id at index 5. A
// size of 6 therefore doesn't mean a sixth piece of armour, and the index works as a body part
// just for the first five.
void TempPlayerSkill::ChangeEquipment(const TempPlayerSkill::Status&, const TempPlayerSkill::Status&, const UserState&) { Unbuilt("TempPlayerSkill::ChangeEquipment"); }
// Here the ids are ints, while a Status stores int16_t. Reading from a status into this call is
// lossless, but the way back isn't: 40000 would be stored as -25536.
void TempPlayerSkill::ChangeEquipment(BodyType, int, int, const UserState&) { Unbuilt("TempPlayerSkill::ChangeEquipment"); }
// Current comes first and new second, and both are the same vector type, so swapped arguments
// compile and turn the comparison around.
void TempPlayerSkill::ChangeArmorSet(const TempPlayerSkill::Status&, const TempPlayerSkill::Status&, const UserState&) { Unbuilt("TempPlayerSkill::ChangeArmorSet"); }
// This is static, so it has no preview totals to look at and can be asked about a status without
// building a TempPlayerSkill. The same goes for isSuitSet.
auto TempPlayerSkill::ArmorSetId(const TempPlayerSkill::Status&, const UserState&) -> int { return Unbuilt<int>("TempPlayerSkill::ArmorSetId"); }
auto TempPlayerSkill::isSuitSet(const TempPlayerSkill::Status&) -> bool { return Unbuilt<bool>("TempPlayerSkill::isSuitSet"); }
// To take a list off again, RemoveSkills needs the same values that went in here, not just the
// same types. Starting over with CopySkillList needs no such record.
void TempPlayerSkill::AddSkills(const std::vector<Skill>&) { Unbuilt("TempPlayerSkill::AddSkills"); }
void TempPlayerSkill::RemoveSkills(const std::vector<Skill>&) { Unbuilt("TempPlayerSkill::RemoveSkills"); }
void TempPlayerSkill::DebugLog() const { Unbuilt("TempPlayerSkill::DebugLog"); }

}  // namespace zy
