// The combat controls in a running battle.
#include <array>

#include "base/enum_names.h"
#include "base/unbuilt.h"
#include "drive/dummy.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/game_world.h"
#include "game/frame/global_data.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"
#include "game/hud/item_button.h"
#include "game/hud/item_tween.h"
#include "game/hud/kill_streak_hud_manager.h"
#include "game/hud/skill_hud_manager.h"
#include "game/hud/skill_stick.h"
#include "game/hud/state_aim.h"
#include "game/hud/state_buff.h"
#include "game/hud/state_item.h"
#include "game/hud/state_weapon.h"
#include "game/hud/user_state_hud.h"
#include "game/modes/boss_stick_manager.h"
#include "game/player/input_controller.h"
#include "game/player/hud_shortcuts.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/item.h"
#include "game/skills/player_skill.h"
#include "game/skills/skill_sheet.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/weapon.h"
#include "hud_fixture.h"
#include "support/firing_range.h"
#include "support/pictures.h"
#include "support/widget_rects.h"

namespace zy {
namespace {

constexpr int ADRENALINE = 2001;  // lasts 6 s, and is ready again after 30
constexpr int MEDKIT = 5;
constexpr int HYPER_CLIP = 21;

StateSkill& GiveSkill(Battle& battle) {
    battle.Step(0.1f);
    PlayerSkill& skills = battle.Soldier().GetSkills();
    if (!skills.GetAdvancedSkill(ADRENALINE)) skills.AdoptSkill(ADRENALINE, "test");
    HUDBase::instance->m_SkillHUDManager->RefreshSkillButtons();
    battle.Step();
    return *HUDBase::instance->m_SkillHUDManager->m_SkillList[0];
}

void CarryItems(UserState& profile) {
    for (const int id : {MEDKIT, HYPER_CLIP}) profile.GetItemById(id)->SetCount(2);
    profile.SetBattleItemID(0, MEDKIT);
    profile.SetBattleItemID(1, HYPER_CLIP);
    profile.SaveCurrentCustomize(true, 0);
}

// The same, with the bar slid out of the way as the battle starts.
void CarryItemsWithTheBarAway(UserState& profile) {
    CarryItems(profile);
    profile.SetItemHide(true);
}

TEST(Hud, TheHealthBarTurnsRedAndTrailsALoss) {
    Battle battle;
    battle.Step(0.1f);
    battle.Soldier().SetHp(battle.Soldier().MaxHp() / 4);
    battle.Step(1);
    EXPECT_EQ(HudPiece("HpFill").GetComponent<gui::Sprite>()->SpriteName(), "bar_4_full");
    EXPECT_NEAR(HudPiece("HpTrail").GetComponent<gui::Sprite>()->FillAmount(), 0.7f, 0.02f);
    EXPECT_TRUE(Reads(" / " + GroupedText(battle.Soldier().MaxHp())));
}

// A ride's bar is known for its time by a clock, and in its last quarter the bar and the clock beat red.
TEST(Hud, TheRidesTimeShowsAClockAndBeatsRedAsItRunsOut) {
    Battle battle;
    battle.Step(0.1f);
    battle.World().SpawnVehicle(battle.Soldier(), EVehicleType::ZAVE_TURRET);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Soldier().State == Player::VEHICLE_IDLE_STATE; }, 3));
    const Ref<Object> clock = HUDBase::instance->Owner().FindDescendant("VehicleClock");
    ASSERT_TRUE(clock && clock->ActiveInHierarchy());
    const gui::Sprite& fill = *HudPiece("VehicleFill").GetComponent<gui::Sprite>();
    const Color steady = fill.color;
    const auto greenest = [&](float seconds, float& fillGreen, float& clockGreen) {
        fillGreen = clockGreen = 1;
        for (const float end = Time::Now() + seconds; Time::Now() < end;) {
            battle.Step();
            fillGreen = std::min(fillGreen, fill.color.g);
            clockGreen = std::min(clockGreen, clock->GetComponent<gui::Sprite>()->color.g);
        }
    };
    float fillGreen = 0, clockGreen = 0;
    greenest(2, fillGreen, clockGreen);
    EXPECT_EQ(fillGreen, steady.g) << "it keeps its colour while the ride has time";
    EXPECT_EQ(clockGreen, steady.g);

    Vehicle& turret = *battle.Soldier().mVehicle;
    turret.ReduceDuringTime(turret.GetDeadTime() - Time::Now() - 3);
    greenest(1, fillGreen, clockGreen);
    EXPECT_LT(fillGreen, steady.g - 0.25f) << "three seconds left";
    EXPECT_LT(clockGreen, steady.g - 0.25f);
    ASSERT_TRUE(battle.StepUntil([&] { return !battle.Soldier().mVehicle; }, 6));
}

// On a ride the button to get off stands at its own place at full size, the buff icons make way below it, and the bar
// of the ride's time spans its whole width, its bright end where the fill ends.
TEST(Hud, ARideShowsTheGetOffButtonAndTheBarOfItsTime) {
    Battle battle;
    battle.Step(0.1f);
    battle.World().SpawnVehicle(battle.Soldier(), EVehicleType::ZAVE_TURRET);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Soldier().State == Player::VEHICLE_IDLE_STATE; }, 3));
    battle.Step(2);
    const Object& button = HudPiece("GetOff");
    EXPECT_TRUE(button.ActiveInHierarchy());
    EXPECT_EQ(button.LocalScale(), Vector3::ONE);
    EXPECT_LT(Distance(button.LocalPosition(), {37.1f, 0, 0}), 1e-3f);
    EXPECT_LT(Distance(HudPiece("Buffs").LocalPosition(), {0, -35, 0}), 1e-3f);

    const gui::Sprite& fill = *HudPiece("VehicleFill").GetComponent<gui::Sprite>();
    EXPECT_EQ(fill.Width(), 240);
    const float left = battle.Soldier().mVehicle->GetRemainTimePercentage();
    ASSERT_LT(left, 0.99f);
    EXPECT_NEAR(fill.FillAmount(), left, 0.01f);
    EXPECT_NEAR(HudPiece("VehicleSpark").LocalPosition().x,
                HudPiece("VehicleFull").LocalPosition().x - (1 - left) * 240, 3);
}

// A level's camera shot hides the controls as it starts, but he is in control all the while, and the HUD's own step
// puts them up again at once, where they stay to say so.
TEST(Hud, ControlsComeBackOverACutScene) {
    Battle battle;
    battle.Step(0.1f);
    battle.Soldier().InCutscene = true;
    HUDBase::instance->Hide();
    EXPECT_FALSE(HudPiece("Reticle").ActiveInHierarchy() || HudPiece("Gun").ActiveInHierarchy());
    battle.Step(0.2f);
    EXPECT_TRUE(HudPiece("Reticle").ActiveInHierarchy() && HudPiece("Gun").ActiveInHierarchy());
}

TEST(Hud, ADesktopShowsKeysAndNoSticks) {
    Battle battle;
    battle.Step(0.1f);
    EXPECT_TRUE(Reads("ESC"));
    EXPECT_FALSE(HudPiece("ShootStick").ActiveInHierarchy());
}

TEST(Hud, ATouchScreenShowsSticksAndNoKeys) {
    InputEvents::SetTouchPlatform(true);
    Battle battle;
    battle.Step(0.1f);
    EXPECT_FALSE(Reads("ESC"));
    EXPECT_GT(UserStateHUD::GetInstance().Joystick().Radius, 0);
    InputEvents::SetTouchPlatform(false);
}

// The server names the skills of a boss form; an id that no boss skill has gets no timer, and sticks run out before
// ids.
TEST(Hud, BossControlsTakeOnlyTheSkillsTheyKnow) {
    Battle battle;
    battle.Step(0.1f);
    HUDBase& hud = *HUDBase::instance;
    const Ref<Object> board = Object::Create("BossSticks", hud.Owner());
    BossStickManager& manager = *board->AddComponent<BossStickManager>();
    for (int i = 0; i < 3; ++i) {
        const Ref<Object> stick = Object::Create("SkillStick" + std::to_string(i), board);
        stick->AddComponent<SkillStick>();
        manager.m_SkillJoysticks.push_back(stick);
    }
    board->SetActive(false);
    hud.m_BossStickmanager = manager;
    const auto reached = [](const char* name) { return Contains(UnbuiltReached(), std::string(name)); };

    hud.ChangeBossControlHUD({9999, 0, 0, 5});
    EXPECT_TRUE(board->ActiveSelf());
    EXPECT_FALSE(HudPiece("Skills").ActiveSelf() || HudPiece("Items").ActiveSelf() || HudPiece("Buffs").ActiveSelf());
    EXPECT_EQ(manager.m_SkillJoysticks[1]->ActiveSelf(), false);
    EXPECT_TRUE(reached("SkillStick::SetTimerNull"));
    EXPECT_FALSE(reached("SkillStick::SetTimer"));

    hud.ChangeBossControlHUD({5, 0, 7});
    const auto shown = [&](int i) { return manager.m_SkillJoysticks[i]->ActiveSelf(); };
    EXPECT_EQ(std::vector({shown(0), shown(1), shown(2)}), std::vector({true, false, true}));
    EXPECT_TRUE(reached("SkillStick::SetTimer"));
}

