/*
 * Fills the player profile screen from one of three sources: a user state, an online friend or a
 * room player. A player who is not the local one but stands in the friend dictionary is always
 * shown through InitByOnlineFriend. The Init methods share one course: colours, 3D model,
 * experience, name and title, head frame, summary, statistics. Statistic rows must be created
 * before WriteFixedStatistics fills them, because it addresses them by number. Open profiles form
 * a stack in PlayerInfoUI_List, where a new one hides the one below and OnDestroy shows it again.
 * Editing, titles, frames and prestige are open to the local player alone.
 */
#include "game/menus/front/player_info_ui.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/core.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/animation/animation.h"
#include "engine/core/fields.h"
#include "game/frame/bone_name.h"
#include "game/frame/data_names.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/character_shader_controller.h"
#include "game/menus/front/account_pages.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/lobby_script.h"
#include "game/net/profile_requests.h"
#include "game/net/request.h"
#include "game/net/room.h"
#include "game/player/avatar_builder.h"
#include "game/player/material_changer.h"
#include "game/profile/achievement_state.h"
#include "game/profile/achievement_type.h"
#include "game/profile/online_customize_data.h"
#include "game/profile/rank.h"
#include "game/profile/user_state.h"
#include "game/services/friend_requests.h"
#include "game/services/online_friend.h"
#include "game/services/social_manager.h"
#include "game/services/www_manager.h"
#include "game/shop/pvp_exp_iap_ui.h"
#include "game/shop/shop_item_manager.h"
#include "game/skills/armor.h"
#include "game/skills/player_skill.h"
#include "game/skills/pvp_skill_manager.h"
#include "game/skills/skills_type.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {

