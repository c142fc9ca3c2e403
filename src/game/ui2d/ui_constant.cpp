/*
 * Converts between the design screen and the real one, and answers lookups for messages, rank
 * offers and the way back from the shop. The state lives in the header's inline variables.
 * InitScreenInfo must run before any conversion, since the factors are 0 until then and the
 * reverse mapping divides by them; InitMessage must likewise run before GetMessage. The rank
 * functions keep no state and search fixed tables on each call.
 */
#include "game/ui2d/ui_constant.h"

#include "base/text.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/profile/user_state.h"
#include "game/weapons/weapon.h"

namespace zy::UIConstant {

const Setting FULL_VERSION_URL("full-version-page", "", "The store page of the full version");
const Setting FACEBOOK_HOME("facebook-page", "", "Web address of the game's Facebook page");
const Setting TWITTER_HOME("twitter-page", "", "Web address of the game's Twitter page");

namespace {

constexpr Vector2 DESIGN_SCREEN{960, 640};
constexpr int WIDE_PHONE_WIDTH = 1136;
constexpr int TABLET_WIDTH = 1024;

struct RankOffer {
    int lastRank;
    int seconds;
    int mithril;
    float discount;
};

// Ordered by lastRank, because OfferAt takes the first entry that reaches the rank. Rank 4 passes
// over the first (4 > 3) and gets the second: 14400 seconds, 85 mithril, 0.75.
constexpr std::array<RankOffer, 3> RANK_OFFERS{{{3, 3600, 10, 0.5f}, {5, 14400, 85, 0.75f}, {11, 43200, 100, 0.75f}}};

RankOffer OfferAt(int rank) {
    for (const RankOffer& offer : RANK_OFFERS) {
        if (rank >= 0 && rank <= offer.lastRank) return offer;
    }
    // A negative rank, or one above 11, gets an offer of zeros.
    return {};
}

// The limits 3 and 5 repeat those of RANK_OFFERS and must change with them. Any other rank gets
// the last list.
std::vector<int> GunsAt(int rank) {
    if (rank >= 0 && rank <= 3) return {2, 5, 8, 10, 23, 28};
    if (rank == 4 || rank == 5) return {13, 16, 21, 23, 28, 29, 30, 33, 35, 38};
    return {13, 21, 23, 26, 28, 29, 30, 35, 36, 38};
}

// One axis, from a screen of one length to another, about their middles.
float Map(float value, float fromLength, float toLength, float factor) {
    // From 960 to 1920 with factor 2, 500 lies 20 from the middle, which becomes 40, and 960 + 40
    // = 1000.
    const float fromMiddle = (value - std::trunc(fromLength / 2)) * factor;
    return static_cast<float>(std::trunc(toLength / 2.0 + fromMiddle));
}

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

}  // namespace

void InitScreenInfo() {
    ScreenLocalWidth = DESIGN_SCREEN.x;
    ScreenLocalHeight = DESIGN_SCREEN.y;
    const float across = ScreenSize().x / DESIGN_SCREEN.x;
    const float up = ScreenSize().y / DESIGN_SCREEN.y;
    // One factor for both axes keeps the proportions and leaves margins at the sides: on 1136 by
    // 640 the factor is 1, and design x = 0 lands at 568 - 480 = 88.
    if (Screen::Width() == WIDE_PHONE_WIDTH) {
        ScreenAdaptived = {up, up};
    } else {
        // Below 1024 each axis has its own factor, so the picture fills the screen. From 1024 on
        // the width decides both: 1024 by 768 leaves margins above and below.
        ScreenAdaptived = {across, Screen::Width() < TABLET_WIDTH ? up : across};
    }
}

Rect GetRectForScreenAdaptived(const Rect& rct) {
    // Both corners are mapped and then subtracted, so rectangles that share an edge still share it
    // after truncation.
    const Vector2 low = GetPosForScreenAdaptived({rct.x, rct.y});
    const Vector2 high = GetPosForScreenAdaptived({rct.Right(), rct.Top()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

int GetWidthForScreenAdaptived(int v) { return ToInt(static_cast<float>(v) * ScreenAdaptived.x); }

int GetHeightForScreenAdaptived(int v) { return ToInt(static_cast<float>(v) * ScreenAdaptived.y); }

Vector2 GetPosForScreenAdaptived(Vector2 v) {
    return {Map(v.x, ScreenLocalWidth, ScreenSize().x, ScreenAdaptived.x),
            Map(v.y, ScreenLocalHeight, ScreenSize().y, ScreenAdaptived.y)};
}

// The same mapping with the lengths swapped and the factor inverted: 1000 on a screen 1920 wide
// comes back as 480 + 40 / 2 = 500.
Vector2 GetReversePosForScreenAdaptived(Vector2 v) {
    return {Map(v.x, ScreenSize().x, ScreenLocalWidth, 1 / ScreenAdaptived.x),
            Map(v.y, ScreenSize().y, ScreenLocalHeight, 1 / ScreenAdaptived.y)};
}

std::string FormatNum(int val) { return GroupedText(val); }

void InitMessage() {
    const GameDataTable& messages = GetSheet(DataFileName::TEXT_LIST, DataSheetName::MESSAGE);
    // Clearing first lets this run again for another language; row n becomes message n.
    mMessageDescriptions.clear();
    for (int row = 0; row < messages.Count(); row++)
        mMessageDescriptions.push_back(Localize(messages.GetString(row, 0)));
}

const std::string& GetMessage(int index) { return At(mMessageDescriptions, index); }

// Records the way back and loads nothing.
void GotoShopAndCustomize(uint8_t curScene, uint8_t phase) {
    currentScene = curScene;
    initPhase = phase;
}

void ExitShopAndCustomize() {
    // In the order of the SCENE_ numbers, which index it. Another number loads no scene.
    constexpr std::array SCENES{"StartMenu", "SoloMenu", "MultiMenu"};
    if (HasIndex(SCENES, currentScene)) Scene::Load(SCENES[currentScene]);
}

std::vector<std::shared_ptr<Weapon>> GetRankWeapon(int rank) {
    const std::vector<int> guns = GunsAt(rank);
    std::vector<std::shared_ptr<Weapon>> weapons;
    // Goes through the player's weapons and not the list, so a listed gun that is absent there is
    // left out.
    for (const auto& [key, weapon] : GameApp::GetInstance().GetUserState().GetWeapons()) {
        if (Contains(guns, weapon->GunID)) weapons.push_back(weapon);
    }
    return weapons;
}

int GetRankNeedTime(int rank) { return OfferAt(rank).seconds; }

int GetRankNeedMithril(int rank) { return OfferAt(rank).mithril; }

float GetRankDisCount(int rank) { return OfferAt(rank).discount; }

}  // namespace zy::UIConstant
