#include "drive/battle_steps.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/enum_names.h"
#include "base/log.h"
#include "base/text.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "game/bosses/enemy_special.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/radar_point.h"
#include "game/frame/localization_manager.h"
#include "game/fx/menu_music_script.h"
#include "game/fx/tutorial_manager.h"
#include "game/hud/player_pve_statistics.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/missions/destructible_object_script.h"
#include "game/missions/kinds/charge_destroy.h"
#include "game/missions/mission_manager.h"
#include "game/missions/protected_item_hp_script.h"
#include "game/modes/vs_clock.h"
#include "game/player/local_player.h"
#include "game/profile/user_state.h"
#include "game/skills/item.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {

namespace {

constexpr float START_LIMIT = 30;  // seconds
constexpr float SPAWN_DISTANCE = 12;
constexpr int FIRST_SPAWNED_ID = 9000;  // clear of the level's own enemies

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

Ref<GameWorld> World() { return GameApp::GetInstance().GetGameWorld(); }

Ref<LocalPlayer> Soldier() { return World() ? World()->GetLocalPlayer() : nullptr; }

LocalPlayer& RequireSoldier() {
    if (!Soldier()) throw ScriptFailure("no battle is being played");
    return *Soldier();
}

void AwaitBattle() { Script::StepUntil(IsBattleRunning, START_LIMIT, "the battle"); }

// level STAGE SUB [heroic]
void Level(const ScriptLine& line) {
    ReachProfile();
    EnsureProfile();
    MenuMusicScript::End();
    LoadCampaignLevel(line.Integer(0) - 1, line.Integer(1), line.Rest(2) == "heroic");
    AwaitBattle();
}
ZY_SCRIPT_WORD("level", Level);

// arena [SCENE]: the proving ground, or another scene without a mission.
void Arena(const ScriptLine& line) {
    EnsureProfile();
    LoadArena(line.Rest(0).empty() ? "Arena" : line.Rest(0));
    AwaitBattle();
}
ZY_SCRIPT_WORD("arena", Arena);

// give weapon ID LEVEL [SLOT] | give item ID COUNT SLOT (from 0) | give cash N | give mithril N | give plays N (battles left
// since the rating question was last answered)
void Give(const ScriptLine& line) {
    ReachProfile();
    const std::string& what = line.Word(0);
    if (what == "weapon") {
        GiveWeapon(line.Integer(1), line.Integer(2), line.Count() > 3 ? line.Integer(3) : 0);
    } else if (what == "item") {
        const Ref<Item> item = Profile().GetItemById(line.Integer(1));
        if (!item) throw ScriptFailure("there is no item " + line.Word(1));
        // The loadout's slots count from 0: a slot past them would set nothing and say nothing.
        const int slot = line.Integer(3);
        if (!HasIndex(Profile().GetBattleItemIDs(), slot)) {
            throw ScriptFailure(fmt::format("there is no item slot {}: they are 0 to {}", slot,
                                            Count(Profile().GetBattleItemIDs()) - 1));
        }
        item->SetCount(line.Integer(2));
        Profile().SetBattleItemID(slot, line.Integer(1));
    } else if (what == "cash") {
        Profile().SetCash(line.Integer(1));
    } else if (what == "mithril") {
        Profile().SetMithril(line.Integer(1));
    } else if (what == "plays") {
        for (int play = 0; play < line.Integer(1); ++play) Profile().AddPlayTimesAfterIgnoreRating();
    } else {
        throw ScriptFailure("cannot give " + what);
    }
}
ZY_SCRIPT_WORD("give", Give);

// lesson TYPE: that lesson shows again where it comes, as on a new save ("16" is the boss lesson).
void Lesson(const ScriptLine& line) {
    ReachProfile();
    TutorialManager::GetInstance().SetTutorialWatched(line.Word(0), false);
}
ZY_SCRIPT_WORD("lesson", Lesson);

// language CODE
void Language(const ScriptLine& line) {
    ReachProfile();
    const EUserLanguage language = LocalizationManager::LanguageOfCode(line.Word(0));
    if (language == EUserLanguage::ENGLISH && line.Word(0) != "en")
        throw ScriptFailure("unknown language " + line.Word(0));
    Profile().SetUserLanguage(language);
    GameApp::GetInstance().ApplyLanguage();
    MissionManager::GetInstance().OnLanguageChanged();
    MissionManager::GetInstance().Init();
}
ZY_SCRIPT_WORD("language", Language);

// killed KIND COUNT [ELITE]: kills of that kind counted to the soldier, as if he had made them, for the page after the
// battle.
void Killed(const ScriptLine& line) {
    const std::optional<EnemyType> type = ParseEnum<EnemyType>(ToUpper(line.Word(0)));
    if (!type) throw ScriptFailure("unknown enemy " + line.Word(0));
    const int elite = line.Count() > 2 ? line.Integer(2) : 0;
    for (int kill = 0; kill < line.Integer(1); ++kill) RequireSoldier().PVEStatistics->Add(*type, kill < elite);
}
ZY_SCRIPT_WORD("killed", Killed);

// spawn KIND COUNT [elite]: in a ring, the first straight ahead. A special enemy breaks in at the scene's entrance
// instead, as its mission brings it.
void Spawn(const ScriptLine& line) {
    static int nextId = FIRST_SPAWNED_ID;
    const std::optional<EnemyType> type = ParseEnum<EnemyType>(ToUpper(line.Word(0)));
    if (!type) throw ScriptFailure("unknown enemy " + line.Word(0));
    if (const Ref<EnemySpecialPositionScript> entrance = Scene::FindComponent<EnemySpecialPositionScript>();
        entrance && *type == EnemyType::SPECIAL_SLASHER) {
        const Ref<Enemy> enemy = SpawnAnyEnemy(*type, nextId++, entrance->BornStart->Position(), false);
        const Ref<EnemySpecial> special = enemy.template As<EnemySpecial>();
        special->PositionScript = entrance;
        special->SetState(EnemySpecial::ENEMY_SPECIAL_BORN_START_STATE());
        return;
    }
    const Object& center = *RequireSoldier().GetObject();
    const int count = line.Integer(1);
    for (int i = 0; i < count; ++i) {
        const Vector3 offset = Quaternion::Euler(0, 360.0f * i / count, 0) * center.Forward() * SPAWN_DISTANCE;
        SpawnAnyEnemy(*type, nextId++, center.Position() + offset, line.Rest(2) == "elite");
    }
}
ZY_SCRIPT_WORD("spawn", Spawn);

// aim [SECONDS]: keeps the reticle on the nearest enemy for that long.
void Aim(const ScriptLine& line) {
    for (const float end = Time::RealNow() + line.Number(0, 0.2f); Time::RealNow() < end; Script::Step()) {
        const Ref<GameUnit> enemy = GameWorld::FindEnemyTarget(*RequireSoldier().GetObject(), INFINITE, 0, false);
        if (enemy) TurnReticleTo(BodyCenter(*enemy));
    }
}
ZY_SCRIPT_WORD("aim", Aim);

std::string BattleState() { return World() ? EnumName(World()->State) : "none"; }
ZY_SCRIPT_KEY("battle", BattleState);

std::string Hp() { return std::to_string(Soldier() ? Soldier()->Hp() : 0); }
ZY_SCRIPT_KEY("hp", Hp);

// Attacks made in this battle.
std::string Shots() { return std::to_string(Soldier() ? Soldier()->GetAttackCount() : 0); }
ZY_SCRIPT_KEY("shots", Shots);

// The clip that the soldier played last.
std::string Pose() { return Soldier() ? Soldier()->CurrentAnimationName() : ""; }
ZY_SCRIPT_KEY("pose", Pose);

std::string Paused() { return Time::Scale() == 0 ? "yes" : "no"; }
ZY_SCRIPT_KEY("paused", Paused);

// Whether the loading screen is up, fading out included.
std::string Loading() {
    const Ref<LoadingUIScript> screen = LoadingUIScript::mInstance;
    return screen && screen->IsLoading() ? "yes" : "no";
}
ZY_SCRIPT_KEY("loading", Loading);

// The seconds left on the level's clock, "none" where it has none or it has not started yet.
std::string Clock() {
    const VSClock* clock = World() ? World()->MissionClock() : nullptr;
    return clock ? FloatText(clock->GetTimeLeft(), 2) : "none";
}
ZY_SCRIPT_KEY("clock", Clock);

// clock SECONDS: the level's clock shows that many seconds left, and runs on from there.
void SetClock(const ScriptLine& line) {
    VSClock* clock = World() ? World()->MissionClock() : nullptr;
    if (!clock) throw ScriptFailure("this battle has no clock running");
    clock->SetTimeLeft(static_cast<int>(line.Number(0)));
}
ZY_SCRIPT_WORD("clock", SetClock);

std::string MaxHp() { return std::to_string(Soldier() ? Soldier()->MaxHp() : 0); }
ZY_SCRIPT_KEY("maxhp", MaxHp);

// Where the enemies came up, as the soldier looked when each first stood: how many, how many behind his back, and
// how many within 8 m of him.
std::set<const Enemy*> gLastFrame;  // a body may be used again, but not from one frame to the next
int gSpawned = 0, gBehind = 0, gClose = 0;
void WatchSpawns() {
    const Ref<Camera> camera = Camera::Main();
    std::set<const Enemy*> frame;
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        frame.insert(&*enemy);
        if (gLastFrame.contains(&*enemy) || !camera) continue;
        const Vector3 offset = (enemy->GetPosition() - Soldier()->GetPosition()).Flat();
        ++gSpawned;
        if (Dot(offset, camera->Owner().Forward().Flat()) < 0) ++gBehind;
        if (offset.Length() < 8) ++gClose;
    }
    gLastFrame = std::move(frame);
}
std::string Spawns() { return fmt::format("{}/{}/{}", gSpawned, gBehind, gClose); }
ZY_SCRIPT_KEY("spawns", Spawns);