// Against other players the crosshair goes to an opponent's chest, and never to a team-mate.
TEST(AimAssist, InVersusFindsOpponentsOnly) {
    FiringRange range(1);
    RemotePlayer& other = range.AddOpponent(Mode::VS_TDM, {0, 0, 12});
    StateAim& aim = *StateAim::mInstance;
    aim.RefreshToggle();
    range.TakeAim(other);
    ASSERT_EQ(aim.GetAssistedTarget().Get(), &other);
    const Vector3 chest = Camera::Main()->WorldToViewportPoint(other.GetPosition() + Vector3::UP * 1.2f);
    EXPECT_NEAR(aim.AssistedAimPositionInViewport().y, chest.y, 0.01f);

    other.Team = range.Soldier().Team;
    range.Step(0.3f);
    EXPECT_FALSE(aim.HasAimAssisted());
    Battle::Profile().SetPVPAutoAim(false);
    other.Team = TeamName::Red == range.Soldier().Team ? TeamName::Blue : TeamName::Red;
    aim.RefreshToggle();
    range.Step(0.3f);
    EXPECT_FALSE(aim.HasAimAssisted()) << "the option of versus battles is its own";
}

TEST(AimAssist, LocksOntoTheEnemyNearestTheMiddle) {
    Battle battle({.weapon = 1});
    battle.Step(0.5f);
    battle.Spawn(EnemyType::TANK, {0, 0, -15});
    battle.Spawn(EnemyType::DRONE, {12, 0, 18});
    Enemy& ahead = battle.Spawn(EnemyType::DRONE, {0, 0, 18});
    for (int frame = 0; frame < 20; ++frame) {
        battle.AimAt(ahead);
        battle.Step();
    }
    StateAim& aim = *StateAim::mInstance;
    EXPECT_EQ(aim.GetAssistedTarget().Get(), &ahead);
    EXPECT_TRUE(HudPiece("Reticle").GetComponent<gui::Sprite>()->SpriteName().ends_with("_1"));

    Battle::Profile().SetPVEAutoAim(false);
    aim.RefreshToggle();
    battle.Step();
    EXPECT_FALSE(aim.HasAimAssisted() || HudPiece("LockOn").ActiveSelf());
}

// The boss is the player's own to aim at: the crosshair stays in the middle on it, with no lock-on mark, and a Drone
// that comes into the box beside it is held instead, though the crosshair lay on the boss.
TEST(AimAssist, LeavesTheBossToThePlayerAndHoldsADroneBesideIt) {
    Battle battle({.weapon = 1});
    battle.Step(0.5f);
    Enemy& boss = battle.Spawn(EnemyType::SLASHER, {0, 0, 18});
    StateAim& aim = *StateAim::mInstance;
    for (int frame = 0; frame < 20; ++frame) {
        battle.AimAt(boss);
        battle.Step();
        ASSERT_FALSE(aim.HasAimAssisted()) << "frame " << frame;
    }
    EXPECT_FALSE(HudPiece("LockOn").ActiveSelf());

    Enemy& drone = battle.Spawn(EnemyType::DRONE, {1.2f, 0, 14});
    drone.SetState(Enemy::STUN_STATE());
    for (int frame = 0; frame < 20; ++frame) {
        battle.AimAt(boss);
        battle.Step();
    }
    EXPECT_EQ(aim.GetAssistedTarget().Get(), &drone);
}

// A target once found stays the target for a fifth of a second, though it has left the crosshair's box, and is let go
// by the first search after that; one that dies is let go at the next frame.
TEST(AimAssist, HoldsATargetAFifthOfASecondUnlessItDies) {
    Battle battle({.weapon = 1});
    battle.Step(0.5f);
    StateAim& aim = *StateAim::mInstance;
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies ? "it dies" : "it goes aside");
        Enemy& drone = battle.Spawn(EnemyType::DRONE, {0, 0, 18});
        for (int frame = 0; frame < 20; ++frame) {
            battle.AimAt(drone);
            battle.Step();
        }
        ASSERT_EQ(aim.GetAssistedTarget().Get(), &drone);
        if (dies) {
            battle.Fire(true);
            ASSERT_TRUE(battle.StepUntil([&] { return drone.Hp() <= 0; }, 10));
            battle.Fire(false);
            battle.Step();
            EXPECT_FALSE(aim.HasAimAssisted());
            continue;
        }
        drone.SetPosition({24, 0, 10});  // well out of the box
        battle.Step();
        EXPECT_EQ(aim.GetAssistedTarget().Get(), &drone) << "held";
        battle.Step(0.25f);
        EXPECT_FALSE(aim.HasAimAssisted()) << "let go";
        drone.SetPosition({0, 0, 60});
    }
}

// A quick turn carries a Drone held beside the middle out of the picture within the moment it stays held: while the
// picture shows part of it, the lock-on mark stays on that part, whole, at the picture's edge; once none of it is in
// the picture, no mark is drawn round bare floor and the crosshair waits in the middle in its plain colour. After the
// moment, the one whose middle lies just past the edge is still in the crosshair's box and held on; the other is let
// go.
TEST(AimAssist, MarksAHeldTargetOnlyWhileThePictureShowsIt) {
    for (const bool wholly : {false, true}) {
        SCOPED_TRACE(wholly ? "wholly out of the picture" : "partly in the picture");
        Battle battle({.weapon = 1});
        battle.Step(0.5f);
        Enemy& drone = battle.Spawn(EnemyType::DRONE, battle.Soldier().GetObject()->TransformPoint({-1.5f, 0, 5}));
        drone.LookAtPointHorizontalAtOnce(battle.Soldier().GetPosition());
        drone.SetState(Enemy::STUN_STATE());
        battle.Step(0.3f);
        StateAim& aim = *StateAim::mInstance;
        const Object& mark = HudPiece("LockOn");
        ASSERT_EQ(aim.GetAssistedTarget().Get(), &drone);
        ASSERT_TRUE(mark.ActiveInHierarchy());
        ThirdPersonStandardCameraScript& view = *ThirdPersonStandardCameraScript::OnMainCamera();
        view.SetHeading(view.AngelH + (wholly ? 90.0f : 52.0f));
        battle.Step();
        battle.Step();
        ASSERT_EQ(aim.GetAssistedTarget().Get(), &drone) << "held for its moment";
        const Vector3 middle = Camera::Main()->WorldToViewportPoint(drone.GetColliderCenterPosition());
        ASSERT_LT(middle.x, 0) << "its middle has left the picture";
        EXPECT_EQ(mark.ActiveInHierarchy(), !wholly);
        const Vector2 cross = gui::Root::Of(mark)->WorldToScreen(HudPiece("Cross").Position());
        if (wholly) {
            EXPECT_NEAR(cross.x, Screen::Width() / 2.0f, 2);
            EXPECT_NEAR(cross.y, Screen::Height() / 2.0f, 2);
        } else {
            // Whole at the picture's edge, on what shows of it.
            const Rect drawn = ScreenRectOf(*mark.GetComponent<gui::Widget>());
            EXPECT_GE(drawn.x, 0) << "cut by the picture's edge";
            EXPECT_LE(drawn.x, Screen::Width() * 0.02f) << "short of the picture's edge";
        }
        ASSERT_EQ(aim.IsNearMiddle(middle), !wholly);
        battle.Step(0.3f);
        EXPECT_EQ(aim.HasAimAssisted(), !wholly);
    }
}

// The crosshair's box reaches a tenth past the picture's edges, for what the narrow sight carries there of a close
// enemy whose body still fills the edge. A Drone twenty metres off, whose middle lies in that tenth while the picture
// shows none of its body, is not taken: it drew the first shots of a burst out of the picture, the crosshair plain in
// the middle.
TEST(AimAssist, TakesNothingThatThePictureDoesNotShow) {
    Battle battle({.weapon = 1});
    battle.Step(0.5f);
    StateAim& aim = *StateAim::mInstance;
    const Camera& camera = *Camera::Main();
    const Vector3 beyond = camera.ViewportToWorldPoint({1.06f, 0.5f, 20});
    Enemy& drone = battle.Spawn(EnemyType::DRONE, beyond.WithY(0));
    drone.LookAtPointHorizontalAtOnce(battle.Soldier().GetPosition());
    drone.SetState(Enemy::STUN_STATE());
    battle.Step(0.3f);
    const Vector3 middle = camera.WorldToViewportPoint(drone.GetColliderCenterPosition());
    ASSERT_GT(middle.x, 1) << "its middle lies past the picture's right edge";
    ASSERT_TRUE(aim.IsNearMiddle(middle)) << "but inside the crosshair's box";
    ASSERT_FALSE(StateAim::IsInThePicture(camera, Ref<GameUnit>(&drone))) << "and none of its body shows";
    EXPECT_FALSE(aim.HasAimAssisted());
    const float whole = drone.Hp();
    battle.Fire(true);
    battle.Step(0.15f);
    battle.Fire(false);
    EXPECT_EQ(drone.Hp(), whole) << "no shot goes out of the picture to it";
}

