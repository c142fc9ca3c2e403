/*
 * Shows the glow of each potion that a player drinks, one entry per item id, and hides it when its
 * time is over or PlayerDeadClear is called. Init has to come before OnItemUsed, which
 * dereferences the stored player.
 */
#include "game/skills/battle_item.h"

#include "game/frame/game_app.h"
#include "game/player/player.h"
#include "game/profile/user_state.h"
#include "game/skills/item.h"

namespace zy {

void BattleItem::Init(int itemId, Player& player) {
    mItemId = itemId;
    mPlayer = player;
}

void BattleItem::TakeOn() {
    // Another player's profile holds no items, so the duration comes from our own.
    const Ref<Item> item = GameApp::GetInstance().GetUserState().GetItemById(mItemId);
    if (item) mEffect.Show(*mPlayer, BuffEffect::OfItem(mItemId), item->GetEffectTime());
}

void BattleItemManager::Init(Player& player) {
    // The glows are hidden while their entries still exist; once the map is cleared there is
    // nothing left to call TakeOff on.
    PlayerDeadClear();
    mBattleItemDictionary.clear();
    mPlayer = player;
}

void BattleItemManager::OnItemUsed(int itemId) {
    BattleItem& item = mBattleItemDictionary[itemId];
    item.Init(itemId, *mPlayer);
    item.TakeOn();
}

void BattleItemManager::Loop() {
    for (auto& [id, item] : mBattleItemDictionary) item.CheckTimer();
}

void BattleItemManager::PlayerDeadClear() {
    for (auto& [id, item] : mBattleItemDictionary) item.TakeOff();
}

}  // namespace zy
