/*
 * Keeps the record of one owned companion and turns it into a name, texts, skills and bytes. A
 * record is filled from a service reply, or from a save block that ZyVoidSavedataRec100 reads and
 * hands to InitFromRemote. The name and the attribute texts are made on first use and kept. The
 * skills are gathered in a SkillGroup that TakeOn applies to a player and TakeOff withdraws.
 * TakeOn builds the group only if there is none, so a later change of level, attributes or passive
 * skills reaches it through InitSkillGroup.
 */
#include "game/companions/zy_void_savedata.h"

#include "base/byte_stream.h"
#include "base/log.h"
#include "base/numbers.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_parameter.h"

namespace zy {

namespace {

constexpr int PASSIVE_SLOTS = 2;
// Indexed by the number of the kind, so the order has to follow EZyVoidType.
constexpr const char* KIND_NAMES[] = {"DEMOMAN", "MEDIC", "SOLDIER", "SCOUT", "HEAVY", "SPY"};

}  // namespace

ZyVoidSavedata::ZyVoidSavedata(const ZyVoidResponseData& reply)
    : id(reply.id),
      mType(static_cast<EZyVoidType>(reply.type)),
      mLevel(reply.level),
      attributes(reply.attributeArray),
      passiveSkillIds(reply.skillIdArray) {}

bool ZyVoidSavedata::IsHighLevel() const { return mLevel >= ZyVoidParameter::HIGH_LEVEL; }

// The name depends on the level, so the stored one is dropped here and GetName makes it again.
void ZyVoidSavedata::LevelUp() {
    ++mLevel;
    CalculateInfoFromTypeAndLevel();
}

const std::string& ZyVoidSavedata::GetName() {
    if (name.empty()) name = ZyVoidDataManager::GetFinalNameFromIndex(GetTypeInByte(), mLevel);
    return name;
}

int ZyVoidSavedata::GetAttributeId(int index) const { return HasIndex(attributes, index) ? attributes[index].id : 0; }

int ZyVoidSavedata::GetAttributeValue(int index) const {
    return HasIndex(attributes, index) ? attributes[index].value : 0;
}

std::string ZyVoidSavedata::GetAttributeName(int index) const {
    return ZyVoidDataManager::GetAttributeNameFromId(GetAttributeId(index));
}

void ZyVoidSavedata::SetAttribute(int attributeId, int value) {
    attributes.push_back({static_cast<uint8_t>(attributeId), static_cast<int16_t>(value)});
}

void ZyVoidSavedata::SetAttribute(int index, int attributeId, int value) {
    if (!HasIndex(attributes, index)) return Log("there is no such attribute");
    attributes[index] = {static_cast<uint8_t>(attributeId), static_cast<int16_t>(value)};
}

// For an index without an attribute the id reads as 0, and SetAttribute then logs and changes
// nothing.
void ZyVoidSavedata::ChangeAttributeValue(int index, int value) { SetAttribute(index, GetAttributeId(index), value); }

void ZyVoidSavedata::RefreshAttributeDes() {
    for (int i = 0; i < Count(AttributeDes); ++i) {
        AttributeDes[i] = GetAttributeName(i) + " + " + std::to_string(GetAttributeValue(i)) + " %";
        // The highest level has no next one to describe, so the text for the next level is left as
        // it was.
        if (mLevel >= MAX_LEVEL) continue;
        AttributeNextDes[i] = ZyVoidDataManager::GetDescriptionOfAttribueUpgrade(GetAttributeId(i), mLevel + 1);
    }
}

const std::string& ZyVoidSavedata::GetAttributeDescription(int index) {
    // A text that has been made holds at least " + ", so an empty first entry means that neither
    // array has been filled yet.
    if (AttributeDes[0].empty()) RefreshAttributeDes();
    return At(AttributeDes, index);
}

const std::string& ZyVoidSavedata::GetAttributeNextDescription(int index) {
    if (AttributeDes[0].empty()) RefreshAttributeDes();
    return At(AttributeNextDes, index);
}

int ZyVoidSavedata::GetPassiveSkillId(int slot) const {
    return HasIndex(passiveSkillIds, slot) ? passiveSkillIds[slot] : 0;
}

std::vector<Skill> ZyVoidSavedata::GetInitSkill() const {
    std::vector<Skill> values;
    for (const ZyVoidAttribute& attribute : attributes) {
        values.push_back(
            {ZyVoidDataManager::GetSkillTypeFromAttributeId(attribute.id), static_cast<float>(attribute.value)});
    }
    return values;
}

// Attributes become static skills with their value as data. A passive skill joins only when its
// slot is active, which is from level 2 for slot 0 and from level 4 for slot 1; at level 3 the
// second is shown but has no effect.
void ZyVoidSavedata::InitSkillGroup() {
    // The values of a group that is replaced while worn would stay in the totals.
    if (mSkillGroup) mSkillGroup->UninitFromPlayerSkill();
    const int kind = GetTypeInByte();
    mSkillGroup.emplace("ZyVoid " + (HasIndex(KIND_NAMES, kind) ? KIND_NAMES[kind] : std::to_string(kind)));
    for (const Skill& value : GetInitSkill()) mSkillGroup->AddStaticSkill(value.skillType, value.data);
    for (int slot = 0; slot < PASSIVE_SLOTS; ++slot) {
        if (!isPassiveSkillActive(slot) || GetPassiveSkillId(slot) <= 0) continue;
        const int skillId = ZyVoidDataManager::GetPassiveSkillIdInfoId(GetPassiveSkillId(slot));
        if (skillId != 0) mSkillGroup->InitSkillInfo(skillId);
    }
}

void ZyVoidSavedata::TakeOn(PlayerSkill& playerSkill) {
    if (!mSkillGroup) InitSkillGroup();
    mSkillGroup->InitToPlayerSkill(playerSkill);
}

// The group itself is kept, so the next TakeOn can apply it again without building it.
void ZyVoidSavedata::TakeOff() {
    if (!mSkillGroup) return Log("skillGroup is NULL : {}", id);
    mSkillGroup->UninitFromPlayerSkill();
}

void ZyVoidSavedata::Resolve() const {
    // Adds up what each level from 1 to the present one needed. Halves are rounded down for each
    // material of each level, not for the sum: two levels that needed 3 each give back 1 + 1 = 2,
    // and a need of 1 gives nothing.
    for (int level = 1; level <= std::min(mLevel, MAX_LEVEL); ++level) {
        const auto materials = ZyVoidDataManager::GetMaterialNeedId(GetTypeInByte(), level);
        const auto counts = ZyVoidDataManager::GetMaterialNeedNum(GetTypeInByte(), level);
        for (int i = 0; i < Count(materials); ++i) {
            if (counts[i] >= 2) ZyVoidDataManager::AddMaterial(materials[i], counts[i] / 2);
        }
    }
}

void ZyVoidSavedata::InitFromRemote(int kind, int level, std::vector<ZyVoidAttribute> newAttributes,
                                    const std::vector<int16_t>& passiveSkills) {
    mType = static_cast<EZyVoidType>(kind);
    mLevel = level;
    attributes = std::move(newAttributes);
    // The number of slots stays as it is. With two slots, a list of one skill {7} becomes {7, 0},
    // and a third skill would be dropped.
    for (int slot = 0; slot < Count(passiveSkillIds); ++slot) {
        passiveSkillIds[slot] = HasIndex(passiveSkills, slot) ? passiveSkills[slot] : 0;
    }
    CalculateInfoFromTypeAndLevel();
}

void ZyVoidSavedata::Save(ByteWriter& writer) { ZyVoidSavedataRec100(*this).Save(writer); }

void ZyVoidSavedata::Load(ByteReader& reader, int newId) {
    id = newId;
    ZyVoidSavedataRec100(*this).Load(reader);
}

// Both lists are preceded by their length in one byte. Load reads the same fields in the same
// order, so the two methods have to change together.
void ZyVoidSavedataRec100::Save(ByteWriter& writer) const {
    writer.WriteByte(mRecord.GetTypeInByte());
    writer.WriteByte(mRecord.GetLevel());
    writer.WriteByte(mRecord.GetAttributes().size());
    for (const ZyVoidAttribute& attribute : mRecord.GetAttributes()) {
        writer.WriteByte(attribute.id);
        writer.WriteInt16(attribute.value);
    }
    writer.WriteByte(mRecord.GetPassiveSkillIds().size());
    for (const int16_t skillId : mRecord.GetPassiveSkillIds()) writer.WriteInt16(skillId);
}

void ZyVoidSavedataRec100::Load(ByteReader& reader) {
    const int kind = reader.ReadByte();
    const int level = reader.ReadByte();
    std::vector<ZyVoidAttribute> attributes(reader.ReadByte());
    for (ZyVoidAttribute& attribute : attributes) attribute = {reader.ReadByte(), reader.ReadInt16()};
    std::vector<int16_t> passiveSkills(reader.ReadByte());
    for (int16_t& skillId : passiveSkills) skillId = reader.ReadInt16();
    // The whole block is read into locals first, and the record takes the values in one step.
    mRecord.InitFromRemote(kind, level, std::move(attributes), passiveSkills);
}

}  // namespace zy
