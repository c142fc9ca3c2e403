// A player's profile screen.
#pragma once

#include "engine/core/component.h"

namespace zy {

class UserState;

class PlayerInfoUI : public Component {
public:
    static inline Ref<PlayerInfoUI> mInstance;  // the player's own

    static constexpr const char* TEMPLATE_PATH = "UI/Menu/PlayerInfo/Prefab/PlayerInfoUI";

    void InitByUserState(UserState& profile, bool isLocalPlayer);
    void ShowPlayerName(const std::string& name);
};

}  // namespace zy