// Of the whole run: the most living enemies within 5 m of him at once, and for each kill that was followed by an
// enemy coming up before the next kill, the game seconds from that kill to it.
constexpr float CLOSE_AROUND = 5;
size_t gCloseMost = 0;
std::set<const Enemy*> gAliveLast;
std::optional<float> gLastKill;
std::vector<float> gKillGaps;
void WatchCloseAndGaps() {
    std::set<const Enemy*> alive;
    size_t close = 0;
    bool arrived = false;
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (enemy->Hp() <= 0) continue;
        alive.insert(&*enemy);
        if ((enemy->GetPosition() - Soldier()->GetPosition()).Flat().Length() < CLOSE_AROUND) ++close;
        if (!gAliveLast.contains(&*enemy)) arrived = true;
    }
    gCloseMost = std::max(gCloseMost, close);
    if (arrived && gLastKill) {
        gKillGaps.push_back(Time::Now() - *gLastKill);
        gLastKill.reset();
    }
    if (std::ranges::any_of(gAliveLast, [&](const Enemy* e) { return !alive.contains(e); })) gLastKill = Time::Now();
    gAliveLast = std::move(alive);
}
std::string CloseMost() { return std::to_string(gCloseMost); }
ZY_SCRIPT_KEY("close5", CloseMost);
// As LEAST/MEDIAN/MOST in game seconds, "-" before any.
std::string KillGaps() {
    if (gKillGaps.empty()) return "-";
    std::vector<float> gaps = gKillGaps;
    std::ranges::sort(gaps);
    return fmt::format("{:.1f}/{:.1f}/{:.1f}", gaps.front(), gaps[gaps.size() / 2], gaps.back());
}
ZY_SCRIPT_KEY("killgaps", KillGaps);

