// The bars over units and the goals' markers lie over the HUD's own widgets, and what comes close to the lens gives
// way.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

#include "drive/battle_steps.h"
#include "drive/script.h"
#include "engine/assets/resources.h"
#include "engine/host/screen.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "game/enemies/allies/robot.h"
#include "game/frame/game_world.h"
#include "game/frame/localization_manager.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/hud/dialogs.h"
#include "game/hud/indication_effect.h"
#include "game/hud/mission_details_hud.h"
#include "game/hud/panel_gives_way.h"
#include "game/hud/radar_target_effect.h"
#include "game/hud/state_aim.h"
#include "game/hud/target_markers.h"
#include "game/hud/ui_radar.h"
#include "game/hud/user_state_hud.h"
#include "game/hud/user_state_ui.h"
#include "game/missions/item_script.h"
#include "game/missions/kinds/destination.h"
#include "game/missions/protected_item_hp_script.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/vehicles/vehicle.h"
#include "gui/pointers.h"
#include "gui/text/text_layout.h"
#include "hud_fixture.h"
#include "support/screen_size.h"
#include "support/widget_rects.h"

namespace zy {
namespace {

// The largest difference of one channel between the two pictures, over a square of that many design pixels on either
// side of a point of the screen (from its bottom left).
int MostChange(const Image& before, const Image& after, Vector2 screen, float halfSide) {
    const int half = std::max(1, ToInt(halfSide * gui::Root::PixelScale()));
    const int cx = ToInt(screen.x), cy = before.height - 1 - ToInt(screen.y);
    int most = 0;
    for (int y = std::max(0, cy - half); y <= std::min(before.height - 1, cy + half); y++) {
        for (int x = std::max(0, cx - half); x <= std::min(before.width - 1, cx + half); x++) {
            for (int channel = 0; channel < 3; channel++) {
                most = std::max(most, std::abs(int(before.At(x, y)[channel]) - int(after.At(x, y)[channel])));
            }
        }
    }
    return most;
}

// How much one part of a template changes the picture at a point of the screen (from its bottom left): the template
// is put where `point`, in its own space, lies on that point at that depth from the lens, and the part is hidden.
int PartChangeAt(Camera& camera, const char* path, const char* part, Vector3 point, Vector2 screen, float depth) {
    const Ref<Object> look = Instantiate(path);
    look->SetPosition(camera.ScreenToWorldPoint(ToVector3(screen).WithZ(depth)) - point);
    const Image with = Display::Capture();
    look->Find(part)->SetActive(false);
    const int change = MostChange(Display::Capture(), with, screen, 2);
    DestroyNow(look);
    return change;
}

// How much the picture changes within a box of the screen (from its bottom left): the sum, over its pixels, of the
// largest difference of one channel.
int ChangeWithin(const Image& before, const Image& after, Vector2 low, Vector2 high) {
    int change = 0;
    for (int y = std::max(0, ToInt(low.y)); y <= std::min(before.height - 1, ToInt(high.y)); y++) {
        for (int x = std::max(0, ToInt(low.x)); x <= std::min(before.width - 1, ToInt(high.x)); x++) {
            const int row = before.height - 1 - y;
            int most = 0;
            for (int channel = 0; channel < 3; channel++) {
                most = std::max(most, std::abs(int(before.At(x, row)[channel]) - int(after.At(x, row)[channel])));
            }
            change += most;
        }
    }
    return change;
}

// How many pixels within a box of the screen (from its bottom left) are burnt to near white.
int BurntWithin(const Image& picture, Vector2 low, Vector2 high) {
    int burnt = 0;
    for (int y = std::max(0, ToInt(low.y)); y <= std::min(picture.height - 1, ToInt(high.y)); y++) {
        for (int x = std::max(0, ToInt(low.x)); x <= std::min(picture.width - 1, ToInt(high.x)); x++) {
            const auto pixel = picture.At(x, picture.height - 1 - y);
            if (pixel[0] > 235 && pixel[1] > 235 && pixel[2] > 235) ++burnt;
        }
    }
    return burnt;
}

// How much a thing of that template changes the picture at a point of the screen, placed so that its `point` (in its
// own space) lies under that point at that depth, turned so.
int ChangeOfAThingAt(Camera& camera, const Image& without, const char* path, Vector3 point, Quaternion rotation,
                     Vector2 screen, float depth) {
    const Ref<Object> thing = Instantiate(path);
    thing->SetRotation(rotation);
    thing->SetPosition(camera.ScreenToWorldPoint(ToVector3(screen).WithZ(depth)) - thing->TransformDirection(point));
    const int change = MostChange(without, Display::Capture(), screen, 2);
    DestroyNow(thing);
    return change;
}

// The first mission at 1280x720, the screen's own size given back afterwards.
struct FirstMissionAt1280 {
    KeptScreenSize kept;
    int sized = (Screen::SetSize(1280, 720), 0);
    Battle battle{FirstMission()};
};

// The check run on the first mission, just loaded, at each of the three sizes the HUD is laid out for.
void AtEveryHudSize(const std::function<void(Battle&)>& check) {
    for (const auto& [width, height] : {std::pair{960, 640}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        KeptScreenSize kept;
        Screen::SetSize(width, height);
        Battle battle(FirstMission());
        check(battle);
    }
}

// The first mission at 1280x720 a second in, with one Drone that each stay holds where it is put.
struct OneDroneHeld : FirstMissionAt1280 {
    Enemy* enemy = nullptr;
    OneDroneHeld() {
        battle.Step(1);
        enemy = &battle.Spawn(EnemyType::DRONE,
                              battle.Soldier().GetPosition() - battle.Soldier().GetTransform()->Forward() * 30);
    }
    // Where its middle stands to be seen at that point of the screen, that far from the lens.
    static Vector3 Spot(Vector2 screen, float depth) {
        return Camera::Main()->ScreenToWorldPoint(ToVector3(screen).WithZ(depth)) - Vector3{0, 0.4f, 0};
    }
    void StayAt(Vector3 place, float seconds) {
        (void)battle.StepUntil(
            [&] {
                enemy->GetObject()->SetPosition(place);
                return false;
            },
            seconds);
    }
};

// Out in the basin, looking north along it past the fallen freighter: what stands 45 m off under any of the HUD's
// panels is seen there, where round the landing the canyon's walls stand a little over 20 m off and hide it.
void LookAlongTheBasin(Battle& battle) {
    battle.Soldier().GetObject()->SetPosition({3, 0, -95});
    ThirdPersonStandardCameraScript::OnMainCamera()->SetHeading(0);
    battle.Step(0.2f);
}

// The box round the points of the screen it is given.
class ScreenBox {
public:
    void Take(Vector2 point) {
        mLow = {std::min(mLow.x, point.x), std::min(mLow.y, point.y)};
        mHigh = {std::max(mHigh.x, point.x), std::max(mHigh.y, point.y)};
    }
    Rect Box() const { return {mLow.x, mLow.y, mHigh.x - mLow.x, mHigh.y - mLow.y}; }

private:
    Vector2 mLow{INFINITE, INFINITE}, mHigh{-INFINITE, -INFINITE};
};

// Where the models under an object are drawn on the screen.
Rect ScreenRectOfModels(const Camera& camera, const Object& object) {
    ScreenBox box;
    for (const Ref<Renderer>& model : object.GetComponentsInChildren<Renderer>()) {
        const Bounds bounds = model->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            box.Take(camera
                         .WorldToScreenPoint({corner & 1 ? bounds.max.x : bounds.min.x,
                                              corner & 2 ? bounds.max.y : bounds.min.y,
                                              corner & 4 ? bounds.max.z : bounds.min.z})
                         .XY());
        }
    }
    return box.Box();
}

// A done side goal's name scrolls through the notice window's clip: it must be shown whole there.
void ExpectShownWholeThroughTheNoticeWindow(const Rect& name) {
    const Object& holder = HudPiece("NoticeWindow");
    const Vector4 clip = holder.GetComponent<gui::Panel>()->clipRange;
    const gui::Root& root = *gui::Root::Of(holder);
    const float low = root.WorldToScreen(holder.TransformPoint({clip.x, clip.y - clip.w / 2, 0})).y;
    const float high = root.WorldToScreen(holder.TransformPoint({clip.x, clip.y + clip.w / 2, 0})).y;
    EXPECT_GE(name.y, low - 2) << "cut by the window it scrolls through";
    EXPECT_LE(name.Top(), high + 2) << "cut by the window it scrolls through";
}

// What a pickup gave him is written at the top left under his health, where neither the soldier, the crosshair nor the
// way ahead stands behind the words, nor what he fights in the middle of the picture, and is gone again after a glance.
// While the radio speaks there, the line steps down under the call's words.
TEST(HudLayers, APickupsLineIsWrittenClearOfTheSoldierAndStaysToBeRead) {
    FirstMissionAt1280 at;
    Battle& battle = at.battle;
    battle.Step(1);
    const Object& radio = HudPiece("FightDialog");
    const auto writtenAs = [&](const std::string& line) {
        for (const Ref<gui::Label>& label : HudPiece("Feats").GetComponentsInChildren<gui::Label>()) {
            if (label->Text() == line) return label;
        }
        return Ref<gui::Label>();
    };
    for (const bool speaking : {true, false}) {
        SCOPED_TRACE(speaking ? "the radio speaking" : "the radio quiet");
        ASSERT_TRUE(battle.StepUntil([&] { return radio.ActiveInHierarchy() == speaking; }, 30));
        const std::string line =
            speaking ? "Present: Damage +30%, Healing per second +3% for 15 s" : "Hyper Clip: Damage +50% for 20 s";
        UserStateHUD::GetInstance().InfoBox().SetPrivateAchieveWithoutNum(line);
        battle.Step(0.5f);
        ASSERT_EQ(radio.ActiveInHierarchy(), speaking);
        const Ref<gui::Label> written = writtenAs(line);
        ASSERT_TRUE(written);
        const Rect words = ScreenRectOf(*written);
        // Over a bright hull the gold words alone were hard to read, the more as they faded: they stand on a plate.
        const Ref<gui::Sprite> shade = written->Owner().Parent()->Find<gui::Sprite>("Shade");
        ASSERT_TRUE(shade && shade->Owner().ActiveInHierarchy()) << "no plate under the words";
        const Rect plate = ScreenRectOf(*shade);
        EXPECT_TRUE(plate.x <= words.x && plate.Right() >= words.Right() && plate.y <= words.y + 2 &&
                    plate.Top() >= words.Top() - 2)
            << "the plate does not lie under the whole of the words";
        EXPECT_LT(plate.width, words.width + 40) << "the plate reaches far past the words";
        const Rect soldier = ScreenRectOfModels(*Camera::Main(), *battle.Soldier().GetObject());
        EXPECT_FALSE(words.Overlaps(soldier)) << "written across the soldier";
        const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
        const float crosshair = Screen::Height() * 0.1f;
        EXPECT_FALSE(words.Overlaps({middle.x - crosshair, middle.y - crosshair, 2 * crosshair, 2 * crosshair}))
            << "written across the crosshair";
        EXPECT_GT(words.y, Screen::Height() * (speaking ? 0.55f : 0.75f)) << "down over the way ahead";
        EXPECT_LT(words.x, Screen::Width() * 0.05f) << "not at the left";
        EXPECT_LT(words.Center().x, Screen::Width() * 0.3f) << "over the middle of the picture";
        const Rect mission = ScreenRectOf(*HudPiece("MainMission").GetComponent<gui::Widget>());
        EXPECT_FALSE(words.Overlaps(mission)) << "across the mission's line";
        const Object& notices = HudPiece("NoticeWindow");
        const Vector4 clip = notices.GetComponent<gui::Panel>()->clipRange;
        const float noticeLow =
            gui::Root::Of(notices)->WorldToScreen(notices.TransformPoint({0, clip.y - clip.w / 2, 0})).y;
        EXPECT_LT(words.Top(), noticeLow) << "across the notice of a side goal";
        if (speaking) {
            const Rect call = ScreenRectOf(*radio.FindDescendant("Plate")->GetComponent<gui::Widget>());
            EXPECT_FALSE(words.Overlaps(call)) << "across the radio's words";
        }
        battle.Step(1);  // a glance: a line of these is read in about a second
        EXPECT_TRUE(Reads(line)) << "gone before it can be read";
        battle.Step(0.8f);
        EXPECT_FALSE(Reads(line)) << "still over the fight";
    }
}

// The side goals that their key unfolds under the mission's line lie clear of the radio's call at the top left, while
// the radio speaks and while it is quiet, and fold away again on their own a little after 4 s.
TEST(HudLayers, TheSideGoalsUnfoldedByTheirKeyLieClearOfTheRadiosCallAndFoldAgain) {
    AtEveryHudSize([](Battle& battle) {
        battle.Step(1);
        const Object& radio = HudPiece("FightDialog");
        for (const bool speaking : {true, false}) {
            SCOPED_TRACE(speaking ? "the radio speaking" : "the radio quiet");
            if (speaking) UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_RADIO_1_2_1");
            ASSERT_TRUE(battle.StepUntil([&] { return radio.ActiveInHierarchy() == speaking; }, 30));
            Script::Run("key m press");
            battle.Step(0.5f);
            const auto sideAt = [](int row) {
                return ScreenRectOf(*HudPiece("Side" + std::to_string(row)).GetComponent<gui::Widget>());
            };
            ASSERT_GT(sideAt(1).height, 20) << "not unfolded";
            const Rect call = ScreenRectOf(*radio.FindDescendant("Plate")->GetComponent<gui::Widget>());
            const Rect radar = ScreenRectOf(*UIRadar::mInstance->Owner().FindDescendant("Radar")->GetComponent<gui::Widget>());
            const Rect pause = ScreenRectOf(*HudPiece("PauseButton").GetComponent<gui::Widget>());
            for (int row = 1; row <= 4; row++) {
                const Rect side = sideAt(row);
                EXPECT_FALSE(speaking && side.Overlaps(call)) << "side goal " << row << " across the radio's words";
                EXPECT_FALSE(side.Overlaps(radar)) << "side goal " << row << " across the radar";
                EXPECT_FALSE(side.Overlaps(pause)) << "side goal " << row << " across the pause button";
            }
            battle.Step(4);
            EXPECT_LT(sideAt(1).height, 1) << "still unfolded";
        }
    });
}

// A side goal just done is named where nothing of the soldier stands and the goal ahead seldom does: right under the
// mission's line and the ring's bar, at the top of the picture, across neither, and whole inside the window it scrolls
// through.
TEST(HudLayers, ADoneSideGoalIsNamedUnderTheMissionsLine) {
    Battle battle(FirstMission());
    battle.Step(1);
    MissionDetailsHUD::mInstance->OnSubMissionComplete({1});
    battle.Step(0.8f);  // scrolled in
    const gui::Label& notice = *HudPiece("Notice").GetComponent<gui::Label>();
    ASSERT_FALSE(notice.Text().empty());
    const Rect words = ScreenRectOf(notice);
    const Rect soldier = ScreenRectOfModels(*Camera::Main(), *battle.Soldier().GetObject());
    EXPECT_FALSE(words.Overlaps(soldier)) << "written across the soldier";
    const Rect line = ScreenRectOf(*HudPiece("MainMission").GetComponent<gui::Widget>());
    const Rect ring = ScreenRectOf(*HudPiece("Progress").GetComponent<gui::Widget>());
    EXPECT_FALSE(words.Overlaps(line)) << "across the mission's line";
    EXPECT_FALSE(words.Overlaps(ring)) << "across the ring's bar";
    EXPECT_LT(words.Top(), ring.y + 1) << "over the ring's bar";
    EXPECT_GT(words.Top(), line.y - 0.1f * Screen::Height()) << "far under the mission's line";
    EXPECT_TRUE(words.x < line.Center().x && words.Right() > line.Center().x) << "not under the line's middle";
    ExpectShownWholeThroughTheNoticeWindow(words);
}

// While the radio speaks at the top left, the name of a side goal just done is written clear of its call, at the
// narrowest screen too, where it began under the call's plate, and short of the pause button and the radar, on one
// line and large enough to read.
TEST(HudLayers, ADoneSideGoalsNameIsWrittenClearOfTheRadiosCall) {
    AtEveryHudSize([](Battle& battle) {
        UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_HUD_RESTART");
        battle.Step(1);
        const Object& plate = *HudPiece("FightDialog").FindDescendant("Plate");
        ASSERT_TRUE(plate.ActiveInHierarchy());
        MissionDetailsHUD::mInstance->OnSubMissionComplete({1});
        battle.Step(0.8f);  // scrolled in
        const gui::Label& notice = *HudPiece("Notice").GetComponent<gui::Label>();
        ASSERT_FALSE(notice.Text().empty());
        const Rect words = ScreenRectOf(notice);
        EXPECT_FALSE(words.Overlaps(ScreenRectOf(*plate.GetComponent<gui::Widget>()))) << "under the radio's call";
        EXPECT_FALSE(words.Overlaps(ScreenRectOf(*HudPiece("PauseButton").GetComponent<gui::Widget>())));
        const Object& radar = *UIRadar::mInstance->Owner().FindDescendant("Radar");
        EXPECT_FALSE(words.Overlaps(ScreenRectOf(*radar.GetComponent<gui::Widget>()))) << "under the radar";
        EXPECT_LE(notice.Layout().lines.size(), 1u) << "broken in two";
        EXPECT_GE(notice.Layout().fontSize, 16) << "too small to read";
        const Rect line = ScreenRectOf(*HudPiece("MainMission").GetComponent<gui::Widget>());
        EXPECT_FALSE(words.Overlaps(line)) << "across the mission's line";
        // Once the radio is quiet it is written under the line's middle again.
        ASSERT_TRUE(battle.StepUntil([&] { return !plate.ActiveInHierarchy(); }, 30));
        MissionDetailsHUD::mInstance->OnSubMissionComplete({2});
        battle.Step(0.8f);
        const Rect quiet = ScreenRectOf(notice);
        EXPECT_TRUE(quiet.x < line.Center().x && quiet.Right() > line.Center().x) << "not under the line's middle";
    });
}

// On a level with a charger, the tag that says whether he holds the charge stands under the mission's line and reads on
// one line, clear of the radio's call while it speaks, of the radar and of the pause button, at every screen; once the
// radio is quiet it stands under the line's middle again. On the narrowest screen its start lay under the call's plate.
TEST(HudLayers, TheChargesTagStandsUnderTheMissionsLineClearOfTheRadiosCall) {
    for (const auto& [width, height] : {std::pair{960, 640}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        KeptScreenSize kept;
        Screen::SetSize(width, height);
        Battle battle({.scene = "Campaign04_01", .prepare = [](UserState& profile) {
                           profile.SetSelectedStageIndex(3);
                           profile.SetSelectedSubStageIndex(3);
                       }});
        // It shows once the level's opening look has passed and the HUD with it.
        const auto shown = [] {
            const Ref<Object> tag = HUDBase::instance ? HUDBase::instance->Owner().FindDescendant("ChargeTag") : nullptr;
            return tag && tag->ActiveInHierarchy();
        };
        ASSERT_TRUE(battle.StepUntil(shown, 30)) << "no tag on a level with a charger";
        const Object& tag = HudPiece("ChargeTag");
        const gui::Label& words = *HudPiece("ChargeText").GetComponent<gui::Label>();
        EXPECT_EQ(words.Text(), "Not charged: stand in the charger");
        const Object& plate = *HudPiece("FightDialog").FindDescendant("Plate");
        UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_RADIO_4_3_2");
        ASSERT_TRUE(battle.StepUntil([&] { return plate.ActiveInHierarchy(); }, 5));
        battle.Step(0.2f);
        const Rect line = ScreenRectOf(*HudPiece("MainMission").GetComponent<gui::Widget>());
        const Rect radar = ScreenRectOf(*UIRadar::mInstance->Owner().FindDescendant("Radar")->GetComponent<gui::Widget>());
        const Rect pause = ScreenRectOf(*HudPiece("PauseButton").GetComponent<gui::Widget>());
        for (const bool speaking : {true, false}) {
            SCOPED_TRACE(speaking ? "the radio speaking" : "the radio quiet");
            if (!speaking) {
                ASSERT_TRUE(battle.StepUntil([&] { return !plate.ActiveInHierarchy(); }, 30));
            }
            const Rect at = ScreenRectOf(*tag.GetComponent<gui::Widget>());
            EXPECT_FALSE(speaking && at.Overlaps(ScreenRectOf(*plate.GetComponent<gui::Widget>())))
                << "under the radio's call";
            EXPECT_FALSE(at.Overlaps(radar)) << "across the radar";
            EXPECT_FALSE(at.Overlaps(pause)) << "across the pause button";
            EXPECT_FALSE(at.Overlaps(line)) << "across the mission's line";
            EXPECT_LT(at.Top(), line.y + 2) << "not under the mission's line";
            EXPECT_LE(words.Layout().lines.size(), 1u) << "broken in two";
            if (!speaking) {
                EXPECT_TRUE(at.x < line.Center().x && at.Right() > line.Center().x) << "not under its middle";
            }
        }
    }
}

// On 4-3 a side goal done while the tag says whether he holds the charge is named under the tag: played by hand, the
// name of "Kill 15 with assault rifles..." was written across the tag, and neither could be read. In every language,
// at the narrowest screen and the common one.
TEST(HudLayers, ADoneSideGoalsNameIsWrittenUnderTheChargesTag) {
    for (const auto& [width, height] : {std::pair{960, 640}, std::pair{1280, 720}}) {
        for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " " + EnumName(language));
            KeptScreenSize kept;
            Screen::SetSize(width, height);
            Battle battle({.scene = "Campaign04_01", .prepare = [](UserState& profile) {
                               profile.SetSelectedStageIndex(3);
                               profile.SetSelectedSubStageIndex(3);
                           }});
            LocalizationManager::GetInstance().SetCurrentLanguage(language);
            const auto shown = [] {
                const Ref<Object> tag =
                    HUDBase::instance ? HUDBase::instance->Owner().FindDescendant("ChargeTag") : nullptr;
                return tag && tag->ActiveInHierarchy();
            };
            ASSERT_TRUE(battle.StepUntil(shown, 30)) << "no tag on a level with a charger";
            const Object& tag = HudPiece("ChargeTag");
            const gui::Label& words = *HudPiece("ChargeText").GetComponent<gui::Label>();
            const gui::Label& notice = *HudPiece("Notice").GetComponent<gui::Label>();
            MissionDetailsHUD::mInstance->OnSubMissionComplete({1});
            battle.Step(0.8f);  // scrolled in
            ASSERT_TRUE(tag.ActiveInHierarchy());
            ASSERT_FALSE(notice.Text().empty());
            const Rect line = ScreenRectOf(*HudPiece("MainMission").GetComponent<gui::Widget>());
            const Rect at = ScreenRectOf(*tag.GetComponent<gui::Widget>());
            const Rect name = ScreenRectOf(notice);
            EXPECT_FALSE(name.Overlaps(at)) << "the done goal's name across the charge's tag";
            EXPECT_FALSE(name.Overlaps(ScreenRectOf(words))) << "across the tag's words";
            EXPECT_LT(name.Top(), at.y + 1) << "over the tag";
            EXPECT_GT(name.Top(), line.y - 0.15f * Screen::Height()) << "far under the mission's line";
            EXPECT_LE(notice.Layout().lines.size(), 1u) << "broken in two";
            EXPECT_LE(words.Layout().lines.size(), 1u) << "the tag broken in two";
            ExpectShownWholeThroughTheNoticeWindow(name);
            LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
        }
    }
}

// The fallen soldier's page shows the gold and mithril he has inside its own band, beside the count, not over the
// battle under the mission's line.
TEST(HudLayers, TheFallenSoldiersPurseStandsInThePagesBand) {
    Battle battle(FirstMission([](UserState& profile) { profile.AddMithril(15); }));
    battle.Step(1);
    AwaitRebirthPage(battle);
    Object& page = HudPiece("RebirthPage");
    ASSERT_TRUE(page.ActiveInHierarchy());
    const Rect band = ScreenRectOf(*page.FindDescendant("Band")->GetComponent<gui::Widget>());
    const Rect line = ScreenRectOf(*HudPiece("MainMission").GetComponent<gui::Widget>());
    const Rect count = ScreenRectOf(*page.FindDescendant("Countdown")->GetComponent<gui::Widget>());
    for (const char* part : {"Gold", "Mithril"}) {
        const Rect drawn =
            ScreenRectOf(*page.FindDescendant("MoneyStatus")->FindDescendant(part)->GetComponent<gui::Widget>());
        EXPECT_TRUE(drawn.x >= band.x && drawn.Right() <= band.Right() && drawn.y >= band.y &&
                    drawn.Top() <= band.Top())
            << part << " outside the page's band";
        EXPECT_FALSE(drawn.Overlaps(line)) << part << " across the mission's line";
        EXPECT_FALSE(drawn.Overlaps(count)) << part << " across the count";
    }
}

// The fallen soldier's band stands over his head, as the end's bands do, and short of the radar and the clock under
// it, which stay up while he waits for his rebirth, at every size of screen; the button stands on him.
TEST(HudLayers, TheFallenSoldiersBandStandsClearOfTheRadarTheClockAndHim) {
    AtEveryHudSize([](Battle& battle) {
        battle.Step(1);
        AwaitRebirthPage(battle);
        Object& page = HudPiece("RebirthPage");
        ASSERT_TRUE(page.ActiveInHierarchy());
        ASSERT_TRUE(HudPiece("Clock").ActiveInHierarchy());
        const Rect band = ScreenRectOf(*page.FindDescendant("Band")->GetComponent<gui::Widget>());
        const Rect radar =
            ScreenRectOf(*UIRadar::mInstance->Owner().FindDescendant("Radar")->GetComponent<gui::Widget>());
        const Rect clock = ScreenRectOf(*HudPiece("Clock").GetComponent<gui::Widget>());
        const Rect button = ScreenRectOf(*page.FindDescendant("RebirthButton")->GetComponent<gui::Widget>());
        const Rect soldier = ScreenRectOfModels(*Camera::Main(), *battle.Soldier().GetObject());
        EXPECT_FALSE(band.Overlaps(radar)) << "across the radar";
        EXPECT_FALSE(band.Overlaps(clock)) << "across the clock";
        EXPECT_FALSE(band.Overlaps(button)) << "across the rebirth button";
        EXPECT_FALSE(band.Overlaps(soldier)) << "across him";
    });
}

// The bands that say the battle is won or lost end short of the radar and the clock under it, which stay up till the
// result page, at every size of screen.
TEST(HudLayers, TheEndsBandsStandClearOfTheRadarAndTheClock) {
    AtEveryHudSize([](Battle& battle) {
        battle.Step(1);
        const Rect radar =
            ScreenRectOf(*UIRadar::mInstance->Owner().FindDescendant("Radar")->GetComponent<gui::Widget>());
        const Rect clock = ScreenRectOf(*HudPiece("Clock").GetComponent<gui::Widget>());
        for (const char* end : {"Won", "Lost"}) {
            SCOPED_TRACE(end);
            if (std::string(end) == "Won") MissionDetailsHUD::mInstance->OnWin();
            if (std::string(end) == "Lost") MissionDetailsHUD::mInstance->OnFail();
            battle.Step(0.5f);
            ASSERT_TRUE(HudPiece(end).ActiveInHierarchy());
            ASSERT_TRUE(HudPiece("Clock").ActiveInHierarchy());
            const Rect band = ScreenRectOf(*HudPiece(end).Find("Band")->Child(0).GetComponent<gui::Widget>());
            EXPECT_FALSE(band.Overlaps(radar)) << "across the radar";
            EXPECT_FALSE(band.Overlaps(clock)) << "across the clock";
        }
    });
}

// The end's band leaves as it came, over the battle, and fades as it goes: caught half past the screen's edge at full
// strength, the won band read as a word cut short, "PLETE", coming in.
TEST(HudLayers, TheEndsBandFadesAsItLeaves) {
    for (const char* end : {"Won", "Lost"}) {
        SCOPED_TRACE(end);
        Battle battle(FirstMission());
        battle.Step(1);
        std::string(end) == "Won" ? MissionDetailsHUD::mInstance->OnWin() : MissionDetailsHUD::mInstance->OnFail();
        const gui::Panel& band = *HudPiece(end).GetComponent<gui::Panel>();
        const Vector3 shown = HudPiece(end).LocalPosition();
        battle.Step(2.6f);
        EXPECT_EQ(band.alpha, 1);
        battle.Step(0.35f);
        EXPECT_NE(HudPiece(end).LocalPosition(), shown) << "it is leaving";
        EXPECT_GT(band.alpha, 0.2f);
        EXPECT_LT(band.alpha, 0.8f);
        battle.Step(0.5f);
        EXPECT_LT(band.alpha, 0.01f);
    }
}

// The narrow end's bands keep their titles whole on one line in every language, and printed larger than any page's
// title.
TEST(HudLayers, TheEndsBandsTitlesFitOnOneLineInEveryLanguage) {
    constexpr float LEAST_FONT = 40;  // a page's title is 28
    AtEveryHudSize([&](Battle& battle) {
        battle.Step(1);
        for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
            LocalizationManager::GetInstance().SetCurrentLanguage(language);
            battle.Step(0.1f);
            for (const auto& [end, title] : {std::pair{"Won", "Title"}, {"Lost", "Defeat"}, {"Lost", "Retreat"}}) {
                const gui::Label& label = *HudPiece(end).FindDescendant(title)->GetComponent<gui::Label>();
                EXPECT_EQ(label.Layout().lines.size(), 1u) << EnumName(language) << " " << title;
                EXPECT_GE(label.Layout().fontSize, LEAST_FONT) << EnumName(language) << " " << title;
            }
        }
        LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
    });
}

