// The bar at the foot of the HUD: the items, the kill streaks, and its sliding.
#include <algorithm>
#include <array>

#include "engine/core/time.h"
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
#include "gui/tween.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(StateItem);
ZY_COMPONENT(ItemButton);
ZY_COMPONENT(FoldedItemCell);
ZY_COMPONENT(ItemBarTab);
ZY_COMPONENT(ItemTween);
ZY_COMPONENT(KillStreakHUDManager);
ZY_COMPONENT(StateKillStreak);

namespace {

constexpr float SECONDS_BEFORE_HIDING = 5;
// How long the tab of a spent bar says so, after the last use, after the bar slides away and after a key that finds
// nothing to use.
constexpr float SPENT_WORDS_SECONDS = 6;
constexpr std::array ITEM_KEYS = {"Item1", "Item2", "Item3"};
constexpr int TAB_PADDING = 8;
constexpr int TAB_ARROW_WIDTH = 24;
constexpr float TAB_TOUCH_HEIGHT = 44;
// A key cap pointed out swells to this and settles back to its own size in the time.
constexpr float POINTED_KEY_SCALE = 1.8f;
constexpr float POINTED_KEY_SECONDS = 0.8f;

Ref<ItemTween> slidingBar;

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

// The keys those items had in the level before, entry for entry; none outside a boss level, or when they do not match.
std::vector<int> CarriedItemPlaces(size_t count) {
    if (CurrentMode().ModePlay != Mode::BOSS_FINAL) return {};
    const std::optional<std::vector<int>>& places = GlobalData::GetInstance().ItemPlaces;
    if (!places || places->size() != count) return {};
    return *places;
}

// Each slot gives one use a battle: with the bar spent, the words tell whether any of its items are left for the
// battles to come.
const char* EmptyBarWords() {
    for (const int16_t id : DeviceProfile().GetBattleItemIDs()) {
        const Ref<Item> item = DeviceProfile().GetItemById(id);
        if (item && item->GetCount() > 0) return "LOC_HUD_ITEMS_USED_FOR_BATTLE";
    }
    return "LOC_HUD_ITEMS_USED";
}

}  // namespace

void StateItem::Describe(Fields& f) {
    f("ItemTemplete", ItemTemplete).Required();
    f("ItemsGrid", ItemsGrid).Required();
}

void StateItem::Init() {
    gui::DestroyChildren(*ItemsGrid);
    // Each button takes the key of its slot in the loadout, battle after battle: an empty slot, or one whose item has
    // run out, leaves its key with nothing to do and moves no other. A boss level's keep the keys they had in the
    // level before, so that a key used up there does nothing here.
    const std::vector<int16_t> ids = CarriedItemIds();
    const std::vector<int> places = CarriedItemPlaces(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const Ref<Item> item = DeviceProfile().GetItemById(ids[i]);
        if (!item || item->GetCount() <= 0) continue;
        const int place = !places.empty() && places[i] >= 0 ? places[i] : static_cast<int>(i);
        gui::AddCell(*ItemTemplete, *ItemsGrid)->GetComponent<ItemButton>()->Init(ids[i], place);
    }
    Reposition();
}

void StateItem::Reposition() { CenterRow(*ItemsGrid->GetComponent<gui::Grid>()); }

std::vector<int> StateItem::GetRemainedItemArray() const {
    std::vector<int> ids;
    for (const Ref<Object>& child : ItemsGrid->Children()) {
        const Ref<ItemButton> button = child->GetComponent<ItemButton>();
        ids.push_back(button ? button->ItemID() : 0);
    }
    return ids;
}

std::vector<int> StateItem::GetRemainedItemPlaces() const {
    std::vector<int> places;
    for (const Ref<Object>& child : ItemsGrid->Children()) {
        const Ref<ItemButton> button = child->GetComponent<ItemButton>();
        places.push_back(button ? button->Place() : -1);
    }
    return places;
}

void StateItem::PointOutKeys() {
    const std::vector<Ref<ItemButton>> buttons = ItemsGrid->GetComponentsInChildren<ItemButton>();
    if (buttons.empty()) return;
    for (const Ref<ItemButton>& button : buttons) button->PointOutKey();
    if (slidingBar) slidingBar->ShowItems();
}

void ItemButton::Describe(Fields& f) { f("Icon", Icon).Required(); }

void ItemButton::PointOutKey() {
    const Ref<Object> key = Owner().Find("Key");
    if (!key || !key->ActiveSelf()) return;
    key->SetLocalScale(Vector3::ONE * POINTED_KEY_SCALE);
    gui::TweenScale& settle = gui::TweenScale::Begin(*key, POINTED_KEY_SECONDS, Vector3::ONE);
    settle.ease = gui::Ease::Out;
}

