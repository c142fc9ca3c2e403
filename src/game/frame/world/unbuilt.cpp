// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/frame/object_pool.h"
#include "game/frame/radar_point.h"
#include "game/frame/world/flag_field.h"
#include "game/frame/world/level_pools.h"
#include "game/frame/world/pickup_field.h"
#include "game/frame/world/radar_points.h"
#include "game/frame/world/skill_effects.h"

namespace zy {

// Each body here does nothing but pass its own qualified name to Unbuilt, so a call can be told
// apart by that text. The names are plain strings: renaming a method does not change them, and
// they have to be kept in step by hand.
void FlagField::Update() { Unbuilt("FlagField::Update"); }
void FlagField::Drop(const Vector3&) { Unbuilt("FlagField::Drop"); }
void FlagField::Hide() { Unbuilt("FlagField::Hide"); }
void FlagField::PointArrow() { Unbuilt("FlagField::PointArrow"); }
void FlagField::ReplaceLostFlag() { Unbuilt("FlagField::ReplaceLostFlag"); }
void FlagField::AskForNewFlag() { Unbuilt("FlagField::AskForNewFlag"); }
// Where a value is returned, the template argument repeats the declared return type, here a
// reference, so that the body compiles without making up a pool. The two types have to change
// together.
auto LevelPools::Of(const std::string&, const std::string&, float) -> ObjectPool& { return Unbuilt<ObjectPool&>("LevelPools::Of"); }
void LevelPools::AutoDestruct() { Unbuilt("LevelPools::AutoDestruct"); }
// Parameters are left unnamed because no body reads them; the types alone select the overload that
// is defined.
auto PickupField::Create(LootType, const Vector3&, float, float, int16_t) -> Ref<ItemScript> { return Unbuilt<Ref<ItemScript>>("PickupField::Create"); }
void PickupField::Remove(ItemScript&) { Unbuilt("PickupField::Remove"); }
auto PickupField::Find(int16_t) const -> Ref<ItemScript> { return Unbuilt<Ref<ItemScript>>("PickupField::Find"); }
auto PickupField::List() const -> std::vector<Ref<ItemScript>> { return Unbuilt<std::vector<Ref<ItemScript>>>("PickupField::List"); }
auto PickupField::FloorBelow(const Vector3&, float) -> std::optional<Vector3> { return Unbuilt<std::optional<Vector3>>("PickupField::FloorBelow"); }
auto PickupField::FreeSpotNear(const Vector3&) -> Vector3 { return Unbuilt<Vector3>("PickupField::FreeSpotNear"); }
auto RadarPoints::Add(RadarPoint) -> Ref<RadarPoint> { return Unbuilt<Ref<RadarPoint>>("RadarPoints::Add"); }
auto RadarPoints::List() const -> std::vector<Ref<RadarPoint>> { return Unbuilt<std::vector<Ref<RadarPoint>>>("RadarPoints::List"); }
// The trailing const is part of the signature. Without it the definition would not match the const
// method in the class.
auto RadarPoints::FindByKey(const std::string&) const -> Ref<RadarPoint> { return Unbuilt<Ref<RadarPoint>>("RadarPoints::FindByKey"); }
auto RadarPoints::FindByTransform(Ref<Object>) const -> Ref<RadarPoint> { return Unbuilt<Ref<RadarPoint>>("RadarPoints::FindByTransform"); }
void RadarPoints::Remove(Ref<RadarPoint>) { Unbuilt("RadarPoints::Remove"); }
void RadarPoints::AddIndication(const std::string&, IndicationEffect&) { Unbuilt("RadarPoints::AddIndication"); }
void RadarPoints::AddEffect(const std::string&, RadarTargetEffect&) { Unbuilt("RadarPoints::AddEffect"); }
void RadarPoints::RemoveIndication(const std::string&) { Unbuilt("RadarPoints::RemoveIndication"); }
void SkillEffects::Load() { Unbuilt("SkillEffects::Load"); }
auto SkillEffects::Has(int) -> bool { return Unbuilt<bool>("SkillEffects::Has"); }
void SkillEffects::Play(Object&, int) { Unbuilt("SkillEffects::Play"); }
void SkillEffects::Stop(Object&, int) { Unbuilt("SkillEffects::Stop"); }
// Effect is a private type of SkillEffects. It may be named here because this defines a member of
// that class.
auto SkillEffects::AttachmentOf(Object&, const SkillEffects::Effect&) -> Object& { return Unbuilt<Object&>("SkillEffects::AttachmentOf"); }

}  // namespace zy
