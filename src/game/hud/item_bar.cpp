// The bar at the foot of the HUD: the items, the kill streaks, and its sliding.
#include <algorithm>

#include "engine/input/input.h"
#include "game/frame/global_data.h"
#include "game/fx/audio_name.h"
#include "game/hud/hud_base.h"
#include "game/hud/hud_context.h"
#include "game/hud/item_button.h"
#include "game/hud/item_tween.h"
#include "game/hud/kill_streak_hud_manager.h"
#include "game/hud/state_item.h"
#include "game/net/battle/item_requests.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/item.h"
#include "game/skills/player_skill.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(StateItem);
ZY_COMPONENT(ItemButton);
ZY_COMPONENT(UsedItemCell);
ZY_COMPONENT(UsedItemNote);
ZY_COMPONENT(FoldedItemCell);
ZY_COMPONENT(ItemBarTab);
ZY_COMPONENT(ItemTween);
ZY_COMPONENT(KillStreakHUDManager);
ZY_COMPONENT(StateKillStreak);

namespace {

constexpr float SECONDS_BEFORE_HIDING = 5;
constexpr int TAB_PADDING = 8;
constexpr int TAB_ARROW_WIDTH = 24;
constexpr float TAB_TOUCH_HEIGHT = 44;
constexpr float USED_ALPHA = 0.45f;
constexpr Color USED_ICON_COLOR{0.55f, 0.58f, 0.62f, 0.4f};
constexpr float USED_NOTE_SECONDS = 2;

Ref<ItemTween> slidingBar;
Ref<UsedItemNote> usedItemNote;

void CenterRow(gui::Grid& grid) {
    Object& row = grid.Owner();
    row.SetLocalPosition(row.LocalPosition().WithX(static_cast<float>(row.ChildCount() - 1) * grid.cell.x / -2));
    grid.Reposition();
}

void LayOutBar() {
    if (HUDBase::instance) HUDBase::instance->ItemBarReposition();
}

// A boss is fought with what is left from the level before.
std::vector<int16_t> CarriedItemIds() {
    if (CurrentMode().ModePlay != Mode::BOSS_FINAL) return DeviceProfile().GetBattleItemIDs();
    return GlobalData::GetInstance().ItemArray.value_or(std::vector<int16_t>());
}

// The key of each carried item is its slot in the loadout. A boss level is handed the row of the level before, where
// empty slots had no cell, so there each item takes the key of the loadout slot that holds it.
std::vector<int> KeysOf(const std::vector<int16_t>& ids) {
    std::vector<int> keys;
    std::vector<int16_t> slots = DeviceProfile().GetBattleItemIDs();
    const bool handedOver = CurrentMode().ModePlay == Mode::BOSS_FINAL;
    for (int place = 0; place < Count(ids); ++place) {
        const auto slot = std::find(slots.begin(), slots.end(), ids[place]);
        const bool inLoadout = handedOver && ids[place] != 0 && slot != slots.end();
        keys.push_back(inLoadout ? static_cast<int>(slot - slots.begin()) : place);
        if (inLoadout) *slot = 0;  // a second item of that id takes the next slot that holds it
    }
    return keys;
}

// What the level before used, cell for cell with what it handed over: a boss level shows those cells as used.
std::vector<int16_t> UsedInTheLevelBefore(int cells) {
    std::vector<int16_t> used;
    if (CurrentMode().ModePlay == Mode::BOSS_FINAL) used = GlobalData::GetInstance().UsedItemArray;
    used.resize(cells, 0);
    return used;
}

}  // namespace

void StateItem::Describe(Fields& f) {
    f("ItemTemplete", ItemTemplete).Required();
    f("ItemsGrid", ItemsGrid).Required();
}