void ItemButton::Init(int itemId, int place) {
    m_ItemID = itemId;
    mPlace = place;
    Icon->SetSpriteName(DeviceProfile().GetItemById(itemId)->GetIconName());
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
    DestroyNow(Owner());
    LayOutBar();
    if (slidingBar) slidingBar->NoteItemUsed();
}

void ItemBarTab::Describe(Fields& f) {
    f("Items", Items).Required();
    f("Row", Row).Required();
    f("Cell", Cell).Required();
    f("Arrow", Arrow).Required();
    f("Empty", Empty).Required();
    f("TouchCellWidth", mTouchCellWidth);
}

// Where there is no keyboard the cells show no key, and are narrower.
void ItemBarTab::OnCreate() {
    if (Input::IsTouchPlatform() && mTouchCellWidth > 0) Row->GetComponent<gui::Grid>()->cell.x = mTouchCellWidth;
}

void ItemBarTab::LateUpdate() {
    std::vector<std::pair<int, int>> shown;  // each item and its key's place
    for (const Ref<ItemButton>& button : Items->GetComponentsInChildren<ItemButton>()) {
        shown.emplace_back(button->ItemID(), button->Place());
    }
    gui::Label& empty = *Empty->GetComponent<gui::Label>();
    if (shown.empty() && empty.Key() != EmptyBarWords()) empty.SetKey(EmptyBarWords());
    // The words are measured again each frame, as the language may change under the pause page.
    const int words = shown.empty() ? static_cast<int>(empty.NaturalSize().x) + TAB_PADDING : 0;
    if (mBuilt && shown == mShown && words == mWords) return;
    mBuilt = true;
    mShown = shown;
    mWords = words;
    gui::DestroyChildren(*Row);
    for (const auto& [id, place] : shown) {
        const Ref<Object> cell = gui::AddCell(*Cell, *Row);
        cell->AddComponent<FoldedItemCell>()->place = place;
        cell->Find("Icon")->GetComponent<gui::Sprite>()->SetSpriteName(DeviceProfile().GetItemById(id)->GetIconName());
    }
    gui::Grid& grid = *Row->GetComponent<gui::Grid>();
    const int cells = Count(shown);
    Empty->SetActive(cells == 0);
    const int width = cells * static_cast<int>(grid.cell.x) + words + TAB_ARROW_WIDTH + TAB_PADDING;
    gui::Sprite& plate = *Owner().GetComponent<gui::Sprite>();
    plate.SetWidth(std::max(width, plate.Height() * 2));
    // The cells, or the words, from the left edge, and the arrow at the right.
    const float left = -plate.Width() / 2.0f + TAB_PADDING / 2.0f;
    Row->SetLocalPosition(Row->LocalPosition().WithX(left + grid.cell.x / 2));
    Empty->SetLocalPosition(Empty->LocalPosition().WithX(left + TAB_PADDING / 2.0f));
    Arrow->SetLocalPosition(
        Arrow->LocalPosition().WithX(plate.Width() / 2.0f - (TAB_PADDING + TAB_ARROW_WIDTH) / 2.0f));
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
    ShowSpentWordsAWhile();
}

void ItemTween::NoteItemUsed() {
    mItemUsed = true;
    mSpentWordsSince = Time::Now();
}

bool ItemTween::HoldsButtons() const {
    for (const Ref<Object>& row : {Items, KillStreaks}) {
        if (!row->GetComponentsInChildren<gui::HitBox>().empty()) return true;
    }
    return false;
}

// The words of a spent bar are read in a moment: they stood over the foot of the picture for the rest of the level.
// They show a while, and again when a key finds no item to use.
void ItemTween::ShowSpentWordsAWhile() {
    if (!mItemUsed || tween->Factor() != 0 || tween->Enabled() || HoldsButtons()) return;
    for (const char* key : ITEM_KEYS) {
        if (Input::ButtonDown(key)) mSpentWordsSince = Time::Now();
    }
    ItemBarBtn->SetActive(Time::Now() - mSpentWordsSince < SPENT_WORDS_SECONDS);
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
    // A bar that never held anything leaves no tab; one whose items were all used while it stood in leaves the tab
    // with its words, as it would had they been used while it was away.
    ItemBarBtn->SetActive(out && (hasButtons || mItemUsed));
    if (out && !hasButtons) mSpentWordsSince = Time::Now();
}

// What heals shows its key as it comes: the moment he needs it is the one to learn which key it is.
void ItemTween::AutoPopupWhenLowHp() {
    bool heals = false;
    for (const Ref<ItemButton>& button : Items->GetComponentsInChildren<ItemButton>()) {
        if (!DeviceProfile().GetItemById(button->ItemID())->IsHpRestore()) continue;
        button->PointOutKey();
        heals = true;
    }
    if (heals) SlideIn();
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