// A guarded unit's bar is drawn over the HUD's own widgets, which would hide how the unit fares where it is seen under
// them, as a skill button does. What covers the battle, as the pause menu does, covers it too.
TEST(HudLayers, AUnitsBarIsDrawnOverTheHudsWidgetsAndUnderWhatCoversTheBattle) {
    Battle battle(FirstMission());
    UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_HUD_RESTART");
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const Ref<Object> bar = Instantiate("Mission/Protected/WideBar");
    ASSERT_TRUE(bar);
    // How much the bar changes the picture at the middle of a piece of the screen, its fill held 5 m along the lens's
    // line through there, facing the lens.
    const auto changeOver = [&](const Object& piece, float step) {
        const Vector2 screen = gui::Root::Of(piece)->WorldToScreen(piece.Position());
        bar->SetActive(false);
        battle.Step(step);
        const Image without = Display::Capture();
        bar->SetActive(true);
        bar->SetPosition(camera.ScreenToWorldPoint(ToVector3(screen).WithZ(5)));
        battle.Step(step);
        return MostChange(without, Display::Capture(), screen, 2);
    };
    for (const char* path : {"Skill1/Icon"}) {
        const std::string name = path;
        const Object& piece = *HudPiece(name.substr(0, name.find('/'))).FindDescendant(name.substr(name.find('/') + 1));
        ASSERT_TRUE(piece.ActiveInHierarchy()) << path;
        EXPECT_GT(changeOver(piece, 0.02f), 60) << path;
    }
    Press(battle, "escape");
    battle.Step(0.3f);
    ASSERT_TRUE(HudPiece("PauseMenu").ActiveInHierarchy());
    EXPECT_LE(changeOver(HudPiece("Resume"), 0), 8) << "under the pause menu";
}

// The pixels of a guarded unit's bar within a box of the screen (from its bottom left), told by its fill's green.
int BarPixelsWithin(const Image& picture, Vector2 low, Vector2 high) {
    int count = 0;
    for (int y = std::max(0, ToInt(low.y)); y <= std::min(picture.height - 1, ToInt(high.y)); y++) {
        for (int x = std::max(0, ToInt(low.x)); x <= std::min(picture.width - 1, ToInt(high.x)); x++) {
            const uint8_t* pixel = picture.At(x, picture.height - 1 - y);
            count += std::abs(pixel[0] - 0x5d) < 40 && pixel[1] > 0xd0 && std::abs(pixel[2] - 0x9b) < 40;
        }
    }
    return count;
}

// A guarded unit's bar is drawn over the HUD, but not over the radar's map, which it would hide with the soldier's
// arrow and the enemies round him, nor over the clock under it: where its unit stands behind them on the screen, as
// the uplink does at the right of 5-2, the bar stands aside, whole, by the shortest way.
TEST(HudLayers, AGuardedUnitsBarStandsAsideFromTheRadarAndTheClock) {
    Battle battle(FirstMission());
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const Object& radar = *UIRadar::mInstance->Owner().FindDescendant("Radar");
    const Object& clock = HudPiece("Clock");
    ASSERT_TRUE(radar.ActiveInHierarchy());
    ASSERT_TRUE(clock.ActiveInHierarchy());
    const Vector2 middle = gui::Root::Of(radar)->WorldToScreen(radar.Position());
    const float half = 84 * gui::Root::PixelScale();  // the map's frame is 168 design pixels square
    const Vector2 low = middle - Vector2{half, half}, high = middle + Vector2{half, half};
    const Vector2 clockAt = gui::Root::Of(clock)->WorldToScreen(clock.Position());
    const Vector2 clockHalf = Vector2{60, 16} * gui::Root::PixelScale();
    const Ref<Object> bar = Instantiate("Mission/Protected/WideBar");
    ASSERT_TRUE(bar);
    for (const Vector2 at : {middle, middle + Vector2{-half * 0.8f, 0}, middle - Vector2{0, half * 0.9f}, clockAt}) {
        bar->SetPosition(camera.ScreenToWorldPoint(ToVector3(at).WithZ(10)));
        battle.Step(0.05f);
        const Image picture = Display::Capture();
        EXPECT_EQ(BarPixelsWithin(picture, low, high), 0) << "on the map, placed at " << at.x << " " << at.y;
        EXPECT_EQ(BarPixelsWithin(picture, clockAt - clockHalf, clockAt + clockHalf), 0) << "on the clock";
        EXPECT_GT(BarPixelsWithin(picture, {0, 0}, {float(picture.width), float(picture.height)}), 200) << "shown";
    }
    // Clear of them, it stands over its unit.
    // (Below the radio's call, which keeps it off too, and left of the soldier, whom it gives way to.)
    const Vector2 free{Screen::Width() * 0.15f, Screen::Height() * 0.3f};
    bar->SetPosition(camera.ScreenToWorldPoint(ToVector3(free).WithZ(10)));
    battle.Step(0.05f);
    EXPECT_GT(BarPixelsWithin(Display::Capture(), free - Vector2{20, 5}, free + Vector2{20, 5}), 100);
}

// On 2-3 the foreman walks ahead up the rails, and his bar, over his helmet at the top of the picture, was drawn across
// the name of a side goal just done, under the mission's line, so that neither could be read. While the name is shown
// the bar stands beside it, at every size of screen; once the name has scrolled away the bar stands over him again.
TEST(HudLayers, AGuardedUnitsBarStandsAsideFromADoneSideGoalsName) {
    for (const auto& [width, height] : {std::pair{960, 640}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        KeptScreenSize kept;
        Screen::SetSize(width, height);
        Battle battle(FirstMission());
        battle.Step(1);
        Camera& camera = *Camera::Main();
        MissionDetailsHUD::mInstance->OnSubMissionComplete({1});
        battle.Step(0.8f);  // scrolled in
        const gui::Label& notice = *HudPiece("Notice").GetComponent<gui::Label>();
        ASSERT_FALSE(notice.Text().empty());
        const Rect words = ScreenRectOf(notice);
        const Ref<Object> bar = Instantiate("Mission/Protected/WideBar");
        ASSERT_TRUE(bar);
        const Ref<ProtectedItemHpScript> drawn = bar->GetComponentInChildren<ProtectedItemHpScript>();
        ASSERT_TRUE(drawn);
        const auto placedAt = [&](Vector2 at) {
            bar->SetPosition(camera.ScreenToWorldPoint(ToVector3(at).WithZ(10)));
            battle.Step(0.05f);
            return drawn->ScreenRect();
        };
        for (const Vector2 at : {words.Center(), Vector2{words.x + words.width * 0.2f, words.Center().y}}) {
            const std::optional<Rect> shown = placedAt(at);
            ASSERT_TRUE(shown) << "not shown";
            EXPECT_FALSE(shown->Overlaps(words)) << "on the name, placed at " << at.x << " " << at.y;
        }
        // Gone from the window it scrolls through, the name keeps nothing off.
        ASSERT_TRUE(battle.StepUntil([&] { return notice.Text().empty(); }, 10));
        battle.Step(1);
        const std::optional<Rect> shown = placedAt(words.Center());
        ASSERT_TRUE(shown) << "not shown";
        EXPECT_TRUE(shown->Overlaps(words)) << "kept off a name no longer shown";
        DestroyNow(bar);
    }
}

// Beside the lens, as the tank he escorts on 3-5 stands while he fires, a guarded unit's bar is kept off his health at
// the top left and set under it. Flush with its numbers, green under green, it read as a part of his own health: it
// stands clear of them by more than their gap from his bar, and carries the radar's shield for the unit at its end.
TEST(HudLayers, AGuardedUnitsBarSetUnderHisHealthStandsApartAndBearsItsShield) {
    Battle battle(FirstMission());
    battle.Step(1);
    const Ref<Object> bar = Instantiate("Mission/Protected/WideBar");
    ASSERT_TRUE(bar);
    Rect health = ScreenRectOf(*HudPiece("HpLabel").GetComponent<gui::Widget>());
    for (const char* part : {"HpBack", "HpBadge"}) {
        const Rect more = ScreenRectOf(*HudPiece(part).GetComponent<gui::Widget>());
        const float right = std::max(health.Right(), more.Right()), top = std::max(health.Top(), more.Top());
        health.x = std::min(health.x, more.x);
        health.y = std::min(health.y, more.y);
        health.width = right - health.x;
        health.height = top - health.y;
    }
    // Its own place is at the picture's top edge over his numbers, as a unit's that stands beside the lens is.
    const Vector2 edge{ScreenRectOf(*HudPiece("HpLabel").GetComponent<gui::Widget>()).Center().x,
                       static_cast<float>(Screen::Height())};
    bar->SetPosition(Camera::Main()->ScreenToWorldPoint(ToVector3(edge).WithZ(10)));
    battle.Step(0.05f);
    const std::optional<Rect> drawn = bar->GetComponentInChildren<ProtectedItemHpScript>()->ScreenRect();
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(drawn->Overlaps(health));
    const float apart = std::max(
        {health.y - drawn->Top(), drawn->y - health.Top(), health.x - drawn->Right(), drawn->x - health.Right()});
    EXPECT_GE(apart, 10 * gui::Root::PixelScale()) << "flush with his health";

    const Ref<MeshRenderer> plate = bar->FindDescendant("Bar")->GetComponent<MeshRenderer>();
    const Bounds shape = plate->mesh->GetBounds();
    EXPECT_GT(shape.max.y - shape.min.y, 0.4f) << "no shield stands out of the bar, .2 high";
    DestroyNow(bar);
}

// Played by hand on 2-2, the shield at the end of the miner's bar, flush with the fill and hanging under it, made with
// it one green shape, a tag whose notch read as an arrow pointing left, and a new player took it for the way to go. The
// shield stands on its own dark plate, clear of the fill: across the bar, the columns of the bar's colour fall into
// the shield's and the fill's with a dark gap between them, and the shield stands about the fill's middle line.
TEST(HudLayers, AGuardedUnitsShieldStandsApartFromItsFill) {
    Battle battle(FirstMission());
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const Ref<Object> bar = Instantiate("Mission/Protected/WideBar");
    ASSERT_TRUE(bar);
    const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() * 0.6f};
    bar->SetPosition(camera.ScreenToWorldPoint(ToVector3(middle).WithZ(5)));
    battle.Step(0.05f);
    const Image with = Display::Capture();
    bar->SetActive(false);
    const Image without = Display::Capture();
    DestroyNow(bar);
    // The pixels of the bar's green, row by row from the top and column by column from the left.
    const auto green = [&](int x, int y) {
        const uint8_t* p = with.At(x, y);
        return p[1] > 180 && p[0] < 160 && std::abs(int(p[1]) - int(without.At(x, y)[1])) > 40;
    };
    std::vector<std::pair<int, int>> columns(with.width, {with.height, -1});  // each column's highest and lowest
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            if (!green(x, y)) continue;
            columns[x].first = std::min(columns[x].first, y);
            columns[x].second = std::max(columns[x].second, y);
        }
    }
    std::vector<std::pair<int, int>> runs;  // from, to: the columns that hold green, side by side
    for (int x = 0; x < with.width; ++x) {
        if (columns[x].second < 0) continue;
        if (!runs.empty() && runs.back().second == x - 1) {
            runs.back().second = x;
        } else {
            runs.emplace_back(x, x);
        }
    }
    ASSERT_FALSE(runs.empty()) << "the bar is drawn";
    ASSERT_EQ(runs.size(), 2u) << "the shield and the fill, apart: " << runs.front().first << "-" << runs.back().second;
    const auto [shieldFrom, shieldTo] = runs[0];
    const auto [fillFrom, fillTo] = runs[1];
    const int fillHeight = columns[(fillFrom + fillTo) / 2].second - columns[(fillFrom + fillTo) / 2].first;
    EXPECT_GE(fillFrom - shieldTo, fillHeight / 2) << "the gap between shield and fill, of a fill " << fillHeight;
    int top = with.height, bottom = -1;
    for (int x = shieldFrom; x <= shieldTo; ++x)
        top = std::min(top, columns[x].first), bottom = std::max(bottom, columns[x].second);
    const float shieldMiddle = (top + bottom) / 2.0f;
    const float fillMiddle = (columns[(fillFrom + fillTo) / 2].first + columns[(fillFrom + fillTo) / 2].second) / 2.0f;
    EXPECT_LE(std::abs(shieldMiddle - fillMiddle), fillHeight / 4.0f) << "the shield hangs off the fill's line";
    EXPECT_GT(bottom - top, fillHeight) << "the shield stands out of the bar";
}

