#pragma once

#include <map>

#include "game/skills/buff_effect.h"

namespace zy {

// Shows one kind of potion on the player who drank it.
class BattleItem {
public:
    void Init(int itemId, Player& player);
    void TakeOn();
    void TakeOff() { mEffect.Hide(); }
    void CheckTimer() { mEffect.HideWhenOver(); }

private:
    int mItemId = 0;
    Ref<Player> mPlayer;
    BuffEffect mEffect;
};

class BattleItemManager {
public:
    void Init(Player& player);
    void OnItemUsed(int itemId);
    void Loop();
    void PlayerDeadClear();

private:
    std::map<int, BattleItem> mBattleItemDictionary;
    Ref<Player> mPlayer;
};

}  // namespace zy