void StateItem::Init() {
    gui::DestroyChildren(*ItemsGrid);
    const std::vector<int16_t> ids = CarriedItemIds();
    const std::vector<int16_t> used = UsedInTheLevelBefore(Count(ids));
    std::vector<int16_t> held = ids;
    for (int place = 0; place < Count(ids); ++place) held[place] = ids[place] != 0 ? ids[place] : used[place];
    const std::vector<int> keys = KeysOf(held);
    for (int place = 0; place < Count(ids); ++place) {
        const Ref<Item> item = DeviceProfile().GetItemById(ids[place]);
        if (item && item->GetCount() > 0) {
            gui::AddCell(*ItemTemplete, *ItemsGrid)->GetComponent<ItemButton>()->Init(ids[place], keys[place]);
        } else if (ids[place] == 0 && used[place] != 0 && DeviceProfile().GetItemById(used[place])) {
            const Ref<ItemButton> cell = gui::AddCell(*ItemTemplete, *ItemsGrid)->GetComponent<ItemButton>();
            cell->Init(used[place], keys[place]);
            cell->LeaveUsed();
        }
    }
    Reposition();
}

void StateItem::Reposition() { CenterRow(*ItemsGrid->GetComponent<gui::Grid>()); }

std::vector<int> StateItem::GetUsedItemArray() const {
    std::vector<int> ids;
    for (const Ref<Object>& child : ItemsGrid->Children()) {
        const Ref<UsedItemCell> cell = child->GetComponent<UsedItemCell>();
        ids.push_back(cell ? cell->itemId : 0);
    }
    return ids;
}

std::vector<int> StateItem::GetRemainedItemArray() const {
    std::vector<int> ids;
    for (const Ref<Object>& child : ItemsGrid->Children()) {
        const Ref<ItemButton> button = child->GetComponent<ItemButton>();
        ids.push_back(button ? button->ItemID() : 0);
    }
    return ids;
}

void ItemButton::Describe(Fields& f) {
    f("Icon", Icon).Required();
    f("UsedMark", UsedMark);
    f("KeyCap", KeyCap);
}

void ItemButton::Init(int itemId, int place) {
    m_ItemID = itemId;
    mPlace = place;
    Icon->SetSpriteName(DeviceProfile().GetItemById(itemId)->GetIconName());
}

// The cell stays where it was, greyed, with no key and no touch, and says that its item is used.
void ItemButton::MarkUsed() {
    Object& cell = Owner();
    if (const Ref<gui::HitBox> touch = cell.GetComponent<gui::HitBox>()) DestroyNow(touch);
    SetShown(KeyCap, false);
    if (const Ref<gui::Sprite> slot = cell.GetComponent<gui::Sprite>()) slot->color = slot->color.WithAlpha(USED_ALPHA);
    Icon->color = USED_ICON_COLOR;
    SetShown(UsedMark, true);
}

void ItemButton::OnClick() {
    const Ref<LocalPlayer> player = Soldier();
    if (!player || !player->InPlayingState()) return;
    PlayUnplacedSound(AudioName::MENU_BOTTON_SELECT);
    if (CurrentMode().IsMultiPlayer()) {
        Send(PlayerUseItemRequest(m_ItemID, false));
    } else {
        player->UseItem(m_ItemID, false);
    }
    LeaveUsed();
    LayOutBar();
}

void ItemButton::LeaveUsed() {
    MarkUsed();
    const Ref<UsedItemCell> used = Owner().AddComponent<UsedItemCell>();
    used->itemId = m_ItemID;
    used->place = mPlace;
    used->words = UsedMark ? UsedMark->GetComponent<gui::Label>() : nullptr;
    DestroyNow(Ref<Component>(*this));
}

void UsedItemCell::Update() {
    if (CurrentMode().IsVSMode() || Time::Scale() == 0 || !Input::ButtonDown("Item" + std::to_string(place + 1))) return;
    const Ref<LocalPlayer> player = Soldier();
    if (!player || !player->InPlayingState()) return;
    PlayUnplacedSound(AudioName::MENU_BOTTON_CANCEL);
    const Ref<Item> item = DeviceProfile().GetItemById(itemId);
    const bool more = item && item->GetCount() > 0;
    if (usedItemNote) usedItemNote->Show(itemId, more ? "LOC_HUD_ITEM_NEXT_BATTLE" : "LOC_HUD_ITEM_USED");
}

Ref<UsedItemNote> UsedItemNote::GetInstance() { return usedItemNote; }

