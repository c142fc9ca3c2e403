/*
 * Finds the effect template and body place that belong to a potion or pickup, hangs the effect on
 * the player's model and switches it on and off. A BuffEffect keeps its object between uses: Show
 * creates it when there is none and otherwise reactivates it, and Hide only deactivates it. After
 * Destroy the next Show builds a new one.
 */
#include "game/skills/buff_effect.h"

#include "engine/core/object.h"
#include "game/frame/bone_name.h"
#include "game/player/player.h"

namespace zy {

namespace {

constexpr float CHEST_HEIGHT = 0.8f;

struct Entry {
    std::vector<int> itemIds;
    int pickupId;  // 0: no pickup has this look
    BuffEffect::Look look;
};

// One table serves both lookups, so a potion and a pickup can share a look: item 10 and pickup 4
// both give the same clip effect on the weapon.
const std::vector<Entry>& Looks() {
    using enum BuffEffect::Place;
    static const std::vector<Entry> LOOKS = {
        {{10, 11, 12, 13, 21}, 4, {"ZY2_Effect/HYPER CLIP", Weapon}},
        {{}, 3, {"ZY2_Effect/ENERGY CLIP", Weapon}},
        {{14}, 5, {"ZY2_Effect/BULLET SHIELD", Chest}},
        {{15}, 6, {"ZY2_Effect/ENERGY SHIELD", Chest}},
        {{16}, 7, {"ZY2_Effect/Explosive Shield", Chest}},
        {{17}, 8, {"ZY2_Effect/Melee Shield", Chest}},
        {{}, 9, {"ZY2_Effect/COUNTER SHIELD", Chest}},
        {{}, 10, {"ZY2_Effect/Vampire", Weapon}},
        {{}, 11, {"ZY2_Effect/Explosion", Chest}},
        {{20}, 12, {"ZY2_Effect/Rush", Feet}},
        {{18}, 13, {"ZY2_Effect/Wizard", Chest}},
        {{22}, 0, {"ZY2_Effect/Skill_5", Feet}},
        {{24}, 14, {"ZY2_Effect/Rage", Weapon}},
        {{}, 15, {"ZY2_Effect/Pickup15", Feet}},
    };
    return LOOKS;
}

Ref<Object> Attach(Object& body, const BuffEffect::Look& look) {
    // Weapon looks hang on the weapon bone and the rest on the body itself, with chest looks
    // raised 0.8 above its position.
    const Ref<Object> parent = look.place == BuffEffect::Place::Weapon ? body.Find(BoneName::Weapon) : body;
    if (!parent) return nullptr;
    const float height = look.place == BuffEffect::Place::Chest ? CHEST_HEIGHT : 0;
    const Ref<Object> effect = Instantiate(look.resource, parent->Position() + Vector3::UP * height);
    if (effect) effect->SetParent(parent);
    return effect;
}

}  // namespace

BuffEffect::Look BuffEffect::OfItem(int itemId) {
    for (const Entry& entry : Looks()) {
        if (Contains(entry.itemIds, itemId)) return entry.look;
    }
    return {};
}

BuffEffect::Look BuffEffect::OfPickup(int pickupId) {
    for (const Entry& entry : Looks()) {
        // 0 marks the rows without a pickup, so a request for 0 must not match the row of item 22.
        if (pickupId != 0 && entry.pickupId == pickupId) return entry.look;
    }
    return {};
}

void BuffEffect::Show(Player& player, const Look& look, float seconds) {
    if (!look.resource || player.IsBoss || !player.GetObject()) return;
    // The object goes with the model that it hangs on, and a respawn makes a new model.
    if (!effectObj) effectObj = Attach(*player.GetObject(), look);
    if (effectObj) effectObj->SetActive(true);
    effectTimer = seconds < 0 ? Timer() : Timer(seconds);
}

void BuffEffect::Hide() {
    if (effectObj) effectObj->SetActive(false);
}

void BuffEffect::HideWhenOver() {
    if (effectTimer.Ready()) Hide();
}

void BuffEffect::Destroy() {
    // The qualifier is needed to reach the free function, because a plain call would find this
    // member, which takes no arguments.
    zy::Destroy(effectObj);
    effectObj = nullptr;
}

bool BuffEffect::IsShown() const { return effectObj && effectObj->ActiveSelf(); }

}  // namespace zy
