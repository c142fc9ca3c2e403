#pragma once

#include "base/enum_names.h"

namespace zy {

enum class NetworkType { Single = 0, MultiPlayer_Internet = 1 };

// The numbers travel on the wire.
ZY_ENUM(Mode, RANDOM_MODE, CamPain, Survival, Boss, VS_FFA, VS_TDM, VS_CTF_TDM, VS_CTF_FFA, TowerDefence, VS_KOTH,
        PRE_BOSS, BOSS_FINAL, Domination, GIANT_BETRAYAL);

// What is being played, and whether alone or online.
class GameMode {
public:
    NetworkType TypeOfNetwork = NetworkType::Single;
    Mode ModePlay = Mode::CamPain;

    bool IsSingle() const;
    bool IsMultiPlayer() const;

    // These hold in online play only.
    bool IsCoopMode() const;
    bool IsCoopMode(Mode mode) const;
    bool IsVSMode() const;
    bool IsVSMode(Mode mode) const;  // leaves out VS_CTF_FFA, which no room list offers
    bool IsTeamMode() const;
    bool IsCatchTheFlagMode() const;
    bool IsUsePvpCustomizeMode() const;

    // These look at the play mode alone.
    bool IsBossVSPlayer() const;
    bool IsPlayerVSPlayer() const;
    static bool IsVsMode(Mode mode);
};

}  // namespace zy
