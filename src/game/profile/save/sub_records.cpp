/*
 * Ties the record classes to the layout functions, which do the actual field work. The Read and
 * Write helpers make a codec for one direction and run the layout on the referenced object, so
 * both directions share one field order. Records that start with a version text write it here, but
 * their loading starts at the content, so the caller has to take the text off the buffer first.
 */
#include "game/profile/sub_records.h"

#include "game/profile/online_customize_data.h"
#include "game/profile/save/block_codec.h"
#include "game/profile/save/layouts.h"

namespace zy {

namespace {

template <class Function, class... Arguments>
void Read(BytesBuffer& buffer, Function layout, Arguments&&... arguments) {
    BlockCodec io = BlockCodec::Reading(buffer);
    layout(io, arguments...);
}

template <class Function, class... Arguments>
void Write(BytesBuffer& buffer, Function layout, Arguments&&... arguments) {
    BlockCodec io = BlockCodec::Writing(buffer);
    layout(io, arguments...);
}

template <class... Arguments>
void WriteVersioned(BytesBuffer& buffer, Arguments&&... arguments) {
    BlockCodec::Writing(buffer).VersionText();
    Write(buffer, arguments...);
}

}  // namespace

void OnlineCustomizeRec100::ReadData(BytesBuffer& buffer) { Read(buffer, Layout::Loadout, mLoadout); }

// A const method may still pass on the object behind a reference member, and the shared layout
// needs it changeable because it also reads.
void OnlineCustomizeRec100::WriteData(BytesBuffer& buffer) const { Write(buffer, Layout::Loadout, mLoadout); }

void OnlineCustomizeUserStateInfo100::ReadData(BytesBuffer& buffer) {
    // This looks at the next int without consuming it: a companion record has to find its own
    // first int still in the buffer. A 0 is consumed below and clears the companion, so none is
    // left over from an earlier read.
    if (buffer.ReadIntNoOffset() != 0) return mLoadout.zyVoidData.ReadData(buffer);
    buffer.ReadInt();
    mLoadout.zyVoidData = {};
}

void MissionStateRec100::LoadData(BytesBuffer& buffer) { Read(buffer, Layout::Missions, mState); }

void MissionStateRec100::SaveData(BytesBuffer& buffer) const { Write(buffer, Layout::Missions, mState); }

void OperRec100::LoadData(BytesBuffer& buffer) { Read(buffer, Layout::Operating, mInfo); }

void OperRec100::SaveData(BytesBuffer& buffer) const { WriteVersioned(buffer, Layout::Operating, mInfo); }

void AchievementRec100::LoadData(BytesBuffer& buffer) { Read(buffer, Layout::Achievements, mState); }

void AchievementRec100::SaveData(BytesBuffer& buffer) const { WriteVersioned(buffer, Layout::Achievements, mState); }

void GameAnalysisRec100::LoadData(BytesBuffer& buffer) { Read(buffer, Layout::Analysis, mAnalysis, 100); }

void GameAnalysisRec100::SaveData(BytesBuffer& buffer) const {
    WriteVersioned(buffer, Layout::Analysis, mAnalysis, 100);
}

void GameAnalysisRec104::LoadData(BytesBuffer& buffer) { Read(buffer, Layout::Analysis, mAnalysis, 104); }

void GameAnalysisRec104::SaveData(BytesBuffer& buffer) const {
    WriteVersioned(buffer, Layout::Analysis, mAnalysis, 104);
}

}  // namespace zy
