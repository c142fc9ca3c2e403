/*
 * Answers questions about the kind of game from two public fields, the network type and the play
 * mode. Most answers combine the online check with a test of the mode, and IsVsMode holds the one
 * list of versus modes that the others build on.
 */
#include "game/frame/game_mode.h"

namespace zy {

bool GameMode::IsSingle() const { return TypeOfNetwork == NetworkType::Single; }

bool GameMode::IsMultiPlayer() const { return !IsSingle(); }

bool GameMode::IsCoopMode() const { return IsCoopMode(ModePlay); }

bool GameMode::IsCoopMode(Mode mode) const {
    return IsMultiPlayer() && (mode == Mode::Survival || mode == Mode::Boss || mode == Mode::BOSS_FINAL);
}

bool GameMode::IsVSMode() const { return IsMultiPlayer() && IsVsMode(ModePlay); }

// Differs from the overload without an argument, which accepts VS_CTF_FFA when that is the current
// mode.
bool GameMode::IsVSMode(Mode mode) const { return IsMultiPlayer() && IsVsMode(mode) && mode != Mode::VS_CTF_FFA; }

// Names VS_CTF_FFA itself because IsVSMode() lets it through. GIANT_BETRAYAL counts as a team
// mode.
bool GameMode::IsTeamMode() const { return IsVSMode() && ModePlay != Mode::VS_FFA && ModePlay != Mode::VS_CTF_FFA; }

bool GameMode::IsCatchTheFlagMode() const {
    return IsMultiPlayer() && (ModePlay == Mode::VS_CTF_TDM || ModePlay == Mode::VS_CTF_FFA);
}

bool GameMode::IsUsePvpCustomizeMode() const { return IsVSMode() && !IsBossVSPlayer(); }

bool GameMode::IsBossVSPlayer() const { return ModePlay == Mode::GIANT_BETRAYAL; }

bool GameMode::IsPlayerVSPlayer() const { return IsVsMode(ModePlay) && !IsBossVSPlayer(); }

bool GameMode::IsVsMode(Mode mode) {
    switch (mode) {
        case Mode::VS_FFA:
        case Mode::VS_TDM:
        case Mode::VS_CTF_TDM:
        case Mode::VS_CTF_FFA:
        case Mode::VS_KOTH:
        case Mode::Domination:
        case Mode::GIANT_BETRAYAL: return true;
        // A new mode counts as not versus until it is listed above.
        default: return false;
    }
}

}  // namespace zy