// Of the whole run, so a script of one battle reads that battle's.
std::optional<int> gLowestHp;
std::optional<int> gLowestHpWithBees;  // while a Big Bee lived
size_t gCrowd = 0;
std::map<std::string, size_t> gCrowdOf;  // by kind
void WatchHp() {
    if (IsBattleRunning() && Soldier() && World()->State == GameState::Playing) {
        gLowestHp = std::min(gLowestHp.value_or(INT_MAX), Soldier()->Hp());
        const auto& enemies = World()->GetEnemies();
        const auto alive =
            std::count_if(enemies.begin(), enemies.end(), [](const Ref<Enemy>& e) { return e->Hp() > 0; });
        gCrowd = std::max(gCrowd, static_cast<size_t>(alive));
        std::map<std::string, size_t> ofKind;
        for (const Ref<Enemy>& enemy : enemies) {
            if (enemy->Hp() > 0) ++ofKind[std::string(EnumName(enemy->EnemyType))];
        }
        for (const auto& [kind, count] : ofKind) gCrowdOf[kind] = std::max(gCrowdOf[kind], count);
        if (ofKind.contains(std::string(EnumName(EnemyType::BIGBEE))))
            gLowestHpWithBees = std::min(gLowestHpWithBees.value_or(INT_MAX), Soldier()->Hp());
        WatchSpawns();
        WatchCloseAndGaps();
    }
}
ZY_SCRIPT_STEP_HOOK(WatchHp);
std::string LowestHp() { return std::to_string(gLowestHp.value_or(0)); }
ZY_SCRIPT_KEY("lowest", LowestHp);
std::string LowestHpWithBees() { return gLowestHpWithBees ? std::to_string(*gLowestHpWithBees) : "none"; }
ZY_SCRIPT_KEY("beeslowest", LowestHpWithBees);
// hpmark: his hit points now, from which `hpsince` counts what he has lost (negative for a gain).
std::optional<int> gMarkedHp;
void MarkHp(const ScriptLine&) {
    if (!Soldier()) throw ScriptFailure("no battle is being played");
    gMarkedHp = Soldier()->Hp();
}
ZY_SCRIPT_WORD("hpmark", MarkHp);
std::string HpSince() { return gMarkedHp && Soldier() ? std::to_string(*gMarkedHp - Soldier()->Hp()) : "none"; }
ZY_SCRIPT_KEY("hpsince", HpSince);
// How many times his full hit points hold what he has lost since `hpmark`, to one decimal: after one bite, how many
// such bites kill him (`none` before he has lost any).
std::string ToKill() {
    if (!gMarkedHp || !Soldier() || *gMarkedHp <= Soldier()->Hp()) return "none";
    return FloatText(static_cast<float>(Soldier()->MaxHp()) / static_cast<float>(*gMarkedHp - Soldier()->Hp()), 1);
}
ZY_SCRIPT_KEY("tokill", ToKill);
// The most enemies that have stood at once while he played, over the whole run as `lowest`.
std::string Crowd() { return std::to_string(gCrowd); }
ZY_SCRIPT_KEY("crowd", Crowd);
// The same by kind, as KIND:MOST in the order of their names (`none` before any came).
std::string CrowdOf() {
    std::string all;
    for (const auto& [kind, most] : gCrowdOf) all += fmt::format("{}{}:{}", all.empty() ? "" : " ", kind, most);
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("crowds", CrowdOf);

// The lowest share of its hit points, in per cent, that what the soldier protects has had in this battle.
std::string Ward() { return std::to_string(ToInt(MissionManager::GetInstance().ProtectedItemHpPercentage)); }
ZY_SCRIPT_KEY("ward", Ward);

// Where the soldier's head and shoulders lie on the screen, in pixels from the bottom left: none without him, or while
// some of them stand behind the lens.
std::optional<Rect> SoldiersHeadOnScreen() {
    constexpr float SHOULDERS = 1.45f, HELMET_TOP = 1.9f, HALF_WIDTH = 0.25f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !Soldier()) return std::nullopt;
    const Vector3 feet = Soldier()->GetPosition(), across = camera->Owner().Right() * HALF_WIDTH;
    Rect head{INFINITY, INFINITY, 0, 0};
    float right = -INFINITY, top = -INFINITY;
    for (const float up : {SHOULDERS, HELMET_TOP}) {
        for (const Vector3 side : {-across, across}) {
            const Vector3 at = camera->WorldToScreenPoint(feet + Vector3::UP * up + side);
            if (at.z <= 0) return std::nullopt;
            head.x = std::min(head.x, at.x), head.y = std::min(head.y, at.y);
            right = std::max(right, at.x), top = std::max(top, at.y);
        }
    }
    head.width = right - head.x, head.height = top - head.y;
    return head;
}

