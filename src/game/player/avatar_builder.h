#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ref.h"

namespace zy {

class Object;
class Player;
class UserState;

// Assembles an animated soldier from part numbers: head, body, hands, feet and bag on one shared skeleton.
// The model has the part meshes as its children "head", "body", "hand" and "foot", and "Bag" under the bag bone.
class AvatarBuilder {
public:
    // One part number for each of Global::AVATAR_PART_*; for the screens a sixth entry is the id of the weapon shown.
    using PartSet = std::vector<int16_t>;

    static AvatarBuilder& GetInstance();

    // The battle character with its character controller and shadow.
    Ref<Object> ReBuildPlayerAvatar(UserState& userState, Player& player);
    Ref<Object> ReBuildAvatar(UserState& userState, Player& player);
    Ref<Object> CreateUIAvatar(const PartSet& parts, bool needShopAnimation);
    Ref<Object> CreateMainMenuAvatar(const PartSet& parts);

    static void SetModelLayer(Object& model, int layer);
    static void AddAnimation(const std::string& name, Object& model);
    static void AddWeaponAnimation(const std::string& family, Object& model);
};

}  // namespace zy