// Over a unit he guards some way off, the bar's fill stands tall enough to read how the unit fares at a glance: from
// 16 m on, where the bars are drawn no smaller, it stood four pixels of 640 tall, a thin line over the antenna's dish.
TEST(HudLayers, AGuardedUnitsBarFarOffStandsTallEnoughToRead) {
    Battle battle(FirstMission());
    battle.Step(1);
    Camera& camera = *Camera::Main();
    for (const char* path : {"Mission/Protected/WideBar", "Mission/Protected/BillBoard"}) {
        const Ref<Object> bar = Instantiate(path);
        ASSERT_TRUE(bar) << path;
        const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() * 0.6f};
        bar->SetPosition(camera.ScreenToWorldPoint(ToVector3(middle).WithZ(20)));
        battle.Step(0.05f);
        const Object& fill = *bar->FindDescendant("Fill");
        const Bounds shape = fill.GetComponent<MeshRenderer>()->mesh->GetBounds();
        const float across = (shape.min.x + shape.max.x) / 2;
        const float low = camera.WorldToScreenPoint(fill.TransformPoint({across, shape.min.y, 0})).y;
        const float high = camera.WorldToScreenPoint(fill.TransformPoint({across, shape.max.y, 0})).y;
        EXPECT_GE(high - low, Screen::Height() / 100.0f) << path;
        DestroyNow(bar);
    }
}

// Over the mission's line, the radar or the clock a guarded unit's bar would write across their words and marks: it
// is drawn beside the panel instead, still on the screen, and the panel reads as it does with no bar about.
TEST(HudLayers, AUnitsBarIsDrawnBesideThePanelsThatSayHowTheBattleGoes) {
    Battle battle(FirstMission());
    battle.Step(6);
    Camera& camera = *Camera::Main();
    const Ref<Object> bar = Instantiate("Mission/Protected/WideBar");
    ASSERT_TRUE(bar);
    const Vector2 screenLow{0, 0},
        screenHigh{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // The picture is held still, so that only the bar could change it: behind the mission's line the sky's clouds
    // drift by the real clock and a beacon's beam flickers by the game's, and both clocks go on from one battle to the
    // next, so how much they moved between two pictures depended on how long the program had run.
    // Put back however the test ends, so that a failed check leaves the clock running for the tests after it.
    struct HeldStill {
        Sky& sky;
        const Sky shown;
        explicit HeldStill(Sky& held) : sky(held), shown(held) {
            sky.clouds = sky.stars = 0;
            Time::SetScale(0);
        }
        ~HeldStill() {
            sky = shown;
            Time::SetScale(1);
        }
    } heldStill{RenderSettings::Current().sky};
    for (const char* name : {"MainMission", "Radar", "Clock"}) {
        SCOPED_TRACE(name);
        const Object& panel =
            std::string(name) == "Radar" ? *UIRadar::mInstance->Owner().FindDescendant(name) : HudPiece(name);
        ASSERT_TRUE(panel.ActiveInHierarchy());
        const Rect area = ScreenRectOf(*panel.GetComponent<gui::Widget>());
        // The radar's sweep goes round by itself: it is stopped, so that only the bar could change the picture.
        if (const Ref<Object> sweep = UIRadar::mInstance->Owner().FindDescendant("Sweep")) sweep->SetActive(false);
        const Rect still = area;
        bar->SetActive(false);
        battle.Step(0.02f);
        const Image without = Display::Capture();
        bar->SetActive(true);
        bar->SetPosition(camera.ScreenToWorldPoint(ToVector3(area.Center()).WithZ(12)));
        battle.Step(0.02f);
        const Image with = Display::Capture();
        EXPECT_LE(ChangeWithin(without, with, {still.x, still.y}, {still.Right() - 1, still.Top() - 1}), 4 * 60)
            << "written over";
        EXPECT_GT(ChangeWithin(without, with, screenLow, screenHigh), 2000) << "not drawn at all";
    }
    DestroyNow(bar);
}

// Where the escorted crawler is seen at the top right, its bar lay between the mission's line and the radar, too wide
// for the gap, and was drawn over the pause button and the radar's edge; lower down at the left it lay over the radio,
// and the antenna's over his health and a turret's time left. Wherever it is placed, it is drawn clear of every one of
// them at once, and still shown.
TEST(HudLayers, AUnitsBarSqueezedBetweenPanelsIsDrawnClearOfAllOfThem) {
    FirstMissionAt1280 at;
    Battle& battle = at.battle;
    UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_HUD_RESTART");
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const Object& mission = HudPiece("MainMission");
    const Object& radar = *UIRadar::mInstance->Owner().FindDescendant("Radar");
    const Object& pause = HudPiece("PauseButton");
    const Object& radio = *HudPiece("FightDialog").FindDescendant("Plate");
    const Object& health = HudPiece("HpBack");
    Object& ride = HudPiece("VehicleBar");
    ride.SetActive(true);  // as in a turret
    battle.Step(0.05f);
    const std::vector<const Object*> pieces{&mission, &radar, &pause, &radio, &health, &ride};
    for (const Object* piece : pieces) ASSERT_TRUE(piece->ActiveInHierarchy()) << piece->Name();
    const Rect missionAt = ScreenRectOf(*mission.GetComponent<gui::Widget>());
    const Rect radarAt = ScreenRectOf(*radar.GetComponent<gui::Widget>());
    const Ref<Object> bar = Instantiate("Mission/Protected/WideBar");
    ASSERT_TRUE(bar);
    const Vector2 between{(missionAt.Right() + radarAt.x) / 2, missionAt.Center().y};
    const auto middleOf = [](const Object& piece) { return gui::Root::Of(piece)->WorldToScreen(piece.Position()); };
    for (const Vector2 at : {between, middleOf(pause), middleOf(radio), middleOf(health), middleOf(ride)}) {
        for (const float depth : {3.0f, 5.0f, 8.0f}) {
            // His own health is drawn in a green much like the bar's: what counts is how the bar changes each piece.
            // The relay's green beam behind the mission's line flickers by the game's clock, which goes on from one
            // battle to the next: it is held for the two pictures, so that only the bar could change them.
            struct Held {
                Held() { Time::SetScale(0); }
                ~Held() { Time::SetScale(1); }
            } held;
            bar->SetActive(false);
            battle.Step(0.02f);
            const Image without = Display::Capture();
            bar->SetActive(true);
            bar->SetPosition(camera.ScreenToWorldPoint(ToVector3(at).WithZ(depth)));
            battle.Step(0.02f);
            const Image picture = Display::Capture();
            for (const Object* piece : pieces) {
                const Rect area = ScreenRectOf(*piece->GetComponent<gui::Widget>());
                const Vector2 low{area.x, area.y}, high{area.Right() - 1, area.Top() - 1};
                EXPECT_LE(std::abs(BarPixelsWithin(picture, low, high) - BarPixelsWithin(without, low, high)), 4)
                    << "over " << piece->Name() << ", placed at " << at.x << " " << at.y << ", " << depth << " m off";
            }
            EXPECT_GT(BarPixelsWithin(picture, {0, 0}, {float(picture.width), float(picture.height)}), 200) << "shown";
        }
    }
    DestroyNow(bar);
}

// The bar of what he must destroy stays in the world, under the HUD: a spire's seen over his health or under the
// mission's line was hidden by the panel, or peeped out at its edge as if it were the panel's own. Like the bars drawn
// over the HUD, it is drawn beside the panel instead, whole on the screen.
TEST(HudLayers, AWorldBarIsDrawnBesideThePanelsNotUnderThem) {
    FirstMissionAt1280 at;
    Battle& battle = at.battle;
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const Ref<Object> bar = Instantiate("Mission/Protected/ShiftHPBar");
    ASSERT_TRUE(bar);
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    for (const char* name : {"HpBack", "HpBadge", "MainMission", "GunPlate"}) {
        const Object& panel = HudPiece(name);
        ASSERT_TRUE(panel.ActiveInHierarchy()) << name;
        const Rect area = ScreenRectOf(*panel.GetComponent<gui::Widget>());
        for (const float depth : {5.0f, 9.0f}) {
            bar->SetPosition(camera.ScreenToWorldPoint(ToVector3(area.Center()).WithZ(depth)) - Vector3{0, 0.9f, 0});
            battle.Step(0.05f);
            const Rect drawn = ScreenRectOfModels(camera, *bar);
            EXPECT_GT(drawn.width, 10) << name << " " << depth;
            EXPECT_FALSE(drawn.Overlaps(area)) << "under " << name << ", " << depth << " m off";
            // (Within a pixel: the plate's depth leans its edge out a little.)
            EXPECT_TRUE(drawn.x >= -1 && drawn.y >= -1 && drawn.Right() <= screen.Right() + 1 &&
                        drawn.Top() <= screen.Top() + 1)
                << name << " " << depth << ": " << drawn.x << " " << drawn.y << " " << drawn.width << " "
                << drawn.height << " panel " << area.x << " " << area.y << " " << area.width << " " << area.height;
        }
    }
    DestroyNow(bar);
}

// A guarded unit's bar over a unit at the picture's edge stands whole a little inside it, at every size of screen: drawn
// flush with the edge, as the crawler's on 4-5 at the right, the dark end of a bar that had lost hit points ran into the
// edge and the bar read as cut by it.
TEST(HudLayers, AGuardedUnitsBarAtThePicturesEdgeStandsAGapInsideIt) {
    AtEveryHudSize([&](Battle& battle) {
        battle.Step(1);
        Camera& camera = *Camera::Main();
        const Ref<Object> bar = Instantiate("Mission/Protected/WideBar");
        ASSERT_TRUE(bar);
        const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        const float gap = 6 * gui::Root::PixelScale();  // of the 8 design pixels it keeps, less the plate's lean
        for (const Vector2 at : {Vector2{w + 10, h * 0.45f}, Vector2{-10, h * 0.45f}, Vector2{w * 0.25f, -5}}) {
            bar->SetPosition(camera.ScreenToWorldPoint(ToVector3(at).WithZ(10)));
            battle.Step(0.05f);
            const Rect drawn = ScreenRectOfModels(camera, *bar);
            EXPECT_GT(drawn.width, 10) << "shown, placed at " << at.x << " " << at.y;
            EXPECT_GE(std::min({drawn.x, drawn.y, w - drawn.Right(), h - drawn.Top()}), gap)
                << "placed at " << at.x << " " << at.y << ": " << drawn.x << " " << drawn.y << " " << drawn.Right()
                << " " << drawn.Top();
        }
        DestroyNow(bar);
    });
}

// The bar of what he must destroy (a barricade, a spire, an enemy on a route) stays in the world: a rock that stands
// before it hides it, as it hides the thing itself, where it was tracked through walls and posts across the level. The
// bar of what he guards is drawn over the rock, as it is over the HUD's widgets.
TEST(HudLayers, ABarOfWhatHeMustDestroyIsHiddenBehindARockAndOneOfWhatHeGuardsIsNot) {
    Battle battle(FirstMission());
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const Vector2 screen{Screen::Width() * 0.3f, Screen::Height() * 0.7f};
    const Quaternion facing = Quaternion::LookRotation(camera.Owner().Forward().Flat());
    // How much the bar changes the picture, its middle 16 m along the lens's line through that point of the screen,
    // with or without a rock 10 m along it, past the soldier.
    const auto changeOf = [&](const char* path, float height, bool rock) {
        Ref<Object> wall;
        if (rock) {
            wall = Instantiate("Mission/Look/Barricade");
            wall->SetRotation(facing);
            wall->SetPosition(camera.ScreenToWorldPoint(ToVector3(screen).WithZ(10)) - Vector3{0, 1.5f, 0});
        }
        battle.Step();
        const Image without = Display::Capture();
        const Ref<Object> bar = Instantiate(path);
        bar->SetPosition(camera.ScreenToWorldPoint(ToVector3(screen).WithZ(16)) - Vector3{0, height, 0});
        battle.Step();
        const int change = MostChange(without, Display::Capture(), screen, 2);
        DestroyNow(bar);
        if (wall) DestroyNow(wall);
        return change;
    };
    // Each template stands its bar that high over its unit.
    EXPECT_GT(changeOf("Mission/Protected/ShiftHPBar", 0.9f, false), 60) << "in open view";
    EXPECT_LE(changeOf("Mission/Protected/ShiftHPBar", 0.9f, true), 8) << "behind the rock";
    EXPECT_GT(changeOf("Mission/Protected/WideBar", 0, true), 60) << "a guarded object's, behind the rock";
    EXPECT_GT(changeOf("Mission/Protected/BillBoard", 2.4f, true), 60) << "an ally's, behind the rock";
}

// A goal behind him, whose marker waits at the side of the picture and never flies to the radar; it has an arrow, near
// enough to be drawn at its whole size.
struct GoalBehind {
    RadarTargetEffect& marker;
    IndicationEffect& arrow;
};

GoalBehind MarkAGoalBehind(Battle& battle) {
    const std::vector<Ref<RadarTargetEffect>> markers = Scene::FindComponents<RadarTargetEffect>();
    const std::vector<Ref<IndicationEffect>> arrows = Scene::FindComponents<IndicationEffect>();
    const Ref<Object> goal = Object::Create("Goal");
    goal->SetPosition(battle.Soldier().GetPosition() - battle.Soldier().GetTransform()->Forward() * 8);
    battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "behind", goal, true);
    battle.Step(0.2f);
    // Its own, not the level's.
    const auto newOne = [](const auto& before, const auto& now) {
        for (const auto& each : now) {
            if (!Contains(before, each)) return each;
        }
        throw std::runtime_error("the goal has no marker or no arrow");
    };
    return {*newOne(markers, Scene::FindComponents<RadarTargetEffect>()),
            *newOne(arrows, Scene::FindComponents<IndicationEffect>())};
}

// How much a goal's marker changes the picture, its picture's middle moved over the middle of a piece of a screen.
int ChangeOfAMarkerOver(Object& marker, const Object& piece) {
    const Vector2 screen = gui::Root::Of(piece)->WorldToScreen(piece.Position());
    marker.SetActive(false);
    const Image without = Display::Capture();
    marker.SetActive(true);
    const gui::Widget& widget = *marker.GetComponentInChildren<gui::Widget>();
    const Rect picture = widget.LocalRect();
    const Vector3 middle =
        widget.Owner().TransformPoint({picture.x + picture.width / 2, picture.y + picture.height / 2, 0});
    marker.SetPosition(marker.Position() + gui::Root::Of(marker)->ScreenToWorld(screen) - middle);
    return MostChange(without, Display::Capture(), screen, 10);
}

// A goal's marker and arrow lie over the HUD's own panels and buttons, where the rules may put them (the mission's
// line at the top, the pause button in the corner), and under what covers the battle: the rebirth page, the pause menu
// and the pages that open over the battle. A see-through cover lets a marker under it show a little, as it does the
// battle; under the band of a won battle none is drawn.
TEST(HudLayers, AGoalsMarkersLieOverTheHudsPanelsAndUnderWhatCoversTheBattle) {
    struct Case {
        const char* piece;
        const char* cover = nullptr;  // of the battle, which has the piece
    };
    const auto check = [](Battle& battle, const GoalBehind& goal, const Case& c) {
        const std::string path = c.piece;
        const size_t slash = path.find('/');
        const Object& piece =
            slash == std::string::npos ? HudPiece(path) : *HudPiece(path.substr(0, slash)).Find(path.substr(slash + 1));
        for (const bool arrow : {false, true}) {
            Object* marker = arrow ? &goal.arrow.Owner() : &goal.marker.Owner();
            SCOPED_TRACE(testing::Message() << marker->Name() << " over " << c.piece);
            Object& other = arrow ? goal.marker.Owner() : goal.arrow.Owner();
            other.SetActive(false);  // out of the way
            if (!c.cover) {
                EXPECT_GT(ChangeOfAMarkerOver(*marker, piece), 120);  // under a see-through panel it shows dimmed
            } else {
                Object& cover = HudPiece(c.cover);
                cover.SetActive(false);
                const int uncovered = ChangeOfAMarkerOver(*marker, piece);
                cover.SetActive(true);
                battle.Step(0.3f);         // while it fades in again
                EXPECT_GT(uncovered, 40);  // the pause's shade dims it
                EXPECT_LT(ChangeOfAMarkerOver(*marker, piece), uncovered / 3);
            }
            other.SetActive(true);
        }
    };
    {
        Battle battle(FirstMission());
        battle.Step(1);
        const GoalBehind goal = MarkAGoalBehind(battle);
        for (const Case& c : {Case{"MainMission"}, Case{"PauseButton"}, Case{"Skill1"}}) check(battle, goal, c);

        // The screens that open over the battle stand over the markers' own layer.
        const int markers = gui::Root::Of(goal.marker.Owner())->depth;
        for (const char* page : {"UI/Menu/Result/Prefab/ResultPage", "UI/HUD/FightDialog/Prefab/UIStoryDialog",
                                 "UI/Menu/OptionUI/Prefab/OptionUI"}) {
            const Ref<Object> screen = Resources::TryLoadTemplate(page);
            ASSERT_TRUE(screen && screen->GetComponent<gui::Root>()) << page;
            EXPECT_LT(markers, screen->GetComponent<gui::Root>()->depth) << page;
        }

        // Once the band says that the battle is won there is no goal left: none is drawn, not even dimmed through it.
        MissionDetailsHUD::mInstance->OnWin();
        battle.Step(0.5f);
        for (Object* marker : {&goal.marker.Owner(), &goal.arrow.Owner()}) {
            SCOPED_TRACE(testing::Message() << marker->Name() << " under the band of a won battle");
            EXPECT_EQ(ChangeOfAMarkerOver(*marker, *HudPiece("Won").Find("Band")), 0);
        }
    }
    {
        Battle battle(FirstMission());
        battle.Step(1);
        AwaitRebirthPage(battle);
        const GoalBehind goal = MarkAGoalBehind(battle);
        ASSERT_TRUE(UIRadar::mInstance->Owner().ActiveInHierarchy()) << "the radar stays up over a fallen soldier";
        check(battle, goal, {"RebirthButton", "RebirthPage"});
    }
    {
        Battle battle(FirstMission());
        battle.Step(1);
        const GoalBehind goal = MarkAGoalBehind(battle);
        Press(battle, "escape");
        battle.Step(0.2f);
        // The pause puts the radar away with its markers; the menu must cover them all the same.
        ASSERT_FALSE(goal.marker.Owner().ActiveInHierarchy());
        UIRadar::mInstance->Owner().SetActive(true);
        check(battle, goal, {"Resume", "PauseMenu"});
    }
}

// A goal seen just where a skill's button lies at the bottom of the picture has its arrow over that button, which still
// gets the finger's tap under it. (The pause button and the weapon's panel, like the radar, keep the arrow off.)
TEST(HudLayers, AButtonUnderAGoalsArrowStillTakesItsTap) {
    InputEvents::SetTouchPlatform(true);
    Battle battle(FirstMission());
    battle.Step(1);
    const Object& button = HudPiece("Skill1");
    ASSERT_TRUE(button.ActiveInHierarchy());
    const Vector2 onButton = gui::Root::Of(button)->WorldToScreen(button.Position());
    const Ref<Object> goal = Object::Create("Goal");
    goal->SetPosition(Camera::Main()->ScreenToWorldPoint(ToVector3(onButton).WithZ(8)) - Vector3{0, 2, 0});
    battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "low", goal, true);
    battle.Step(0.5f);
    Ref<IndicationEffect> arrow;
    for (const Ref<IndicationEffect>& each : Scene::FindComponents<IndicationEffect>()) {
        if ((gui::Root::Of(each->Owner())->WorldToScreen(each->Owner().Position()) - onButton).Length() <
            Screen::Height() * 0.05f)
            arrow = each;
    }
    ASSERT_TRUE(arrow) << "no arrow over the skill's button";
    const Vector2 at = gui::Root::Of(arrow->Owner())->WorldToScreen(arrow->Owner().Position());
    const Ref<Object> hit = gui::Pointers::Pick(at);
    bool onIt = false;
    for (Ref<Object> up = hit; up && !onIt; up = up->Parent()) onIt = up == &button;
    EXPECT_TRUE(onIt) << "the arrow's point goes to " << (hit ? hit->Path() : "nothing");
    Tap("Skill1");
    InputEvents::SetTouchPlatform(false);
}