// Each shown hit-point bar over a unit, as where it lies on the screen in shares of it from the bottom left,
// `LEFT,BOTTOM-RIGHT,TOP`, with `cut` after one that runs past the screen's edge, `flush` after one whole on it whose end
// lies within 4 design pixels of its edge, where it reads as cut, and `onhim` after one that lies over the soldier's
// head and shoulders (`none` while none is shown).
std::string UnitBars() {
    const std::optional<Rect> head = SoldiersHeadOnScreen();
    std::vector<std::string> bars;
    for (const Ref<ProtectedItemHpScript>& bar : Scene::FindComponents<ProtectedItemHpScript>()) {
        const std::optional<Rect> rect = bar->ScreenRect();
        if (!rect) continue;
        const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        const Rect screen{0, 0, w, h};
        if (!rect->Overlaps(screen)) continue;
        const bool cut = rect->x < -0.5f || rect->y < -0.5f || rect->Right() > w + 0.5f || rect->Top() > h + 0.5f;
        const float near = 4 * gui::Root::PixelScale();
        const bool flush = !cut && (rect->x < near || rect->y < near || rect->Right() > w - near || rect->Top() > h - near);
        bars.push_back(FloatText(rect->x / w, 2) + "," + FloatText(rect->y / h, 2) + "-" +
                       FloatText(rect->Right() / w, 2) + "," + FloatText(rect->Top() / h, 2) + (cut ? " cut" : "") +
                       (flush ? " flush" : "") + (head && rect->Overlaps(*head) ? " onhim" : ""));
    }
    return bars.empty() ? "none" : Join(bars, " ");
}
ZY_SCRIPT_KEY("unitbars", UnitBars);

