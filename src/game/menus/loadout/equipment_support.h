// What the loadout and shop pages all need: the worn outfit, the figures of equipment, prices and their texts.
#pragma once

#include <optional>
#include <string>
#include "base/ref.h"
#include "game/menus/loadout/customize_item_type.h"
#include "game/menus/loadout/menu_widgets.h"

namespace zy {

class Armor;
class UserState;
class Weapon;
struct LevelID;

namespace Equipment {

UserState& Profile();
void PlayMenuSound(const char* name);

// The armour of the current loadout, with that weapon; 0 is its first battle weapon.
Outfit WornOutfit(int weaponId = 0);
// His health in that outfit, with the bonus of the set that its four pieces make, as the shop's figures give it.
float HealthIn(const Outfit& outfit);
// The worn outfit with all four pieces of that suit in place of his own; none when a part has no piece of it.
std::optional<Outfit> InWholeSuit(int suitId);
bool IsOwned(int level);
bool CanUpgrade(const Weapon& weapon);
std::string IconName(CustomizeItemType type, int id);
std::string SetMarkName(int setElement);
// The text of that key with the number of the level's stage and the name of its difficulty.
std::string UnlockText(const char* key, const LevelID& level);

// From the sheets. What has no row is all 0.
struct ArmorFigures {
    float hp = 0;
    float powerPercent = 0;
    float speed = 0;
};
struct WeaponFigures {
    float power = 0;     // at the level that the profile has it
    float interval = 0;  // seconds between shots
    float speed = 0;
};
ArmorFigures FiguresOfArmor(CustomizeItemType part, int armorId);
WeaponFigures FiguresOfWeapon(int gunId);

// Goods with a mithril price are sold for mithril, and all others for gold.
struct Cost {
    int amount = 0;
    bool isGold = true;

    static Cost Of(int gold, int mithril) { return mithril != 0 ? Cost{mithril, false} : Cost{gold, true}; }
    bool IsAffordable() const;
    void Pay() const;
    // In the currency's colour, or in red when the player has too little.
    std::string ColoredText() const;
};

// Pages come in from beyond the screen's edge. One that has left is switched off, so that it costs nothing.
void SlideIn(gui::TweenPosition& slide);
void SlideOut(gui::TweenPosition& slide);

}  // namespace Equipment

}  // namespace zy