// Where a goal's arrow's picture is drawn on the screen, in pixels from the bottom left: the box round its four
// corners.
Rect ScreenRectOfArrow(const IndicationEffect& arrow) { return DrawnAt(*arrow.Icon).value(); }

// A goal seen just where his health or the clock lies on the screen has its arrow drawn beside that panel, whole and on
// the screen, and the panel's bar and numbers read as they do with no arrow about: a ring up at the top left, at the
// end of a fight, put its arrow across the numbers of his last hit points, and a tank's at the left edge lay on his
// buffs.
TEST(HudLayers, AGoalsArrowIsDrawnBesideHisHealthAndTheClockWhole) {
    Battle battle(FirstMission());
    battle.Step(1);
    // Under his health: a shield's icon, and on a ride the button that sets him down.
    battle.Soldier().SetShield(50, 100);
    battle.World().SpawnVehicle(battle.Soldier(), EVehicleType::ZAVE_TURRET);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Soldier().State == Player::VEHICLE_IDLE_STATE; }, 3));
    Camera& camera = *Camera::Main();
    const Rect screenRect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // What must stay clear, each panel as a whole.
    struct Panel {
        const char* name;
        Rect area;
        Vector2 aim;  // where the goal is seen
    };
    std::vector<Panel> panels;
    const auto take = [&panels](const char* name, const Object& panel) {
        ASSERT_TRUE(panel.ActiveInHierarchy()) << name;
        const Rect area = ScreenRectOf(*panel.GetComponent<gui::Widget>());
        panels.push_back({name, area, area.Center()});
    };
    for (const char* name : {"HpBack", "HpLabel", "Clock", "GunPlate", "PauseButton", "GetOff"})
        take(name, HudPiece(name));
    ASSERT_EQ(HudPiece("BuffGrid").ChildCount(), 1);
    take("shield's icon", HudPiece("BuffGrid").Child(0));
    // The pause button's key hangs under the button: a goal seen just under the key.
    const Ref<Object> pauseKey = HudPiece("PauseButton").Find("Key");
    ASSERT_TRUE(pauseKey && pauseKey->ActiveInHierarchy());
    const Rect keyArea = ScreenRectOf(*pauseKey->GetComponent<gui::Widget>());
    panels.push_back({"pause key", keyArea, Vector2{keyArea.Center().x, keyArea.y - 4}});
    int number = 0;
    for (const auto& [name, area, aim] : panels) {
        SCOPED_TRACE(name);
        const std::vector<Ref<IndicationEffect>> before = Scene::FindComponents<IndicationEffect>();
        // The arrow marks a point 2 m over its goal: that point lies 9 m along the lens's line through the aim.
        const Ref<Object> goal = Object::Create("Goal");
        goal->SetPosition(camera.ScreenToWorldPoint(ToVector3(aim).WithZ(9)) - Vector3{0, 2, 0});
        const std::string key = "behind " + std::to_string(number++);
        battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, key, goal, true);
        battle.Step(0.3f);
        Ref<IndicationEffect> arrow;
        for (const Ref<IndicationEffect>& each : Scene::FindComponents<IndicationEffect>()) {
            if (!Contains(before, each)) arrow = each;
        }
        ASSERT_TRUE(arrow) << "the goal has no arrow";
        ASSERT_TRUE(arrow->Icon->Enabled());
        const Rect drawn = ScreenRectOfArrow(*arrow);
        EXPECT_GT(drawn.width, 10) << "drawn at all";
        for (const Panel& other : panels) EXPECT_FALSE(drawn.Overlaps(other.area)) << "across " << other.name;
        EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.Right() <= screenRect.Right() &&
                    drawn.Top() <= screenRect.Top())
            << "cut by the screen's edge: " << drawn.x << " " << drawn.y << " " << drawn.width << " " << drawn.height;
        // Still beside its goal: moved off the panel no further than the panel and the arrow are large.
        const Vector2 point = gui::Root::Of(arrow->Owner())->WorldToScreen(arrow->Owner().Position());
        EXPECT_LT((point - area.Center()).Length(), area.width + area.height + drawn.width + drawn.height);
        // The panel's pixels are those it shows with no arrow.
        const Image with = Display::Capture();
        arrow->Owner().SetActive(false);
        const Image without = Display::Capture();
        arrow->Owner().SetActive(true);
        EXPECT_LE(ChangeWithin(without, with, {area.x, area.y}, {area.Right() - 1, area.Top() - 1}), 4 * 60)
            << "written over";
        EXPECT_GT(ChangeWithin(without, with, {0, 0}, {screenRect.width, screenRect.height}), 1000) << "not drawn";
        battle.World().RemoveIndication(key);
        battle.Step(0.1f);
    }
}

// Where a goal's marker's picture is drawn on the screen, in pixels from the bottom left.
Rect ScreenRectOfMarker(const gui::Widget& picture) { return DrawnAt(picture).value(); }

// A goal that comes up where he aims (a bearer walking into his sights) has its marker drawn faint over the crosshair,
// and so has a goal's arrow there, so that what he aims at shows through them; the crosshair already tells him where
// it is. A goal seen beside the crosshair keeps its marker as it is, and one that leaves the crosshair comes back.
TEST(HudLayers, AGoalsMarkerAndArrowOverTheCrosshairGiveWay) {
    Battle battle(FirstMission());
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const std::optional<Rect> cross = StateAim::mInstance->ScreenRect();
    ASSERT_TRUE(cross) << "the crosshair is shown";
    const Vector2 aim = cross->Center();
    const float width = static_cast<float>(Screen::Width());
    struct Case {
        const char* key;
        float across;  // from the crosshair, in shares of the screen's width
        bool arrow;    // the arrow is looked at, 2 m over the goal, rather than the marker on it
        bool faint;
    };
    for (const Case& c : {Case{"aimed at", 0, false, true}, Case{"arrow aimed at", 0, true, true},
                          Case{"beside", 0.25f, false, false}}) {
        SCOPED_TRACE(c.key);
        const std::vector<Ref<RadarTargetEffect>> markers = Scene::FindComponents<RadarTargetEffect>();
        const std::vector<Ref<IndicationEffect>> arrows = Scene::FindComponents<IndicationEffect>();
        const Vector2 seen{aim.x + c.across * width, aim.y};
        const Ref<Object> goal = Object::Create("Goal");
        goal->SetPosition(camera.ScreenToWorldPoint(ToVector3(seen).WithZ(9)) - Vector3{0, c.arrow ? 2.0f : 0.0f, 0});
        battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, c.key, goal, c.arrow);
        battle.Step(0.1f);
        gui::Widget* picture = nullptr;
        for (const Ref<RadarTargetEffect>& each : Scene::FindComponents<RadarTargetEffect>()) {
            if (!c.arrow && !Contains(markers, each)) picture = each->Icon.Get();
        }
        for (const Ref<IndicationEffect>& each : Scene::FindComponents<IndicationEffect>()) {
            if (c.arrow && !Contains(arrows, each)) picture = each->Icon.Get();
        }
        ASSERT_TRUE(picture) << "the goal is not marked";
        const Rect drawn = ScreenRectOfMarker(*picture);
        // The arrow hangs from its tip over the point, and bobs.
        const float near = 6 * gui::Root::PixelScale();
        ASSERT_TRUE(
            (Rect{drawn.x - near, drawn.y - near, drawn.width + 2 * near, drawn.height + 2 * near}.Contains(seen)))
            << "drawn where the goal is seen";
        EXPECT_EQ(drawn.Overlaps(*cross), c.faint);
        if (!c.faint) {
            EXPECT_GT(picture->Alpha(), 0.99f);
        } else {
            EXPECT_LT(picture->Alpha(), 0.3f);
            // What lies under the crosshair shows through.
            const Image with = Display::Capture();
            picture->Owner().SetActive(false);
            const Image without = Display::Capture();
            picture->Owner().SetActive(true);
            EXPECT_LT(MostChange(without, with, seen, 6), 80);
        }
        battle.World().RemoveIndication(c.key);
        battle.World().RemoveRadarPointByKey(c.key);
        battle.Step(0.1f);
    }

    // A marker the view turns off the crosshair, before he has faced it the second that sends it to the radar.
    const Ref<Object> goal = Object::Create("Goal");
    goal->SetPosition(camera.ScreenToWorldPoint(ToVector3(aim).WithZ(9)));
    const std::vector<Ref<RadarTargetEffect>> before = Scene::FindComponents<RadarTargetEffect>();
    battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "turned from", goal, false);
    battle.Step(0.1f);
    Ref<RadarTargetEffect> marker;
    for (const Ref<RadarTargetEffect>& each : Scene::FindComponents<RadarTargetEffect>()) {
        if (!Contains(before, each)) marker = each;
    }
    ASSERT_TRUE(marker);
    EXPECT_LT(marker->Icon->Alpha(), 0.3f);
    battle.AimAt(camera.ScreenToWorldPoint(ToVector3(Vector2{aim.x + 0.2f * width, aim.y}).WithZ(9)));
    battle.Step(0.4f);
    ASSERT_FALSE(marker->IsMoving());
    EXPECT_FALSE(ScreenRectOfMarker(*marker->Icon).Overlaps(*StateAim::mInstance->ScreenRect()));
    EXPECT_GT(marker->Icon->Alpha(), 0.99f) << "comes back off the crosshair";
}

// What a pickup gave him, written under his health, and the name of a side goal just done, under the mission's line,
// are read at a glance: a goal's marker or arrow that would lie on the words is drawn beside them, as beside a panel,
// and a marker that flies to the radar across them is drawn faint there. Played by hand, a ring's marker lay on
// "Medkit: Restores 30% health", and one lay on "Pick up 4 power-ups".
TEST(HudLayers, AGoalsMarkerKeepsOffAPickupsWordsAndADoneGoalsNameAndFliesFaintOverThem) {
    Battle battle(FirstMission());
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const std::string gave = "Medkit: Restores 30% health";
    const auto pickupWords = [&]() -> Ref<gui::Label> {
        for (const Ref<gui::Label>& label : HudPiece("Feats").GetComponentsInChildren<gui::Label>()) {
            if (label->Text() == gave) return label;
        }
        return nullptr;
    };
    const gui::Label& notice = *HudPiece("Notice").GetComponent<gui::Label>();
    const auto showBoth = [&] {
        UserStateHUD::GetInstance().InfoBox().SetPrivateAchieveWithoutNum(gave);
        MissionDetailsHUD::mInstance->OnSubMissionComplete({1});
        battle.Step(0.6f);
        ASSERT_TRUE(pickupWords()) << "the pickup's words are not written";
        ASSERT_FALSE(notice.Text().empty()) << "the done goal is not named";
    };
    const auto newOne = [](const auto& before, const auto& now) {
        std::decay_t<decltype(now.front())> made;
        for (const auto& each : now) {
            if (!Contains(before, each)) made = each;
        }
        return made;
    };
    int number = 0;
    for (const bool onNotice : {false, true}) {
        SCOPED_TRACE(onNotice ? "the done goal's name" : "the pickup's words");
        showBoth();
        const Rect words = ScreenRectOf(onNotice ? static_cast<const gui::Widget&>(notice) : *pickupWords());
        for (const bool arrow : {false, true}) {
            SCOPED_TRACE(arrow ? "arrow" : "marker");
            const std::vector<Ref<RadarTargetEffect>> markers = Scene::FindComponents<RadarTargetEffect>();
            const std::vector<Ref<IndicationEffect>> arrows = Scene::FindComponents<IndicationEffect>();
            // The arrow points down at a point 2 m over its goal.
            const Ref<Object> goal = Object::Create("Goal");
            goal->SetPosition(camera.ScreenToWorldPoint(ToVector3(words.Center()).WithZ(9)) -
                              Vector3{0, arrow ? 2.0f : 0.0f, 0});
            const std::string key = "on the words " + std::to_string(number++);
            battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, key, goal, arrow);
            battle.Step(0.2f);
            const gui::Widget* picture = nullptr;
            if (arrow) {
                if (const Ref<IndicationEffect> made = newOne(arrows, Scene::FindComponents<IndicationEffect>()))
                    picture = made->Icon.Get();
            } else if (const Ref<RadarTargetEffect> made =
                           newOne(markers, Scene::FindComponents<RadarTargetEffect>())) {
                picture = made->Icon.Get();
            }
            ASSERT_TRUE(picture) << "the goal is not marked";
            const Rect drawn = ScreenRectOfMarker(*picture);
            EXPECT_FALSE(drawn.Overlaps(words)) << "drawn across the words at " << drawn.x << "," << drawn.y;
            const float beside = words.width + words.height + drawn.width + drawn.height;
            EXPECT_LT((drawn.Center() - words.Center()).Length(), beside) << "drawn far from its goal";
            battle.World().RemoveIndication(key);
            battle.World().RemoveRadarPointByKey(key);
            battle.Step(0.1f);
        }
    }

    // A goal faced high up at the left: the marker flies from it to the radar over the done goal's name.
    showBoth();
    const Rect words = ScreenRectOf(notice);
    const Rect radar = ScreenRectOf(*UIRadar::mInstance->Owner().GetComponentInChildren<gui::Widget>());
    const Vector2 from = radar.Center() + (words.Center() - radar.Center()) * 1.7f;
    const std::vector<Ref<RadarTargetEffect>> markers = Scene::FindComponents<RadarTargetEffect>();
    const Ref<Object> goal = Object::Create("Goal");
    goal->SetPosition(camera.ScreenToWorldPoint(ToVector3(from).WithZ(14)));
    battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "across the words", goal, false);
    battle.Step(0.1f);
    const Ref<RadarTargetEffect> marker = newOne(markers, Scene::FindComponents<RadarTargetEffect>());
    ASSERT_TRUE(marker);
    ASSERT_TRUE(battle.StepUntil([&] { return marker->IsMoving(); }, 1.5f)) << "it never flew";
    int over = 0, strong = 0;
    while (marker && marker->Owner().ActiveInHierarchy()) {
        if (!notice.Text().empty() && ScreenRectOfMarker(*marker->Icon).Overlaps(ScreenRectOf(notice))) {
            ++over;
            if (marker->Icon->Alpha() > 0.5f) ++strong;
        }
        battle.Step(1 / 60.0f);
    }
    ASSERT_GT(over, 0) << "the flight did not cross the name";
    EXPECT_LE(strong, 4) << "drawn strong across the name in " << strong << " of " << over << " frames";
}

// Where a widget lies on the screen, as shares of its width and height from the bottom left.
Rect ShareOnScreen(const Object& piece) {
    const Rect local = piece.GetComponent<gui::Widget>()->LocalRect();
    const Camera& camera = *gui::Root::Of(piece)->GetCamera();
    const Vector3 low = camera.WorldToViewportPoint(piece.TransformPoint({local.x, local.y, 0}));
    const Vector3 high = camera.WorldToViewportPoint(piece.TransformPoint({local.Right(), local.Top(), 0}));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The bar of how long he has stood in a ring hangs right under the mission's line that asks for it, within its width,
// at the top of the picture: not over the crosshair, where it read as the bar of the enemy he fights. On every shape
// of screen.
TEST(HudLayers, TheRingsBarHangsUnderTheMissionsLine) {
    const KeptScreenSize kept;
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{960, 640}, std::pair{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Screen::SetSize(width, height);
        Battle battle(FirstMission());
        battle.Step(1);
        Ref<MissionDestinationCheckScript> ring;
        for (const Ref<MissionDestinationCheckScript>& point : Scene::FindComponents<MissionDestinationCheckScript>()) {
            if (point->Owner().ActiveInHierarchy()) ring = point;
        }
        ASSERT_TRUE(ring);
        battle.Soldier().SetPosition(ring->Owner().Position());
        const Object& bar = HudPiece("Progress");
        ASSERT_TRUE(battle.StepUntil([&] { return bar.ActiveInHierarchy(); }, 1)) << "shown in the ring";
        const Rect shown = ShareOnScreen(bar), line = ShareOnScreen(HudPiece("MainMission"));
        const float pixel = 1.0f / gui::Root::ViewSize().y;  // of the design, in shares of the height
        EXPECT_LE(shown.Top(), line.y + pixel) << "under the line";
        EXPECT_GT(shown.Top(), line.y - 8 * pixel) << "right under it";
        EXPECT_GE(shown.x, line.x);
        EXPECT_LE(shown.Right(), line.Right());
        EXPECT_GT(shown.y, 0.8f) << "at the top of the picture";
    }
}

// A run of kills is counted out of the middle of the picture, where the goal ahead and the enemies he aims at are, and
// across none of the HUD's panels and buttons, with a mouse or on a touch screen. A goal seen just where it lies has
// its arrow drawn beside it, whole.
TEST(HudLayers, TheComboIsCountedAsideAndAGoalsArrowBesideIt) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        InputEvents::SetTouchPlatform(touch);
        Battle battle(FirstMission());
        battle.Step(1);
        for (int kill = 0; kill < 3; ++kill) battle.Soldier().MakeCombo();
        battle.Step(0.6f);  // its flash is over
        const Object& combo = HudPiece("Combo");
        std::vector<Rect> count;
        for (const char* part : {"Number", "Caption"}) {
            const Ref<Object> piece = combo.Find(part);
            ASSERT_TRUE(piece && piece->ActiveInHierarchy()) << part;
            count.push_back(ScreenRectOf(*piece->GetComponent<gui::Widget>()));
        }
        const float width = static_cast<float>(Screen::Width());
        for (const Rect& part : count) {
            EXPECT_TRUE(part.x > 0.7f * width || part.Right() < 0.3f * width) << "in the middle: " << part.x;
            EXPECT_TRUE(part.x >= 0 && part.Right() <= width && part.y >= 0 && part.Top() <= Screen::Height());
        }
        std::vector<std::pair<std::string, Rect>> others;
        for (const char* name : {"Clock", "PauseButton", "GunPlate", "HpBack", "MainMission"}) {
            others.emplace_back(name, ScreenRectOf(*HudPiece(name).GetComponent<gui::Widget>()));
        }
        for (const char* skill : {"Skill1", "Skill2", "Skill3"}) {
            const Object& button = HudPiece(skill);
            if (button.ActiveInHierarchy())
                others.emplace_back(skill, ScreenRectOf(*button.Find("Ring")->GetComponent<gui::Widget>()));
        }
        const Object& radar = *UIRadar::mInstance->Owner().FindDescendant("Radar");
        const Vector2 middle = gui::Root::Of(radar)->WorldToScreen(radar.Position());
        const float half = 84 * gui::Root::PixelScale();  // the map's frame is 168 design pixels square
        others.emplace_back("radar", Rect{middle.x - half, middle.y - half, 2 * half, 2 * half});
        for (const Rect& part : count) {
            for (const auto& [name, area] : others) EXPECT_FALSE(part.Overlaps(area)) << "across " << name;
        }

        // A goal 2 m under the point its arrow marks, 9 m along the lens's line through the count.
        const std::vector<Ref<IndicationEffect>> before = Scene::FindComponents<IndicationEffect>();
        const Ref<Object> goal = Object::Create("Goal");
        goal->SetPosition(Camera::Main()->ScreenToWorldPoint(ToVector3(count[0].Center()).WithZ(9)) - Vector3{0, 2, 0});
        battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "at the count", goal, true);
        battle.Step(0.3f);
        Ref<IndicationEffect> arrow;
        for (const Ref<IndicationEffect>& each : Scene::FindComponents<IndicationEffect>()) {
            if (!Contains(before, each)) arrow = each;
        }
        ASSERT_TRUE(arrow) << "the goal has no arrow";
        const Rect drawn = ScreenRectOfArrow(*arrow);
        EXPECT_GT(drawn.width, 10) << "drawn at all";
        for (const Rect& part : count) EXPECT_FALSE(drawn.Overlaps(part)) << "the arrow across the count";
        EXPECT_TRUE(drawn.x >= 0 && drawn.Right() <= width && drawn.y >= 0 && drawn.Top() <= Screen::Height())
            << "cut by the screen's edge";
    }
    InputEvents::SetTouchPlatform(false);
}