// A word for each bar over a unit that the screen shows, by WORD(bar, its rectangle, the screen's width), in the order
// of `unitbars`, joined by spaces (`none` while no bar is shown).
template <typename Word>
std::string ForShownUnitBars(const Word& word) {
    std::vector<std::string> words;
    for (const Ref<ProtectedItemHpScript>& bar : Scene::FindComponents<ProtectedItemHpScript>()) {
        const std::optional<Rect> rect = bar->ScreenRect();
        const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        if (!rect || !rect->Overlaps({0, 0, w, h})) continue;
        words.push_back(word(*bar, *rect, w));
    }
    return words.empty() ? "none" : Join(words, " ");
}

// The side edge of the screen at which each shown bar over a unit stands, as `left` or `right` for one whose end lies
// within a fiftieth of the screen's width of that edge, else `middle`, in the order of `unitbars` (`none`).
std::string UnitBarSides() {
    return ForShownUnitBars([](const ProtectedItemHpScript&, const Rect& rect, float w) {
        return rect.x < w / 50 ? "left" : rect.Right() > w - w / 50 ? "right" : "middle";
    });
}
ZY_SCRIPT_KEY("unitbarsides", UnitBarSides);

// Of the shown bars over a unit, in the order of `unitbars`, the side of the screen that each one's pointer points out
// of, `left` or `right`, or `-` for one that shows none (`none` while no bar is shown).
std::string UnitBarPointers() {
    return ForShownUnitBars([](const ProtectedItemHpScript& bar, const Rect&, float) {
        return bar.PointsOut() < 0 ? "left" : bar.PointsOut() > 0 ? "right" : "-";
    });
}
ZY_SCRIPT_KEY("unitbarpointers", UnitBarPointers);

// How far each shown bar has moved on the screen from its own place over its unit, as a share of the screen's width,
// the farthest first (`none` while none is shown).
std::vector<float> BarMoves() {
    std::vector<float> moves;
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    for (const Ref<ProtectedItemHpScript>& bar : Scene::FindComponents<ProtectedItemHpScript>()) {
        const std::optional<Rect> rect = bar->ScreenRect();
        const std::optional<Vector2> moved = bar->MovedOnScreen();
        if (rect && moved && rect->Overlaps({0, 0, w, h})) moves.push_back(moved->Length() / w);
    }
    std::ranges::sort(moves, std::greater<>());
    return moves;
}