namespace {

using Equipment::PlayMenuSound;

// Weapon ids run from 1 to this number, and it is also the total shown behind the collected count.
constexpr int WEAPON_KINDS = 33;
// Parts 0 to 3 are armour pieces. Part 4, one past this count, stands for the bags, which have a
// total of their own.
constexpr int ARMOR_PARTS = 4;
// Two levels that both mean "not collected": an item counts as owned at any level other than 0 and
// 15.
constexpr int COLLECTED_NEVER = 0, COLLECTED_LOCKED = 15;
constexpr int OFFLINE_DEPTH = 7, ONLINE_DEPTH = 2;
constexpr float NOTICE_WIDTH = 288;
constexpr int TITLE_LOCAL_HEIGHT = -127;
constexpr const char* VS_MODE_NAMES[] = {"FFA", "TDM", "CTF", "KOTH", "DOM", "GAINT"};
// Covers the first five names above. The sixth mode can still be the most played one in row 4, but
// it is left out of the win rate, the best mode and the wins per mode.
constexpr int VS_MODES_WITHOUT_GIANT = 5;
// The rows of the versus wins of the six weapon families: rifle, shotgun, pistol, rocket, sniper, blade.
constexpr int WEAPON_FAMILY_ROWS[] = {37, 38, 42, 39, 41, 40};

enum StatisticColumn { NAME = 1, SKILL = 4, FORMAT = 5 };

const Color YELLOW{1, 0.92f, 0.016f, 1}, CYAN{0, 1, 1, 1}, GREY{0.5f, 0.5f, 0.5f, 1};

UserState& LocalProfile() { return GameApp::GetInstance().GetUserState(); }

// The default number text of a decimal value: no trailing zeros.
std::string NumberText(float value) { return FloatText(value); }

template <class Counts>
int Sum(const Counts& counts) {
    // The int 0 makes the whole sum run in int, whatever the element type of the counts.
    return std::accumulate(std::begin(counts), std::end(counts), 0);
}

// The first of the largest; 0 when all are equal.
template <class Score>
int FirstOfTheLargest(int count, Score score) {
    int best = 0;
    for (int i = 1; i < count; ++i) {
        // The strict comparison keeps the earlier index on a tie: scores 3, 7, 7 give 1. With a
        // count of 0 or 1 the score is not called at all and the result is 0, so an empty list is
        // no problem here, but callers must expect index 0 for it.
        if (score(i) > score(best)) best = i;
    }
    return best;
}

// Gives hours and minutes and drops the seconds: 3725 seconds are 62 minutes, shown as "1:02".
// Hours are not folded into days, so 90000 seconds read "25:00".
std::string TimePlayed(int seconds) {
    const int64_t minutes = seconds / 60;
    return fmt::format("{}:{:02}", minutes / 60, minutes % 60);
}

int CountCollected(const UserState& profile) {
    int weapons = 0;
    for (int id = 1; id <= WEAPON_KINDS; ++id) {
        const Ref<Weapon> weapon = profile.GetWeaponById(id);
        if (weapon && weapon->Level() != COLLECTED_NEVER && weapon->Level() != COLLECTED_LOCKED) ++weapons;
    }
    return weapons;
}

int CountArmour(const UserState& profile) {
    int pieces = 0;
    // Runs up to and including ARMOR_PARTS, so the fifth pass counts the bags. GetArmor is asked
    // with numbers from 1, hence index + 1.
    for (int part = 0; part <= ARMOR_PARTS; ++part) {
        const int count = part < ARMOR_PARTS ? Global::TOTAL_ARMOR_NUM : Global::TOTAL_ARMOR_BAG_NUM;
        for (int index = 0; index < count; ++index) {
            const Ref<Armor> armor = profile.GetArmor(part, index + 1);
            if (armor && armor->Level() != COLLECTED_NEVER && armor->Level() != COLLECTED_LOCKED) ++pieces;
        }
    }
    return pieces;
}

// Each kind is worth at most two points: one for owning a companion of it, two if one is above
// level 2. Only the best of a kind counts, so levels 1 and 3 of the same kind give 2 and not 3.
// This matches the total in ShowSummary, which is two for each kind.
int CountCompanionKinds(const UserState& profile) {
    int points = 0;
    for (int kind = 0; kind < Global::VOID_TYPE_NUM; ++kind) {
        int kindPoints = 0;
        for (const auto& [id, companion] : profile.zyVoidList) {
            if (!companion || static_cast<int>(companion->GetType()) != kind) continue;
            kindPoints = std::max(kindPoints, companion->GetLevel() > 2 ? 2 : 1);
        }
        points += kindPoints;
    }
    return points;
}

int CountMissions(const UserState& profile) {
    constexpr int PER_STAGE = Global::TOTAL_SUB_STAGE - 2;
    // Counts the missions that lie before the furthest unlocked one. Stage 0, sub-stage 1 gives 0;
    // stage 2, sub-stage 3 gives two full stages plus 2. In heroic mode the heroic missions are
    // added on top of the normal ones.
    const int normal = PER_STAGE * profile.GetUnlockedStageId(EDifficultMode::NORMAL) +
                       profile.GetUnlockedSubStageId(EDifficultMode::NORMAL) - 1;
    if (profile.GetUnlockedDifficultMode() != EDifficultMode::HEROIC) return normal;
    return PER_STAGE * profile.GetUnlockedStageId(EDifficultMode::HEROIC) +
           profile.GetUnlockedSubStageId(EDifficultMode::HEROIC) + normal - 1;
}

// The name of a flask pack, without the count in brackets.
std::string FlaskName(const std::string& packName) {
    // The plain bracket is tried first and the full-width one, three bytes in UTF-8, only when
    // there is none. "Elixir (5)" becomes "Elixir " with the blank kept, and a name without a
    // bracket comes back whole.
    size_t cut = packName.find('(');
    if (cut == std::string::npos) cut = packName.find("\xEF\xBC\x88");  // a full-width left bracket
    return cut == std::string::npos ? packName : packName.substr(0, cut);
}

// For the page objects that Describe does not require, EditNamePage and PvpExpIap: a missing one
// is passed over.
void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

ZY_COMPONENT(PlayerHeadFramePage);
ZY_COMPONENT(PlayerInfoUI);

void PlayerHeadFramePage::Describe(Fields& f) { f("Head", Head).Required(); }

// EditNamePage, PrestigeLevelInfoList, HeadFrames and PvpExpIap are not required. Code that uses
// them has to test the object or the index first, and does not count on the lists having any
// entries.
void PlayerInfoUI::Describe(Fields& f) {
    f("StatisticPage", StatisticPage).Required();
    f("TitlePage", TitlePage).Required();
    f("PhotoframePage", PhotoframePage).Required();
    f("TitleSprite", TitleSprite).Required();
    f("HeadFramePage", HeadFramePage).Required();
    f("EditNamePage", EditNamePage);
    f("PrestigeInfo", PrestigeInfo).Required();
    f("AvatarFrame", AvatarFrame).Required();
    f("ExitButton", ExitButton).Required();
    f("FriendButton", FriendButton).Required();
    f("FriendButtonHighlight", FriendButtonHighlight).Required();
    f("FriendButtonLabel", FriendButtonLabel).Required();
    f("Prestige", Prestige).Required();
    f("PrestigeInfoClose", PrestigeInfoClose).Required();
    f("PrestigeButton", PrestigeButton).Required();
    f("PvpExpIapButton", PvpExpIapButton).Required();
    f("EditNameButton", EditNameButton).Required();
    f("TitleButton", TitleButton).Required();
    f("TitleExitButton", TitleExitButton).Required();
    f("HeadFramePageExit", HeadFramePageExit).Required();
    f("Portrait", Portrait).Required();
    f("PlayerName", PlayerName).Required();
    f("PlayerTitle", PlayerTitle).Required();
    f("PlayerID", PlayerID).Required();
    f("LastLoginDate", LastLoginDate).Required();
    f("TotalPlayedTime", TotalPlayedTime).Required();
    f("RankLevel", RankLevel).Required();
    f("prestigeHint1", prestigeHint1).Required();
    f("MissionCompleteState", MissionCompleteState).Required();
    f("WeaponCollectionState", WeaponCollectionState).Required();
    f("EquipCollectionState", EquipCollectionState).Required();
    f("ZyVoidCollectionState", ZyVoidCollectionState).Required();
    f("PrestigeLevelInfoList", PrestigeLevelInfoList);
    f("RankIcon", RankIcon).Required();
    f("ExpForward", ExpForward).Required();
    f("PrestigeBg", PrestigeBg).Required();
    f("PrestigeLevel", PrestigeLevel).Required();
    f("HeadFrame", HeadFrame).Required();
    f("Head", Head).Required();
    f("DetailStatistics", DetailStatistics).Required();
    f("TitleTransform", TitleTransform).Required();
    f("FrameGrid", FrameGrid).Required();
    f("StatisticTemplate", StatisticTemplate).Required();
    f("TitleTemplate", TitleTemplate).Required();
    f("HeadFrames", HeadFrames);
    f("Camera2D", Camera2D).Required();
    f("Camera3D", Camera3D).Required();
    f("PvpExpIap", PvpExpIap);
}

// Sets the screen up as the profile of somebody else: "add friend" on the button, title and
// portrait not clickable, name editing hidden. InitByUserState opens these up when the profile
// turns out to be the local player's.
void PlayerInfoUI::OnCreate() {
    gui::BindClick(*this, &PlayerInfoUI::OnButtonClick, {ExitButton});
    FriendButtonLabel->SetKey("LOC_INFO_ADDFRIEND");
    mIsLocal = false;
    // The screen below is hidden before this one joins the list, while back() still means the
    // older one. OnDestroy reverses both steps.
    if (!PlayerInfoUI_List.empty() && PlayerInfoUI_List.back()) PlayerInfoUI_List.back()->Owner().SetActive(false);
    PlayerInfoUI_List.emplace_back(*this);
    if (const Ref<InterMissionScript> hub = InterMissionScript::GetInstance()) hub->ShareUICamera->SetEnabled(false);

    gui::BindClick(*this, &PlayerInfoUI::OnButtonClick,
                   {FriendButton, Prestige, PrestigeInfoClose, PrestigeButton, PvpExpIapButton});
    gui::BindPress(*this, &PlayerInfoUI::OnButtonPress, {FriendButton});
    gui::BindClick(*this, &PlayerInfoUI::OnClick, {Portrait, EditNameButton, TitleButton, TitleExitButton, HeadFramePageExit});
    for (const Ref<Object>& frame : HeadFrames) gui::BindClick(*this, &PlayerInfoUI::OnClick, {frame});

    mHeadFramePage = Owner().GetComponentInChildren<PlayerHeadFramePage>(Search::IncludeInactive);
    gui::SetHitBoxEnabled(*TitleButton, false);
    gui::SetHitBoxEnabled(*Portrait, false);
    EditNameButton->SetActive(false);
    // All frames start hidden; AddTitlesAndFrames shows the ones that the player has earned.
    for (const Ref<Object>& frame : HeadFrames) frame->SetActive(false);

    const GameApp& app = GameApp::GetInstance();
    // Chooses where the two cameras stand among the others: 7 offline, 2 when connected. Over an
    // open friend list it is one above that list, rounded up, so a list at 3.2 gives 5. The 3D
    // camera takes the next depth after the 2D one in each case.
    int depth = OFFLINE_DEPTH;
    if (app.IsConnectedToServer() || FriendUI::mInstance) {
        FriendButton->SetActive(LocalProfile().HasLoginOnline());
        depth = ONLINE_DEPTH;
        if (FriendUI::mInstance) {
            const Ref<gui::Root> friends = gui::Root::Of(FriendUI::mInstance->Owner());
            if (friends) {
                // The friend list stops while a profile lies over it; OnDestroy enables it again.
                friends->SetEnabled(false);
                depth = static_cast<int>(std::ceil(static_cast<float>(friends->depth) + 1));
            }
        }
    } else {
        PvpExpIapButton->SetActive(false);
        gui::SetHitBoxEnabled(*Prestige, false);
        EditNameButton->SetActive(false);
        FriendButton->SetActive(false);
    }
    Camera2D->depth = depth;
    Camera3D->depth = depth + 1;
}

// The first enabling picks the opening page. Later ones happen when a profile that lay on top is
// closed: the page is then left as the player had it, and only the model is shown and its idle
// started again.
void PlayerInfoUI::OnEnable() {
    if (!mWasEnabled) {
        mWasEnabled = true;
        ShowStatisticPage();
        return;
    }
    ShowModels();
}

// The Init methods only start the loading of the social data, so both portraits, here and on the
// head frame page, are refreshed each frame.
void PlayerInfoUI::Update() {
    SocialManager::UpdateHead(mSocialPlayer, Head);
    if (mHeadFramePage) SocialManager::UpdateHead(mSocialPlayer, mHeadFramePage->Head);
}

void PlayerInfoUI::OnDestroy() {
    // This screen must be off the list before back() is used below, otherwise it would switch
    // itself on again instead of the one beneath. Entries that have become null are dropped in the
    // same pass, so back() can be used without a test.
    std::erase_if(PlayerInfoUI_List, [this](const Ref<PlayerInfoUI>& screen) {
        return !screen || screen == Ref<PlayerInfoUI>(*this);
    });
    if (!PlayerInfoUI_List.empty()) PlayerInfoUI_List.back()->Owner().SetActive(true);
    if (FriendUI::mInstance) {
        if (const Ref<gui::Root> friends = gui::Root::Of(FriendUI::mInstance->Owner())) friends->SetEnabled(true);
    }
    if (const Ref<InterMissionScript> hub = InterMissionScript::GetInstance()) hub->ShareUICamera->SetEnabled(true);
    // Cleared only if it still points here, since another profile may close while the local one
    // stays open.
    if (mLocalInstance == Ref<PlayerInfoUI>(*this)) mLocalInstance = nullptr;
}

// Fills the screen from a full user state. The friend check comes before any member is set, so a
// friend's profile is built by InitByOnlineFriend alone. The local profile skips that check.
void PlayerInfoUI::InitByUserState(UserState& userState, bool isLocal) {
    if (!isLocal) {
        const auto* found = LocalProfile().GetFriendDictionary().Find(userState.GetOnlineUserId());
        if (found && *found) return InitByOnlineFriend(**found);
    }
    // Set early because SetExp and ShowSummary further down both read it.
    mIsLocal = isLocal;
    // Both pointers are borrowed, not owned: the user state has to outlive this screen, as
    // RefreshHeadFrame goes back to it on later clicks.
    achievements = userState.Achievement.get();
    mUserstate = &userState;
    // The colours travel to the model through a static and not as an argument, so in each Init
    // method this call has to come before ChangeAvatar.
    UseColorsOf(userState.GetCurrentCustomize());
    if (isLocal) {
        mLocalInstance = *this;
        mSocialPlayer = SocialManager::GetInstance().LocalSocialPlayer;
        gui::SetHitBoxEnabled(*TitleButton, true);
        gui::SetHitBoxEnabled(*Portrait, true);
        FriendButtonLabel->SetKey("LOC_INFO_FRIENDLIST");
        EditNameButton->SetActive(userState.GetOnlineRegisted());
    }

    std::vector<int16_t> avatar = userState.GetAvatar();
    // Pads or cuts the list to exactly the number of avatar parts, so that the gun pushed next
    // always lands right behind them. ChangeAvatar takes the list apart by that position. Without
    // a weapon in the first slot, gun 1 stands in.
    avatar.resize(Global::AVATAR_PART_NUM);
    const std::vector<Ref<Weapon>> weapons = userState.GetBattleWeapons();
    avatar.push_back(static_cast<int16_t>(!weapons.empty() && weapons[0] ? weapons[0]->GunID : 1));
    ChangeAvatar(avatar);

    PlayerName->SetText(userState.GetOnlineNickname());
    if (isLocal) {
        PlayerID->Owner().SetActive(false);
        // The local profile shows no ID line; the avatar frame moves to a fixed height for it and
        // keeps its x and z.
        const Vector3 at = AvatarFrame->LocalPosition();
        AvatarFrame->SetLocalPosition({at.x, TITLE_LOCAL_HEIGHT, at.z});
    } else {
        PlayerID->Owner().SetActive(true);
        PlayerID->SetText("ID: " + std::to_string(userState.GetOnlineUserId()));
    }
    SetExp(userState.GetExp(), userState.GetOnlinePlayer().GetPrestige());
    // Title texts come from the local profile's dictionary for everybody, whoever is shown. An id
    // it does not hold gives an empty key and no lookup error.
    PlayerTitle->SetKey(LocalProfile().TitleDictionary().contains(userState.GetCurrentTitleID())
                            ? LocalProfile().TitleDictionary().at(userState.GetCurrentTitleID())
                            : "");
    RefreshHeadFrame();
    if (mHeadFramePage && HasIndex(HeadFrames, userState.GetCurrentTilteFrameID()))
        mHeadFramePage->Head->Owner().SetPosition(HeadFrames[userState.GetCurrentTilteFrameID()]->Position());

    if (isLocal) {
        // The rows are made here and partly filled; WriteFixedStatistics completes them at the
        // end. A stranger gets a single notice instead, since there are no figures to list.
        AddStatistics(*userState.playerSkill);
    } else {
        AddNoticeRow();
    }
    DetailStatistics->Reposition();
    ShowSummary(nullptr, &userState);
    if (isLocal) {
        // Reads achievements, which was set at the top of this method. The two containers are laid
        // out only after their cells have been added.
        AddTitlesAndFrames();
        FrameGrid->Reposition();
        TitleTransform->Reposition();
        const std::vector<Ref<Weapon>> battle = userState.GetBattleWeapons();
        WriteFixedStatistics(*userState.Achievement, userState.GetRank().rankID,
                             !battle.empty() && battle[0] ? battle[0]->GunID : 1);
    }
}

// mIsLocal is still false from OnCreate, so the prestige offer and the editing stay closed. The
// friend's first weapon is looked up in the local profile, which supplies the weapon object; if it
// has none, the model gets gun 1.
void PlayerInfoUI::InitByOnlineFriend(const OnlineFriend& onlineFriend) {
    UseColorsOf(onlineFriend.GetCustomize());
    std::vector<int16_t> avatar = onlineFriend.GetCustomize().mAvatarIdArray;
    avatar.resize(Global::AVATAR_PART_NUM);
    const int firstWeapon = onlineFriend.GetCustomize().GetFirstWeaponID();
    const Ref<Weapon> weapon = LocalProfile().GetWeaponById(firstWeapon);
    avatar.push_back(static_cast<int16_t>(weapon ? weapon->GunID : 1));
    ChangeAvatar(avatar);

    SetExp(onlineFriend.GetExp(), onlineFriend.GetPrestige());
    PlayerName->SetText(onlineFriend.GetName());
    PlayerID->Owner().SetActive(true);
    PlayerID->SetText("ID: " + std::to_string(onlineFriend.GetUserId()));
    const auto& titles = LocalProfile().TitleDictionary();
    PlayerTitle->SetKey(titles.contains(onlineFriend.GetTitleId()) ? titles.at(onlineFriend.GetTitleId()) : "");
    RefreshHeadFrame(onlineFriend.GetFrameType(), onlineFriend.GetPrestige());
    mSocialPlayer = onlineFriend.SocialPlayer;
    SocialManager::GetInstance().LoadSocialData(mSocialPlayer);

    const std::shared_ptr<PlayerSkill> skills = onlineFriend.GetFriendSkill();
    // Without skills no rows exist, and the later writes to them are ignored by SetStatistic.
    // Without achievements the rows keep just the values entered here.
    if (skills) AddStatistics(*skills);
    DetailStatistics->Reposition();
    achievements = onlineFriend.GetAchievement().get();
    ShowSummary(&onlineFriend, nullptr);
    if (achievements) {
        const Rank& rank = UserState::GetRank(onlineFriend.GetExp());
        WriteFixedStatistics(*achievements, rank.rankID, firstWeapon);
    }
    // Someone shown through this method is a friend already, so there is nobody to add.
    FriendButton->SetActive(false);
}

// A room player brings a loadout, experience and the summary counts, but no skills or
// achievements, so the statistics shrink to the notice row. A friend in the same room is passed
// on, as the friend record holds more.
void PlayerInfoUI::InitByRoomPlayer(const RoomPlayer& roomPlayer) {
    const auto* found = LocalProfile().GetFriendDictionary().Find(roomPlayer.AccountId);
    if (found && *found) return InitByOnlineFriend(**found);
    SetAccountID(roomPlayer.AccountId);
    // An unregistered player cannot be added. SetAccountID just before hides the button too if the
    // id is among the friends.
    if (!roomPlayer.GetIsRegisted()) FriendButton->SetActive(false);

    UseColorsOf(roomPlayer.CustomizeData);
    std::vector<int16_t> avatar = roomPlayer.CustomizeData.mAvatarIdArray;
    avatar.resize(Global::AVATAR_PART_NUM);
    const Ref<Weapon> weapon = LocalProfile().GetWeaponById(roomPlayer.CustomizeData.GetFirstWeaponID());
    avatar.push_back(static_cast<int16_t>(weapon ? weapon->GunID : 1));
    ChangeAvatar(avatar);

    SetExp(roomPlayer.EXP, roomPlayer.GetPrestige());
    PlayerName->SetText(roomPlayer.getPlayerName());
    PlayerID->Owner().SetActive(true);
    PlayerID->SetText("ID: " + std::to_string(roomPlayer.AccountId));
    const auto& titles = LocalProfile().TitleDictionary();
    PlayerTitle->SetKey(titles.contains(roomPlayer.GetTitleId()) ? titles.at(roomPlayer.GetTitleId()) : "");
    RefreshHeadFrame(roomPlayer.GetFrameType(), roomPlayer.GetPrestige());
    mSocialPlayer = roomPlayer.SocialPlayer;
    SocialManager::GetInstance().LoadSocialData(mSocialPlayer);

    ShowSummary(&roomPlayer, nullptr);
    AddNoticeRow();
    DetailStatistics->Reposition();
}

// Keeps the id for the friend request that OnButtonClick sends; it sends none unless the id is
// above 0.
void PlayerInfoUI::SetAccountID(int id) {
    mAccountID = id;
    if (LocalProfile().GetFriendDictionary().Contains(id)) FriendButton->SetActive(false);
}

void PlayerInfoUI::UseColorsOf(const OnlineCustomizeData& loadout) {
    CharacterShaderController::TempData = loadout.mAvatarColorArray;
}

// Expects the avatar parts followed by one gun id, as the Init methods build it. The old model
// goes first, and mModel is null until the new one is complete, so ShowModels and HideModels do
// nothing in between.
void PlayerInfoUI::ChangeAvatar(const std::vector<int16_t>& avatar) {
    if (mModel) Destroy(std::exchange(mModel, nullptr));
    const std::vector<int16_t> parts(avatar.begin(), avatar.begin() + Global::AVATAR_PART_NUM);
    const Ref<Object> model = AvatarBuilder::GetInstance().CreateUIAvatar(parts, true);
    model->SetEulerAngles(m_Rotation);

    const Ref<Weapon> weapon = LocalProfile().GetWeaponById(avatar.back());
    // If the local profile does not know the weapon, the model stands empty-handed and falls back
    // to the "assault" idle below.
    if (weapon) {
        const WeaponType type = weapon->GetWeaponType();
        // A bow sword is held in the left hand only. The two kinds of double pistol hang a second
        // copy on the left bone further down.
        const char* bone = type == WeaponType::BowSword ? BoneName::WeaponL : BoneName::Weapon;
        const std::string path = fmt::format("{}/{}/{}{:02}", Global::WEAPON_PATH, Global::QUALITY_LEVEL_1,
                                             Global::WEAPON_PREFIX, weapon->GunID);
        const auto attach = [&](const char* where) {
            const Ref<Object> at = model->Find(where);
            if (!at) return;
            const Ref<Object> gun = Instantiate(path, *at);
            // Clears the template's own offset, so that the gun takes its place and size from the
            // bone alone.
            gun->SetLocalPose(Vector3::ZERO, Quaternion::IDENTITY, Vector3::ONE);
            gun->AddComponent<MaterialChanger>()->SetMaterialInfo();
        };
        attach(bone);
        if (type == WeaponType::DoublePistol || type == WeaponType::ChargeDoublePistol) attach(BoneName::WeaponL);
    }
    model->SetLocalScale(m_Scale);
    Animation& animation = *model->GetComponent<Animation>();
    // These four idles are set to loop if the model already has them, for example "shop_RPG_idle".
    // The one that is really played is added and looped separately below, since it may be none of
    // the four.
    for (const char* suffix : {"assault", "RPG", "shotgun", "fist"}) {
        const std::string name = fmt::format("shop_{}_idle", suffix);
        if (const Ref<AnimationState> idle = animation.State(name)) idle->wrap = WrapMode::Loop;
    }
    mAnimationName = "shop_" + (weapon ? weapon->GetAnimationSuffix() : std::string("assault")) + "_idle";
    AvatarBuilder::AddAnimation(mAnimationName, *model);
    if (const Ref<AnimationState> idle = animation.State(mAnimationName)) idle->wrap = WrapMode::Loop;
    animation.Play(mAnimationName);

    model->SetPosition(m_Pos);
    model->SetParent(AvatarFrame);
    // Written after SetParent, so that the values are relative to AvatarFrame; written before,
    // they would be relative to whatever held the model until then.
    model->SetLocalPose(Vector3::ZERO, Quaternion::Euler(m_Rotation), m_Scale);
    mModel = model;
}

// Playing is asked for anew on each showing, and no model is a normal case: OnEnable can call this
// before an Init method has run.
void PlayerInfoUI::ShowModels() {
    if (!mModel) return;
    mModel->SetActive(true);
    if (const Ref<Animation> animation = mModel->GetComponent<Animation>()) animation->Play(mAnimationName);
}

void PlayerInfoUI::HideModels() {
    if (mModel) mModel->SetActive(false);
}

// Paints rank, prestige and the progress bar, and decides whether a prestige step is on offer.
// Called again by PrestigeComplete, so it sets its sprites and canPrestigeLevelUp back before it
// judges them.
void PlayerInfoUI::SetExp(int exp, int prestigeLevel) {
    const std::vector<Rank>& ranks = UserState::GetRankList();
    const int rankId = UserState::GetRank(exp).rankID;
    RankIcon->SetSpriteName(Rank::GetRankIconName(rankId));
    RankLevel->SetText(Rank::GetRankLevelString(rankId));

    const GameDataTable& perkSize = GetSheet(DataFileName::PVP_SKILL, DataSheetName::PVP_SKILL_PERK_SIZE);
    // The highest prestige stands in the first column of the last row but one. A sheet with fewer
    // than two rows gives 0, and then no prestige step is offered.
    const int topPrestige = perkSize.Count() >= 2 ? perkSize.GetInt(perkSize.Count() - 2, 0) : 0;
    canPrestigeLevelUp = false;
    PrestigeBg->SetSpriteName("turn_0");
    if (prestigeLevel < topPrestige) {
        // Below the top the sprite names the level to come: prestige 2 shows "alive_3". At the top
        // there is no next one, so the sprite shows the level reached.
        PrestigeLevel->SetSpriteName("alive_" + std::to_string(prestigeLevel + 1));
        prestigeHint1->SetKey("LOC_Prestige_hint1");
    } else {
        PrestigeLevel->SetSpriteName("alive_" + std::to_string(prestigeLevel));
        PrestigeBg->SetSpriteName("turn");
        prestigeHint1->SetKey("LOC_ERROR_CODE_303");
    }
    for (int i = 0; i < Count(PrestigeLevelInfoList); ++i) {
        if (PrestigeLevelInfoList[i])
            PrestigeLevelInfoList[i]->color = i == prestigeLevel ? YELLOW : i < prestigeLevel ? CYAN : GREY;
    }

    // Rank ids start at 1 while the list starts at 0, so ranks[rankId - 1] is the current rank and
    // ranks[rankId] the next. The test keeps the top rank, which has no next, out of this branch.
    if (rankId < Count(ranks)) {
        PvpExpIapButton->SetActive(PvpExpIapButton->ActiveSelf());
        const float from = static_cast<float>(ranks[rankId - 1].exp);
        const float to = static_cast<float>(ranks[rankId].exp);
        // The share of the way to the next rank: from 1000 to 1500 with 1200 in hand gives 200 /
        // 500 = 0.4. Two equal thresholds fill the bar instead of dividing by zero.
        ExpForward->SetFillAmount(to > from ? (static_cast<float>(exp) - from) / (to - from) : 1);
    } else {
        ExpForward->SetFillAmount(1);
        PvpExpIapButton->SetActive(false);
        // The one place that opens the prestige step: top rank reached, own profile, and prestige
        // below the highest. OnButtonClick reads the result when it opens the prestige box.
        if (mIsLocal && LocalProfile().GetOnlinePlayer().GetPrestige() < topPrestige) {
            canPrestigeLevelUp = true;
            PrestigeBg->SetSpriteName("turn");
        }
    }
}

// Without a user state, as after a friend or room player, the local profile supplies frame and
// prestige.
void PlayerInfoUI::RefreshHeadFrame() {
    RefreshHeadFrame(mUserstate ? mUserstate->GetCurrentTilteFrameID() : LocalProfile().GetCurrentTilteFrameID(),
                     mUserstate ? mUserstate->GetOnlinePlayer().GetPrestige()
                                : LocalProfile().GetOnlinePlayer().GetPrestige());
}

void PlayerInfoUI::RefreshHeadFrame(int frameId, int prestige) {
    GameWorld::RefreshHeadFrame(*HeadFrame, frameId, prestige);
    // Collected on the first call and kept. A frame object without a sprite leaves a null entry,
    // which the loop below skips. The colour is copied after GameWorld has refreshed HeadFrame, so
    // the selectable frames match the current one.
    if (mHeadFrameSpriteList.empty()) {
        for (const Ref<Object>& frame : HeadFrames) mHeadFrameSpriteList.push_back(frame->GetComponent<gui::Sprite>());
    }
    for (const Ref<gui::Sprite>& sprite : mHeadFrameSpriteList) {
        if (sprite) sprite->color = HeadFrame->color;
    }
}

// Takes one source or the other: profile wins when it is given, and other must be set when it is
// not. For the local player the counts are worked out afresh from the items owned; for anyone else
// the stored counts are taken as they are.
void PlayerInfoUI::ShowSummary(const ProfileFigures* other, const UserState* profile) {
    const DateTime lastLogin = profile ? profile->GetSyncRecordTime() : other->GetLastLoginTime();
    LastLoginDate->SetText("");
    // Zero ticks stand for an unknown date, and the label then stays empty.
    if (lastLogin.Ticks > 0)
        LastLoginDate->SetText(fmt::format("{:04}/{:02}/{:02}", lastLogin.Year(), lastLogin.Month(), lastLogin.Day()));
    const int played = profile ? profile->GetTotalPlayTime() : other->GetTotalPlayTime();
    Log("time = {}", played);
    TotalPlayedTime->SetText(TimePlayed(played));

    // The totals have to follow the same rules as the counting functions: the factor 2 in MISSIONS
    // is for normal and heroic, the one in COMPANIONS for the two points of each kind.
    constexpr int MISSIONS = Global::TOTAL_ACTIVATED_STAGE * (Global::TOTAL_SUB_STAGE - 2) * 2;
    constexpr int ARMOUR = Global::TOTAL_ARMOR_BAG_NUM + ARMOR_PARTS * Global::TOTAL_ARMOR_NUM;
    constexpr int COMPANIONS = Global::VOID_TYPE_NUM * 2;
    const bool own = profile && mIsLocal;
    // The cast gives both branches of the conditional their common base; without it the two
    // pointer types would not meet.
    const CardCounts* counts = profile ? static_cast<const CardCounts*>(profile) : other;
    const int missions = own ? CountMissions(*profile) : counts->GetMissionNum();
    const int weapons = own ? CountCollected(*profile) : counts->GetWeaponNum();
    const int armour = own ? CountArmour(*profile) : counts->GetEquipNum();
    const int companions = own ? CountCompanionKinds(*profile) : counts->GetZyVoidNum();
    MissionCompleteState->SetText(fmt::format("{}/{}", missions, MISSIONS));
    WeaponCollectionState->SetText(fmt::format("{}/{}", weapons, WEAPON_KINDS));
    EquipCollectionState->SetText(fmt::format("{}/{}", armour, ARMOUR));
    ZyVoidCollectionState->SetText(fmt::format("{}/{}", companions, COMPANIONS));
}

// Makes one row for each line of the sheet. The position in mStatistics equals the sheet row,
// which is what SetStatistic relies on, so the value label is stored even when nothing is written
// to it.
void PlayerInfoUI::AddStatistics(const PlayerSkill& skills) {
    const GameDataTable& sheet = GetSheet(DataFileName::ACHIEVEMENT, DataSheetName::STATISTICS);
    for (int row = 0; row < STATISTIC_COUNT && row < sheet.Count(); ++row) {
        const Ref<Object> entry = gui::AddCell(*StatisticTemplate, DetailStatistics->Owner());
        const std::vector<Ref<gui::Label>> labels = entry->GetComponentsInChildren<gui::Label>();
        labels[0]->SetKey(sheet.GetString(row, StatisticColumn::NAME));
        const std::string& skill = sheet.GetString(row, StatisticColumn::SKILL);
        // Rows that name a skill get their value here, the others are left to
        // WriteFixedStatistics. A PERCENT row turns 0.25 into "25%", an INTEGER row shows the
        // number as it is, and any other format writes no text. A skill name that cannot be parsed
        // counts as SKILL_NONE.
        if (!skill.empty()) {
            const float total = skills.GetSkill(ParseEnum<SkillsType>(skill).value_or(SkillsType::SKILL_NONE));
            const std::string& format = sheet.GetString(row, StatisticColumn::FORMAT);
            if (format == "PERCENT") labels[1]->SetText(NumberText(total * 100) + "%");
            if (format == "INTEGER") labels[1]->SetText(NumberText(total));
        }
        mStatistics.push_back(labels[1]);
    }
}

// Uses a statistic cell for a single wide text. The row is not entered in mStatistics, so it has
// no number and cannot be overwritten by SetStatistic.
void PlayerInfoUI::AddNoticeRow() {
    const Ref<Object> entry = gui::AddCell(*StatisticTemplate, DetailStatistics->Owner());
    const std::vector<Ref<gui::Label>> labels = entry->GetComponentsInChildren<gui::Label>();
    labels[0]->SetKey("LOC_STATISTICS_0");
    labels[0]->SetWidth(static_cast<int>(NOTICE_WIDTH));
    labels[0]->SetHeight(0);
    labels[1]->SetText("");
}

void PlayerInfoUI::SetStatistic(int row, const std::string& text, bool isKey) {
    // A row that was not created is ignored without a word. That lets WriteFixedStatistics run
    // against a shorter sheet, or for a friend whose skills are absent.
    if (!HasIndex(mStatistics, row)) return;
    isKey ? mStatistics[row]->SetKey(text) : mStatistics[row]->SetText(text);
}

// Fills the rows by fixed number, so the order of the statistics sheet and the numbers here belong
// together: inserting a line in the sheet shifts every value after it. Perk levels and weapon data
// come from the local profile, the counters from the record of the player shown.
void PlayerInfoUI::WriteFixedStatistics(const AchievementState& record, int rankId, int mainWeaponId) {
    const UserState& local = LocalProfile();
    const auto number = [](int value) { return GroupedText(value); };  // "1,234,567", as the gold in the top bar

    int perks = 0;
    for (const Ref<PvpSkill>& perk : const_cast<UserState&>(local).GetPvpSkillManager().GetAllPerk()) {
        // Counts what the rank opens, not what the player has equipped: a perk counts once its
        // unlock level is at or below the rank.
        if (perk && perk->GetUnlockLevel() <= rankId) ++perks;
    }
    SetStatistic(0, number(perks));
    SetStatistic(1, number(static_cast<int>(std::count_if(record.GetAchievements().begin(),
                                                          record.GetAchievements().end(),
                                                          [](const AchievementInfo& a) { return a.complete; }))));

    const auto& campaignUse = record.GetWeaponUsed(0);
    const auto& versusUse = record.GetWeaponUsed(1);
    // Adds the uses from both lists for each weapon, taking 0 where a list is too short. Index 0
    // is weapon 1, hence favourite + 1 below. A player who has used nothing gets weapon 1.
    const int favourite = FirstOfTheLargest(WEAPON_KINDS, [&](int i) {
        return (HasIndex(campaignUse, i) ? campaignUse[i] : 0) + (HasIndex(versusUse, i) ? versusUse[i] : 0);
    });
    const Ref<Weapon> favouriteWeapon = local.GetWeaponById(favourite + 1);
    SetStatistic(2, favouriteWeapon ? favouriteWeapon->Name : "", true);
    SetStatistic(33, favouriteWeapon ? favouriteWeapon->Name : "", true);

    const auto& played = record.GetMissionPlayed();
    const auto& heroPlayed = record.GetHeroMissionPlayed();
    const auto plays = [&](int i) {
        return (HasIndex(played, i) ? played[i] : 0) + (HasIndex(heroPlayed, i) ? heroPlayed[i] : 0);
    };
    // The counters lie in one row, TOTAL_SUB_STAGE for each stage. Only the first of each stage is
    // compared, which is why the text ends in "- 0": the third stage reads "3 - 0".
    const int stage = FirstOfTheLargest(Global::TOTAL_STAGE, [&](int s) { return plays(s * Global::TOTAL_SUB_STAGE); });
    SetStatistic(3, fmt::format("{} - 0", stage + 1));

    const auto& vsPlayed = record.GetVSModePlayed();
    const auto& vsWins = record.GetVSModeWins();
    const auto at = [](const auto& list, int i) { return HasIndex(list, i) ? list[i] : 0; };
    SetStatistic(4, VS_MODE_NAMES[FirstOfTheLargest(std::size(VS_MODE_NAMES), [&](int i) { return at(vsPlayed, i); })]);
    SetStatistic(5, number(record.GetTotalCash()));
    SetStatistic(6, number(record.GetVoidMat()));
    SetStatistic(7, number(record.GetMaxDamage()));
    SetStatistic(8, Localize("LOC_GS_COUNT"));
    SetStatistic(9, number(record.GetPVEDeath()));
    SetStatistic(10, number(record.GetPVPDeath()));
    SetStatistic(11, number(record.GetPlayerKills()));
    SetStatistic(12, number(record.GetFlagNum()));
    SetStatistic(13, number(record.GetOccupationNum()));
    SetStatistic(14, number(record.GetFBNum()));
    SetStatistic(15, number(record.GetComboKillNum()));
    // No attacks gives 0 instead of a division by zero. The cast makes the division a fractional
    // one: 3 hits in 8 attacks show as "37.50%".
    const float hitRate = record.GetAttackCount() == 0
                              ? 0
                              : static_cast<float>(record.GetHitEnemyCount()) / record.GetAttackCount() * 100;
    SetStatistic(16, fmt::format("{:.2f}%", hitRate));
    int wins = 0, plays5 = 0;
    for (int i = 0; i < VS_MODES_WITHOUT_GIANT; ++i) {
        wins += at(vsWins, i);
        plays5 += at(vsPlayed, i);
    }
    // Rounds to two decimals by scaling: 2 wins in 3 games give 6666.67, rounded to 6667, and so
    // 66.67. No games played gives 0.
    const double winRate = plays5 == 0 ? 0 : std::nearbyint(static_cast<double>(wins) / plays5 * 10000) / 100;
    SetStatistic(17, NumberText(static_cast<float>(winRate)) + "%");
    SetStatistic(18, number(record.GetVipCount()));
    SetStatistic(19, VS_MODE_NAMES[FirstOfTheLargest(VS_MODES_WITHOUT_GIANT, [&](int i) { return at(vsWins, i); })]);
    SetStatistic(20, number(Sum(record.GetNormalEnemyKills())));
    SetStatistic(21, number(Sum(record.GetEliteEnemyKills())));
    const auto& bosses = record.GetBossKills();
    int bossTotal = 0;
    // One row for each boss from 25 on, while the sum goes to row 22. Row 29 already belongs to
    // the items, so there is room for four bosses.
    for (int i = 0; i <= Global::TOTAL_BOSS_STAGE - 2; ++i) {
        SetStatistic(25 + i, number(at(bosses, i)));
        bossTotal += at(bosses, i);
    }
    SetStatistic(22, number(bossTotal));

    const auto& completed = record.GetMissionCompleted();
    const auto& heroCompleted = record.GetHeroMissionCompleted();
    // The two lists may differ in length; at() supplies 0 past the end of the shorter one.
    const int missions = std::max(Count(completed), Count(heroCompleted));
    const int best = FirstOfTheLargest(missions, [&](int i) { return at(completed, i) + at(heroCompleted, i); });
    // Splits the flat index back into stage and sub-stage. The stage is shown from 1 and the
    // sub-stage from 0, so the first index of the second stage reads "2 - 0".
    SetStatistic(23, fmt::format("{} - {}", best / Global::TOTAL_SUB_STAGE + 1, best % Global::TOTAL_SUB_STAGE));
    SetStatistic(24, number(Sum(completed) + Sum(heroCompleted)));

    const auto& items = record.GetItemUsed();
    const auto& flasks = record.GetFlaskUsed();
    SetStatistic(29, number(Sum(items)));
    SetStatistic(30, number(Sum(flasks)));
    const int item = FirstOfTheLargest(Count(items), [&](int i) { return items[i]; });
    const int flask = FirstOfTheLargest(Count(flasks), [&](int i) { return flasks[i]; });
    // The shop's name of an item: that of its first pack, wherever the shop lists it. The flasks have the first ids.
    const auto shopName = [](int itemId) {
        for (const ShopItem& pack : ShopItemManager::GetInstance().GetShopItemList()) {
            if (pack.mItemID == itemId) return Localize(pack.mName);
        }
        return std::string();
    };
    // Item ids follow those of the flasks, so item index 0 has the id FLASK_KINDS + 1, while flask
    // index 0 has the id 1. An id that the shop does not list gives an empty text.
    SetStatistic(31, shopName(item + 1 + AchievementCounters::FLASK_KINDS));
    SetStatistic(32, FlaskName(shopName(flask + 1)));
    SetStatistic(34, number(record.GetPVEMaxCombo()));
    SetStatistic(35, number(record.GetDoubleKill()));
    SetStatistic(36, number(record.GetTripleKill()));
    const auto& familyWins = record.GetWeaponTypeWins(1);
    // The sheet does not list the families in counter order, so the array translates: counter 2
    // goes to row 42, counter 3 to row 39.
    for (int i = 0; i < Count(WEAPON_FAMILY_ROWS); ++i) SetStatistic(WEAPON_FAMILY_ROWS[i], number(at(familyWins, i)));
    SetStatistic(43, number(record.GetMaxComboWins()));
    for (int i = 0; i < VS_MODES_WITHOUT_GIANT; ++i) SetStatistic(44 + i, number(at(vsWins, i)));

    const Ref<Weapon> main = local.GetWeaponById(mainWeaponId);
    SetStatistic(49, main ? NumberText(main->damage) : "");
    // The frequency is used as the time between two shots, so it is inverted: 0.2 shows as
    // "5.00/s". Zero, or no weapon, leaves the text empty.
    SetStatistic(50, main && main->AttackFrequency() > 0 ? fmt::format("{:.2f}/s", 1 / main->AttackFrequency()) : "");
}

// Adds a clickable entry for each title earned and keeps it with its id, which is how OnClick
// recognises it. The id also serves as an index into HeadFrames, so a title brings the frame of
// the same number with it, if there is one.
void PlayerInfoUI::AddTitlesAndFrames() {
    const auto& dictionary = LocalProfile().TitleDictionary();
    for (const int id : achievements->GetTitleList()) {
        const Ref<Object> entry = gui::AddCell(*TitleTemplate, TitleTransform->Owner());
        entry->GetComponentInChildren<gui::Label>()->SetKey(dictionary.contains(id) ? dictionary.at(id) : "");
        TitleButtonList.emplace_back(entry, id);
        if (const Ref<Object> mark = entry->Find("SelectedSprite"))
            mark->SetActive(id == LocalProfile().GetCurrentTitleID());
        gui::BindClick(*this, &PlayerInfoUI::OnClick, {entry});
        if (HasIndex(HeadFrames, id)) HeadFrames[id]->SetActive(true);
    }
}

void PlayerInfoUI::ShowPage(Ref<Object> shown) {
    for (const Ref<Object>& page : {StatisticPage, TitlePage, PhotoframePage, TitleSprite, HeadFramePage}) {
        // Leaves the chosen page on and the others off. TitleSprite is no page of its own and
        // follows TitlePage.
        page->SetActive(page == shown || (shown == TitlePage && page == TitleSprite));
    }
}

void PlayerInfoUI::ShowStatisticPage() { ShowPage(StatisticPage); }

void PlayerInfoUI::ShowTitlePage() { ShowPage(TitlePage); }

void PlayerInfoUI::OnButtonPress(Ref<Object> /*button*/, bool pressed) { FriendButtonHighlight->SetActive(pressed); }

void PlayerInfoUI::OnButtonClick(Ref<Object> button) {
    if (button == ExitButton) return ExitScreen();
    if (button == FriendButton) {
        PlayMenuSound(AudioName::MENU_BOTTON_OK);
        // One button with two meanings: on the own profile it opens the friend list, on another it
        // sends a friend request, given a known id and an online login.
        if (mIsLocal) {
            Instantiate(FriendUI::TEMPLATE_PATH);
        } else if (mAccountID > 0 && LocalProfile().HasLoginOnline()) {
            GameApp::GetInstance().GetWWWManager().SendRequest(std::make_shared<ZyFriendAddRequest>(mAccountID));
        }
        return;
    }
    // The box shows either the hint or the button, depending on canPrestigeLevelUp. AvatarFrame is
    // hidden meanwhile and takes the model, its child, with it. Closing the box brings the frame
    // back, and ShowModels starts the idle again.
    if (button == Prestige) {
        if (!mIsLocal) return PlayMenuSound(AudioName::MENU_BOTTON_CANCEL);
        PlayMenuSound(AudioName::MENU_BOTTON_OK);
        PrestigeInfo->SetActive(true);
        AvatarFrame->SetActive(false);
        prestigeHint1->Owner().SetActive(!canPrestigeLevelUp);
        PrestigeButton->SetActive(canPrestigeLevelUp);
        return;
    }
    if (button == PrestigeInfoClose || button == PrestigeButton) {
        PlayMenuSound(button == PrestigeButton ? AudioName::MENU_BOTTON_OK : AudioName::MENU_BOTTON_CANCEL);
        PrestigeInfo->SetActive(false);
        AvatarFrame->SetActive(true);
        ShowModels();
        if (button == PrestigeButton) SendPrestigeRequest();
        return;
    }
    if (button == PvpExpIapButton && mIsLocal) {
        PlayMenuSound(AudioName::MENU_BOTTON_OK);
        SetActive(PvpExpIap, true);
        if (const Ref<PvpExpIapUI> offer = PvpExpIap ? PvpExpIap->GetComponent<PvpExpIapUI>() : nullptr)
            offer->InitInfo("LOC_PVP_IAP_HINT0");
    }
}

void PlayerInfoUI::OnClick(Ref<Object> clicked) {
    PlayMenuSound(AudioName::MENU_BOTTON_OK);
    if (clicked == TitleButton) return ShowTitlePage();
    if (clicked == TitleExitButton || clicked == HeadFramePageExit) return ShowStatisticPage();
    if (clicked == Portrait) {
        ShowPage(HeadFramePage);
        return RefreshHeadFrame();
    }
    if (clicked == EditNameButton) {
        AvatarFrame->SetActive(false);
        SetActive(EditNamePage, true);
        return;
    }
    // Title entries are created at run time and have no field to compare with, so they are
    // searched for in the list that AddTitlesAndFrames filled.
    const auto title = std::find_if(TitleButtonList.begin(), TitleButtonList.end(),
                                    [&](const auto& entry) { return entry.first == clicked; });
    if (title != TitleButtonList.end()) {
        for (const auto& [entry, id] : TitleButtonList) {
            // Goes through all entries, so the mark moves from the old title to the new one.
            if (const Ref<Object> mark = entry->Find("SelectedSprite")) mark->SetActive(entry == clicked);
        }
        LocalProfile().SetCurrentTitleId(title->second);
        PlayerTitle->SetKey(LocalProfile().GetPlayerTitle());
        GameApp::GetInstance().Save();
        return ShowStatisticPage();
    }
    if (std::find(HeadFrames.begin(), HeadFrames.end(), clicked) != HeadFrames.end()) {
        HeadFrame->SetSpriteName(clicked->GetComponent<gui::Sprite>()->SpriteName());
        // The object's name is read as the frame id: "12" gives 12, and a name that is not a
        // number gives 0. InitByUserState uses the same id as an index into HeadFrames, so names
        // and positions in that list have to agree.
        LocalProfile().SetCurrentTitleFrameId(ParseInt(clicked->Name()).value_or(0));
        RefreshHeadFrame();
        if (mHeadFramePage) mHeadFramePage->Head->Owner().SetPosition(clicked->Position());
    }
}

void PlayerInfoUI::SendPrestigeRequest() {
    // The waiting message is up before the request leaves, so that an answer does not come ahead
    // of it.
    UIMsgBox::GetInstance()->ShowMessage(this, Localize("LOC_MESSEGE_21"), UIMsgBox::TYPE_WAIT);
    Log("Current Prestige = {}", LocalProfile().GetOnlinePlayer().GetPrestige());
    Send(PlayerPrestigeRequest());
}

void PlayerInfoUI::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    // Answers to other messages are not handled here. Ok does not close the box itself;
    // SendPrestigeRequest puts the waiting message up next.
    if (whichMsg.EventId != UIMsgBox::EVENT_PRESTIGE) return;
    if (buttonId == UIMsg::UIMsgButton::Cancel) return UIMsgBox::GetInstance()->CloseMessage();
    if (buttonId == UIMsg::UIMsgButton::Ok) SendPrestigeRequest();
}