// Where the count and a goal's arrow meet, in the frames before the arrow stands beside it, the count is drawn over
// the arrow, and the arrow over the HUD's other pieces; the pages that cover the battle lie over both. Each picture is
// taken in the same frame, so nothing moves between them.
TEST(HudLayers, TheComboIsReadOverAGoalsArrow) {
    Battle battle(FirstMission());
    battle.Step(1);
    for (int kill = 0; kill < 3; ++kill) battle.Soldier().MakeCombo();
    battle.Step(0.6f);  // its flash is over
    Object& number = *HudPiece("Combo").Find("Number");
    ASSERT_TRUE(number.ActiveInHierarchy());
    const GoalBehind goal = MarkAGoalBehind(battle);
    goal.marker.Owner().SetActive(false);
    Object& arrow = goal.arrow.Owner();
    const Image neither = (arrow.SetActive(false), number.SetActive(false), Display::Capture());
    const Image count = (number.SetActive(true), Display::Capture());
    arrow.SetActive(true);
    ChangeOfAMarkerOver(arrow, number);  // its middle over the count's
    const Image both = Display::Capture();
    const Image arrowAlone = (number.SetActive(false), Display::Capture());
    number.SetActive(true);

    // The count's own pixels where the arrow would be drawn: they stay the count's.
    const Rect box = ShareOnScreen(number);
    int under = 0, kept = 0;
    const auto differ = [](const Image& a, const Image& b, int x, int y, int by) {
        for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(int(a.At(x, y)[channel]) - int(b.At(x, y)[channel])) > by) return true;
        }
        return false;
    };
    for (int y = ToInt((1 - box.Top()) * count.height); y < ToInt((1 - box.y) * count.height); ++y) {
        for (int x = ToInt(box.x * count.width); x < ToInt(box.Right() * count.width); ++x) {
            if (!differ(count, neither, x, y, 80) || !differ(arrowAlone, neither, x, y, 80)) continue;
            ++under;
            kept += !differ(both, count, x, y, 24);
        }
    }
    ASSERT_GT(under, 40) << "the arrow lies over the count's figures";
    EXPECT_GT(kept, 0.9f * under) << kept << " of " << under << " of the count's pixels under the arrow";
    EXPECT_LT(gui::Root::Of(arrow)->depth, gui::Root::Of(number)->depth);
    EXPECT_EQ(gui::Root::Of(number), gui::Root::Of(HudPiece("RebirthPage"))) << "under the pages that cover the battle";
}

// The bar of an enemy on a route hangs 3.5 over it and the route's beacon 4 over it. On the Tank that walks the routes,
// elite or not, the bar stands clear over the spikes of its back, where it stood among them, and under the beacon.
TEST(HudLayers, ARouteEnemysBarStandsOverTheTanksSpikesAndUnderItsBeacon) {
    const auto heights = [](const Object& object) {
        Bounds all = object.GetComponentInChildren<Renderer>()->WorldBounds();
        for (const Ref<Renderer>& part : object.GetComponentsInChildren<Renderer>()) all.Include(part->WorldBounds());
        return all;
    };
    Battle battle;
    battle.Step(0.2f);
    for (const char* path : {"Enemy/L1/Tank", "Enemy/L1/Tank_Elite"}) {
        const Ref<Object> tank = Instantiate(path);
        tank->SetPosition({0, 0, 12});
        battle.Step(0.5f);  // into its idle pose
        const float back = heights(*tank).max.y;
        const Ref<Object> bar = Instantiate("Mission/Protected/ShiftHPBar", *tank);
        bar->SetLocalPosition({0, 3.5f, 0});
        const Ref<Object> beacon = Instantiate("ZY2_Effect/M_EnemyTop", *tank);
        beacon->SetLocalPosition({0, 4, 0});
        battle.Step();
        EXPECT_GT(heights(*bar).min.y, back) << path;
        EXPECT_LT(heights(*bar).max.y, heights(*beacon).min.y) << path;
    }
}

// An ally he escorts, squeezing past the lens, would carry his bar right in front of it, where it lay over the picture
// and the timer as a slab of green. A bar that near the lens goes; a few metres off it is drawn, and comes back as soon
// as it is that far again.
TEST(HudLayers, AUnitsBarRightAtTheLensIsNotDrawn) {
    Battle battle(FirstMission());
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const Vector2 screen{Screen::Width() * 0.3f, Screen::Height() * 0.7f};
    const Image without = Display::Capture();
    const Ref<Object> bar = Instantiate("Mission/Protected/BillBoard");
    ASSERT_TRUE(bar);
    const auto changeAt = [&](float depth) {
        // The bar's middle at that point of the picture; its template stands it 2.4 m over its unit.
        bar->SetPosition(camera.ScreenToWorldPoint(ToVector3(screen).WithZ(depth)) - Vector3{0, 2.4f, 0});
        battle.Step();
        return MostChange(without, Display::Capture(), screen, 2);
    };
    EXPECT_GT(changeAt(4), 60);
    EXPECT_LE(changeAt(1.5f), 8);
    EXPECT_LE(changeAt(0.6f), 8);
    EXPECT_GT(changeAt(3), 60);
}

// A pickup beside the soldier but nearer the lens than he is, as one he has walked past, lies large at the lower edge
// of the picture, under the HUD: wherever it shows there, it is drawn faint, and gone a metre nearer the lens than
// he is, even with the lens far out behind him. Level with him it is solid. Gold, vehicles and the Slasher's sticks,
// which the lens can pass into, fade as a medkit does.
TEST(HudLayers, WhatLiesNearerTheLensThanTheSoldierIsDrawnFaintAnywhereInThePicture) {
    Battle battle;
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const Image without = Display::Capture();
    const float soldierDepth = camera.Owner().InverseTransformPoint(battle.Soldier().GetPosition() + Vector3::UP).z;
    ASSERT_GT(soldierDepth, 3.9f);  // the lens is out at its usual distance
    struct Kind {
        const char* path;
        Vector3 point;  // on it, in its own space
    };
    for (const Kind& kind : {Kind{"Pickup/Battle1", {}}, Kind{"Pickup/Money", {}}, Kind{"Pickup/Vehicle0", {}},
                             Kind{"Level/SlasherStick", {0, -3, 0}}}) {
        for (const Vector2 share : {Vector2{0.2f, 0.25f}, Vector2{0.55f, 0.15f}, Vector2{0.72f, 0.3f}}) {
            const Vector2 screen{Screen::Width() * share.x, Screen::Height() * share.y};
            SCOPED_TRACE(testing::Message() << kind.path << " at " << share.x << ", " << share.y);
            const auto changeAt = [&](float depth) {
                return ChangeOfAThingAt(camera, without, kind.path, kind.point, camera.Owner().Rotation(),  // facing it
                                        screen, depth);
            };
            const int level = changeAt(soldierDepth);
            EXPECT_GT(level, 50);
            EXPECT_LT(changeAt(soldierDepth - 1), level / 3);
            EXPECT_LE(changeAt(1.2f), 8);
        }
    }
}

// A pickup that he walks past, a little nearer the lens than he is, lies at the picture's lower corner over the skill
// button; one on the crosshair's line, a little beyond him, lies over the crosshair: each gives way to a ghost, stand
// and all, within a moment. Level with him off the crosshair, or farther off, it stays as solid as it was drawn.
TEST(HudLayers, APickupOverTheCrosshairOrPastHimGivesWayAndOneLevelWithHimDoesNot) {
    struct Case {
        const char* where;
        Vector3 spot;  // in his frame: right, up, ahead
        bool aimed;    // the crosshair put on it
        bool givesWay;
    };
    for (const Case& c : {Case{"past him at his right", {2.6f, 0, -0.7f}, false, true},
                          Case{"on the crosshair beyond him", {1.5f, 0, 3}, true, true},
                          Case{"level with him at his right", {2.8f, 0, 0.5f}, false, false},
                          Case{"far ahead", {1.5f, 0, 7}, false, false}}) {
        SCOPED_TRACE(c.where);
        Battle battle;
        battle.Step(1);
        Camera& camera = *Camera::Main();
        const Vector3 at = battle.Soldier().GetObject()->TransformPoint(c.spot);
        // Gold too, which drops where he fights.
        for (const LootType kind : {LootType::PICKUP, LootType::MONEY}) {
            if (c.aimed) battle.AimAt(at + Vector3::UP * 1.3f);
            battle.Step(1.5f);
            const Image without = Display::Capture();
            const Ref<Object> item = GameWorld::TryCreatePickUp(kind, at, 1, 0);
            ASSERT_TRUE(item);
            // Counted where it and its stand are drawn, so that his breathing and the HUD do not count.
            const auto change = [&] {
                std::vector<Ref<MeshRenderer>> models = item->GetComponentsInChildren<MeshRenderer>();
                if (const Ref<Object> stand = item->GetComponent<ItemScript>()->support) {
                    for (const Ref<MeshRenderer>& model : stand->GetComponentsInChildren<MeshRenderer>()) {
                        models.push_back(model);
                    }
                }
                Vector2 low{INFINITE, INFINITE}, high{-INFINITE, -INFINITE};
                for (const Ref<MeshRenderer>& model : models) {
                    const Bounds box = model->WorldBounds();
                    for (int corner = 0; corner < 8; ++corner) {
                        const Vector3 seen = camera.WorldToScreenPoint({corner & 1 ? box.max.x : box.min.x,
                                                                        corner & 2 ? box.max.y : box.min.y,
                                                                        corner & 4 ? box.max.z : box.min.z});
                        low = {std::min(low.x, seen.x), std::min(low.y, seen.y)};
                        high = {std::max(high.x, seen.x), std::max(high.y, seen.y)};
                    }
                }
                return ChangeWithin(without, Display::Capture(), low, high);
            };
            battle.Step();
            const int first = change();
            EXPECT_GT(first, 50000) << "not drawn where it lies";
            battle.Step(0.4f);
            if (c.givesWay) {
                EXPECT_LT(change(), first * 3 / 5) << EnumName(kind);
            } else {
                EXPECT_GT(change(), first * 9 / 10) << EnumName(kind);
            }
            item->GetComponent<ItemScript>()->Destroy();
        }
    }
}

// Big things that a soldier walks past stand between the lens and him, or run past the lens beside him: the crawler he
// escorts, the crates and containers of the streets, the boulders of the open ground, the lamp posts of the streets,
// the knee-high posts that light a way and the stakes with a lamp that mark the canyon's way, the parts of a body that
// bursts at his side, the hive's growth over a deck's rail and where it has taken root on a terrace, the trestles of a
// pipe rack, the floodlights of the works and the lamps of the mine's crew, a snowball of the Frost Stone's, thrown at
// him from behind the lens, and the ice spike it raises where he stood when he has stepped past it towards the lens.
// Each is solid at his depth and faint a metre nearer the lens, wherever it shows low in the picture.
TEST(HudLayers, PropsAndBurstPartsNearerTheLensThanTheSoldierAreDrawnFaint) {
    Resources::Define(R"(<Resources>
      <Template path="Test/Crates"><Model shader="Level" bevel="0"><HarrowCrates at="0 0 0"/></Model></Template>
      <Template path="Test/Container"><Model shader="Level" bevel="0"><HarrowContainer at="0 0 0"/></Model></Template>
      <Template path="Test/Blight"><Model shader="Level" bevel="0"><CrownBlight pos="0 0 0" yaw="0"/></Model></Template>
      <Template path="Test/Boulder"><Model shader="Level" bevel="0"><HarrowBoulder at="0 0 0"/></Model></Template>
      <Template path="Test/Lamp"><Model shader="Level" bevel="0"><HarrowLamp at="0 0 0"/></Model></Template>
      <Template path="Test/WayPost"><Model shader="Level" bevel="0"><WayPosts at="0 0 0"/></Model></Template>
      <Template path="Test/Marker"><Model shader="Level" bevel="0"><HarrowMarker at="0 0 0"/></Model></Template>
      <Template path="Test/IceSpike"><FrostSpike/></Template>
      <Template path="Test/ColdGrowth"><Model shader="Level" bevel="0"><ColdGrowth x="0" z="0"/></Model></Template>
      <Template path="Test/PipeRack"><Model shader="Level" bevel="0"><ColdPipeRack ax="0" az="0" bx="0" bz="1.2" legs=".6"/></Model></Template>
      <Template path="Test/ColdLamp"><Model shader="Level" bevel="0"><ColdLamp x="0" z="0"/></Model></Template>
      <Template path="Test/MineLamp"><Model shader="Level" bevel="0"><MineLamp pos="0 0 0"/></Model></Template>
      <Template path="Test/Outcrop"><Model shader="Level" bevel="0"><CrucibleOutcrop pos="0 0 0"/></Model></Template>
      <Template path="Test/Vat"><Model shader="Level" bevel="0"><CrucibleVat pos="0 0 0"/></Model></Template>
      <Template path="Test/SolarPanel"><Model shader="Level" bevel="0"><HarrowSolarPanel at="0 0 0"/></Model></Template>
    </Resources>)");
    Battle battle;
    // Scenery casts the sun's shadow, and a faded prop's shadow on the floor behind it is no part of it.
    const int quality = std::exchange(QualitySettings::Current().level, 0);
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const Image without = Display::Capture();
    const float soldierDepth = camera.Owner().InverseTransformPoint(battle.Soldier().GetPosition() + Vector3::UP).z;
    struct Kind {
        const char* path;
        Vector3 point;  // on the face it turns to the lens, in its own space
        float yaw = 0;  // turned so from facing away from the lens
        float nearer =
            1;  // how much nearer the lens than him it is faint: a thin post is, a little nearer than the rest
    };
    // The container shows its long side: its end would let the far end's inside show through the faded near one.
    for (const Kind& kind :
         {Kind{"Mission/Protected/Tank", {0.4f, 1.1f, -2.9f}}, Kind{"Test/Crates", {0.85f, 0.7f, -0.55f}},
          Kind{"Test/Container", {1.4f, 0.8f, -1}, 90}, Kind{"Enemy/Parts/Baneling", {}},
          Kind{"Test/Blight", {0, 1, -0.2f}}, Kind{"Test/Boulder", {0, 1.2f, -1.6f}},
          Kind{"Test/Lamp", {0, 1.6f, -0.22f}}, Kind{"Test/WayPost", {0, 0.7f, -0.1f}, 0, 1.3f},
          Kind{"Test/Marker", {0, 1.45f, -0.12f}, 0, 1.3f},
          Kind{"ZY2_Effect/B3_Snowball01_ball", {0, 0, -0.7f}}, Kind{"Test/IceSpike", {0, 1.4f, -0.2f}},
          Kind{"Test/ColdGrowth", {0, 1, -2.1f}, 0, 1.3f}, Kind{"Test/PipeRack", {0, 1.6f, 0.05f}},
          Kind{"Test/ColdLamp", {0, 1.6f, -0.2f}, 0, 1.3f}, Kind{"Test/MineLamp", {0, 1.6f, -0.15f}, 0, 1.3f},
          Kind{"Test/Outcrop", {0, 4.4f, -0.95f}}, Kind{"Test/Vat", {0, 1.5f, -2.2f}},
          Kind{"Test/SolarPanel", {0, 1.5f, -0.35f}, 0, 1.3f}}) {
        for (const Vector2 share : {Vector2{0.2f, 0.25f}, Vector2{0.75f, 0.3f}}) {
            const Vector2 screen{Screen::Width() * share.x, Screen::Height() * share.y};
            SCOPED_TRACE(testing::Message() << kind.path << " at " << share.x << ", " << share.y);
            const auto changeAt = [&](float depth) {
                return ChangeOfAThingAt(camera, without, kind.path, kind.point,
                                        camera.Owner().Rotation() * Quaternion::Euler(0, kind.yaw, 0), screen, depth);
            };
            const int level = changeAt(soldierDepth);
            EXPECT_GT(level, 40);
            EXPECT_LT(changeAt(soldierDepth - kind.nearer), level / 3);
        }
    }
    QualitySettings::Current().level = quality;
}

// In the firing view the gun's narrow sight draws a body that bursts at his hip three times larger: its parts, thrown a
// metre or so beyond him, lay over much of the picture. There they are drawn faint, as they would be that much nearer
// the lens in the wide view, and ten metres beyond him they are solid.
TEST(HudLayers, BurstPartsJustBeyondTheSoldierAreDrawnFaintInTheFiringView) {
    Battle battle;
    const int quality = std::exchange(QualitySettings::Current().level, 0);
    battle.Fire(true);
    battle.Step(1);
    Camera& camera = *Camera::Main();
    ASSERT_NEAR(camera.fieldOfView, 22, 0.1f);
    const Image without = Display::Capture();
    const float soldierDepth = camera.Owner().InverseTransformPoint(battle.Soldier().GetPosition() + Vector3::UP).z;
    for (const Vector2 share : {Vector2{0.25f, 0.7f}, Vector2{0.75f, 0.7f}}) {
        const Vector2 screen{Screen::Width() * share.x, Screen::Height() * share.y};
        SCOPED_TRACE(testing::Message() << "at " << share.x << ", " << share.y);
        const auto changeAt = [&](float depth) {
            return ChangeOfAThingAt(camera, without, "Enemy/Parts/Drone", {}, camera.Owner().Rotation(), screen, depth);
        };
        const int far = changeAt(soldierDepth + 10);
        EXPECT_GT(far, 40);
        EXPECT_LT(changeAt(soldierDepth + 1.2f), far / 2);
    }
    battle.Fire(false);
    QualitySettings::Current().level = quality;
}

// The miner he escorts, or an ally at his side, squeezes past the lens beside him: at his depth it is solid, a metre
// nearer the lens faint, as the crawler he escorts is; and once it walks off it is drawn in its own paints again.
TEST(HudLayers, AnAllyNearerTheLensThanTheSoldierIsDrawnFaint) {
    Battle battle;
    const int quality = std::exchange(QualitySettings::Current().level, 0);  // its shadow on the floor is no part of it
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const Image without = Display::Capture();
    const float soldierDepth = camera.Owner().InverseTransformPoint(battle.Soldier().GetPosition() + Vector3::UP).z;
    Robot& ally = *battle.World().CreateRobot(ERobotType::PROTECTED_NPC, Vector3{0, 0, -40}, {});
    const Quaternion away = Quaternion::Euler(0, camera.Owner().EulerAngles().y, 0);
    for (const Vector2 share : {Vector2{0.2f, 0.35f}, Vector2{0.78f, 0.4f}}) {
        const Vector2 screen{Screen::Width() * share.x, Screen::Height() * share.y};
        SCOPED_TRACE(testing::Message() << "at " << share.x << ", " << share.y);
        // Its chest at that point of the picture, at that depth; the change is read where it then stands.
        const auto changeAt = [&](float depth) {
            const Vector3 feet = camera.ScreenToWorldPoint(ToVector3(screen).WithZ(depth)) - Vector3{0, 1.2f, 0};
            ally.GetObject()->SetPose(feet, away);
            if (const Ref<NavAgent> agent = ally.GetObject()->GetComponent<NavAgent>()) agent->Warp(feet);
            battle.Step(0.05f);
            const Vector3 chest = camera.WorldToScreenPoint(ally.GetPosition() + Vector3{0, 1.2f, 0});
            EXPECT_NEAR(chest.z, depth, 0.6f);
            return MostChange(without, Display::Capture(), {chest.x, chest.y}, 2);
        };
        const int level = changeAt(soldierDepth);
        EXPECT_GT(level, 40);
        EXPECT_LT(changeAt(soldierDepth - 1), level / 3);
        EXPECT_LE(changeAt(1.2f), 8);
        EXPECT_GT(changeAt(soldierDepth), 40);
    }
    // Far off, its paints are its own again.
    ally.GetObject()->SetPose(Vector3{0, 0, -40}, away);
    battle.Step(0.1f);
    for (const Ref<Renderer>& paint : ally.GetObject()->GetComponentsInChildren<Renderer>()) {
        for (const auto& material : paint->GetMaterials())
            EXPECT_NE(material->ShaderName(), "Zyrecraft/SNDM_new_Alpha");
    }
    QualitySettings::Current().level = quality;
}

// The soldier stands among the antenna's legs, and the lens passes over its top: a leg, its mast or its dish close by
// the lens is drawn faint, and at his depth solid.
TEST(HudLayers, TheAntennasFrameAndDishAreDrawnFaintNearTheLens) {
    Battle battle;
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const Vector2 screen{Screen::Width() * 0.72f, Screen::Height() * 0.3f};
    const float soldierDepth = camera.Owner().InverseTransformPoint(battle.Soldier().GetPosition() + Vector3::UP).z;
    struct Case {
        const char* part;
        Vector3 point;  // on it, in the antenna's space
    };
    for (const Case& c : {Case{"Frame", {0.4f, 1.8f, 0.4f}}, Case{"Dish", {0, 3.5f, 0}}}) {
        SCOPED_TRACE(c.part);
        const auto changeAt = [&](float depth) {
            return PartChangeAt(camera, "Mission/Protected/Antenna", c.part, c.point, screen, depth);
        };
        EXPECT_GT(changeAt(soldierDepth), 40);
        EXPECT_LE(changeAt(1.2f), 8);
    }
}