std::string UnitBarMoves() {
    std::vector<std::string> moves;
    for (const float move : BarMoves()) moves.push_back(FloatText(move, 2));
    return moves.empty() ? "none" : Join(moves, " ");
}
ZY_SCRIPT_KEY("unitbarmoved", UnitBarMoves);

// Of the run's frames in play that show a bar over a unit: how many, how many of them show one a tenth of the screen's
// width or more from its own place, and the farthest and when, as `frames N far F most M@TIME`.
int gBarFrames = 0, gFarBarFrames = 0;
float gFarthestBar = 0, gFarthestBarAt = 0;
void WatchBarMoves() {
    if (!IsBattleRunning()) return;
    const std::vector<float> moves = BarMoves();
    if (moves.empty()) return;
    ++gBarFrames;
    gFarBarFrames += moves.front() >= 0.1f;
    if (moves.front() > gFarthestBar) gFarthestBar = moves.front(), gFarthestBarAt = Time::SinceSceneLoad();
}
ZY_SCRIPT_STEP_HOOK(WatchBarMoves);

std::string UnitBarMovesOfTheRun() {
    return "frames " + std::to_string(gBarFrames) + " far " + std::to_string(gFarBarFrames) + " most " +
           FloatText(gFarthestBar, 2) + "@" + FloatText(gFarthestBarAt, 1);
}
ZY_SCRIPT_KEY("unitbarmoves", UnitBarMovesOfTheRun);

// How wide the widest shown bar over a unit is, as a share of the screen's width (0 while none is shown).
std::string UnitBarWidth() {
    float widest = 0;
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    for (const Ref<ProtectedItemHpScript>& bar : Scene::FindComponents<ProtectedItemHpScript>()) {
        const std::optional<Rect> rect = bar->ScreenRect();
        if (rect && rect->Overlaps({0, 0, w, h})) widest = std::max(widest, rect->width / w);
    }
    return FloatText(widest, 3);
}
ZY_SCRIPT_KEY("unitbarwidth", UnitBarWidth);

// Each mark of the radar, as `TAG@X,Z` (metres; `none` without one): where the level's goals stand.
std::string RadarAt() {
    std::vector<std::string> marks;
    for (const Ref<RadarPoint>& point : World() ? World()->GetRadarPointList() : std::vector<Ref<RadarPoint>>{}) {
        if (!point->Transform) continue;
        const Vector3 at = point->Transform->Position();
        marks.push_back(point->Tag + "@" + FloatText(at.x, 1) + "," + FloatText(at.z, 1));
    }
    return marks.empty() ? "none" : Join(marks, " ");
}
ZY_SCRIPT_KEY("radarat", RadarAt);

// Unlike `battle`, this stays "open" while a boss level is being switched to.
std::string Outcome() {
    if (World() && World()->State == GameState::GameOverUIWin) return "won";
    return (World() && World()->State == GameState::GameOverUILose) || gLowestHp == 0 ? "lost" : "open";
}
ZY_SCRIPT_KEY("outcome", Outcome);

// How many battles of the run were won, so that a scenario may play a level again and again, each time on from where
// the generator stood, and count its wins.
Ref<GameWorld> gWonBattle;  // the latest won battle counted, empty once its world is gone
int gWins = 0;
bool WonUncounted() {
    return World() && World()->State == GameState::GameOverUIWin && gWonBattle != World();
}
void WatchWins() {
    if (!WonUncounted()) return;
    gWonBattle = World();
    ++gWins;
}
ZY_SCRIPT_STEP_HOOK(WatchWins);
std::string Wins() { return std::to_string(gWins + (WonUncounted() ? 1 : 0)); }
ZY_SCRIPT_KEY("wins", Wins);