void UsedItemNote::Describe(Fields& f) {
    f("Icon", Icon).Required();
    f("Words", Words).Required();
}

void UsedItemNote::OnCreate() {
    usedItemNote = this;
    SetShown(Icon->Owner(), false);
    SetShown(Words->Owner(), false);
}

void UsedItemNote::Show(int itemId, const std::string& wordsKey) {
    const Ref<Item> item = DeviceProfile().GetItemById(itemId);
    if (item) Icon->SetSpriteName(item->GetIconName());
    SetShown(Icon->Owner(), bool(item));
    Words->SetKey(wordsKey);
    SetShown(Words->Owner(), true);
    mShownUntil = Time::Now() + USED_NOTE_SECONDS;
}

void UsedItemNote::Update() {
    if (mShownUntil == 0 || Time::Now() < mShownUntil) return;
    mShownUntil = 0;
    SetShown(Icon->Owner(), false);
    SetShown(Words->Owner(), false);
}

void UsedItemCell::LateUpdate() {
    if (!words) return;
    const Ref<Item> item = DeviceProfile().GetItemById(itemId);
    const bool more = item && item->GetCount() > 0;
    if (mWritten && more == mShowsMore) return;
    mWritten = true;
    mShowsMore = more;
    words->SetKey(more ? "LOC_HUD_ITEM_NEXT_BATTLE" : "LOC_HUD_ITEM_USED");
}

void ItemBarTab::Describe(Fields& f) {
    f("Items", Items).Required();
    f("Row", Row).Required();
    f("Cell", Cell).Required();
    f("Arrow", Arrow).Required();
    f("TouchCellWidth", mTouchCellWidth);
}

// Where there is no keyboard the cells show no key, and are narrower.
void ItemBarTab::OnCreate() {
    if (Input::IsTouchPlatform() && mTouchCellWidth > 0) Row->GetComponent<gui::Grid>()->cell.x = mTouchCellWidth;
}

void ItemBarTab::LateUpdate() {
    std::vector<int> shown;
    for (const Ref<ItemButton>& button : Items->GetComponentsInChildren<ItemButton>()) {
        shown.insert(shown.end(), {button->ItemID(), button->Place()});
    }
    if (mBuilt && shown == mShown) return;
    mBuilt = true;
    mShown = shown;
    gui::DestroyChildren(*Row);
    for (size_t i = 0; i + 1 < shown.size(); i += 2) {
        const Ref<Object> cell = gui::AddCell(*Cell, *Row);
        cell->AddComponent<FoldedItemCell>()->place = shown[i + 1];
        cell->Find("Icon")->GetComponent<gui::Sprite>()->SetSpriteName(
            DeviceProfile().GetItemById(shown[i])->GetIconName());
    }
    gui::Grid& grid = *Row->GetComponent<gui::Grid>();
    const int cells = Count(shown) / 2;
    const int width = cells * static_cast<int>(grid.cell.x) + TAB_ARROW_WIDTH + TAB_PADDING;
    gui::Sprite& plate = *Owner().GetComponent<gui::Sprite>();
    plate.SetWidth(std::max(width, plate.Height() * 2));
    // The cells from the left edge, and the arrow at the right.
    const float left = -plate.Width() / 2.0f + TAB_PADDING / 2.0f;
    Row->SetLocalPosition(Row->LocalPosition().WithX(left + grid.cell.x / 2));
    const float arrowX = cells == 0 ? 0 : plate.Width() / 2.0f - (TAB_PADDING + TAB_ARROW_WIDTH) / 2.0f;
    Arrow->SetLocalPosition(Arrow->LocalPosition().WithX(arrowX));
    grid.Reposition();
    if (const Ref<gui::HitBox> touch = Owner().GetComponent<gui::HitBox>()) {
        touch->size = {static_cast<float>(plate.Width()) + TAB_PADDING * 2, TAB_TOUCH_HEIGHT};
    }
}

Ref<ItemTween> ItemTween::GetInstance() { return slidingBar; }