// The soldier walks in among a nest's ribs to plant his charge, or into the charger's ring under its arches, and the
// lens follows him in: a rib or an arch a metre nearer the lens than he is is drawn faint; at his depth it is solid. A
// nest's body, which the lens is kept out of as out of a wall, stays solid.
TEST(HudLayers, ANestsRibsAndTheChargersArchesAreDrawnFaintNearerTheLensThanTheSoldier) {
    Battle battle;
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const float soldierDepth = camera.Owner().InverseTransformPoint(battle.Soldier().GetPosition() + Vector3::UP).z;
    struct Case {
        const char* look;
        const char* part;
        Vector3 point;  // the middle of a rib, or the lamp atop an arch, in the look's space
    };
    for (const Case& c : {Case{"Mission/Look/EnemyBase", "Ribs", {2, 1.9f, 0}},
                          Case{"Mission/Look/Charger", "Arches", {1.25f, 3.25f, 0}}}) {
        for (const Vector2 share : {Vector2{0.2f, 0.25f}, Vector2{0.72f, 0.3f}}) {
            const Vector2 screen{Screen::Width() * share.x, Screen::Height() * share.y};
            SCOPED_TRACE(testing::Message() << c.look << " at " << share.x << ", " << share.y);
            // How much the part changes the picture there, with its middle on that point of the picture at that depth.
            const auto partAt = [&](float depth) {
                return PartChangeAt(camera, c.look, c.part, c.point, screen, depth);
            };
            const int level = partAt(soldierDepth);
            EXPECT_GT(level, 40);
            EXPECT_LT(partAt(soldierDepth - 1), level / 3);
        }
    }
}

