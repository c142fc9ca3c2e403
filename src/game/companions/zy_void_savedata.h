#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "game/companions/zy_void_response_data.h"
#include "game/companions/zy_void_type.h"
#include "game/skills/skill_group.h"

namespace zy {

class ByteReader;
class ByteWriter;

// A companion that a player owns: its kind and level, two attributes and two passive skills.
class ZyVoidSavedata : public Referable {
public:
    static constexpr int MAX_LEVEL = 6;

    ZyVoidSavedata() = default;
    explicit ZyVoidSavedata(const ZyVoidResponseData& reply);

    int GetId() const { return id; }
    void SetId(int newId) { id = newId; }
    EZyVoidType GetType() const { return mType; }
    uint8_t GetTypeInByte() const { return static_cast<uint8_t>(mType); }
    int GetLevel() const { return mLevel; }
    bool isMaxLevel() const { return mLevel == MAX_LEVEL; }
    bool IsHighLevel() const;
    void LevelUp();
    const std::string& GetName();
    // Has the name made again on its next use.
    void CalculateInfoFromTypeAndLevel() { name.clear(); }

    // An index without an attribute, and a slot without a skill, read as 0.
    const std::vector<ZyVoidAttribute>& GetAttributes() const { return attributes; }
    int GetAttributeId(int index) const;
    int GetAttributeValue(int index) const;
    std::string GetAttributeName(int index) const;
    void SetAttribute(int attributeId, int value);
    void SetAttribute(int index, int attributeId, int value);
    void ChangeAttributeValue(int index, int value);
    void RefreshAttributeDes();
    const std::string& GetAttributeDescription(int index);
    const std::string& GetAttributeNextDescription(int index);

    const std::vector<int16_t>& GetPassiveSkillIds() const { return passiveSkillIds; }
    int GetPassiveSkillId(int slot) const;
    void SetPassiveSkill(const std::vector<int16_t>& ids) { passiveSkillIds = ids; }
    bool isPassiveSkillShow(int slot) const { return mLevel >= 2 * slot + 1; }
    bool isPassiveSkillActive(int slot) const { return mLevel >= 2 * slot + 2; }

    void InitSkillGroup();
    std::vector<Skill> GetInitSkill() const;
    void TakeOn(PlayerSkill& playerSkill);
    void TakeOff();
    // Gives the profile half of the materials back.
    void Resolve() const;

    void InitFromRemote(int kind, int level, std::vector<ZyVoidAttribute> newAttributes,
                        const std::vector<int16_t>& passiveSkills);
    void Save(ByteWriter& writer);
    void Load(ByteReader& reader, int newId);

private:
    int id = 0;
    EZyVoidType mType{};
    int mLevel = 0;
    std::vector<ZyVoidAttribute> attributes;
    std::vector<int16_t> passiveSkillIds = {0, 0};
    std::string name;
    std::array<std::string, 2> AttributeDes;
    std::array<std::string, 2> AttributeNextDes;
    std::optional<SkillGroup> mSkillGroup;
};

// A companion's block in the save file. Its id is written by whatever encloses the block.
class ZyVoidSavedataRec100 {
public:
    explicit ZyVoidSavedataRec100(ZyVoidSavedata& record) : mRecord(record) {}
    void Save(ByteWriter& writer) const;
    void Load(ByteReader& reader);

private:
    ZyVoidSavedata& mRecord;
};

}  // namespace zy
