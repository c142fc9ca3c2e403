// Constants and shared values of the interface: the design screen, prices, colours, display names and rank tables.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/settings.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace zy {
// A declaration is enough, as this header names weapons just through shared_ptr.
class Weapon;
}

namespace zy::UIConstant {

// The design screen of the 2D toolkit, and screen pixels to one of its pixels (0 until InitScreenInfo).
inline float ScreenLocalWidth = 960;
// InitScreenInfo sets both lengths back to 960 by 640, so another value lasts until its next call.
inline float ScreenLocalHeight = 640;
// One factor for each axis; a factor of 2 turns a design length of 100 into 200 screen pixels.
inline Vector2 ScreenAdaptived;

// Reads the screen's size once and stores the factors, so it must run again when that size
// changes.
void InitScreenInfo();
// From the design screen to whole screen pixels, and back.
Rect GetRectForScreenAdaptived(const Rect& rct);
// Scales a length and ignores margins. On a screen of 1136 by 640 a width of 100 stays 100, while
// the position x = 100 becomes 188; use GetPosForScreenAdaptived for positions.
int GetWidthForScreenAdaptived(int v);
int GetHeightForScreenAdaptived(int v);
// Maps about the screen's middle: on 1920 by 1280, {100, 100} becomes {200, 200}.
Vector2 GetPosForScreenAdaptived(Vector2 v);
// Gives whole design pixels, so a round trip can lose a fraction: with factor 2, the screen
// columns 200 and 201 both come back as 100.
Vector2 GetReversePosForScreenAdaptived(Vector2 v);

// With group separators: "24,000".
std::string FormatNum(int val);

// The message table, in the language that was current at InitMessage.
inline std::vector<std::string> mMessageDescriptions;
// Call it again after a change of language, as the texts are stored already translated.
void InitMessage();
// The index is a row of the message sheet. Do not keep the reference across InitMessage, which
// empties the table.
const std::string& GetMessage(int index);

// Where the shop returns to.
inline constexpr uint8_t SCENE_STARTMENU = 0;
// ExitShopAndCustomize uses these numbers as indexes into its scene names, so both must change
// together.
inline constexpr uint8_t SCENE_SOLOMENU = 1;
inline constexpr uint8_t SCENE_MULTIMENU = 2;
// Starts at the start menu, which is where the shop returns to when GotoShopAndCustomize was not
// called.
inline uint8_t currentScene = SCENE_STARTMENU;
// Only stored and handed back here; no function of this namespace acts on it.
inline uint8_t initPhase = 0;
// Overwrites the previous pair, so one way back is remembered, not a stack of them. The caller
// loads the shop's scene itself.
void GotoShopAndCustomize(uint8_t curScene, uint8_t phase);
inline uint8_t GetInitPhase() { return initPhase; }
inline uint8_t GetCurrentScene() { return currentScene; }
// Leaves currentScene as it is, and does nothing when that is above SCENE_MULTIMENU.
void ExitShopAndCustomize();

// The player's weapons that are on offer at a rank, by gun id; and that offer's seconds, price and discount.
std::vector<std::shared_ptr<Weapon>> GetRankWeapon(int rank);
// One hour for ranks 0 to 3, four hours for 4 and 5, twelve hours for 6 to 11, and 0 for any other
// rank.
int GetRankNeedTime(int rank);
// In mithril: 10, 85 or 100 by the same steps of rank. The 0 outside them means that there is no
// offer, not that it is free.
int GetRankNeedMithril(int rank);
// 0.5 for ranks 0 to 3 and 0.75 for 4 to 11. Outside them it is 0, which would wipe out a price
// multiplied by it, so check the rank first.
float GetRankDisCount(int rank);

// Resource units of the 2D toolkit.
inline constexpr uint8_t UI_INGAME_INDEX = 0;
// The units are numbered without a gap from 0 to 28, and each number must stay unique.
inline constexpr uint8_t UI_MAIN_MENU = 1;
inline constexpr uint8_t UI_LOGO_INDEX = 2;
inline constexpr uint8_t UI_STAGE_CHOISE = 3;
inline constexpr uint8_t UI_MULTI_PLAYER = 4;
inline constexpr uint8_t UI_CREATE_ROOM = 5;
inline constexpr uint8_t UI_READY_GAME = 6;
inline constexpr uint8_t UI_EXTRA = 7;
inline constexpr uint8_t UI_OPTION_INDEX = 8;
inline constexpr uint8_t UI_INGAME_OPTION_INDEX = 9;
inline constexpr uint8_t UI_CUSTOMIZE_INDEX = 10;
inline constexpr uint8_t UI_STORE_INDEX = 11;
inline constexpr uint8_t UI_MAKE_PACKAGE_INDEX = 12;
inline constexpr uint8_t UI_PROPS_STORE_INDEX = 13;
inline constexpr uint8_t UI_NAVIGATION_MENU_INDEX = 14;
inline constexpr uint8_t UI_STATISTICS_INDEX = 15;
inline constexpr uint8_t UI_PAUSE_INDEX = 16;
inline constexpr uint8_t UI_NUMERIC_INDEX = 17;
inline constexpr uint8_t UI_REFUEL_INDEX = 18;
inline constexpr uint8_t UI_NAVIGATION_BAR_INDEX = 19;
inline constexpr uint8_t UI_ICON_INDEX = 20;
inline constexpr uint8_t UI_IAP_INDEX = 21;
inline constexpr uint8_t UI_LOADING_INDEX = 22;
inline constexpr uint8_t UI_MESSAGE_BOX_INDEX = 23;
inline constexpr uint8_t UI_GIFT_INDEX = 24;
inline constexpr uint8_t UI_TUTORIAL_INDEX = 25;
inline constexpr uint8_t UI_IPAD_INDEX = 26;
inline constexpr uint8_t UI_PLAYER_ICON_INDEX = 27;
inline constexpr uint8_t UI_ADS_LIST = 28;

// Text categories.
inline constexpr uint8_t UI_TEXT_CATEGORY_WEAPON = 0;
inline constexpr uint8_t UI_TEXT_CATEGORY_BONUS = 1;
inline constexpr uint8_t UI_TEXT_CATEGORY_PACK = 2;
inline constexpr uint8_t UI_TEXT_CATEGORY_PROPS = 3;
inline constexpr uint8_t UI_TEXT_CATEGORY_MESSAGE = 4;
inline constexpr uint8_t UI_TEXT_CATEGORY_MAP_NAME = 5;
inline constexpr uint8_t UI_TEXT_CATEGORY_TIPS = 6;

// Indexes for GetMessage.
inline constexpr uint8_t UI_TEXT_MESSAGE_QUIT_GAME = 0;
// Each number is a row of the message sheet, so inserting or moving a row there shifts the texts
// behind these names. Rows 1, 3 to 7, 9, 10, 13, 14 and 28 have no name here.
inline constexpr uint8_t UI_TEXT_MESSAGE_NET_DONOT_ACCESS = 2;
inline constexpr uint8_t UI_TEXT_MESSAGE_LOST_CONNECTION = 8;
inline constexpr uint8_t UI_TEXT_MESSAGE_PURCHASE_MITHRIL = 11;
inline constexpr uint8_t UI_TEXT_MESSAGE_PURCHASE_CASH = 12;
inline constexpr uint8_t UI_TEXT_MESSAGE_UPGRADE = 15;
inline constexpr uint8_t UI_TEXT_MESSAGE_UPLOAD = 16;
inline constexpr uint8_t UI_TEXT_MESSAGE_PURCHASE_RANK = 17;
inline constexpr uint8_t UI_TEXT_MESSAGE_GAME_CENTER_ERROR = 18;
inline constexpr uint8_t UI_TEXT_MESSAGE_DEAD_TIPS = 19;
inline constexpr uint8_t UI_TEXT_MESSAGE_DEAD_TIPS_1 = 20;
inline constexpr uint8_t UI_TEXT_MESSAGE_MAKE_PACKAGE = 21;
inline constexpr uint8_t UI_TEXT_MESSAGE_TERMINAL_TIMEOUT = 22;
inline constexpr uint8_t UI_TEXT_MESSAGE_ACCOUNT_LOCKED = 23;
inline constexpr uint8_t UI_TEXT_MESSAGE_SERVER_MIANTENANCE = 24;
inline constexpr uint8_t UI_TEXT_MESSAGE_VERSION_MISMATCH = 25;
inline constexpr uint8_t UI_TEXT_MESSAGE_UPLOAD_CONFIRM = 26;
inline constexpr uint8_t UI_TEXT_MESSAGE_DOWNLOAD_CONFIRM = 27;
inline constexpr uint8_t UI_TEXT_MESSAGE_LOGIN_COOP = 29;
inline constexpr uint8_t UI_TEXT_MESSAGE_GUEST_INFO = 30;
inline constexpr uint8_t UI_TEXT_MESSAGE_TOO_MANY_IN_STORE = 31;
inline constexpr uint8_t UI_TEXT_MESSAGE_PASSWORD_ERROR_JOINROOM = 32;
inline constexpr uint8_t UI_TEXT_MESSAGE_RANK_LOW_JOINROOM = 33;
inline constexpr uint8_t UI_TEXT_MESSAGE_RANK_HIGH_JOINROOM = 34;
inline constexpr uint8_t UI_TEXT_MESSAGE_PASSWORD_INPUT = 35;
inline constexpr uint8_t UI_TEXT_MESSAGE_LEAVE_INGAME_VS_MODE = 36;
inline constexpr uint8_t UI_TEXT_MESSAGE_BOSS_MITHRIL_TIPS = 37;
inline constexpr uint8_t UI_TEXT_MESSAGE_SEND_FACEBOOK_GEARS = 38;
inline constexpr uint8_t UI_TEXT_MESSAGE_SEND_FACEBOOK_BATTLE = 39;
inline constexpr uint8_t UI_TEXT_MESSAGE_CAN_NOT_ACCESS_INTERNET = 40;
inline constexpr uint8_t UI_TEXT_MESSAGE_SEND_TWITTER_GEARS = 41;
inline constexpr uint8_t UI_TEXT_MESSAGE_SEND_TWITTER_BATTLE = 42;
inline constexpr uint8_t UI_TEXT_MESSAGE_RECORD_ERROR = 43;

// The store. The server's price list replaces the three price arrays.
inline constexpr std::array IAP_MITHRIL{0, 0, 10, 24, 72, 168, 666, 1430, 4000};
// Entry n of this array, IAP_MITHRIL and the two text arrays describes one and the same purchase,
// nine in all. Entry 6 is 666 mithril for 29.99. The first two entries carry no mithril.
inline std::array IAP_PRICE{0.99f, 2.99f, 0.99f, 1.99f, 4.99f, 9.99f, 29.99f, 49.99f, 99.99f};
inline std::array<std::string, 9> IAP_ORIGIONAL_PRICE{"0.99",  "1.99",  "0.99",   "2.34",  "7.13",
                                                      "16.65", "66.64", "142.83", "399.96"};
// From entry 3 on, the original price less the current one: 66.64 - 29.99 = 36.65 for entry 6.
// These are plain texts that nothing here recomputes, so a new price needs a new saving as well.
inline std::array<std::string, 9> IAP_SAVING_PRICE{"", "", "", "0.35", "2.14", "6.66", "36.65", "92.84", "299.97"};
// Entry n buys entry n of IAP_EXCHANGE_CASH, so the two must keep the same length and order.
inline constexpr std::array IAP_EXCHANGE_MITHRIL{1, 5, 10, 50, 100, 500};
// Larger exchanges give a better rate: 1 mithril brings 10000, while 500 bring 15000000, or 30000
// each.
inline constexpr std::array IAP_EXCHANGE_CASH{10000, 60000, 140000, 900000, 2200000, 15000000};
inline constexpr std::array SUCCESS_STAGE_AWARD{20000, 50000, 80000, 120000, 200000, 300000, 500000};
// The first three are cash, the last two mithril.
inline constexpr std::array GIFT_CASH{8000, 16000, 24000, 2, 3};

inline constexpr std::array ITEM_CATEGORY{"HEALTH", "AID-KIT", "ASSIST"};
inline constexpr std::array OPTION_CATEGORY{"SOUND", "CONTROLS", "ADVANCED"};
// Stages can share a level: entries 9, 10 and 11 are all 6.
inline constexpr std::array<uint8_t, 12> NET_STAGE_LEVEL{0, 1, 2, 3, 4, 5, 5, 2, 4, 6, 6, 6};

// Sharing.
inline constexpr const char* SHOW_EQUIP_STR =
    "Hey! Did you see me? My GEARS are soooooo cool. Come and play with me in the world of Zyrecraft!";
inline constexpr const char* SHOW_SCORE_STR =
    "I got a high score and can't wait to share it with you. And your friends need you, fight with me!";
// Ends in a space, so that more text can follow directly.
inline constexpr const char* HEY = "My Gears! ";
// A visible placeholder; comparing a text with it does not test for an empty string.
inline constexpr const char* EMPTY_STRING = "[EMPTY]";
// Pages opened for the player; none is opened while its setting is empty.
extern const Setting FULL_VERSION_URL, FACEBOOK_HOME, TWITTER_HOME;

// By equipment part: its name, the child object that carries it, its resource folder and its icon.
inline constexpr std::array avatar{"Helmet", "Body", "Arms", "Legs", "Pack", "Gun"};
// Five entries against the six of avatar: there is no child for "Gun", so index 5 is out of range.
// The last entry is a path through nested children, the others are single names.
inline constexpr std::array SUB_AVATAR{"head", "body", "hand", "foot",
                                       "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/fly_bag/Bag"};
// Four entries, for the first four parts; "Pack" and "Gun" have no folder here.
inline constexpr std::array AVATAR_DIR{"Head", "Body", "Hand", "Foot"};
// One entry more than avatar, as "item_" follows the parts. The names differ from table to table
// ("Arms", "hand", "Hand", "arm_"), so go from one to another by index and do not build one name
// from the other.
inline constexpr std::array EQUIPS_ICON_STRING_PREFIX{"head_", "body_", "arm_", "foot_", "bag_", "weapons_", "item_"};

// Online rooms.
inline constexpr int GAME_MODE_TOTAL = 2;
inline constexpr int TOTAL_SEARCH_ROOM_CATEGORY = 3;
inline constexpr const char* GUN_COST = "COST:";
inline constexpr const char* GUN_AMMO = "AMMO:";
inline constexpr std::array GAME_MODE_COOP{"BOSS", "SURVIVAL"};
inline constexpr std::array GAME_MODE_VS{"CAPTURE THE FLAG", "ALL FOR ONE", "TEAM DEATHMATCH", "FREE FOR ALL"};
inline constexpr std::array PLAYER_NUM_COOP{"1 PLAYER", "2 PLAYERS", "3 PLAYERS"};
inline constexpr std::array PLAYER_NUM_VS_TDM{"4 VS 4 PLAYERS"};
inline constexpr std::array PLAYER_NUM_VS_FFA{"8 PLAYERS"};
// The choice decides which list of values applies: WIN_VALUE_FOR_SCORE for the first,
// WIN_VALUE_FOR_TIMER for the second.
inline constexpr std::array WIN_CONDITION{"SCORE", "TIMER"};
inline constexpr std::array WIN_VALUE_FOR_SCORE{"500", "1000", "1500"};
inline constexpr std::array WIN_VALUE_FOR_TIMER{"5", "10", "15"};
// The modes stand in another order than in GAME_MODE_COOP: "BOSS" is 0 there and 2 here, so
// subtracting 1 for "ANY" does not convert an index.
inline constexpr std::array STR_SEARCH_ROOM_GAME_MODE_COOP{"ANY", "SURVIVAL", "BOSS"};
// Here the order is that of GAME_MODE_VS moved by one: "FREE FOR ALL" is 3 there and 4 here.
inline constexpr std::array STR_SEARCH_ROOM_GAME_MODE_VS{"ANY", "CAPTURE THE FLAG", "ALL FOR ONE", "TEAM DEATHMATCH",
                                                         "FREE FOR ALL"};
// Entry n is the label for entry n of SEARCH_ROOM_PLAYER_NUM_COOP, so "2 PLAYERS" at index 1 goes
// with the value 2.
inline constexpr std::array STR_SEARCH_ROOM_PLAYER_NUM_COOP{"ANY", "2 PLAYERS", "3 PLAYERS"};
inline constexpr std::array STR_SEARCH_ROOM_WIN_CONDITION{"ANY", "SCORE", "TIMER"};
inline constexpr std::array STR_SEARCH_ROOM_WIN_VALUE_FOR_SCORE{"ANY", "500", "1000", "1500"};
inline constexpr std::array STR_SEARCH_ROOM_WIN_VALUE_FOR_TIMER{"ANY", "5", "10", "15"};
// The first of each stands for "any".
inline constexpr std::array<uint8_t, 3> SEARCH_ROOM_PLAYER_NUM_COOP{0, 2, 3};
// Matches the labels "ANY", "SCORE" and "TIMER". Here 0 is a real condition, the timer, so "any"
// needs a number of its own and must not be tested as zero.
inline constexpr std::array<uint8_t, 3> SEARCH_ROOM_WIN_CONDITION{100, 1, 0};
// Goes with STR_SEARCH_ROOM_WIN_VALUE_FOR_SCORE entry by entry. The values up to 1500 do not fit
// the uint8_t of the arrays above.
inline constexpr std::array<int16_t, 4> SEARCH_ROOM_WIN_VALUE_FOR_SCORE{0, 500, 1000, 1500};
inline constexpr std::array<int16_t, 4> SEARCH_ROOM_WIN_VALUE_FOR_TIMER{0, 5, 10, 15};

// Colours.
inline constexpr Color COLOR_DISABLE_COMBOBOX = Color{0, 0, 0, 1};
// Braces take components from 0 to 1, with alpha last; FromBytes takes them from 0 to 255.
inline constexpr Color fontColor_cyan = Color{0.4f, 1, 1, 1};
// Not pure black: it is the same dark grey as fontColor_gray and COLOR_MAINMENU_TITLE.
inline constexpr Color fontColor_black = Color::FromBytes(60, 60, 60);
inline constexpr Color fontColor_gray = Color::FromBytes(60, 60, 60);
inline constexpr Color COLOR_MAINMENU_TITLE = Color::FromBytes(60, 60, 60);
inline constexpr Color fontColor_white = Color{1, 1, 1, 1};
// This and the next six are all opaque white, each a value of its own, so changing one leaves the
// others as they are.
inline constexpr Color FONT_COLOR_WEAPON_LEVEL = Color{1, 1, 1, 1};
inline constexpr Color FONT_COLOR_TIPS = Color{1, 1, 1, 1};
inline constexpr Color COLOR_REBIRTH_TIMER = Color{1, 1, 1, 1};
inline constexpr Color COLOR_POWERUP = Color{1, 1, 1, 1};
inline constexpr Color COLOR_STATISTICS_PLAYER_NAME = Color{1, 1, 1, 1};
inline constexpr Color COLOR_WIN_VALUE = Color{1, 1, 1, 1};
inline constexpr Color COLOR_MISSION_SUMMARY_IN_PROGRESS = Color{1, 1, 1, 1};
inline constexpr Color FONT_COLOR_EQUIP_NAME = Color::FromBytes(31, 173, 188);
inline constexpr Color FONT_COLOR_DESCRIPTION = Color::FromBytes(29, 186, 168);
inline constexpr Color FONT_COLOR_WIN_INFO_READY_GAME = Color::FromBytes(29, 186, 168);
inline constexpr Color FONT_COLOR_DESCRIPTION_LOCK = Color{0.4f, 0.4f, 0.4f, 1};
// The alpha of 0.8 lets a little of the scene show through.
inline constexpr Color COLOR_AIM = Color{0, 1, 1, 0.8f};
inline constexpr Color COLOR_COMBO = Color::FromBytes(255, 227, 146);
inline constexpr Color COLOR_COMBO_KILL = Color::FromBytes(255, 177, 12);
inline constexpr Color COLOR_COMBO_RED = Color{1, 0, 0, 1};
inline constexpr Color COLOR_PLAYER_SCORE = Color{1, 0, 0, 1};
inline constexpr Color COLOR_ENERGY_HUD = Color::FromBytes(255, 165, 0);
inline constexpr Color COLOR_HP_HUD = Color::FromBytes(0, 157, 255);
inline constexpr Color COLOR_MANTIS_BOSS = Color{0, 1, 1, 1};
inline constexpr Color COLOR_MANTIS_OTHER_BOSS = Color::FromBytes(255, 130, 130);
inline constexpr Color COLOR_POPULATION = Color::FromBytes(0, 179, 255);
inline constexpr Color COLOR_MISSION_SUMMARY_SUCCESS = Color::FromBytes(228, 206, 0);
inline constexpr Color COLOR_SUB_MISSION_SUMMARY_SUCCESS = Color::FromBytes(0, 255, 253);
inline constexpr Color COLOR_MISSION_SUMMARY_FAIL = Color::FromBytes(133, 133, 133);
// The same blue as COLOR_BLUE_TEAM_STRING: 0.6 of 255 is 153, or 0x99. Likewise the 254 of
// COLOR_RED_TEAM is the fe of its string. Change each pair together.
inline constexpr Color COLOR_BLUE_TEAM = Color{0, 0.6f, 1, 1};
inline constexpr Color COLOR_RED_TEAM = Color::FromBytes(254, 0, 0);
inline constexpr Color COLOR_SELF = Color::FromBytes(0, 255, 31);
inline constexpr Color COLOR_SCORE = Color::FromBytes(0, 255, 252);
// Eight colours, so an index must stay below 8; the free-for-all tables below have twelve.
inline constexpr std::array COLOR_PLAYER_ICONS{Color{1, 0.2f, 0, 1}, Color{1, 0.6f, 0, 1}, Color{1, 1, 0, 1},
                                               Color{0.2f, 1, 0, 1}, Color{0, 1, 1, 1},    Color{0, 0.6f, 1, 1},
                                               Color{0, 0.2f, 1, 1}, Color{0.6f, 0, 1, 1}};
inline constexpr std::array COLOR_TEAM_PLAYER_ICONS{Color::FromBytes(0, 179, 255), Color::FromBytes(255, 0, 135)};
// Four entries in step with PROPERTY_NAME: HP, POW, SPD, GOLD.
inline constexpr std::array PROPERTY_COLOR{Color::FromBytes(0, 159, 255), Color::FromBytes(255, 165, 0),
                                           Color::FromBytes(10, 128, 0), Color::FromBytes(255, 255, 12)};

// By seat, where everybody fights alone.
inline constexpr std::array FFA_SEAT_COLOR_PREFIX{"[ff1e00]", "[00d400]", "[ffea00]", "[00a3ee]",
                                                  "[ff8a00]", "[003eee]", "[d40084]", "[00ffd8]",
                                                  "[8f00ff]", "[ff00f3]", "[868686]", "[00745c]"};
// The twelve colours of FFA_SEAT_COLOR_PREFIX in the same order: seat 3 is "[00a3ee]" in a label
// and 0x00a3ee here. A change must go into both, or a player's name and marker would differ in
// colour.
inline constexpr std::array FFA_SEAT_COLOR{
    Color::FromHex(0xff1e00), Color::FromHex(0x00d400), Color::FromHex(0xffea00), Color::FromHex(0x00a3ee),
    Color::FromHex(0xff8a00), Color::FromHex(0x003eee), Color::FromHex(0xd40084), Color::FromHex(0x00ffd8),
    Color::FromHex(0x8f00ff), Color::FromHex(0xff00f3), Color::FromHex(0x868686), Color::FromHex(0x00745c)};

// Label markup.
inline constexpr const char* COLOR_POSTFIX = "[-]";
// A prefix goes before the text it colours and COLOR_POSTFIX after it, as in "[0099ff]BLUE[-]".
inline constexpr const char* COLOR_BLUE_TEAM_STRING = "[0099ff]";
inline constexpr const char* COLOR_RED_TEAM_STRING = "[fe0000]";
inline constexpr const char* EQUIP_COMPARE_GOOD_PREFIX = "[00ff00]";
inline constexpr const char* EQUIP_COMPARE_BAD_PREFIX = "[ff0000]";
inline constexpr const char* CURRENCY_COLOR_GOLD_PREFIX = "[ffe200]";
inline constexpr const char* CURRENCY_COLOR_MITHRIL_PREFIX = "[01ffff]";
// The same red as EQUIP_COMPARE_BAD_PREFIX, but a separate constant.
inline constexpr const char* CURRENCY_COLOR_NOT_ENOUGH_PREFIX = "[ff0000]";
inline constexpr const char* RANK_NORMAL_COLOR_PREFIX = "[00efff]";
inline constexpr const char* RANK_TOP_COLOR_PREFIX = "[fff000]";

// The index here is also the index into PROPERTY_COLOR.
inline constexpr std::array PROPERTY_NAME{"HP", "POW", "SPD", "GOLD"};
// What follows a weapon's power, by gun.
inline constexpr auto PROPERTY_POWER = [] {
    // Room for the gun ids 0 to 38, and 38 is the highest id in the rank lists. A gun with a
    // higher id needs a longer table.
    std::array<const char*, 39> suffixes{};
    // The braces alone would leave null pointers; the empty texts let a caller append any entry
    // without a check.
    suffixes.fill("");
    // Guns 29 and 30 show their power as, for example, "40 x3".
    suffixes[29] = suffixes[30] = " x3";
    return suffixes;
}();

// Twelve names, of which the last three are the same, so a cycle through the table spends a
// quarter of its steps on "loading_null".
inline constexpr std::array LOADING_SPRITE_NAMES{"loading_11", "loading_12",   "loading_13",   "loading_14",
                                                 "loading_15", "loading_16",   "loading_17",   "loading_18",
                                                 "loading_19", "loading_null", "loading_null", "loading_null"};

}  // namespace zy::UIConstant