// The crosshair holds only what lies in its box about the middle of the picture (a tenth past its edges every way, the
// HUD's own figures), the one nearest the middle line first, but one at his side before any that stands farther off.
// A Tacorlion at his right front, a step beyond his side, whose middle the narrow firing view carries just past the
// picture's edge while its body fills that edge, is held until it falls; a Drone pressed to his left front keeps the
// view wide as he fires, and is held until it falls; and a Drone beside him is held before an elite Stalker far ahead,
// though the Stalker lies nearer the middle line.
TEST(AimAssist, HoldsOnlyWhatLiesInItsBoxNearOrFar) {
    struct Put {
        EnemyType kind;
        float right, ahead;
        bool elite = false;
    };
    struct Case {
        const char* what;
        std::vector<Put> enemies;
        bool firing;
        int held;  // the index of the one held, or -1
    };
    const Case cases[] = {
        {"a Tacorlion a few steps ahead", {{EnemyType::SCORPION, 0.8f, 6}}, false, 0},
        {"a Tacorlion at his right front, firing", {{EnemyType::SCORPION, 1.6f, 2.6f}}, true, 0},
        {"an elite Drone at his left front, firing", {{EnemyType::DRONE, -0.6f, 0.7f, true}}, true, 0},
        {"a Drone beside him and a Stalker far ahead",
         {{EnemyType::DRONE, -1.2f, 0.4f}, {EnemyType::STALKER, 0, 14, true}},
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle battle({.weapon = 1});
        battle.Step(0.5f);
        std::vector<Enemy*> enemies;
        for (const Put& put : c.enemies) {
            Enemy& enemy = battle.Spawn(
                put.kind, battle.Soldier().GetObject()->TransformPoint({put.right, 0, put.ahead}), put.elite);
            enemy.LookAtPointHorizontalAtOnce(battle.Soldier().GetPosition());
            enemy.SetState(Enemy::STUN_STATE());
            enemies.push_back(&enemy);
        }
        battle.Fire(c.firing);
        battle.Step(0.6f);  // the firing view has narrowed, unless one stands at his side
        const StateAim& aim = *StateAim::mInstance;
        const Enemy* wanted = c.held < 0 ? nullptr : enemies[c.held];
        int frames = 0, right = 0;
        // Until the one held falls to the shots that the crosshair leads.
        (void)battle.StepUntil(
            [&] {
                if (wanted && wanted->Hp() <= 0) return true;
                ++frames;
                if (aim.GetAssistedTarget().Get() != wanted) return false;
                const Vector3 point = aim.AssistedAimPositionInViewport();
                right += !wanted || aim.IsNearMiddle(point);
                return false;
            },
            0.5f);
        battle.Fire(false);
        EXPECT_GT(frames, 5);
        EXPECT_EQ(right, frames) << "held " << (aim.GetAssistedTarget() ? "another" : "none") << " at "
                                 << aim.AssistedAimPositionInViewport().x << ", "
                                 << aim.AssistedAimPositionInViewport().y;
    }
}

// An enemy pressed to his back, between him and the lens: his shots, which start inside it, strike it until it falls,
// without his turning; its middle lies low in the crosshair's box, which holds it. One at his right flank, at arm's
// length, turned away from him, lies in the box as he stands, and as he fires the view stays wide while it stands so
// near: the crosshair holds it, its lock-on mark in the picture, until it falls, without his turning. (The firing
// view narrowed on and carried it out of the picture, below and right of it, where no shot found it until he turned
// to face it, looking down.)
TEST(AimAssist, FiresDownAnEnemyAtHisBackAndOneAtHisFlankWithoutTurning) {
    struct Case {
        const char* where;
        float right, ahead;
        float facing;  // degrees from the way to him
    };
    for (const Case& c : {Case{"at his back", 0.3f, -1.3f, 0}, Case{"at his flank", 1.5f, 0, 180}}) {
        SCOPED_TRACE(c.where);
        Battle battle({.weapon = 1});
        battle.Step(0.5f);
        const Vector3 place = battle.Soldier().GetObject()->TransformPoint({c.right, 0, c.ahead});
        Enemy& stalker = battle.Spawn(EnemyType::STALKER, place);
        const Vector3 toHim = battle.Soldier().GetPosition() - place;
        stalker.LookAtPointHorizontalAtOnce(place + Quaternion::AngleAxis(c.facing, Vector3::UP) * toHim);
        stalker.SetState(Enemy::STUN_STATE());
        battle.Step(0.3f);
        StateAim& aim = *StateAim::mInstance;
        EXPECT_TRUE(aim.HasAimAssisted()) << "standing, in the wide view";
        battle.Fire(true);
        int held = 0;
        float left = INFINITE, bottom = INFINITE, right = -INFINITE, top = -INFINITE, narrowest = INFINITE;
        const Object& mark = HudPiece("LockOn");
        const bool fell = battle.StepUntil(
            [&] {
                if (stalker.Hp() <= 0) return true;
                narrowest = std::min(narrowest, Camera::Main()->fieldOfView);
                if (aim.GetAssistedTarget().Get() != &stalker) return false;
                ++held;
                const Vector2 onScreen = gui::Root::Of(mark)->WorldToScreen(mark.Position());
                left = std::min(left, onScreen.x), right = std::max(right, onScreen.x);
                bottom = std::min(bottom, onScreen.y), top = std::max(top, onScreen.y);
                return false;
            },
            4);
        battle.Fire(false);
        EXPECT_TRUE(fell);
        EXPECT_GT(held, 0) << "not held";
        EXPECT_GT(narrowest, 55.0f) << "the view narrowed with it at his side";
        EXPECT_TRUE(left > 0 && bottom > 0 && right < Screen::Width() && top < Screen::Height())
            << "the lock-on mark went as far as " << left << ", " << bottom << " to " << right << ", " << top;
    }
}

// An enemy that stands still where it was put, its middle a share of the picture right of the crosshair, and the frames
// of a battle stepped one by one with it kept there.
struct HeldAside {
    Battle battle{{.weapon = 1}};
    Enemy* enemy = nullptr;
    Vector3 place;

    // Before the enemy comes, the soldier may be put elsewhere.
    HeldAside(EnemyType kind, Vector3 at, float right, const std::function<void(Battle&)>& before = {}) {
        battle.Step(0.5f);
        if (before) before(battle);
        enemy = &battle.Spawn(kind, battle.Soldier().GetObject()->TransformPoint(at));
        enemy->LookAtPointHorizontalAtOnce(battle.Soldier().GetPosition());
        enemy->SetHp(100'000);
        place = enemy->GetPosition();
        for (int frame = 0; frame < 20; ++frame) {
            battle.AimAt(*enemy);
            Step();
        }
        ThirdPersonStandardCameraScript& view = *ThirdPersonStandardCameraScript::OnMainCamera();
        for (int frame = 0; frame < 400 && Seen().x < 0.5f + right; ++frame) {
            view.SetHeading(view.AngelH - 0.05f);
            Step();
        }
        for (int frame = 0; frame < 15; ++frame) Step();
    }
    // Back where it was put, after the blows that shoved it.
    void Place() {
        if (!enemy->IsIn(Enemy::STUN_STATE())) enemy->SetState(Enemy::STUN_STATE());
        enemy->SetPosition(place);
    }
    void Step() {
        Place();
        battle.Step();
    }
    Vector3 Seen() const { return Camera::Main()->WorldToViewportPoint(enemy->GetColliderCenterPosition()); }
    bool Held() const { return StateAim::mInstance->GetAssistedTarget().Get() == enemy; }
};

// The view narrows in the frames after he pulls the trigger, and the lens draws in: a shot that leaves while the
// crosshair holds an enemy aside goes through the point it holds on it, where the lock-on mark is drawn, though the
// picture has changed since that point was found.
TEST(AimAssist, ShotsGoThroughTheHeldPointAsTheViewNarrows) {
    for (const float ahead : {6.0f, 12.0f, 20.0f}) {
        SCOPED_TRACE(fmt::format("{} m ahead", ahead));
        HeldAside aside(EnemyType::DRONE, {0, 0, ahead}, 0.1f);
        ASSERT_TRUE(aside.Held());
        aside.battle.Fire(true);
        int shots = 0;
        float worst = 0;
        for (int frame = 0; frame < 30 && aside.Held(); ++frame) {
            aside.Place();
            const Vector3 eye = Camera::Main()->Owner().Position();
            const Vector3 point = aside.enemy->GetColliderCenterPosition();
            const int before = aside.battle.Soldier().GetAttackCount();
            aside.battle.Step();
            if (aside.battle.Soldier().GetAttackCount() == before || !aside.Held()) continue;
            const Vector3 along = (aside.battle.Soldier().GetWeapon()->aimTarget - eye).Normalized();
            const Vector3 toPoint = point - eye;
            worst = std::max(worst, (toPoint - along * Dot(toPoint, along)).Length());
            ++shots;
        }
        aside.battle.Fire(false);
        EXPECT_GT(shots, 0);
        EXPECT_LT(worst, 0.02f) << "metres from the held point, of " << shots << " shots";
    }
}

// An enemy held a twentieth of the picture's width beside the middle in the wide view, the lock-on mark on it, lies
// some three and a half times as far aside once the view has narrowed for firing: the crosshair's box still holds it
// there, so the burst that the player began on it keeps striking it rather than the floor in the middle.
TEST(AimAssist, KeepsWhatItHeldBesideTheMiddleThroughTheBurst) {
    const struct {
        EnemyType kind;
        float ahead;
    } cases[] = {{EnemyType::DRONE, 9}, {EnemyType::DRONE, 20}, {EnemyType::BANELING, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} m ahead", EnumName(c.kind), c.ahead));
        HeldAside aside(c.kind, {0, 0, c.ahead}, 0.05f);
        ASSERT_TRUE(aside.Held());
        aside.battle.Fire(true);
        int shots = 0, hits = 0, letGo = 0;
        float widest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            const int before = aside.battle.Soldier().GetAttackCount();
            const auto hp = aside.enemy->Hp();
            aside.Step();
            shots += aside.battle.Soldier().GetAttackCount() - before;
            hits += aside.enemy->Hp() < hp;
            letGo += !aside.Held();
            widest = std::max(widest, aside.Seen().x - 0.5f);
        }
        aside.battle.Fire(false);
        EXPECT_GT(widest, 0.15f) << "the firing view draws it well aside";
        EXPECT_EQ(letGo, 0) << "frames of the second's burst in which it was not held";
        EXPECT_GE(shots, 5);
        EXPECT_EQ(hits, shots);
    }
}

// What the crosshair holds must be in sight of the lens, but what stands behind the lens hides nothing in the picture:
// the wall at its back as he stands with his own back to it, or the floor below it as, low behind him, it looks up at a
// flyer. A wall between the lens and the enemy still hides it.
TEST(AimAssist, HoldsWhatTheLensSeesThoughAWallOrTheFloorIsBehindIt) {
    struct Case {
        const char* what;
        EnemyType kind;
        Vector3 at;
        std::function<void(Battle&)> before;
        bool held;
    };
    const auto backToTheWall = [](Battle& battle) {
        battle.Soldier().SetPosition({0, 0, 37});  // the arena's wall stands 3 m behind him
        ThirdPersonStandardCameraScript::OnMainCamera()->SetHeading(180);
        battle.Step(0.3f);
    };
    const auto wallAhead = [](Battle& battle) {
        PlaceShotWall(battle.Soldier().GetObject()->TransformPoint({0, 1.5f, 4}), {4, 3, 0.3f});
    };
    const Case cases[] = {
        {"a Drone ahead, his back to a wall", EnemyType::DRONE, {0, 0, 8}, backToTheWall, true},
        {"a BigBee 4 m over the floor ahead", EnemyType::BIGBEE, {0, 4, 6}, {}, true},
        {"a BigBee 5 m over the floor farther ahead", EnemyType::BIGBEE, {0, 5, 12}, {}, true},
        {"a Drone behind a wall ahead", EnemyType::DRONE, {0, 0, 8}, wallAhead, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeldAside still(c.kind, c.at, 0, c.before);
        EXPECT_NEAR(still.Seen().x, 0.5f, 0.02f);
        EXPECT_NEAR(still.Seen().y, 0.5f, 0.05f);
        EXPECT_EQ(Camera::Main()->fieldOfView, ThirdPersonStandardCameraScript::CAMERA_NORMAL_FOV);
        EXPECT_EQ(still.Held(), c.held);
    }
}

TEST(Crosshair, EveryWeaponHasBothPictures) {
    Battle battle;
    for (const auto& [id, weapon] : Battle::Profile().GetWeapons()) {
        EXPECT_TRUE(gui::SpriteExists(weapon->AimSpriteString) && gui::SpriteExists(weapon->AimSpriteString + "_1"))
            << id;
    }
}

TEST(WeaponButton, GoesRoundTheLoadout) {
    Battle battle({.prepare = [](UserState& profile) {
        profile.GetWeaponById(2)->SetLevel(1);
        profile.SetBattleWeaponID({1, 2});
        profile.SaveCurrentCustomize(true, 0);
    }});
    battle.Step(0.1f);
    for (const int next : {2, 1}) {
        Press(battle, "tab");
        EXPECT_EQ(battle.Soldier().GetWeapon()->GunID, next);
        EXPECT_EQ(HudPiece("Gun").GetComponent<gui::Sprite>()->SpriteName(), "weapons_" + std::to_string(next));
    }
}

// F keeps him firing with no finger on the trigger: beside the gun the HUD says so, with the key that stops it, for
// as long as it is on and in every language, and goes with the gun over a cut scene.
TEST(WeaponButton, MarksTheFireKeysSwitchWhileItKeepsHimFiring) {
    Battle battle;
    battle.Step(0.1f);
    const Object& mark = HudPiece("KeepFiring");
    EXPECT_FALSE(mark.ActiveInHierarchy());
    Press(battle, "f");
    battle.Step(0.2f);
    ASSERT_TRUE(battle.Soldier().inputController->inputInfo.fire);
    EXPECT_TRUE(mark.ActiveInHierarchy());
    EXPECT_TRUE(Reads(Localize("LOC_HUD_KEEP_FIRING") + "|F"));
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        battle.Step(0.1f);
        EXPECT_EQ(gui::Inspection::Flaws(), std::vector<std::string>()) << EnumName(language);
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
    HUDBase::instance->Hide();
    EXPECT_FALSE(mark.ActiveInHierarchy());
    HUDBase::instance->Show();
    battle.Step(0.3f);
    EXPECT_TRUE(mark.ActiveInHierarchy());
    Press(battle, "f");
    battle.Step(0.2f);
    EXPECT_FALSE(battle.Soldier().inputController->inputInfo.fire);
    EXPECT_FALSE(mark.ActiveInHierarchy());
}

TEST(WeaponButton, DoesNothingForABossWithoutWeapons) {
    Battle battle;
    battle.Step(0.1f);
    battle.Soldier().IsBoss = true;
    const Ref<Object> fresh = Instantiate(HudPiece("WeaponButton"));
    EXPECT_NO_THROW(fresh->GetComponent<StateWeapon>()->ChangeWeaponByJoystick());
}

TEST(SkillButton, FiresShowsItsBuffAndCoolsDown) {
    Battle battle;
    StateSkill& button = GiveSkill(battle);
    Press(battle, "q");
    battle.Step(3);
    EXPECT_TRUE(battle.Soldier().GetSkills().GetAdvancedSkill(ADRENALINE)->IsActived());
    EXPECT_NEAR(button.Owner().Find<gui::Sprite>("Icon")->FillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(HudPiece("BuffGrid").ChildCount(), 1);
    battle.Step(4);
    EXPECT_EQ(HudPiece("BuffGrid").ChildCount(), 0);
    button.ReduceCoolDown(22);
    EXPECT_FALSE(button.IsSkillCoolDown());
    battle.Step(1.1f);
    EXPECT_TRUE(button.IsSkillCoolDown());
}

// The button wears the picture of the skill it holds, on the icon and on its dimmed copy alike, and keeps it frame
// after frame: adrenaline and the supply drop look different, and both pictures are in the sprite library.
TEST(SkillButton, ShowsThePictureOfTheSkillItHolds) {
    constexpr int SUPPLIES = 2026;
    Battle battle;
    StateSkill& button = GiveSkill(battle);
    PlayerSkill& skills = battle.Soldier().GetSkills();
    skills.AdoptSkill(SUPPLIES, "test");
    const auto icon = [&](const char* part) { return button.Owner().Find<gui::Sprite>(part)->SpriteName(); };
    std::vector<std::string> shown;
    for (const int id : {ADRENALINE, SUPPLIES}) {
        const Ref<AdvancedSkill> skill = skills.GetAdvancedSkill(id);
        button.SetAdvancedSkill(skill);
        battle.Step(0.5f);
        EXPECT_EQ(icon("Icon"), skill->GetIconName()) << id;
        EXPECT_EQ(icon("Dimmed"), skill->GetIconName()) << id;
        EXPECT_TRUE(gui::SpriteExists(icon("Icon"))) << icon("Icon");
        shown.push_back(icon("Icon"));
    }
    EXPECT_NE(shown[0], shown[1]);
}

// The mean light of the screen over the middle of a widget, a square of that many design pixels on either side.
float MeanLight(const Object& widget, float halfSide) {
    const Image picture = Display::Capture();
    const Vector2 screen = gui::Root::Of(widget)->WorldToScreen(widget.Position());
    const int half = std::max(1, ToInt(halfSide * gui::Root::PixelScale()));
    const int cx = ToInt(screen.x), cy = picture.height - 1 - ToInt(screen.y);
    float sum = 0;
    int count = 0;
    for (int y = cy - half; y <= cy + half; y++) {
        for (int x = cx - half; x <= cx + half; x++, count++) {
            const uint8_t* pixel = picture.At(x, y);
            sum += (pixel[0] + pixel[1] + pixel[2]) / 3.0f;
        }
    }
    return sum / count;
}

// While it recharges, the icon's unfilled part is drawn at most a third as bright as the ready icon, so a press that
// cannot fire yet is seen to be early; once ready it is as bright as before.
TEST(SkillButton, ReadsAsSpentUntilItIsReadyAgain) {
    Battle battle;
    StateSkill& button = GiveSkill(battle);
    const Object& icon = button.Owner().Find<gui::Sprite>("Icon")->Owner();
    const float ready = MeanLight(icon, 14);
    Press(battle, "q");
    battle.Step(3);
    const float acting = MeanLight(icon, 14);
    battle.Step(3.2f);
    ASSERT_FALSE(button.IsSkillCoolDown());
    const float spent = MeanLight(icon, 14);
    EXPECT_LT(spent, ready / 3);
    EXPECT_GT(acting, spent);
    EXPECT_LT(acting, ready);
    button.ReduceCoolDown(30);
    battle.Step(1);
    EXPECT_NEAR(MeanLight(icon, 14), ready, ready * 0.05f);
}

// A press fires the skill only once it is ready, so only then is the button lit: nearly recharged, its icon and ring
// are full but for a sliver, and they are drawn dim until the frame it is ready, when they light up whole.
TEST(SkillButton, IsLitOnlyOnceAPressWouldFireIt) {
    Battle battle;
    StateSkill& button = GiveSkill(battle);
    const Object& icon = button.Owner().Find<gui::Sprite>("Icon")->Owner();
    const Object& ring = button.Owner().Find<gui::Sprite>("Ring")->Owner();
    const float readyIcon = MeanLight(icon, 14), readyRing = MeanLight(ring, 30);
    Press(battle, "q");
    battle.Step(6.5f);  // the effect is over: it recharges
    const auto cooling = button.Owner().Find<gui::Sprite>("Icon");
    button.ReduceCoolDown(22);
    battle.Step(0.1f);
    ASSERT_GT(cooling->FillAmount(), 0.9f);
    ASSERT_FALSE(button.IsSkillCoolDown());
    EXPECT_LT(MeanLight(icon, 14), readyIcon * 0.75f) << "lit while a press does nothing";
    EXPECT_LT(MeanLight(ring, 30), readyRing * 0.85f) << "lit while a press does nothing";
    button.OnClick();
    EXPECT_FALSE(battle.Soldier().GetSkills().GetAdvancedSkill(ADRENALINE)->IsActived());
    ASSERT_TRUE(battle.StepUntil([&] { return button.IsSkillCoolDown(); }, 5));
    battle.Step();
    EXPECT_NEAR(MeanLight(icon, 14), readyIcon, readyIcon * 0.05f);
    battle.Step(0.6f);  // the ready flash over the ring is gone
    EXPECT_NEAR(MeanLight(ring, 30), readyRing, readyRing * 0.05f);
}

// Played by hand with the Ember suit, the button of its burn, nearly recharged, was drawn a dimmer orange than when
// ready, at half its light, and he pressed its key four times while it did nothing, taking the key for dead. For the
// skill of every suit, the icon nearly recharged, full but for a sliver, is drawn at most two fifths as light as when
// it is ready.
TEST(SkillButton, ReadsAsRechargingWhateverTheColourOfItsSuitsSkill) {
    Battle battle;
    StateSkill& button = GiveSkill(battle);
    PlayerSkill& skills = battle.Soldier().GetSkills();
    const Object& icon = button.Owner().Find<gui::Sprite>("Icon")->Owner();
    const GameDataTable& suits = GetSheet(DataFileName::EQUIPMENT, DataSheetName::SUIT);
    int looked = 0;
    for (int row = 0; row < RowsInUse(suits); ++row) {
        const int id = IntOrZero(suits, row, 3);
        const Ref<AdvancedSkill> skill =
            skills.GetAdvancedSkill(id) ? skills.GetAdvancedSkill(id) : skills.AdoptSkill(id, "test");
        if (!skill || skill->GetOnTriggerType() != EOnTriggerType::ACTIVE_SKILL) continue;
        button.SetAdvancedSkill(skill);
        button.SetSkillType(EStateSkillType::ADVANCED_SKILL);
        button.SetCoolDownTime(skill->GetOnTriggerValues()[0]);
        button.SetEffectTime(skill->GetOffTriggerTime());
        button.ReduceCoolDown(1000);
        battle.Step(0.6f);  // the ready flash is over
        ASSERT_TRUE(button.IsSkillCoolDown()) << id;
        const float ready = MeanLight(icon, 14);
        button.OnClick();
        if (button.IsSkillCoolDown()) continue;  // the echo, which waits for the last skill to be ready again
        const float coolDown = skill->GetOnTriggerValues()[0], effect = std::min(skill->GetOffTriggerTime(), coolDown);
        battle.Step(effect + 0.1f);
        button.ReduceCoolDown((coolDown - effect) * 0.93f);
        battle.Step(0.05f);
        const float fill = button.Owner().Find<gui::Sprite>("Icon")->FillAmount();
        ASSERT_FALSE(button.IsSkillCoolDown()) << id;
        ASSERT_GT(fill, 0.9f) << id;
        EXPECT_LT(MeanLight(icon, 14), ready * 0.4f) << id << " " << skill->GetIconName() << ": lit as if ready";
        button.ReduceCoolDown(1000);
        battle.Step(0.1f);
        looked++;
    }
    EXPECT_GE(looked, 10);
}

TEST(SkillButton, RefusesWhileSilencedSwitchedOffOrDead) {
    Battle battle;
    StateSkill& button = GiveSkill(battle);
    const auto fires = [&] {
        button.OnClick();
        return !button.IsSkillCoolDown();
    };
    const Skill silence{SkillsType::SILENCE, 1};
    battle.Soldier().GetSkills().AddSkill(silence);
    EXPECT_FALSE(fires());
    battle.Soldier().GetSkills().RemoveSkill(silence);
    button.Owner().SetActive(false);
    EXPECT_FALSE(fires());
    button.Owner().SetActive(true);
    battle.Soldier().UnderAttack(1'000'000);
    EXPECT_FALSE(fires());
}

// Two items are carried in, two of each owned. A tap uses one and its button goes in the same frame, though another
// of that item is owned, and the row closes up about the middle; what is left keeps the key it had as the battle
// began, so that a key never moves to another item: key 1 now does nothing, and key 2 still takes the clip.
TEST(ItemBar, AUsedButtonGoesAtOnceAndTheOthersKeepTheirKeys) {
    Battle battle({.prepare = CarryItems});
    battle.Step(0.1f);
    StateItem& bar = *HUDBase::instance->m_StateItem;
    Object& row = HudPiece("ItemGrid");
    const auto cap = [&row](int place) {
        return row.Child(place).Find("Key")->GetComponentInChildren<gui::Label>()->Text();
    };
    ASSERT_EQ(bar.GetRemainedItemArray(), (std::vector{MEDKIT, HYPER_CLIP}));
    EXPECT_FLOAT_EQ(row.LocalPosition().x, -35);
    EXPECT_EQ(cap(0), "1");
    EXPECT_EQ(cap(1), "2");

    row.Child(0).GetComponent<ItemButton>()->OnClick();
    EXPECT_EQ(row.ChildCount(), 1) << "gone in the frame of its use";
    EXPECT_EQ(bar.GetRemainedItemArray(), std::vector{HYPER_CLIP});
    EXPECT_FLOAT_EQ(row.LocalPosition().x, 0);
    EXPECT_EQ(Battle::Profile().GetItemById(MEDKIT)->GetCount(), 1);
    battle.Step(0.1f);
    EXPECT_EQ(cap(0), "2") << "the clip's cap still reads its own key";

    Press(battle, "1");
    EXPECT_EQ(bar.GetRemainedItemArray(), std::vector{HYPER_CLIP}) << "key 1 was the medkit's, and has no button now";
    EXPECT_EQ(Battle::Profile().GetItemById(HYPER_CLIP)->GetCount(), 2);
    EXPECT_EQ(Battle::Profile().GetItemById(MEDKIT)->GetCount(), 1);
    Press(battle, "2");
    EXPECT_TRUE(bar.GetRemainedItemArray().empty());
    EXPECT_EQ(Battle::Profile().GetItemById(HYPER_CLIP)->GetCount(), 1);
    Press(battle, "2");
    EXPECT_EQ(Battle::Profile().GetItemById(HYPER_CLIP)->GetCount(), 1) << "a used item is not used again";

    // A controller's item button takes whichever comes first, whatever its key.
    bar.Init();
    ASSERT_EQ(bar.GetRemainedItemArray(), (std::vector{MEDKIT, HYPER_CLIP}));
    Press(battle, "1");
    ASSERT_EQ(bar.GetRemainedItemArray(), std::vector{HYPER_CLIP});
    HudShortcuts::ClickFirstBarButton();
    EXPECT_TRUE(bar.GetRemainedItemArray().empty());
}

// Each key is its item's slot in the loadout, battle after battle. A slot left empty, or one whose item ran out in a
// battle before, has no button and its key does nothing; the buttons after it keep their slots' keys and caps, so that
// key 2 takes the second slot's medkit as it did while the first slot's clip lasted, and never the third slot's Focus.
TEST(ItemBar, EachKeyIsItsSlotsWhicheverSlotsHaveNoButton) {
    constexpr int FOCUS = 18;
    struct Case {
        const char* what;
        std::array<int, 3> slots;
        std::array<int, 3> owned;
        std::vector<int> bar;
        std::vector<std::string> caps;
    };
    const Case cases[] = {
        {"all three carried", {HYPER_CLIP, MEDKIT, FOCUS}, {1, 2, 1}, {HYPER_CLIP, MEDKIT, FOCUS}, {"1", "2", "3"}},
        {"the first run out", {HYPER_CLIP, MEDKIT, FOCUS}, {0, 2, 1}, {MEDKIT, FOCUS}, {"2", "3"}},
        {"the first empty", {0, MEDKIT, FOCUS}, {0, 2, 1}, {MEDKIT, FOCUS}, {"2", "3"}},
        {"the middle empty", {HYPER_CLIP, 0, FOCUS}, {1, 0, 1}, {HYPER_CLIP, FOCUS}, {"1", "3"}},
        {"the middle run out", {HYPER_CLIP, MEDKIT, FOCUS}, {1, 0, 1}, {HYPER_CLIP, FOCUS}, {"1", "3"}},
        {"only the last", {HYPER_CLIP, MEDKIT, FOCUS}, {0, 0, 1}, {FOCUS}, {"3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle battle({.prepare = [&c](UserState& profile) {
            for (int slot = 0; slot < 3; ++slot) {
                if (c.slots[slot]) profile.GetItemById(c.slots[slot])->SetCount(c.owned[slot]);
                profile.SetBattleItemID(slot, c.slots[slot]);
            }
            profile.SaveCurrentCustomize(true, 0);
        }});
        battle.Step(0.1f);
        StateItem& bar = *HUDBase::instance->m_StateItem;
        Object& row = HudPiece("ItemGrid");
        ASSERT_EQ(bar.GetRemainedItemArray(), c.bar);
        for (int i = 0; i < Count(c.caps); ++i) {
            EXPECT_EQ(row.Child(i).Find("Key")->GetComponentInChildren<gui::Label>()->Text(), c.caps[i]);
        }
        // Each key in turn: one without a button uses nothing, one with a button uses its own slot's item.
        std::vector<int> left = c.bar;
        for (int slot = 0; slot < 3; ++slot) {
            const int id = c.slots[slot];
            const int before = id ? Battle::Profile().GetItemById(id)->GetCount() : 0;
            Press(battle, std::to_string(slot + 1));
            if (c.owned[slot] > 0) {
                std::erase(left, id);
                EXPECT_EQ(Battle::Profile().GetItemById(id)->GetCount(), before - 1) << "key " << slot + 1;
            }
            EXPECT_EQ(bar.GetRemainedItemArray(), left) << "key " << slot + 1;
        }
        EXPECT_TRUE(left.empty());
    }
}

// A key whose slot holds nothing shows the keys of what is left: a player who had bought three medkits, carried in the
// third slot alone, read its cap "3" as the three he had and pressed 1 for it, and nothing happened. Now each item left
// in the bar swells its key cap and settles it back, and a bar that was away comes back to show them; the key still
// uses nothing.
TEST(ItemBar, AKeyWithNothingInItsSlotShowsTheKeysOfWhatIsLeft) {
    for (const bool away : {false, true}) {
        SCOPED_TRACE(away ? "the bar away" : "the bar in");
        Battle battle({.prepare = [away](UserState& profile) {
            profile.GetItemById(MEDKIT)->SetCount(3);
            profile.SetBattleItemID(2, MEDKIT);
            profile.SetItemHide(away);
            profile.SaveCurrentCustomize(true, 0);
        }});
        battle.Step(away ? 5.6f : 0.1f);
        ASSERT_EQ(HudPiece("ItemBarButton").ActiveSelf(), away);
        Object& key = *HudPiece("ItemGrid").Child(0).Find("Key");
        ASSERT_EQ(key.GetComponentInChildren<gui::Label>()->Text(), "3");
        EXPECT_NEAR(key.LocalScale().x, 1, 0.01f);
        Press(battle, "1");
        EXPECT_EQ(Battle::Profile().GetItemById(MEDKIT)->GetCount(), 3) << "key 1 uses nothing";
        EXPECT_GT(key.LocalScale().x, 1.4f) << "the medkit's key swells";
        EXPECT_FALSE(HudPiece("ItemBarButton").ActiveSelf()) << "the bar comes back";
        battle.Step(1);
        EXPECT_NEAR(key.LocalScale().x, 1, 0.01f) << "and settles back";
        EXPECT_EQ(HUDBase::instance->m_StateItem->GetRemainedItemArray(), std::vector{MEDKIT});
        Press(battle, "3");
        EXPECT_EQ(Battle::Profile().GetItemById(MEDKIT)->GetCount(), 2) << "its own key uses it";
    }
}

// A hit that takes him below 30 % of his hit points brings the bar in, and the key cap of what heals in it swells and
// settles back, that of what does not keeps its size: he learns its key as he needs it.
TEST(ItemBar, AtLowHealthTheKeyOfWhatHealsSwells) {
    Battle battle({.prepare = CarryItems});
    battle.Step(0.1f);
    Object& row = HudPiece("ItemGrid");
    ASSERT_EQ(HUDBase::instance->m_StateItem->GetRemainedItemArray(), (std::vector{MEDKIT, HYPER_CLIP}));
    Object& medkit = *row.Child(0).Find("Key");
    Object& clip = *row.Child(1).Find("Key");
    LocalPlayer& soldier = battle.Soldier();
    soldier.SetHp(soldier.MaxHp() * 2 / 5);
    battle.Step(0.1f);
    EXPECT_NEAR(medkit.LocalScale().x, 1, 0.01f) << "above 30 %";
    soldier.UnderAttack(soldier.MaxHp() / 5);
    ASSERT_LT(soldier.Hp(), soldier.MaxHp() * 3 / 10);
    battle.Step();
    EXPECT_GT(medkit.LocalScale().x, 1.4f) << "the medkit's key";
    EXPECT_NEAR(clip.LocalScale().x, 1, 0.01f) << "the clip's key";
    battle.Step(1);
    EXPECT_NEAR(medkit.LocalScale().x, 1, 0.01f) << "settled back";
}

// Keys 1 and 2 pressed in the same frame use the two buttons that stood under them, though the first goes at once.
TEST(ItemBar, TwoKeysPressedTogetherTakeTheButtonsUnderThem) {
    Battle battle({.prepare = CarryItems});
    battle.Step(0.1f);
    ASSERT_EQ(HUDBase::instance->m_StateItem->GetRemainedItemArray(), (std::vector{MEDKIT, HYPER_CLIP}));
    battle.Key("1", true);
    battle.Key("2", true);
    battle.Step();
    battle.Key("1", false);
    battle.Key("2", false);
    battle.Step();
    EXPECT_TRUE(HUDBase::instance->m_StateItem->GetRemainedItemArray().empty());
    EXPECT_EQ(Battle::Profile().GetItemById(MEDKIT)->GetCount(), 1);
    EXPECT_EQ(Battle::Profile().GetItemById(HYPER_CLIP)->GetCount(), 1);
}

// A boss is fought with what the level before left in the bar, not with the loadout: an item used there has no button,
// though more of it are owned.
TEST(ItemBar, ABossLevelHasOnlyWhatWasHandedOver) {
    Battle battle({.prepare = CarryItems});
    battle.Step(0.1f);
    StateItem& bar = *HUDBase::instance->m_StateItem;
    Press(battle, "1");
    const std::vector<int> left = bar.GetRemainedItemArray();
    ASSERT_EQ(left, std::vector{HYPER_CLIP});

    GameApp::GetInstance().GetGameMode().ModePlay = Mode::BOSS_FINAL;
    bar.Init();
    EXPECT_TRUE(bar.GetRemainedItemArray().empty()) << "nothing handed over";
    GlobalData::GetInstance().ItemArray.emplace(left.begin(), left.end());
    bar.Init();
    EXPECT_EQ(bar.GetRemainedItemArray(), std::vector{HYPER_CLIP});
    EXPECT_EQ(Battle::Profile().GetItemById(MEDKIT)->GetCount(), 1);
    Press(battle, "1");
    EXPECT_TRUE(bar.GetRemainedItemArray().empty());
    GlobalData::GetInstance().ItemArray.reset();  // as the way back to the hub drops it
}

TEST(ItemBar, SlidesAwayWithItsRebuiltButtonsAndReturnsAtLowHealth) {
    Battle battle({.prepare = CarryItemsWithTheBarAway});
    battle.Step(0.1f);
    HUDBase::instance->m_StateItem->Init();
    const auto takesTouches = [] { return HudPiece("ItemGrid").Child(0).GetComponent<gui::HitBox>()->Enabled(); };
    battle.Step(5.5f);
    EXPECT_FALSE(takesTouches());
    EXPECT_TRUE(HudPiece("ItemBarButton").ActiveSelf());
    ItemTween::GetInstance()->AutoPopupWhenLowHp();
    battle.Step(0.05f);
    EXPECT_FALSE(HudPiece("ItemBarButton").ActiveSelf()) << "the folded tab is not drawn over the bar coming back";
    battle.Step(0.45f);
    EXPECT_TRUE(takesTouches());
    EXPECT_FALSE(HudPiece("ItemBarButton").ActiveSelf()) << "the folded tab goes with the open bar";
}

// The bar slides away, and its tab shows what is left in it: each item still to use, by its icon and its key. A use by
// its key while the bar is away takes that item off the tab; with the last gone the tab says so beside its arrow, which
// still slides the bar back.
TEST(ItemBar, ItsTabShowsWhatIsLeftWhileItIsAway) {
    Battle battle({.prepare = CarryItemsWithTheBarAway});
    battle.Step(5.5f);
    const Object& tab = HudPiece("ItemBarButton");
    ASSERT_TRUE(tab.ActiveSelf());
    const auto shown = [&] {
        std::vector<std::string> cells;
        for (const Ref<Object>& cell : HudPiece("Left").Children()) {
            cells.push_back(cell->Find("Key")->GetComponentInChildren<gui::Label>()->Text() + " " +
                            cell->Find("Icon")->GetComponent<gui::Sprite>()->SpriteName());
        }
        return cells;
    };
    const std::string medkit = Battle::Profile().GetItemById(MEDKIT)->GetIconName();
    const std::string clip = Battle::Profile().GetItemById(HYPER_CLIP)->GetIconName();
    EXPECT_EQ(shown(), (std::vector<std::string>{"1 " + medkit, "2 " + clip}));
    const auto width = [&] { return tab.GetComponent<gui::Sprite>()->Width(); };
    const int twoWide = width();
    Press(battle, "1");
    battle.Step(0.1f);
    EXPECT_EQ(shown(), std::vector<std::string>{"2 " + clip}) << "the clip keeps its key on the tab";
    EXPECT_LT(width(), twoWide) << "the tab is as wide as what it shows";
    EXPECT_TRUE(tab.ActiveSelf());
    EXPECT_FALSE(HudPiece("ItemGrid").Child(0).GetComponent<gui::HitBox>()->Enabled()) << "the bar is still away";
    Press(battle, "2");
    battle.Step(0.1f);
    EXPECT_TRUE(shown().empty()) << "no item is left on the tab";
    EXPECT_TRUE(tab.ActiveSelf()) << "the tab still slides the bar back";
    const Object& words = *HudPiece("ItemBarButton").FindDescendant("Empty");
    EXPECT_TRUE(words.ActiveInHierarchy());
    EXPECT_EQ(words.GetComponent<gui::Label>()->Text(), "Used up for this battle")
        << "one more of each is owned, for the battles to come";
    EXPECT_LT(words.Position().x, HudPiece("ItemBarButton").FindDescendant("Arrow")->Position().x)
        << "the words stand before the arrow";
}

// An item's key sits on its icon's top left corner, in the bar and on the folded bar's tab, as the key of a hotbar's
// slot does, and touches no other item's icon. Played by hand, a new player read the tab's "2 [Hollow Points]
// 3 [Medkit]", each key before its icon, and the bar's, each under it, as how many of each he had.
TEST(ItemBar, EachKeySitsOnTheTopLeftCornerOfItsIcon) {
    Battle battle({.prepare = CarryItemsWithTheBarAway});
    const auto check = [](const std::string& where, const Object& row) {
        ASSERT_EQ(row.ChildCount(), 2) << where;
        for (int i = 0; i < row.ChildCount(); ++i) {
            const Rect key = RectInRoot(*row.Child(i).Find("Key"));
            const Rect icon = RectInRoot(*row.Child(i).Find("Icon"));
            const Vector2 corner{icon.x + icon.width / 20, icon.Top() - icon.height / 20};
            EXPECT_TRUE(key.Contains(corner)) << where << " " << i << ": the key lies at "
                << (key.Center().x - icon.Center().x) / icon.width << ", "
                << (key.Center().y - icon.Center().y) / icon.height << " icons from the icon's middle";
            EXPECT_LT(key.Center().x, icon.x + icon.width / 4) << where << " " << i;
            EXPECT_GT(key.Center().y, icon.Top() - icon.height / 4) << where << " " << i;
            const Rect other = RectInRoot(*row.Child(1 - i).Find("Icon"));
            EXPECT_FALSE(key.Overlaps(other)) << where << " " << i << ": on the other item's icon";
        }
    };
    battle.Step(0.1f);
    check("bar", HudPiece("ItemGrid"));
    battle.Step(5.5f);
    ASSERT_TRUE(HudPiece("ItemBarButton").ActiveSelf());
    check("tab", HudPiece("Left"));
}

// An item's key looks like a key of a keyboard, not like a count: a dark digit on a pale face that stands over a
// darker skirt, in the bar and on its folded tab. Played by hand, a new player read the tab's light "3" on its dark
// square, over the one medkit of his third slot, as the three medkits he had bought, and pressed 1 for it.
TEST(ItemBar, EachKeyLooksLikeAKeyboardsKey) {
    Battle battle({.prepare = CarryItemsWithTheBarAway});
    const auto check = [](const std::string& where, const Object& row) {
        const Image picture = Display::Capture();
        for (int i = 0; i < row.ChildCount(); ++i) {
            const Object& key = *row.Child(i).Find("Key");
            const gui::Root& root = *gui::Root::Of(key);
            const Rect local = key.GetComponent<gui::Widget>()->LocalRect();
            // The light at a point of the cap, in shares of it from its bottom left.
            const auto light = [&](float across, float up) {
                const Vector3 point = key.TransformPoint(
                    {local.x + local.width * across, local.y + local.height * up, 0});
                const Vector2 screen = root.WorldToScreen(point);
                const uint8_t* pixel = picture.At(ToInt(screen.x), picture.height - 1 - ToInt(screen.y));
                return Brightness(Color::FromBytes(pixel[0], pixel[1], pixel[2], 255));
            };
            const float face = std::min(light(0.2f, 0.75f), light(0.8f, 0.75f));
            const float skirt = light(0.5f, 0.08f);
            float digit = 1;
            for (float across = 0.35f; across <= 0.65f; across += 0.05f) {
                for (float up = 0.35f; up <= 0.75f; up += 0.05f) digit = std::min(digit, light(across, up));
            }
            EXPECT_GT(face, 0.7f) << where << " " << i << ": the key's face";
            EXPECT_LT(skirt, face - 0.25f) << where << " " << i << ": its skirt, under a face of " << face;
            EXPECT_LT(digit, 0.3f) << where << " " << i << ": the darkest of its digit";
        }
    };
    battle.Step(0.1f);
    check("bar", HudPiece("ItemGrid"));
    battle.Step(5.5f);
    ASSERT_TRUE(HudPiece("ItemBarButton").ActiveSelf());
    check("tab", HudPiece("Left"));
}

// Each slot gives one use a battle. A player who bought three medkits before the battle and used one read "Items used
// up" over the two he still owned; the tab says they are used up only when none are left.
TEST(ItemBar, ItsTabSaysUsedUpOnlyWhenNoneAreLeft) {
    const struct {
        int medkits;
        int clips;
        const char* words;
    } cases[] = {
        {3, 1, "Used up for this battle"},
        {1, 2, "Used up for this battle"},
        {1, 1, "Items used up"},
    };
    for (const auto& each : cases) {
        Battle battle({.prepare = [&](UserState& profile) {
            CarryItemsWithTheBarAway(profile);
            profile.GetItemById(MEDKIT)->SetCount(each.medkits);
            profile.GetItemById(HYPER_CLIP)->SetCount(each.clips);
        }});
        battle.Step(5.5f);
        Press(battle, "1");
        Press(battle, "2");
        battle.Step(0.1f);
        const Object& words = *HudPiece("ItemBarButton").FindDescendant("Empty");
        EXPECT_TRUE(words.ActiveInHierarchy());
        EXPECT_EQ(words.GetComponent<gui::Label>()->Text(), each.words) << each.medkits << " medkits, " << each.clips;
    }
}

// Both items used in the first seconds, while the bar still stood in: as it slid away it left no tab, and nothing at
// the foot of the screen told the player what had become of them. The tab comes with its words; a battle with no
// items at all still has none.
TEST(ItemBar, ItsTabComesWithItsWordsWhenAllWereUsedBeforeTheBarWentAway) {
    {
        Battle battle({.prepare = CarryItemsWithTheBarAway});
        battle.Step(0.1f);
        Press(battle, "1");
        Press(battle, "2");
        battle.Step(5.5f);
        const Object& tab = HudPiece("ItemBarButton");
        ASSERT_TRUE(tab.ActiveSelf()) << "the bar went away and left nothing in its place";
        const Object& words = *tab.FindDescendant("Empty");
        EXPECT_TRUE(words.ActiveInHierarchy());
        EXPECT_EQ(words.GetComponent<gui::Label>()->Text(), "Used up for this battle");
    }
    Battle battle({.prepare = [](UserState& profile) {
        CarryItemsWithTheBarAway(profile);
        profile.GetItemById(MEDKIT)->SetCount(0);
        profile.GetItemById(HYPER_CLIP)->SetCount(0);
    }});
    battle.Step(5.6f);
    EXPECT_FALSE(HudPiece("ItemBarButton").ActiveSelf()) << "nothing was carried in";
}

TEST(ItemBar, KillStreaksShareTheRow) {
    Battle battle({.prepare = CarryItems});
    GiveSkill(battle);
    KillStreakHUDManager& streaks = *HUDBase::instance->m_KillStreakHUDManager;
    for (int grant = 0; grant < 2; ++grant)
        streaks.AddSkill(1, battle.Soldier().GetSkills().GetAdvancedSkill(ADRENALINE));
    EXPECT_EQ(streaks.GetKillStreakList().size(), 1u);
    EXPECT_FLOAT_EQ(HudPiece("ItemGrid").LocalPosition().x, -70);
    EXPECT_FLOAT_EQ(HudPiece("KillStreakGrid").LocalPosition().x, 70);
}

// The counter shows from a run of two kills, with two digits at least, and throws off one fading copy at each change.
TEST(Combo, CountsFromTwoAndFlashesOnEachChange) {
    Battle battle;
    battle.Step(0.1f);
    Object& counter = HudPiece("Combo");
    const auto number = [&] { return counter.Find<gui::Label>("Number"); };
    battle.Soldier().MakeCombo();
    battle.Step();
    EXPECT_FALSE(number()->Owner().ActiveSelf());
    const int parts = counter.ChildCount();
    battle.Soldier().MakeCombo();
    battle.Step();
    EXPECT_TRUE(number()->Owner().ActiveSelf());
    EXPECT_EQ(number()->Text(), "02");
    EXPECT_EQ(counter.ChildCount(), parts + 2);
    battle.Step();
    EXPECT_EQ(counter.ChildCount(), parts + 2) << "the same number throws off nothing";
    battle.Step(0.6f);
    EXPECT_EQ(counter.ChildCount(), parts);
    for (int kill = 2; kill < 100; ++kill) battle.Soldier().MakeCombo();
    battle.Step();
    EXPECT_EQ(number()->Text(), "100");
    battle.Soldier().ComboClear();
    battle.Step();
    EXPECT_FALSE(number()->Owner().ActiveSelf());
}

// The item shield has an icon while it lasts; held, an icon describes itself, and one that goes takes its description.
TEST(Buffs, AShieldIconShowsWhatIsLeftAndDescribesItself) {
    Battle battle;
    battle.Step(0.1f);
    battle.Soldier().SetShield(50, 100);
    battle.Step(0.2f);
    Object& grid = HudPiece("BuffGrid");
    ASSERT_EQ(grid.ChildCount(), 1);
    StateBuffContent& icon = *grid.Child(0).GetComponent<StateBuffContent>();
    EXPECT_NEAR(grid.Child(0).Find<gui::Sprite>("Mask")->FillAmount(), 0.5f, 0.01f);
    icon.OnPress(true);
    EXPECT_TRUE(Reads(Localize("LOC_BUFF_TIPS_0")));
    battle.Soldier().SetShield(0, 100);
    battle.Step(0.2f);
    EXPECT_EQ(grid.ChildCount(), 0);
    EXPECT_FALSE(Reads(Localize("LOC_BUFF_TIPS_0")));
}

// A flask bought for the battle shows under the health bar with the icon the stock-up window sold it with.
TEST(Buffs, AFlaskCarriedInShowsItsOwnIcon) {
    for (const int flaskId : {1, 2, 3}) {
        Battle battle(FirstMission([flaskId](UserState& profile) { profile.GetItemById(flaskId)->SetCount(1); }));
        battle.Step(0.1f);
        Object& grid = HudPiece("BuffGrid");
        ASSERT_EQ(grid.ChildCount(), 1) << "flask " << flaskId;
        const std::string shown = grid.Child(0).Find<gui::Sprite>("Icon")->SpriteName();
        EXPECT_EQ(shown, "item_" + std::to_string(flaskId)) << "flask " << flaskId;
        EXPECT_EQ(shown, Battle::Profile().GetItemById(flaskId)->GetIconName());
    }
}

// A potion's effect under his health bar is no slot of the item bar that he could press: its icon is a round badge,
// with the scene showing at the corners where a slot's plate would be, and the lit part of its rim is the time it has
// left.
TEST(Buffs, APotionsEffectWearsABadgeWhoseRimIsTheTimeLeft) {
    Battle battle(FirstMission(CarryItems));
    battle.Step(1);
    Press(battle, "2");
    const Ref<AdvancedSkill> effect = battle.Soldier().GetSkills().GetAdvancedSkill(5000 + HYPER_CLIP);
    ASSERT_TRUE(effect && effect->IsActived());
    ASSERT_TRUE(battle.StepUntil([&] { return effect->ActivedTimePercentage() >= 0.5f; }, 30));
    battle.Step();
    Object& grid = HudPiece("BuffGrid");
    ASSERT_EQ(grid.ChildCount(), 1);
    Object& icon = grid.Child(0);
    const gui::Root& root = *gui::Root::Of(icon);
    const Vector2 middle = root.WorldToScreen(icon.Position());
    const float radius = root.WorldToScreen(icon.TransformPoint({35, 0, 0})).x - middle.x;  // the badge is 70 across
    const Image picture = Display::Capture();
    icon.SetActive(false);
    const Image without = Display::Capture();
    const auto at = [&](const Image& image, float clockwise, float reach) {
        const Vector2 point = middle + Vector2{std::sin(clockwise), std::cos(clockwise)} * reach * radius;
        const uint8_t* pixel = image.At(ToInt(point.x), image.height - 1 - ToInt(point.y));
        return Color::FromBytes(pixel[0], pixel[1], pixel[2], 255);
    };
    // The time spent darkens the rim clockwise from its top; the time left is the half to the left.
    float spent = 0, left = 0;
    for (int degrees = 30; degrees <= 150; degrees += 10) {
        spent += Brightness(at(picture, float(degrees) * DEG_TO_RAD, 0.9f));
        left += Brightness(at(picture, float(360 - degrees) * DEG_TO_RAD, 0.9f));
    }
    EXPECT_GT(left, 2 * spent) << "the rim lit over the time left, at " << left << ", against the time spent, at "
                               << spent;
    for (const float corner : {45.0f, 225.0f}) {
        const Color now = at(picture, corner * DEG_TO_RAD, 1.25f);
        const Color then = at(without, corner * DEG_TO_RAD, 1.25f);
        EXPECT_LT(std::abs(Brightness(now) - Brightness(then)), 0.03f) << "the corner at " << corner << " degrees";
    }
}

TEST(InfoBoxes, TakeOneLineAFrame) {
    Battle battle;
    battle.Step(0.1f);
    InfoBoxHUD& queue = UserStateHUD::GetInstance().InfoBox();
    queue.SetWarning("Too hot");
    queue.PushKillInfo(battle.Soldier(), battle.Soldier(), 3, 23);
    battle.Step();
    EXPECT_EQ(queue.PopInfo().value().IconString, "item_mine");
    battle.Step(0.5f);
    EXPECT_TRUE(Reads("Too hot"));
}

}  // namespace
}  // namespace zy
