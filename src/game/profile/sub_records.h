#pragma once

// The blocks that save records and network messages have in common. Each is made over the object it reads or writes.
namespace zy {

class AchievementState;
class BytesBuffer;
class GameAnalysisManager;
class MissionState;
struct OnlineCustomizeData;
struct OperatingInfo;

class OnlineCustomizeRec100 {
public:
    explicit OnlineCustomizeRec100(OnlineCustomizeData& loadout) : mLoadout(loadout) {}
    void ReadData(BytesBuffer& buffer);
    void WriteData(BytesBuffer& buffer) const;

private:
    OnlineCustomizeData& mLoadout;
};

// The companion that follows another player's loadout: a companion record, or a 0.
class OnlineCustomizeUserStateInfo100 {
public:
    explicit OnlineCustomizeUserStateInfo100(OnlineCustomizeData& loadout) : mLoadout(loadout) {}
    void ReadData(BytesBuffer& buffer);

private:
    OnlineCustomizeData& mLoadout;
};

class MissionStateRec100 {
public:
    explicit MissionStateRec100(MissionState& state) : mState(state) {}
    void LoadData(BytesBuffer& buffer);
    void SaveData(BytesBuffer& buffer) const;

private:
    MissionState& mState;
};

// The following write the current version text before their content, and read from behind it.
class OperRec100 {
public:
    explicit OperRec100(OperatingInfo& info) : mInfo(info) {}
    void LoadData(BytesBuffer& buffer);
    void SaveData(BytesBuffer& buffer) const;

private:
    OperatingInfo& mInfo;
};

class AchievementRec100 {
public:
    explicit AchievementRec100(AchievementState& state) : mState(state) {}
    void LoadData(BytesBuffer& buffer);
    void SaveData(BytesBuffer& buffer) const;

private:
    AchievementState& mState;
};

class GameAnalysisRec100 {
public:
    explicit GameAnalysisRec100(GameAnalysisManager& analysis) : mAnalysis(analysis) {}
    void LoadData(BytesBuffer& buffer);
    void SaveData(BytesBuffer& buffer) const;

private:
    GameAnalysisManager& mAnalysis;
};

// The older layout followed by the purchase counters.
class GameAnalysisRec104 {
public:
    explicit GameAnalysisRec104(GameAnalysisManager& analysis) : mAnalysis(analysis) {}
    void LoadData(BytesBuffer& buffer);
    void SaveData(BytesBuffer& buffer) const;

private:
    GameAnalysisManager& mAnalysis;
};

}  // namespace zy