// The level's missions, the main one first, each by its id as open, done or failed, or none outside a level.
std::string Goals() {
    std::vector<std::string> goals;
    for (int index = 0; World() && index < Global::MISSION_SIZE; ++index) {
        const Ref<Mission> mission = MissionManager::GetInstance().GetCurrentStageMission(index);
        if (!mission) continue;
        const EMissionProcess process = mission->Process();
        const char* state = process == EMissionProcess::SUCCESS ? "done" : process == EMissionProcess::FAIL ? "failed" : "open";
        goals.push_back(fmt::format("{} {}", mission->ID, state));
    }
    return goals.empty() ? "none" : Join(goals, ", ");
}
ZY_SCRIPT_KEY("goals", Goals);

// settle SECONDS: steps until the battle is won or lost, or that long.
void Settle(const ScriptLine& line) {
    for (const float end = Time::RealNow() + line.Number(0); Outcome() == "open" && Time::RealNow() < end;)
        Script::Step();
}
ZY_SCRIPT_WORD("settle", Settle);

std::string Coordinate(int axis) {
    return FloatText(Soldier() && Soldier()->GetObject() ? Soldier()->GetPosition()[axis] : 0, 2);
}

std::string X() { return Coordinate(0); }
ZY_SCRIPT_KEY("x", X);

std::string Y() { return Coordinate(1); }
ZY_SCRIPT_KEY("y", Y);

std::string Z() { return Coordinate(2); }
ZY_SCRIPT_KEY("z", Z);

std::string WeaponInHand() {
    return std::to_string(Soldier() && Soldier()->GetWeapon() ? Soldier()->GetWeapon()->GetGunID() : 0);
}
ZY_SCRIPT_KEY("weapon", WeaponInHand);

std::string Enemies() { return std::to_string(World() ? World()->GetEnemies().size() : 0); }
ZY_SCRIPT_KEY("enemies", Enemies);

// The flat distance in metres from the soldier to the nearest living enemy, "none" when none stands.
std::string Nearest() {
    if (!World() || !Soldier()) return "none";
    std::optional<float> least;
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (enemy->Hp() <= 0) continue;
        const float gap = (enemy->GetPosition() - Soldier()->GetPosition()).Flat().Length();
        least = std::min(least.value_or(gap), gap);
    }
    return least ? FloatText(*least, 2) : "none";
}
ZY_SCRIPT_KEY("nearest", Nearest);

// The kind and enemy id of the nearest living enemy, as KIND#ID, "none" when none stands.
std::string NearestOne() {
    if (!World() || !Soldier()) return "none";
    const Enemy* best = nullptr;
    float least = 0;
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (enemy->Hp() <= 0) continue;
        const float gap = (enemy->GetPosition() - Soldier()->GetPosition()).Flat().Length();
        if (best && gap >= least) continue;
        best = &*enemy;
        least = gap;
    }
    return best ? fmt::format("{}#{}", EnumName(best->EnemyType), best->EnemyID) : "none";
}
ZY_SCRIPT_KEY("nearestone", NearestOne);