// A guide arrow of the scene, the "Arrow" under the group named WAY, set before the lens pointing away from it, as he
// walks in under it: near the lens it fades, so that eight metres off it lights the picture up less than three times
// as much as thirty metres off, where it shows.
void ExpectTheGuideArrowFadesUnderIt(const char* wayName) {
    Camera& camera = *Camera::Main();
    Ref<Object> way;
    for (const Ref<Object>& root : Scene::Roots()) {
        if (!way) way = root->FindDescendant(wayName);
    }
    ASSERT_TRUE(way);
    for (Ref<Object> shown = way; shown; shown = shown->Parent()) shown->SetActive(true);
    Object& arrow = *way->Find("Arrow");
    const Vector2 middle{Screen::Width() * 0.5f, Screen::Height() * 0.6f};
    const auto lightAt = [&](float depth) {
        arrow.SetActive(false);
        const Image without = Display::Capture();
        arrow.SetActive(true);
        arrow.SetRotation(camera.Owner().Rotation());
        arrow.SetPosition(camera.ScreenToWorldPoint(ToVector3(middle).WithZ(depth)));
        return ChangeWithin(without, Display::Capture(), {0, 0}, {float(Screen::Width()), float(Screen::Height())});
    };
    const int afar = lightAt(30);
    EXPECT_GT(afar, 20'000) << "from afar it shows";
    EXPECT_LT(lightAt(8), 3 * afar);
}

// The beacon over a ring to clear shows from afar where the ring is. Standing in the ring he has the ring round him and
// the beacon right over the lens: its pointer was drawn large at the top of the picture, cut by the radar or his
// health. Near the lens it fades; from across the level it shows as before.
TEST(HudLayers, ARingsBeaconFadesOverTheLensAndShowsFromAfar) {
    Resources::Define(
        R"(<Resources><Template path="Test/Beacon"><ZoneBeacon color="#ff9d1c"/></Template></Resources>)");
    FirstMissionAt1280 at;
    Battle& battle = at.battle;
    battle.Step(1);
    // The level's first call, opened and held: opening and typed on between two pictures, it would count as the beacon.
    const Object& radio = HudPiece("FightDialog");
    ASSERT_TRUE(battle.StepUntil([&] { return radio.ActiveInHierarchy(); }, 5));
    battle.Step(0.5f);
    radio.GetComponent<UIDialogBubble>()->Hold(true);
    Camera& camera = *Camera::Main();
    const Ref<Object> zone = Instantiate("Test/Beacon");
    ASSERT_TRUE(zone);
    const Object& beacon = *zone->Find("Beacon");
    // How many pixels the beacon's pointer changes plainly, standing at that point of the picture that far off.
    const auto seenAt = [&](Vector2 screen, float depth) {
        zone->SetActive(false);
        battle.Step(0.02f);
        const Image without = Display::Capture();
        zone->SetActive(true);
        zone->SetPosition(camera.ScreenToWorldPoint(ToVector3(screen).WithZ(depth)) - beacon.LocalPosition());
        battle.Step(0.02f);
        const Image with = Display::Capture();
        int plain = 0;
        for (int y = 0; y < with.height; y++) {
            for (int x = 0; x < with.width; x++) {
                int most = 0;
                for (int channel = 0; channel < 3; channel++)
                    most = std::max(most, std::abs(int(without.At(x, y)[channel]) - int(with.At(x, y)[channel])));
                plain += most > 48;
            }
        }
        return plain;
    };
    for (const Vector2 screen : {Vector2{1040, 600}, Vector2{200, 620}, Vector2{640, 500}}) {
        SCOPED_TRACE(testing::Message() << "at " << screen.x << " " << screen.y);
        const int afar = seenAt(screen, 30);
        EXPECT_GT(afar, 100) << "from afar it shows";
        for (const float near : {4.0f, 6.0f}) EXPECT_LT(seenAt(screen, near), afar) << near << " m off";
    }
}

// The arrow over the foot of the deck's ramp in the outpost's fourth mission points up it; walking on under it, as the
// chevrons lead him, it hung as a yellow blade over the top of the firing view and the health bar. It fades near the
// lens as the arrow into the wreck does.
TEST(HudLayers, TheArrowUpTheDecksRampFadesUnderIt) {
    Battle battle({.scene = "Campaign01_04", .prepare = [](UserState& profile) {
                       profile.SetSelectedStageIndex(0);
                       profile.SetSelectedSubStageIndex(4);
                   }});
    battle.Step(1);
    ExpectTheGuideArrowFadesUnderIt("Way up");
}

// The arrow over the foot of 3-3's middle ramp points up it to the terrace; played by hand, walking up the ramp under it
// as the chevrons lead him, it stood as a yellow blade over the left third of the firing view.
TEST(HudLayers, TheArrowUpTheTerracesRampFadesUnderIt) {
    Battle battle({.scene = "Campaign03_01", .prepare = [](UserState& profile) {
                       profile.SetSelectedStageIndex(2);
                       profile.SetSelectedSubStageIndex(3);
                   }});
    battle.Step(1);
    ExpectTheGuideArrowFadesUnderIt("Way up");
}

// A shield round the soldier is as big as he is: when a wall presses the lens in against his back, the lens stands
// inside it, and its skin lay over the whole picture as a blue haze. Near the lens it fades; out at his depth it shows.
TEST(HudLayers, TheSoldiersShieldFadesWhenTheLensIsPressedIntoIt) {
    Battle battle;
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const Image without = Display::Capture();
    const float soldierDepth = camera.Owner().InverseTransformPoint(battle.Soldier().GetPosition() + Vector3::UP).z;
    const Vector2 middle{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    const float wholePicture = float(Screen::Width() + Screen::Height());
    struct Kind {
        const char* path;
        Vector3 middle;  // of the bubble, in its own space
    };
    for (const Kind& kind :
         {Kind{"ZY2_Effect/OutSourcing/prefabs/ZY3_huzao01", {0, 1.05f, 0}},
          Kind{"ZY2_Effect/Skill_SuperShield", {0, 1, 0}}, Kind{"ZY2_Effect/Skill_BorrowedTime", {0, 1, 0}}}) {
        SCOPED_TRACE(kind.path);
        const auto changeWith = [&](Vector3 bubbleMiddle) {
            const Ref<Object> shield = Instantiate(kind.path);
            shield->SetRotation(camera.Owner().Rotation());
            shield->SetPosition(bubbleMiddle - shield->TransformDirection(kind.middle));
            const int change = MostChange(without, Display::Capture(), middle, wholePicture);
            DestroyNow(shield);
            return change;
        };
        const int atHisDepth = changeWith(camera.ScreenToWorldPoint(ToVector3(middle).WithZ(soldierDepth)));
        EXPECT_GT(atHisDepth, 40);
        // Pressed in, the lens stands just outside the skin, which then fills the picture, or just inside it.
        for (const float gap : {1.4f, 0.5f}) {
            EXPECT_LT(changeWith(camera.ScreenToWorldPoint(ToVector3(middle).WithZ(gap))), atHisDepth / 4) << gap;
        }
    }
}

// How much light a thing adds to the whole picture: the screen taken with it, hidden, and without, then shown again.
int LightOnTheScreen(const std::function<void()>& hide, const std::function<void()>& show) {
    const Image with = Display::Capture();
    hide();
    const Image without = Display::Capture();
    show();
    return ChangeWithin(without, with, {0, 0}, {float(Screen::Width()), float(Screen::Height())});
}

// A thing that shows in the wide view (adding more than `leastWide` to the picture) adds less to it once he fires and
// the gun's narrow sight draws it larger.
void ExpectFainterFiring(Battle& battle, const std::function<int()>& light, int leastWide) {
    const int wide = light();
    EXPECT_GT(wide, leastWide) << "in the wide view it shows";
    battle.Fire(true);
    battle.Step(1);
    ASSERT_NEAR(Camera::Main()->fieldOfView, 22, 0.1f);
    EXPECT_LT(light(), wide);
}

// Firing, the gun's narrow sight draws the shield round him three times larger: its rim ran across the middle of the
// picture, and half the picture was bubble. It fades by the share of the picture it covers, so that it lights up the
// picture no more while he fires than it does round him in the wide view.
TEST(HudLayers, InTheGunsNarrowSightHisShieldIsDrawnFaint) {
    Battle battle;
    battle.Step(1);
    battle.Soldier().AddShield(0, 0.3f);
    const auto lightOfTheShield = [&] {
        return LightOnTheScreen([&] { battle.Soldier().HideShield(); }, [&] { battle.Soldier().ShowShield(); });
    };
    ExpectFainterFiring(battle, lightOfTheShield, 10'000);
}

// What a kill drops lies about his feet. Firing, the gun's narrow sight draws it three times as large: a medkit and its
// stand, gold or a vehicle to take, a couple of metres beyond him off the crosshair, took a quarter of the picture
// beside what he fought.
// It fades by the size the picture shows it at, so that it covers no more of the picture while he fires than it does
// in the wide view.
TEST(HudLayers, InTheGunsNarrowSightWhatLiesAtHisFeetIsDrawnFaint) {
    for (const LootType kind : {LootType::PICKUP, LootType::MONEY, LootType::VEHICLE}) {
        SCOPED_TRACE(EnumName(kind));
        Battle battle;
        battle.Step(1);
        const Ref<ItemScript> item =
            GameWorld::TryCreatePickUp(kind, battle.Soldier().GetObject()->TransformPoint({1.6f, 0, 2.6f}), 1, 0)
                ->GetComponent<ItemScript>();
        battle.Step(1.5f);
        ASSERT_TRUE(item->Owner().ActiveSelf()) << "out of his reach";
        const auto lightOfIt = [&] {
            std::vector<Ref<Renderer>> drawn = item->Owner().GetComponentsInChildren<Renderer>();
            if (item->support) {
                for (const Ref<Renderer>& part : item->support->GetComponentsInChildren<Renderer>())
                    drawn.push_back(part);
            }
            const auto show = [&](bool shown) {
                for (const Ref<Renderer>& part : drawn) part->SetEnabled(shown);
            };
            return LightOnTheScreen([&] { show(false); }, [&] { show(true); });
        };
        ExpectFainterFiring(battle, lightOfIt, 20'000);
    }
}

namespace {

// How strongly a pickup's model is drawn now, from 0 (gone) to 1 (solid).
float DrawnStrength(const Ref<Object>& item) {
    const Ref<MeshRenderer> model = item->GetComponentInChildren<MeshRenderer>();
    return model->GetMaterials().front()->GetFloat("_Alpha");
}

}  // namespace

// Firing at an enemy eight metres out, gold and a medkit dropped half way to it, off the crosshair, or level with it
// and so drawn as large as it, lay solid beside it: they give way, stand and all, within a moment. One far beyond it,
// drawn smaller than the enemy, stays solid; so does the same pickup in the wide view.
TEST(HudLayers, InTheGunsNarrowSightAPickupBeforeHisTargetOrLargerThanItGivesWay) {
    struct Case {
        const char* where;
        Vector3 spot;  // in his frame: right, up, ahead
        bool firing;
        bool givesWay;
        LootType kind = LootType::MONEY;
    };
    for (const Case& c :
         {Case{"half way to it, at its right", {2.2f, 0, 5}, true, true},
          Case{"a medkit half way to it, at its left", {-2, 0, 6}, true, true, LootType::PICKUP},
          Case{"a vehicle to take just beyond it, drawn larger", {-2.5f, 0, 10}, true, true, LootType::VEHICLE},
          Case{"level with it, at its left, smaller", {-2.2f, 0, 9}, true, false},
          Case{"far beyond it", {-1, 0, 30}, true, false},
          Case{"half way to it, in the wide view", {2.2f, 0, 5}, false, false}}) {
        SCOPED_TRACE(c.where);
        Battle battle({.weapon = 1});
        battle.Step(0.5f);
        const Vector3 spot = battle.Soldier().GetObject()->TransformPoint({0, 0, 9});
        Enemy& target = battle.Spawn(EnemyType::STALKER, spot);
        target.SetInvincible(true);
        // It stands where it is put, and the crosshair stays on it.
        const auto stepHeld = [&](float seconds) {
            (void)battle.StepUntil(
                [&] {
                    target.GetObject()->SetPosition(spot);
                    battle.AimAt(target);
                    return false;
                },
                seconds);
        };
        if (c.firing) battle.Fire(true);
        stepHeld(1);
        ASSERT_TRUE(StateAim::mInstance);
        const Ref<Collider> held = StateAim::mInstance->TargetBody();
        ASSERT_TRUE(held && &held->Owner().Root() == &target.GetObject()->Root()) << "the crosshair is not on it";
        Camera& camera = *Camera::Main();
        ASSERT_EQ(camera.fieldOfView < 40, c.firing);
        const Ref<Object> item =
            GameWorld::TryCreatePickUp(c.kind, battle.Soldier().GetObject()->TransformPoint(c.spot), 1, 0);
        ASSERT_TRUE(item);
        const auto alpha = [&] { return DrawnStrength(item); };
        stepHeld(0.02f);
        const float first = alpha();
        stepHeld(0.5f);
        if (c.givesWay) {
            EXPECT_LT(alpha(), first * 0.6f);
        } else {
            EXPECT_NEAR(alpha(), first, 0.01f);
        }
        battle.Fire(false);
    }
}

// Steps the battle for the seconds it is given, with `enemy` kept where it was put and the crosshair aimed at `aim`.
auto KeptAndAimedAt(Battle& battle, Enemy& enemy, Vector3 spot, Vector3 aim) {
    return [&battle, &enemy, spot, aim](float seconds) {
        (void)battle.StepUntil(
            [&] {
                enemy.GetObject()->SetPosition(spot);
                battle.AimAt(aim);
                return false;
            },
            seconds);
    };
}

// Gold of a kill dropped on the floor `along` of the way across it from the lens to `target`, `aside` metres to his
// left of that line, and how strongly it is drawn as it comes and `seconds` later, the battle stepped by `step`.
struct DroppedGold {
    Ref<Object> item;
    float first = 0, later = 0;
};
template <class Step>
DroppedGold DropGoldBefore(Vector3 target, float along, float aside, float seconds, Step&& step) {
    const Vector3 eye = Camera::Main()->Owner().Position();
    const Vector3 toIt = (target - eye).WithY(0);
    const Vector3 left = Cross(toIt, Vector3::UP).Normalized();
    DroppedGold gold{GameWorld::TryCreatePickUp(LootType::MONEY, (eye + toIt * along + left * aside).WithY(0), 1, 0)};
    if (!gold.item) return gold;
    step(0.02f);
    gold.first = DrawnStrength(gold.item);
    step(seconds);
    gold.later = DrawnStrength(gold.item);
    return gold;
}

// Gold from the last kill floats at the height of the next enemy's body as it comes on, with the crosshair holding
// nothing: the assist is off, as a player may have it (on, its box reaches past the picture's edges and takes what the
// picture shows). Firing, with the crosshair beside that enemy, gold that the narrow sight draws over it gives way;
// gold well aside of it, or beyond it, stays solid, and so does the same gold in the wide view.
TEST(HudLayers, InTheGunsNarrowSightGoldOverAnEnemyTheCrosshairHasNotTakenGivesWay) {
    struct Case {
        const char* where;
        float along;  // of the way from the lens to the enemy
        float aside;  // metres to his left of that line
        bool firing;
        bool givesWay;
    };
    for (const Case& c : {Case{"over it, half way to it", 0.55f, 0, true, true},
                          Case{"half way to it, well aside of it", 0.55f, 4, true, false},
                          Case{"beyond it, where it is drawn", 1.6f, 0, true, false},
                          Case{"over it, half way to it, in the wide view", 0.55f, 0, false, false}}) {
        SCOPED_TRACE(c.where);
        Battle battle({.weapon = 1});
        battle.Step(0.5f);
        const Object& soldier = *battle.Soldier().GetObject();
        const Vector3 spot = soldier.TransformPoint({-1.5f, 0, 12});
        Enemy& enemy = battle.Spawn(EnemyType::STALKER, spot);
        enemy.SetInvincible(true);
        Battle::Profile().SetPVEAutoAim(false);
        StateAim::mInstance->RefreshToggle();
        // Aimed aside, the enemy stands at the picture's left edge.
        const Vector3 beside = soldier.TransformPoint({c.firing ? 2.0f : 10.0f, 1.2f, 12});
        // It stands where it is put, and the crosshair stays beside it.
        const auto stepBeside = KeptAndAimedAt(battle, enemy, spot, beside);
        if (c.firing) battle.Fire(true);
        stepBeside(1);
        ASSERT_TRUE(StateAim::mInstance);
        const Ref<Collider> held = StateAim::mInstance->TargetBody();
        ASSERT_FALSE(held && &held->Owner().Root() == &enemy.GetObject()->Root()) << "the crosshair has taken it";
        Camera& camera = *Camera::Main();
        ASSERT_EQ(camera.fieldOfView < 40, c.firing);
        const DroppedGold gold =
            DropGoldBefore(enemy.GetCollider()->WorldBounds().Center(), c.along, c.aside, 0.5f, stepBeside);
        ASSERT_TRUE(gold.item);
        if (c.givesWay) {
            EXPECT_LT(gold.later, gold.first * 0.6f);
        } else {
            EXPECT_NEAR(gold.later, gold.first, 0.01f);
        }
        battle.Fire(false);
    }
}

// In the wide view the crosshair holds an enemy a little beside the middle of the picture, and stands on it there:
// gold dropped a few steps before it lay solid over the lock's brackets and the enemy in them. Played by hand, a new player saw
// the brackets, two coins and the crosshair all mixed over a Stalker. It gives way as over the middle; the same gold
// well aside of that line stays solid.
TEST(HudLayers, InTheWideViewGoldBeforeWhatTheCrosshairHoldsBesideTheMiddleGivesWay) {
    for (const float aside : {0.0f, 4.0f}) {
        SCOPED_TRACE(aside);
        Battle battle({.weapon = 1});
        battle.Step(0.5f);
        const Object& soldier = *battle.Soldier().GetObject();
        const Vector3 spot = soldier.TransformPoint({-1.2f, 0, 10});
        Enemy& enemy = battle.Spawn(EnemyType::STALKER, spot);
        enemy.SetInvincible(true);
        const Vector3 beside = soldier.TransformPoint({0.3f, 1.2f, 10});
        const auto stepBeside = KeptAndAimedAt(battle, enemy, spot, beside);
        stepBeside(1);
        ASSERT_TRUE(StateAim::mInstance);
        const Ref<Collider> held = StateAim::mInstance->TargetBody();
        ASSERT_TRUE(held && &held->Owner().Root() == &enemy.GetObject()->Root()) << "the crosshair has not taken it";
        Camera& camera = *Camera::Main();
        ASSERT_GE(camera.fieldOfView, 40);
        const DroppedGold gold = DropGoldBefore(enemy.GetColliderCenterPosition(), 0.54f, aside, 0.5f, stepBeside);
        ASSERT_TRUE(gold.item);
        ASSERT_TRUE(gold.item->ActiveSelf()) << "he has picked it up";
        if (aside == 0) {
            EXPECT_LT(gold.later, gold.first * 0.6f);
        } else {
            EXPECT_NEAR(gold.later, gold.first, 0.01f);
        }
    }
}

// An enemy that rises from its grave behind the gold of the last kill is the next to fight, alive from its first
// moment: in the gun's narrow sight the gold gives way over it as it comes up, as over one that walked in.
TEST(HudLayers, InTheGunsNarrowSightGoldOverAnEnemyRisingFromItsGraveGivesWay) {
    Battle battle({.weapon = 1});
    battle.Step(0.5f);
    const Object& soldier = *battle.Soldier().GetObject();
    const Vector3 beside = soldier.TransformPoint({2.0f, 1.2f, 12});
    const auto stepBeside = [&](float seconds) {
        (void)battle.StepUntil(
            [&] {
                battle.AimAt(beside);
                return false;
            },
            seconds);
    };
    battle.Fire(true);
    stepBeside(1);
    const Ref<Enemy> rising = battle.World().SpawnEnemy(EnemyType::DRONE, 90, soldier.TransformPoint({-1.5f, 0, 12}),
                                                        false, true, 1, battle.World().DifficultyLevel);
    ASSERT_TRUE(rising);
    ASSERT_TRUE(rising->IsIn(Enemy::GRAVEBORN_STATE()));
    Camera& camera = *Camera::Main();
    ASSERT_LT(camera.fieldOfView, 40);
    const DroppedGold gold = DropGoldBefore(rising->GetPosition(), 0.55f, 0, 0.4f, stepBeside);
    ASSERT_TRUE(gold.item);
    ASSERT_TRUE(rising->IsIn(Enemy::GRAVEBORN_STATE())) << "it has risen already";
    EXPECT_LT(gold.later, gold.first * 0.6f);
    battle.Fire(false);
}

// The radio's call lies over the left of the picture, where enemies come from: while one is seen under it, or a goal
// is, its plate is drawn faint and its words still read; with nothing under it, it is drawn as it was.
TEST(HudLayers, TheRadioIsDrawnFaintOverAnEnemyOrAGoalUnderIt) {
    FirstMissionAt1280 at;
    Battle& battle = at.battle;
    battle.Step(1.5f);  // the level's first call
    const Object& radio = HudPiece("FightDialog");
    ASSERT_TRUE(radio.ActiveInHierarchy());
    const PanelGivesWay& fading = *radio.GetComponent<PanelGivesWay>();
    const Object& plate = *radio.FindDescendant("Plate");
    const float solid = plate.GetComponent<gui::Widget>()->Alpha();
    Camera& camera = *Camera::Main();
    const Vector2 middle = gui::Root::Of(plate)->WorldToScreen(plate.Position());
    const Vector3 under = camera.ScreenToWorldPoint(ToVector3(middle).WithZ(14));
    EXPECT_FALSE(fading.SomethingUnder());
    EXPECT_EQ(fading.Faintness(), 0);
    // An enemy, standing where its body is seen under the plate.
    Enemy& enemy = battle.Spawn(EnemyType::STALKER, under - Vector3{0, 1, 0});
    const auto stepThere = [&](float seconds) {
        (void)battle.StepUntil(
            [&] {
                enemy.GetObject()->SetPosition(under - Vector3{0, 1, 0});
                return false;
            },
            seconds);
    };
    stepThere(0.5f);
    EXPECT_TRUE(fading.SomethingUnder());
    EXPECT_EQ(fading.Faintness(), 1);
    EXPECT_LT(plate.GetComponent<gui::Widget>()->Alpha(), solid * 0.5f);
    const std::string words = radio.FindDescendant("Words")->GetComponent<gui::Label>()->Text();
    EXPECT_TRUE(!words.empty() && Reads(words)) << "its words are no longer shown";
    // Gone, it is drawn as it was within a second.
    enemy.GetObject()->SetPosition(battle.Soldier().GetPosition() + battle.Soldier().GetTransform()->Forward() * 40);
    battle.Step(1);
    EXPECT_FALSE(fading.SomethingUnder());
    EXPECT_EQ(fading.Faintness(), 0);
    EXPECT_FLOAT_EQ(plate.GetComponent<gui::Widget>()->Alpha(), solid);
    // A goal seen under it.
    const Ref<Object> goal = Object::Create("Goal");
    goal->SetPosition(under);
    battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "under the radio", goal, false);
    battle.Step(0.5f);
    EXPECT_EQ(fading.Faintness(), 1);
}

// The crosshair goes to what it holds anywhere in the box round the picture's middle in which it takes enemies, and
// that box reaches from the floor a few steps before him, which the gun's narrow sight draws low in the picture, up
// under the radio's call at the top left. What it holds there is not lost behind the call's words: the call is drawn
// faint over it, its words still read, on a screen wider than the layout's, on one of its shape and on a taller one.
TEST(HudLayers, TheRadioIsDrawnFaintOverWhatTheCrosshairHoldsUnderIt) {
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{960, 640}, Vector2{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        KeptScreenSize kept;
        Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Battle battle;
        UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_HUD_RESTART");
        battle.Step(1);
        const Object& radio = HudPiece("FightDialog");
        const Object& plate = *radio.FindDescendant("Plate");
        ASSERT_TRUE(plate.ActiveInHierarchy());
        const PanelGivesWay& fading = *radio.GetComponent<PanelGivesWay>();
        ASSERT_EQ(fading.Faintness(), 0);
        const Rect call = ScreenRectOf(*plate.GetComponent<gui::Widget>());
        // The box, in pixels, from the points at which it takes what is seen.
        ScreenBox box;
        constexpr int STEPS = 100;
        for (int i = 0; i <= STEPS; ++i) {
            for (int j = 0; j <= STEPS; ++j) {
                const Vector2 at{static_cast<float>(i) / STEPS, static_cast<float>(j) / STEPS};
                if (StateAim::mInstance->IsNearMiddle({at.x, at.y, 5})) box.Take({at.x * size.x, at.y * size.y});
            }
        }
        const Rect takes = box.Box();
        ASSERT_TRUE(takes.Overlaps(call)) << "the box reaches under the call";
        // A Drone whose middle stands under the call's plate, inside the box, 9 m from the lens.
        const float left = std::max(takes.x, call.x), right = std::min(takes.Right(), call.Right());
        const float bottom = std::max(takes.y, call.y), top = std::min(takes.Top(), call.Top());
        Camera& camera = *Camera::Main();
        const Vector3 under = camera.ScreenToWorldPoint({(left + right) / 2, (bottom + top) / 2, 9});
        Enemy& drone = battle.Spawn(EnemyType::DRONE, under);
        drone.SetState(Enemy::STUN_STATE());
        const auto stepThere = [&](float seconds) {
            (void)battle.StepUntil(
                [&] {
                    drone.GetObject()->SetPosition(drone.GetPosition() + under - drone.GetColliderCenterPosition());
                    return false;
                },
                seconds);
        };
        stepThere(0.6f);
        EXPECT_EQ(StateAim::mInstance->GetAssistedTarget().Get(), &drone) << "the crosshair holds it";
        EXPECT_EQ(fading.Faintness(), 1);
        const std::string words = radio.FindDescendant("Words")->GetComponent<gui::Label>()->Text();
        EXPECT_TRUE(!words.empty() && Reads(words)) << "its words are no longer shown";
    }
}

// The first mission's basin looked along, with a Dead Eye spawned 60 m off behind the soldier.
static Enemy& ADeadEyeFarOffAlongTheBasin(Battle& battle) {
    battle.Step(1);
    LookAlongTheBasin(battle);
    return battle.Spawn(EnemyType::DEAD_EYE, battle.Soldier().GetPosition() - Vector3{0, 0, 60});
}

// A boss is the whole fight wherever it stands: the mission's line and the radar give way to it seen under them far
// beyond the distance from which what flies spits at him, and the radar's map goes faint with its plate.
TEST(HudLayers, ThePanelsGiveWayToABossFarOff) {
    FirstMissionAt1280 at;
    Battle& battle = at.battle;
    Enemy& boss = ADeadEyeFarOffAlongTheBasin(battle);
    Camera& camera = *Camera::Main();
    for (const char* name : {"MainMission", "Radar"}) {
        SCOPED_TRACE(name);
        const Object& plate =
            std::string_view(name) == "Radar" ? *UIRadar::mInstance->Owner().FindDescendant("Radar") : HudPiece(name);
        const PanelGivesWay& fading = *plate.GetComponentInParents<PanelGivesWay>();
        const Vector2 middle = gui::Root::Of(plate)->WorldToScreen(plate.Position());
        const Vector3 there = camera.ScreenToWorldPoint(ToVector3(middle).WithZ(45));
        (void)battle.StepUntil(
            [&] {
                boss.GetObject()->SetPosition(there - (BodyCenter(boss) - boss.GetPosition()));
                return false;
            },
            0.6f);
        ASSERT_TRUE(boss.InPlayingState());
        ASSERT_GT(Distance(boss.GetPosition(), battle.Soldier().GetPosition()), 40);
        EXPECT_TRUE(fading.SomethingUnder());
        EXPECT_EQ(fading.Faintness(), 1);
    }
    const Ref<gui::Panel> map = UIRadar::mInstance->Owner().FindDescendant("Ground")->GetComponent<gui::Panel>();
    ASSERT_TRUE(map) << "the radar's map is drawn as it is";
    EXPECT_NEAR(map->alpha, PanelGivesWay::FAINT_PLATE, 0.01f);
}

// The crosshair never holds a boss, but what he shoots at is the point of it that it aims at, the Dead Eye's eye:
// played by hand, the eye lay under the radar's arrow, dots and frame, with only its map faint. While that point is
// seen under the radar, the whole radar is drawn as a trace, as over an enemy the crosshair holds there; with the
// point beside it, its body still under it, the marks come back.
TEST(HudLayers, TheRadarIsDrawnAsATraceOverTheBossesEye) {
    FirstMissionAt1280 at;
    Battle& battle = at.battle;
    Enemy& boss = ADeadEyeFarOffAlongTheBasin(battle);
    Camera& camera = *Camera::Main();
    const Object& radar = *UIRadar::mInstance->Owner().FindDescendant("Radar");
    const PanelGivesWay& fading = *radar.GetComponentInParents<PanelGivesWay>();
    const gui::Panel& whole = *radar.GetComponent<gui::Panel>();
    const Rect window = *PanelGivesWay::ScreenRect(radar);
    const auto eyeAt = [&](Vector2 screen, float seconds) {
        const Vector3 there = camera.ScreenToWorldPoint(ToVector3(screen).WithZ(45));
        (void)battle.StepUntil(
            [&] {
                boss.GetObject()->SetPosition(there - (boss.GetColliderCenterPosition() - boss.GetPosition()));
                return false;
            },
            seconds);
    };
    eyeAt(window.Center(), 0.6f);
    ASSERT_TRUE(boss.InPlayingState());
    EXPECT_EQ(StateAim::mInstance->GetAssistedTarget().Get(), nullptr) << "the crosshair holds no boss";
    EXPECT_TRUE(fading.AimedUnder());
    EXPECT_NEAR(whole.alpha, 0.2f, 0.01f) << "the radar's marks over the eye";
    // Just left of the window, a tenth of its width: the body still lies under it, the eye does not.
    eyeAt({window.x - 0.1f * window.width, window.Center().y}, 1.2f);
    EXPECT_TRUE(fading.SomethingUnder()) << "its body under the radar";
    EXPECT_FALSE(fading.AimedUnder());
    EXPECT_FLOAT_EQ(whole.alpha, 1) << "the radar's marks beside the eye";
}

// An enemy that the aim holds at the picture's edge is marked where it stands, the mark drawn whole as near the edge as
// that lets it: a tenth of the screen in from the right, level with the clock, it stood on the clock and the radar with
// the enemy outside it, by the screen's edge.
TEST(HudLayers, TheMarkOfAnEnemyHeldAtThePicturesEdgeStandsOnIt) {
    OneDroneHeld at;
    LookAlongTheBasin(at.battle);
    const Rect clock = *PanelGivesWay::ScreenRect(HudPiece("Clock"));
    const Vector2 edge{0.985f * Screen::Width(), clock.Center().y};
    at.StayAt(OneDroneHeld::Spot(edge, 12), 0.6f);
    ASSERT_EQ(StateAim::mInstance->GetAssistedTarget().Get(), at.enemy) << "the aim holds the Drone";
    const std::optional<Rect> mark = PanelGivesWay::ScreenRect(HudPiece("LockOn"));
    ASSERT_TRUE(mark);
    EXPECT_LE(mark->Right(), Screen::Width() + 0.5f) << "the mark is cut by the screen's edge";
    EXPECT_GE(mark->Right(), 0.97f * Screen::Width()) << "the mark stands short of the enemy";
    const Rect body = ScreenRectOfModels(*Camera::Main(), *at.enemy->GetObject());
    EXPECT_TRUE(mark->Overlaps(body)) << "the mark lies off the enemy";
}

// A panel gives way to what comes up to it, before it is under the plate: a goal seen a little above the radio's
// call, by a thirtieth of the screen's height, makes it faint, as one under it does; one three times as far, not.
// Once nothing is near it, it stays faint a moment, that a limb swaying at its edge does not make it blink, and is
// drawn as it was within a second.
TEST(HudLayers, APanelGivesWayToWhatComesUpToItAndStaysFaintAMoment) {
    FirstMissionAt1280 at;
    Battle& battle = at.battle;
    battle.Step(1);
    const Object& radio = HudPiece("FightDialog");
    ASSERT_TRUE(battle.StepUntil([&] { return radio.ActiveInHierarchy(); }, 5)) << "the level's first call";
    battle.Step(0.5f);
    radio.GetComponent<UIDialogBubble>()->Hold(true);
    const PanelGivesWay& fading = *radio.GetComponent<PanelGivesWay>();
    const Rect plate = ScreenRectOf(*radio.FindDescendant("Plate")->GetComponent<gui::Widget>());
    Camera& camera = *Camera::Main();
    const Ref<Object> goal = Object::Create("Goal");
    const auto goalAbove = [&](float share) {
        const Vector2 screen{plate.Center().x, plate.Top() + share * Screen::Height()};
        goal->SetPosition(camera.ScreenToWorldPoint(ToVector3(screen).WithZ(14)));
    };
    goalAbove(0.1f);
    battle.World().AddRadarPoint(TagName::MISSION_DESTINATION, "above the radio", goal, false);
    battle.Step(1);
    ASSERT_EQ(fading.Faintness(), 0) << "a goal well clear of it";
    goalAbove(1 / 30.f);
    battle.Step(0.3f);
    EXPECT_TRUE(fading.SomethingUnder());
    EXPECT_EQ(fading.Faintness(), 1) << "coming up to it";
    goalAbove(0.1f);
    battle.Step(0.2f);
    EXPECT_FALSE(fading.SomethingUnder());
    EXPECT_EQ(fading.Faintness(), 1) << "a moment after";
    battle.Step(0.8f);
    EXPECT_EQ(fading.Faintness(), 0) << "a second after";
}

// The skill buttons, the weapon's panel, the mission's line, the radar and the clock under it lie over the corners and
// the top of the picture, where what bites him at his side and what flies over him are seen: while an enemy close to
// him is seen under one, its plate is drawn faint and what it says still reads (a skill button and the pause button
// still take their taps); one beside it, or far off behind it, leaves it as it is. The mission's line, the pause
// button, the radar and the clock, along the top of the picture, and his health at its left, lie over what flies and
// spits at him from across the ground, and give way to it as far off as it spits from; his health's bar and numbers
// are drawn at half then, and still read. So do the skill buttons and the weapon's panel at the bottom right, where
// those farther off are seen while he looks up at one overhead; played by hand on 3-1 a spider at his side stood
// under them, and they are drawn faint whole there, so that it shows through.
TEST(HudLayers, APanelIsDrawnFaintOverAnEnemyCloseByUnderItAndNotOverOneBesideItOrFarOff) {
    struct Case {
        const char* plate;
        Vector2 beside;  // screen pixels from the plate's middle, clear of it
        float far;       // metres from the lens at which one under it still counts
    };
    constexpr float SPITS_FROM = 25;  // metres: how far off a flier spits at him
    const Case cases[] = {
        {"Skill1/Dimmed/Socket", {-420, 0}, 15},
        {"GunPlate", {-460, 40}, 15},
        {"MainMission", {0, -330}, 15},
        {"PauseButton", {0, -330}, 15},
        {"Radar", {0, -400}, 15},
        {"Clock", {0, -330}, 15},
        {"HpBack", {0, -330}, 15},
    };
    // One enemy, held where each row puts it.
    OneDroneHeld at;
    Battle& battle = at.battle;
    Enemy& enemy = *at.enemy;
    const auto spot = &OneDroneHeld::Spot;
    const auto stayAt = [&](Vector3 place, float seconds) { at.StayAt(place, seconds); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        const std::string_view path(c.plate);
        const size_t slash = path.find('/');
        const Ref<Object> first = std::string(path.substr(0, slash)) == "Radar"
                                      ? UIRadar::mInstance->Owner().FindDescendant("Radar")
                                      : HUDBase::instance->Owner().FindDescendant(std::string(path.substr(0, slash)));
        ASSERT_TRUE(first);
        const Ref<Object> plate = slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
        ASSERT_TRUE(plate && plate->ActiveInHierarchy());
        Ref<PanelGivesWay> fading;
        for (Ref<Object> up = plate; up && !fading; up = up->Parent()) fading = up->GetComponent<PanelGivesWay>();
        ASSERT_TRUE(fading);
        const gui::Widget& picture = *plate->GetComponent<gui::Widget>();
        const float solid = picture.Alpha();
        const Vector2 middle = gui::Root::Of(*plate)->WorldToScreen(plate->Position());
        // Close by, under it: faint; and for the radar and the clock, as far off as a flier spits from.
        for (const float depth : {7.f, c.far}) {
            stayAt(spot(middle, depth), 0.5f);
            EXPECT_TRUE(fading->SomethingUnder()) << depth << " m off";
            EXPECT_EQ(fading->Faintness(), 1) << depth << " m off";
            EXPECT_NEAR(picture.Alpha(), solid * PanelGivesWay::FAINT_PLATE, 0.01f);
            if (path == "Radar") {
                // Its map fills the window: it goes as faint as the plate, and the marks on it keep their strength.
                const Ref<gui::Panel> map = plate->FindDescendant("Ground")->GetComponent<gui::Panel>();
                ASSERT_TRUE(map) << "the map is drawn as it is";
                EXPECT_NEAR(map->alpha, PanelGivesWay::FAINT_PLATE, 0.01f);
            }
            if (path == "HpBack") {
                const Ref<gui::Panel> health = plate->Parent()->GetComponent<gui::Panel>();
                ASSERT_TRUE(health);
                // The track gives way; the bar and the numbers keep most of their strength, or what he has left
                // could hardly be read over a pale enemy, as a white elite.
                EXPECT_NEAR(health->alpha, PanelGivesWay::FAINT_WHOLE, 0.01f) << "his health is drawn too faint";
                const std::string left = plate->Parent()->Find("HpLabel")->GetComponent<gui::Label>()->Text();
                EXPECT_TRUE(!left.empty() && Reads(left)) << "what he has left is no longer shown";
            }
        }
        ASSERT_LT(Distance(enemy.GetPosition(), battle.Soldier().GetPosition()), c.far > 7 ? SPITS_FROM : 10.f);
        if (path.starts_with("Skill") || path == "GunPlate") {
            // At the picture's right, over what bites him at his side: more than half of what stands behind the
            // button and the gun shows through them, as through the radar, and they still read.
            const Ref<gui::Panel> whole = fading->Owner().GetComponent<gui::Panel>();
            ASSERT_TRUE(whole);
            EXPECT_LT(whole->alpha, 0.5f) << "the enemy under it hardly shows";
            EXPECT_GT(whole->alpha, 0.4f) << "it no longer reads";
        }
        if (path.starts_with("Skill") || path == "PauseButton") {
            // A pointer on it reaches the button, whose tap is taken.
            const Ref<Object> hit = gui::Pointers::Pick(middle);
            bool onIt = false;
            for (Ref<Object> up = hit; up && !onIt; up = up->Parent()) onIt = up == first;
            EXPECT_TRUE(onIt) << "a tap on it goes to " << (hit ? hit->Path() : "nothing");
            const Ref<gui::HitBox> box = first->GetComponent<gui::HitBox>();
            EXPECT_TRUE(box && box->Enabled());
        }
        if (path == "MainMission") {
            const std::string words =
                gui::StripMarkup(plate->FindDescendant("MainSummary")->GetComponent<gui::Label>()->Text());
            EXPECT_TRUE(!words.empty() && Reads(words)) << "the mission's words are no longer shown";
        }
        // Beside it: as it was within a second.
        stayAt(spot(middle + c.beside, 7), 1);
        EXPECT_FALSE(fading->SomethingUnder());
        EXPECT_EQ(fading->Faintness(), 0);
        EXPECT_FLOAT_EQ(picture.Alpha(), solid);
        // Far off, under it: as it was.
        stayAt(spot(middle, 34), 0.5f);
        ASSERT_GT(Distance(enemy.GetPosition(), battle.Soldier().GetPosition()), c.far > 7 ? SPITS_FROM : 12.f);
        EXPECT_FALSE(fading->SomethingUnder());
        EXPECT_EQ(fading->Faintness(), 0);
    }
}

// Played by hand on 1-1, the skill button and the weapon's panel went faint with nothing to be seen under them: the
// spiders they gave way to stood behind a building. One that a wall hides from the lens is not seen under a panel,
// which stays as it is; the same one with nothing before it makes the panel faint.
TEST(HudLayers, APanelDoesNotGiveWayToAnEnemyBehindAWall) {
    OneDroneHeld at;
    const Camera& camera = *Camera::Main();
    for (const char* name : {"Skill1", "GunPlate", "Clock"}) {
        SCOPED_TRACE(name);
        const Object& piece = HudPiece(name);
        const Object& plate = std::string_view(name) == "Skill1" ? *piece.FindDescendant("Socket") : piece;
        const PanelGivesWay& fading = *plate.GetComponentInParents<PanelGivesWay>();
        const Vector2 middle = gui::Root::Of(plate)->WorldToScreen(plate.Position());
        at.StayAt(OneDroneHeld::Spot(middle, 7), 0.5f);
        ASSERT_TRUE(fading.SomethingUnder()) << "seen under it";
        const Ref<Object> wall = Object::Create("Wall");
        wall->SetLayer(PhysicsLayer::WALL_AGAINST_BULLET);
        wall->SetPosition(camera.ScreenToWorldPoint(ToVector3(middle).WithZ(3.5f)));
        wall->AddComponent<BoxCollider>()->SetSize(Vector3::ONE * 1.5f);
        at.StayAt(OneDroneHeld::Spot(middle, 7), 1);
        EXPECT_FALSE(fading.SomethingUnder()) << "a wall hides it";
        EXPECT_EQ(fading.Faintness(), 0);
        DestroyNow(wall);
    }
}

// Played by hand on 2-2, a spider at his side stood at the right of the picture under the count of his run of kills,
// which hid its head as he turned to it; on 4-4 an elite Orbcaster he was sent to kill stood under it far off across
// the floor. The count grows faint while an enemy is seen under it, near or far, under its number or its
// caption, and still reads; beside it, it is drawn as it was.
TEST(HudLayers, TheComboGivesWayToAnEnemyUnderIt) {
    OneDroneHeld at;
    Battle& battle = at.battle;
    LookAlongTheBasin(battle);
    // The run lasts a few seconds from its last kill: each stay keeps it going.
    const auto spot = &OneDroneHeld::Spot;
    const auto stayAt = [&](Vector3 place, float seconds) { at.StayAt(place, seconds); };
    for (int kill = 0; kill < 3; ++kill) battle.Soldier().MakeCombo();
    battle.Step(0.6f);  // its flash is over
    const Object& number = *HudPiece("Combo").Find("Number");
    ASSERT_TRUE(number.ActiveInHierarchy());
    Ref<PanelGivesWay> fading;
    for (Ref<Object> up = &const_cast<Object&>(number); up && !fading; up = up->Parent())
        fading = up->GetComponent<PanelGivesWay>();
    ASSERT_TRUE(fading) << "the count never gives way";
    const gui::Label& count = *number.GetComponent<gui::Label>();
    const float solid = count.Alpha();
    const Vector2 middle = gui::Root::Of(number)->WorldToScreen(number.Position());
    battle.Soldier().MakeCombo();
    stayAt(spot(middle, 7), 0.5f);
    ASSERT_TRUE(number.ActiveInHierarchy());
    EXPECT_TRUE(fading->SomethingUnder());
    EXPECT_EQ(fading->Faintness(), 1);
    EXPECT_NEAR(count.Alpha(), solid * PanelGivesWay::FAINT_PLATE, 0.01f);
    EXPECT_TRUE(!count.Text().empty() && Reads(count.Text())) << "the count is no longer shown";
    // Under its caption, and far off across the floor, where the elite he is sent to kill may stand: faint too.
    const Object& caption = *HudPiece("Combo").Find("Caption");
    const Vector2 under = gui::Root::Of(caption)->WorldToScreen(caption.Position());
    for (const auto& [point, depth] : {std::pair{under, 7.f}, std::pair{middle, 34.f}, std::pair{under, 34.f}}) {
        battle.Soldier().MakeCombo();
        stayAt(spot(point, depth), 0.5f);
        ASSERT_TRUE(number.ActiveInHierarchy());
        ASSERT_GT(Distance(at.enemy->GetPosition(), battle.Soldier().GetPosition()), depth - 5);
        EXPECT_TRUE(fading->SomethingUnder()) << depth << " m off";
        EXPECT_EQ(fading->Faintness(), 1) << depth << " m off";
    }
    battle.Soldier().MakeCombo();
    stayAt(spot(middle + Vector2{-420, 0}, 7), 1);
    ASSERT_TRUE(number.ActiveInHierarchy());
    EXPECT_FALSE(fading->SomethingUnder());
    EXPECT_EQ(fading->Faintness(), 0);
    EXPECT_FLOAT_EQ(count.Alpha(), solid);
}

// Played by hand on 1-2, the side goals unfolded by their key stood over the middle of the picture for their four
// seconds and hid a stalker leaping at him. While an enemy close by is seen under one of them, its plate is drawn faint
// and its words still read; one beside them leaves them as they are, and folded away they give way to nothing.
TEST(HudLayers, TheSideGoalsUnfoldedGiveWayToAnEnemyUnderThem) {
    OneDroneHeld at;
    Battle& battle = at.battle;
    Script::Run("key m press");
    battle.Step(0.5f);
    const Object& side = HudPiece("Side2");
    ASSERT_GT(ScreenRectOf(*side.GetComponent<gui::Widget>()).height, 20) << "not unfolded";
    const Ref<PanelGivesWay> fading = side.GetComponent<PanelGivesWay>();
    ASSERT_TRUE(fading) << "the side goals never give way";
    const gui::Widget& plate = *side.GetComponent<gui::Widget>();
    const float solid = plate.Alpha();
    const Vector2 middle = gui::Root::Of(side)->WorldToScreen(side.Position());
    at.StayAt(OneDroneHeld::Spot(middle, 12), 0.5f);
    EXPECT_TRUE(fading->SomethingUnder());
    EXPECT_EQ(fading->Faintness(), 1);
    EXPECT_NEAR(plate.Alpha(), solid * PanelGivesWay::FAINT_PLATE, 0.01f);
    const std::string words = gui::StripMarkup(side.FindDescendant("SideSummary2")->GetComponent<gui::Label>()->Text());
    EXPECT_TRUE(!words.empty() && Reads(words)) << "the side goal's words are no longer shown";
    at.StayAt(OneDroneHeld::Spot(middle + Vector2{0, -300}, 12), 1);
    EXPECT_FALSE(fading->SomethingUnder());
    EXPECT_EQ(fading->Faintness(), 0);
    EXPECT_FLOAT_EQ(plate.Alpha(), solid);
    battle.Step(3.5f);
    ASSERT_LT(ScreenRectOf(*side.GetComponent<gui::Widget>()).height, 1) << "still unfolded";
    at.StayAt(OneDroneHeld::Spot(middle, 12), 0.5f);
    EXPECT_FALSE(fading->SomethingUnder()) << "folded away";
    EXPECT_EQ(fading->Faintness(), 0);
}

// Looking at many rectangles at once, each one is told what a look limb by limb over the enemy's drawn body gives: the
// points that the panels judge a limb by, the middles of its bone box's faces, seen by the camera one by one. Tiles
// over the whole screen, with a Drone close by, at the side, and nearly at the lens.
TEST(HudLayers, EveryRectangleLookedAtTogetherIsToldWhetherAnEnemysLimbsAreDrawnOverIt) {
    FirstMissionAt1280 at;
    Battle& battle = at.battle;
    battle.Step(1);
    Camera& camera = *Camera::Main();
    constexpr float TILE = 40;
    std::vector<Rect> tiles;
    for (float y = 0; y < Screen::Height(); y += TILE) {
        for (float x = 0; x < Screen::Width(); x += TILE) tiles.push_back({x, y, TILE, TILE});
    }
    Enemy& enemy = battle.Spawn(EnemyType::DRONE,
                                battle.Soldier().GetPosition() - battle.Soldier().GetTransform()->Forward() * 30);
    const struct {
        Vector2 screen;  // where its middle is seen, in shares of the screen
        float depth;
    } places[] = {{{0.5f, 0.5f}, 6}, {{0.08f, 0.3f}, 4}, {{0.6f, 0.4f}, 1.2f}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.depth);
        const Vector3 there = camera.ViewportToWorldPoint(ToVector3(place.screen).WithZ(place.depth));
        (void)battle.StepUntil(
            [&] {
                enemy.GetObject()->SetPosition(there);
                return false;
            },
            0.2f);
        // Its limbs as the camera itself sees them.
        std::vector<Rect> limbs;
        for (const Ref<SkinnedMeshRenderer>& model :
             enemy.GetObject()->GetComponentsInChildren<SkinnedMeshRenderer>()) {
            bool shadow = false;  // its blob on the floor is no limb
            for (const Object* up = &model->Owner(); up && up != enemy.GetObject().Get(); up = up->Parent().Get())
                shadow = shadow || up->Name() == "Shadow";
            if (!model->Enabled() || !model->mesh || shadow) continue;
            const std::vector<Bounds>& boxes = model->mesh->BoneBounds();
            for (size_t bone = 0; bone < std::min(boxes.size(), model->Bones().size()); ++bone) {
                const Bounds& box = boxes[bone];
                if (box.min == box.max) continue;
                ScreenBox seen;
                bool ahead = true;
                for (int face = 0; face < 6; ++face) {
                    Vector3 point = box.Center();
                    point[face / 2] = face % 2 ? box.max[face / 2] : box.min[face / 2];
                    const Vector3 onScreen =
                        camera.WorldToScreenPoint(model->BoneMatrix(static_cast<int>(bone)).TransformPoint(point));
                    ahead = ahead && onScreen.z > 0;
                    seen.Take(onScreen.XY());
                }
                if (ahead) limbs.push_back(seen.Box());
            }
        }
        ASSERT_FALSE(limbs.empty());
        for (const Ref<Enemy>& other : battle.World().GetEnemies()) {
            ASSERT_TRUE(other.Get() == &enemy || !other->InPlayingState()) << "another enemy is in play";
        }
        const std::vector<bool> over = PanelGivesWay::EnemiesDrawnOver(tiles, 0);
        ASSERT_EQ(over.size(), tiles.size());
        int covered = 0;
        for (size_t i = 0; i < tiles.size(); ++i) {
            const bool expected =
                std::any_of(limbs.begin(), limbs.end(), [&](const Rect& limb) { return tiles[i].Overlaps(limb); });
            EXPECT_EQ(over[i], expected) << "tile at " << tiles[i].x << ", " << tiles[i].y;
            covered += expected;
        }
        EXPECT_GT(covered, 0);
        EXPECT_LT(covered, static_cast<int>(tiles.size()));
        // One at a time, the same.
        for (size_t i = 0; i < tiles.size(); i += 7) EXPECT_EQ(PanelGivesWay::EnemyDrawnOver(tiles[i], 0), over[i]);
        // A strip alone that reaches a pixel over the outermost limb on each side, and one that stops half a pixel
        // short.
        ScreenBox all;
        for (const Rect& limb : limbs) {
            all.Take({limb.x, limb.y});
            all.Take({limb.Right(), limb.Top()});
        }
        const Rect body = all.Box();
        const float wide = 4000;
        const Rect strips[] = {
            {body.x - 10, -wide / 2, 11, wide},    {body.Right() - 1, -wide / 2, 11, wide},
            {-wide / 2, body.y - 10, wide, 11},    {-wide / 2, body.Top() - 1, wide, 11},
            {body.x - 10.5f, -wide / 2, 10, wide}, {body.Right() + 0.5f, -wide / 2, 10, wide},
            {-wide / 2, body.y - 10.5f, wide, 10}, {-wide / 2, body.Top() + 0.5f, wide, 10},
        };
        for (size_t i = 0; i < std::size(strips); ++i) {
            const bool touches = i < 4;
            ASSERT_EQ(
                std::any_of(limbs.begin(), limbs.end(), [&](const Rect& limb) { return strips[i].Overlaps(limb); }),
                touches);
            EXPECT_EQ(PanelGivesWay::EnemyDrawnOver(strips[i], 0), touches) << "strip " << i;
        }
    }
}

// The gate's force field, a sheet of light with bars of light across it, seen along its face from beside it, as by a
// soldier at its end firing at the pylon at its far end: its faces and bars crowd into a few pixels towards the far
// end, where he aims, and there they thin away rather than pile up into a blaze over what he fires at. Seen across, it
// shows.
TEST(HudLayers, AForceFieldSeenAlongItsFaceThinsAwayWhereItsLightWouldPileUp) {
    Battle battle;
    battle.Step(1);
    const Camera& camera = *Camera::Main();
    const Vector3 lens = camera.Owner().Position(), ahead = camera.Owner().Forward().Flat().Normalized();
    const Vector3 right = camera.Owner().Right().Flat().Normalized();
    const float floor = battle.Soldier().GetPosition().y;
    const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    const float side = Screen::Height() * 0.15f;
    // How many pixels round the middle of the picture it burns to near white, and how much it changes there in all.
    const auto seen = [&](Vector3 at, Quaternion turn) {
        const Image without = Display::Capture();
        const Ref<Object> field = Instantiate("Mission/Object/Field");
        field->SetPosition(at.Flat() + Vector3{0, floor, 0});
        field->SetRotation(turn);
        battle.Step();
        const Image with = Display::Capture();
        DestroyNow(field);
        const Vector2 low = middle - Vector2{side, side}, high = middle + Vector2{side, side};
        return std::pair{BurntWithin(with, low, high), ChangeWithin(without, with, low, high)};
    };
    // Its length runs along its own x: turned so that it runs straight away from the lens, 1.5 m to his left, its near
    // end 2.5 m ahead.
    const Quaternion along = Quaternion::LookRotation(-right);
    ASSERT_GT(Dot(along * Vector3::RIGHT, ahead), 0.99f);
    const auto [burntAlong, changeAlong] = seen(lens + ahead * 7 - right * 1.5f, along);
    const auto [burntAcross, changeAcross] = seen(lens + ahead * 8, Quaternion::LookRotation(ahead));
    EXPECT_GT(burntAcross, 1000) << "seen across, its bars burn bright";
    EXPECT_LT(burntAlong, 50) << "its light piles up into a blaze where he aims";
    EXPECT_LT(changeAlong, changeAcross / 30) << "seen along, it thins away";
}

// The gate's force field across the way, a step or a few before him as he fires through it at what stands beyond: the
// gun's narrow sight draws it three times larger, its sheet over the whole picture and its bars three times as thick,
// and over the pale hull of a ship beyond it their light and the glow round it burnt the picture white about the
// crosshair. In a narrower view it is drawn fainter by the share of the picture it comes to cover, and still shows.
TEST(HudLayers, AForceFieldAcrossTheGunsNarrowSightLeavesWhatStandsBeyondItToBeSeen) {
    Resources::Define(R"(<Resources><Template path="Test/Hull">
      <Model shader="Unlit" bevel="0"><Box size="40 16 .2" pos="0 4 0" color="#b4b4c0"/></Model>
    </Template></Resources>)");
    Battle battle;
    battle.Step(1);
    const Vector3 at = battle.Soldier().GetPosition(),
                  ahead = battle.Soldier().GetObject()->Forward().Flat().Normalized();
    const Quaternion facing = Quaternion::LookRotation(ahead);
    const Ref<Object> hull = Instantiate("Test/Hull");
    hull->SetPosition(at + ahead * 14);
    hull->SetRotation(facing);
    battle.Fire(true);
    battle.Step(1);
    ASSERT_NEAR(Camera::Main()->fieldOfView, 22, 0.1f);
    const Vector2 middle{Screen::Width() / 2.0f, Screen::Height() / 2.0f};
    const float side = Screen::Height() * 0.15f;
    const Vector2 low = middle - Vector2{side, side}, high = middle + Vector2{side, side};
    for (const float before : {2.5f, 8.0f}) {
        SCOPED_TRACE(testing::Message() << before << " m before him");
        const Ref<Object> field = Instantiate("Mission/Object/Field");
        field->SetPosition(at + ahead * before);
        field->SetRotation(facing);
        battle.Step(0.5f);  // his shots now land on it
        const Image with = Display::Capture();
        for (const Ref<Renderer>& part : field->GetComponentsInChildren<Renderer>()) part->SetEnabled(false);
        const Image without = Display::Capture();
        DestroyNow(field);
        const int burnt = BurntWithin(with, low, high) - BurntWithin(without, low, high);
        const float tint =
            float(ChangeWithin(without, with, {0, 0}, {float(Screen::Width()), float(Screen::Height())})) /
            float(Screen::Width() * Screen::Height());
        EXPECT_LT(burnt, 2000) << "its light burns the picture white round the crosshair";
        EXPECT_GT(tint, 5) << "it shows, a veil over what lies beyond";
    }
    battle.Fire(false);
}

// The lock-on's bracket goes where his shots go, and an enemy taken there can stand behind his weapon's panel on the
// screen: the bracket is then drawn over the panel and the weapon's picture, whole, not hidden under them.
TEST(HudLayers, TheLockOnIsDrawnOverTheWeaponsPanel) {
    Battle battle(FirstMission());
    battle.Step(1);
    StateAim::mInstance->SetEnabled(false);  // the bracket stays where it is put
    Object& panel = HudPiece("WeaponButton");
    Object& gun = HudPiece("Gun");
    Object& mark = HudPiece("LockOn");
    HudPiece("Aim").Find("Cross")->SetPosition(gun.Position());
    mark.SetLocalScale(Vector3::ONE * 0.35f);  // its corners on the weapon's picture
    const Vector3 home = panel.LocalPosition();
    const auto shot = [&](bool panelThere, bool markShown) {
        panel.SetLocalPosition(panelThere ? home : home + Vector3{0, 2000, 0});
        mark.SetActive(markShown);
        battle.Step(0.3f);  // the bracket's tween is over
        return Display::Capture();
    };
    const Image neither = shot(false, false), markAlone = shot(false, true), panelAlone = shot(true, false),
                both = shot(true, true);
    const auto differ = [](const Image& a, const Image& b, int x, int y, int by) {
        for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(int(a.At(x, y)[channel]) - int(b.At(x, y)[channel])) > by) return true;
        }
        return false;
    };
    // Each pixel of the bracket changes the picture over the panel and the weapon's picture as it does over the battle.
    const Rect box = ShareOnScreen(mark);
    int drawn = 0, seen = 0;
    for (int y = ToInt((1 - box.Top()) * both.height); y < ToInt((1 - box.y) * both.height); ++y) {
        for (int x = ToInt(box.x * both.width); x < ToInt(box.Right() * both.width); ++x) {
            if (!differ(markAlone, neither, x, y, 60)) continue;
            ++drawn;
            seen += differ(both, panelAlone, x, y, 30);
        }
    }
    ASSERT_GT(drawn, 40) << "the bracket is drawn";
    EXPECT_GT(seen, 0.95f * drawn) << seen << " of " << drawn << " of the bracket's pixels seen on the panel";
}

// The plates that circle the soldier under a shield skill stand 0.9 m from his middle, and the gun's sight draws
// them from 2 m behind him three times larger: the plate between the lens and him lay over a third of the picture as a
// big see-through slab. Near the lens they fade by the size the picture shows them at; round him they show.
TEST(HudLayers, TheShieldsPlatesFadeWhereTheyPassBeforeTheLens) {
    Battle battle;
    battle.Step(1);
    Camera& camera = *Camera::Main();
    const float wideField = camera.fieldOfView;
    const Vector2 middle{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    // The change that the plates make a little above the middle of the plate that faces the lens on its axis at that
    // depth: there the plate beyond it on the ring no longer lies behind it.
    const auto platesAt = [&](float depth, float field) {
        camera.fieldOfView = field;
        const Ref<Object> shield = Instantiate("ZY2_Effect/Melee Shield");
        shield->SetRotation(camera.Owner().Rotation() * Quaternion::AngleAxis(180, Vector3::UP));
        const Vector3 plateMiddle = camera.ScreenToWorldPoint(ToVector3(middle).WithZ(depth));
        shield->SetPosition(plateMiddle - shield->TransformDirection({0, 0.15f, 0.9f}));
        const Vector3 seen =
            camera.WorldToScreenPoint(plateMiddle + camera.Owner().TransformDirection(Vector3::UP) * 0.15f);
        const Image with = Display::Capture();
        shield->Find("Plates")->SetActive(false);
        const int change = MostChange(Display::Capture(), with, {seen.x, seen.y}, 2);
        DestroyNow(shield);
        camera.fieldOfView = wideField;
        return change;
    };
    const int roundHim = platesAt(3.1f, wideField);
    EXPECT_GT(roundHim, 40);
    // Beyond him in the gun's sight, as the plate on his far side.
    EXPECT_GT(platesAt(3.6f, 22), 40);
    // Before him in the gun's sight, and with a wall pressing the lens in against the plates.
    EXPECT_LT(platesAt(1.1f, 22), roundHim / 4);
    EXPECT_LT(platesAt(0.4f, wideField), roundHim / 4);
}

}  // namespace
}  // namespace zy
