#pragma once

#include "base/ref.h"
#include "game/frame/timer.h"

namespace zy {

class Object;
class Player;

// The glow that a potion or a pickup shows on a player while its buff lasts.
class BuffEffect {
public:
    enum class Place { Weapon, Chest, Feet };
    struct Look {
        const char* resource = nullptr;  // none: the buff shows nothing
        Place place = Place::Feet;
    };

    static Look OfItem(int itemId);
    static Look OfPickup(int pickupId);

    // Shows it on the player, for good when the duration is negative. A player who plays a boss shows none.
    void Show(Player& player, const Look& look, float seconds);
    void Hide();
    void HideWhenOver();
    void Destroy();
    bool IsShown() const;

private:
    Ref<Object> effectObj;
    Timer effectTimer;
};

}  // namespace zy