void ItemTween::Describe(Fields& f) {
    f("ItemBarBtn", ItemBarBtn).Required();
    f("Items", Items).Required();
    f("KillStreaks", KillStreaks).Required();
    f("tween", tween).Required();
}

void ItemTween::OnCreate() {
    slidingBar = this;
    gui::BindClick(*this, &ItemTween::SlideIn, {ItemBarBtn});
    tween->onFinished.Add(*this, &ItemTween::OnFinished);
    tween->SetFactor(1);
    tweenTimer.SetTimer(SECONDS_BEFORE_HIDING, false);
    Fresh();
}

void ItemTween::Fresh() { enableHide = DeviceProfile().GetItemHide() && !CurrentMode().IsVSMode(); }

void ItemTween::Update() {
    if (enableHide && tweenTimer.Ready() && tween->Factor() == 1 && !tween->Enabled()) tween->PlayReverse();
}

// The tab stands for the bar while it is away: it goes as the bar starts back, not to be drawn over it.
void ItemTween::SlideIn() {
    ItemBarBtn->SetActive(false);
    tween->PlayForward();
}

void ItemTween::OnFinished() {
    tweenTimer.Do();
    const bool out = tween->Factor() == 0;
    bool hasButtons = false;
    for (const Ref<Object>& row : {Items, KillStreaks}) {
        for (const Ref<gui::HitBox>& button : row->GetComponentsInChildren<gui::HitBox>()) {
            button->SetEnabled(!out);
            hasButtons = true;
        }
    }
    ItemBarBtn->SetActive(out && hasButtons);
}

void ItemTween::AutoPopupWhenLowHp() {
    for (const Ref<ItemButton>& button : Items->GetComponentsInChildren<ItemButton>()) {
        if (DeviceProfile().GetItemById(button->ItemID())->IsHpRestore()) return SlideIn();
    }
}

void KillStreakHUDManager::Describe(Fields& f) {
    f("m_KillStreakTemplete", m_KillStreakTemplete).Required();
    f("m_KillStreakGrid", m_KillStreakGrid).Required();
}

void KillStreakHUDManager::Update() {
    if (Soldier() && !std::exchange(mHasAsked, true)) RefreshSkillButtons();
}

void KillStreakHUDManager::RefreshSkillButtons() {
    mSkillList.clear();
    gui::DestroyChildren(m_KillStreakGrid->Owner());
    if (CurrentMode().IsMultiPlayer()) Send(KillStreakGetRequest());
}

void KillStreakHUDManager::AddSkill(int killStreakId, Ref<AdvancedSkill> skill) {
    for (const Ref<StateKillStreak>& button : mSkillList) {
        const Ref<AdvancedSkill> held = button->GetAdvancedSkill();
        if (held && held->GetExternalId() == skill->GetExternalId()) return;
    }
    const auto button = gui::AddCell(*m_KillStreakTemplete, m_KillStreakGrid->Owner())->GetComponent<StateKillStreak>();
    mSkillList.push_back(button);
    button->SetKillStreakId(killStreakId);
    button->SetAdvancedSkill(skill);
    LayOutBar();
    if (slidingBar) slidingBar->RefreshAfterAddKillStreak();
}

void KillStreakHUDManager::RemoveSkill(Ref<StateKillStreak> button) {
    if (std::erase(mSkillList, button) == 0) return;
    DestroyNow(button->Owner());
    LayOutBar();
}

void KillStreakHUDManager::Reposition() { CenterRow(*m_KillStreakGrid); }

void StateKillStreak::Describe(Fields& f) { f("m_Icon", m_Icon).Required(); }

void StateKillStreak::SetAdvancedSkill(Ref<AdvancedSkill> skill) {
    mSkill = skill;
    m_Icon->SetSpriteName(skill->GetIconName());
}

void StateKillStreak::OnClick() {
    if (!mSkill || !mSkill->CanActive()) return;
    mSkill->Active();
    Send(KillStreakUsedRequest(mKillStreakId, false));
    Soldier()->GetSkills().PlayerUseActiveSkill();
    HUDBase::instance->m_KillStreakHUDManager->RemoveSkill(this);
}

}  // namespace zy
