// How strongly a panel of the HUD is drawn over the picture, for the words that tell what it hides.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/object.h"

namespace zy {

// A panel of the HUD: its name in the words' reports, and the plates that draw it (any shown one of them counts).
struct HudPanel {
    const char* name;
    const char* plates[3];
};

// The panels over the battle: those that hang from the picture's top edge and its left, where the radio's call
// stands, then the skills and the gun.
inline constexpr std::array<HudPanel, 8> HUD_PANELS{{
    {"mission", {"MainMission"}},
    {"pause", {"PauseButton"}},
    {"map", {"Radar"}},
    {"clock", {"Clock"}},
    {"health", {"HpBack", "HpBadge"}},
    {"radio", {"FightDialog/Opening/Plate"}},
    {"skill", {"Skill1/Dimmed/Socket", "Skill2/Dimmed/Socket", "Skill3/Dimmed/Socket"}},
    {"weapon", {"GunPlate"}},
}};

// The HUD's plate at that path: its first name found anywhere in the HUD, the rest below it; "Radar" is the radar's
// own window. None while no battle HUD stands.
Ref<Object> HudPlate(std::string_view path);

// The alpha that the panels above an object, and its own, give what it draws.
float PanelsAlpha(const Object& object);

// Whether the panel of that plate is drawn over the picture at more than half its strength: its plate not given way,
// or, for the radar, its map, which fills the window.
bool DrawnSolid(const Object& plate);

}  // namespace zy
