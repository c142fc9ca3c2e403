#pragma once

// The layouts of a save record's block; docs/save-format.md describes them. A version is its number: 100 to 120.
namespace zy {

class AchievementState;
class BlockCodec;
class GameAnalysisManager;
class MissionState;
struct OnlineCustomizeData;
struct OperatingInfo;
struct RecordData;

namespace Layout {

void Block(BlockCodec& io, RecordData& data, int version);
void GlobalSection(BlockCodec& io, RecordData& data, int version);
void MissionSection(BlockCodec& io, RecordData& data);
void EquipmentSection(BlockCodec& io, RecordData& data);

void Loadout(BlockCodec& io, OnlineCustomizeData& loadout);
void Missions(BlockCodec& io, MissionState& state);
void Operating(BlockCodec& io, OperatingInfo& info);
void Achievements(BlockCodec& io, AchievementState& state);
void Analysis(BlockCodec& io, GameAnalysisManager& analysis, int version);

// Gives the fields that a version does not hold the values that they have in `present`.
void FillInNewerFields(RecordData& data, const RecordData& present, int version);

}  // namespace Layout

}  // namespace zy