void PlayerInfoUI::PrestigeComplete(int prestige, int exp) {
    OnlinePlayer& player = LocalProfile().GetOnlinePlayer();
    // The profile is updated before SetExp, which reads the prestige back from it to decide
    // whether a further step is on offer; the other way round it would judge by the old level.
    player.SetPrestige(prestige);
    player.SetExp(exp);
    SetExp(exp, prestige);
    RefreshHeadFrame();
    Log("New Prestige = {}", prestige);
}

void PlayerInfoUI::ShowPlayerName(const std::string& name) { PlayerName->SetText(name); }

// Sends the profile data when there is a network manager, closes the screen and hands over to the
// one behind it: the lobby after the own profile, the customize screen when not connected. The
// profile below this one in the stack is brought back by OnDestroy.
void PlayerInfoUI::ExitScreen() {
    PlayMenuSound(AudioName::MENU_BOTTON_CANCEL);
    if (GameApp::GetInstance().GetNetworkManager()) Send(UploadGlobalDataRequest(LocalProfile()));
    Destroy(Ref<Object>(Owner()));
    if (mIsLocal && LobbyScript::mInstance) LobbyScript::mInstance->ShowLobbyUI();
    if (!GameApp::GetInstance().IsConnectedToServer() && CustomizeUIScript::mInstance)
        CustomizeUIScript::mInstance->Owner().SetActive(true);
}

}  // namespace zy