// Every living enemy as KIND#ID@X,Z (metres, one decimal), "none" when none stands.
std::string EnemiesAt() {
    std::string all;
    for (const Ref<Enemy>& enemy : World() ? World()->GetEnemies() : std::vector<Ref<Enemy>>{}) {
        if (enemy->Hp() <= 0) continue;
        const Vector3 at = enemy->GetPosition();
        all += fmt::format("{}{}#{}@{:.1f},{:.1f}", all.empty() ? "" : " ", EnumName(enemy->EnemyType), enemy->EnemyID,
                           at.x, at.z);
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("enemiesat", EnemiesAt);

// Every living enemy that walks a route, as #ID@X,Z HP/FULL gap METRES (across the floor from the soldier), "none".
std::string RouteWalkers() {
    std::string all;
    for (const Ref<Enemy>& enemy : World() ? World()->GetEnemies() : std::vector<Ref<Enemy>>{}) {
        const int id = enemy->EnemyID;
        if (enemy->Hp() <= 0 || id < Global::ENEMY_SPAWN_ID_OFFSET[1] || id >= Global::ENEMY_SPAWN_ID_OFFSET[2]) continue;
        const Vector3 at = enemy->GetPosition();
        const float gap = Soldier() && Soldier()->GetObject() ? (at - Soldier()->GetPosition()).Flat().Length() : 0;
        all += fmt::format("{}#{}@{:.1f},{:.1f} {}/{} gap {:.1f}", all.empty() ? "" : " ", id, at.x, at.z, enemy->Hp(),
                           enemy->MaxHp(), gap);
    }
    return all.empty() ? "none" : all;
}
ZY_SCRIPT_KEY("haulers", RouteWalkers);

// How many living enemies stand within biting reach of the soldier, 3 m.
std::string OnHim() {
    if (!World() || !Soldier()) return "0";
    return std::to_string(std::ranges::count_if(World()->GetEnemies(), [](const Ref<Enemy>& enemy) {
        return enemy->Hp() > 0 && (enemy->GetPosition() - Soldier()->GetPosition()).Flat().Length() < 3;
    }));
}
ZY_SCRIPT_KEY("onhim", OnHim);

// How many living enemies stand within 8 m of the soldier: near enough to be at his side in a moment.
std::string Close() {
    if (!World() || !Soldier()) return "0";
    return std::to_string(std::ranges::count_if(World()->GetEnemies(), [](const Ref<Enemy>& enemy) {
        return enemy->Hp() > 0 && (enemy->GetPosition() - Soldier()->GetPosition()).Flat().Length() < 8;
    }));
}
ZY_SCRIPT_KEY("close", Close);

// Whether his shots harm what only a charged soldier can harm: "yes" or "no".
std::string Charged() { return Soldier() && Soldier()->isPowerful ? "yes" : "no"; }
ZY_SCRIPT_KEY("charged", Charged);

// Each thing in the world's table of what can be broken, as `NAME:HP/MAX` in the table's order (`none`).
std::string Breakables() {
    if (!World()) return "none";
    std::vector<std::string> things;
    for (const Ref<DestructibleObjectScript>& thing : World()->GetDestructibleDic()) {
        things.push_back(thing->Owner().Name() + ":" + std::to_string(thing->mHp) + "/" + std::to_string(thing->MaxHp));
    }
    return things.empty() ? "none" : Join(things, " ");
}
ZY_SCRIPT_KEY("breakables", Breakables);

// Whether the soldier stands in the ring where his kills count now: "yes" or "no".
std::string InRing() { return Soldier() && Soldier()->StayInEnemiesArea ? "yes" : "no"; }
ZY_SCRIPT_KEY("inring", InRing);

// The flat distance in metres from the soldier to the charger that stands ready, "none" while none does.
std::string Charger() {
    if (!Soldier()) return "none";
    for (const Ref<MissionPowerScript>& charger : Scene::FindComponents<MissionPowerScript>()) {
        if (!charger->IsRunning()) continue;
        return FloatText((charger->Owner().Position() - Soldier()->GetPosition()).Flat().Length(), 2);
    }
    return "none";
}
ZY_SCRIPT_KEY("charger", Charger);

std::string Kills() { return std::to_string(Soldier() ? Soldier()->Kills : 0); }
ZY_SCRIPT_KEY("kills", Kills);

std::string Cash() { return std::to_string(Profile().GetCash()); }
ZY_SCRIPT_KEY("cash", Cash);

std::string Mithril() { return std::to_string(Profile().GetMithril()); }
ZY_SCRIPT_KEY("mithril", Mithril);

std::string Unlocked() {
    return fmt::format("{}-{}", Profile().GetUnlockedStageId() + 1, Profile().GetUnlockedSubStageId());
}
ZY_SCRIPT_KEY("unlocked", Unlocked);

}  // namespace

void ReachProfile() {
    if (!Profile().bInit && Scene::Name() != ARENA && Scene::Exists(SceneName::MAIN_MENU)) {
        Script::StepUntil([] { return Profile().bInit; }, START_LIMIT, "the title");
    }
    if (!Profile().bInit) GameApp::GetInstance().LoadGameDataIllegalWay();
}

}  // namespace zy
