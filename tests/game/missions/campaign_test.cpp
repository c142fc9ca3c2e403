// Checks the rows of every campaign level against its scene. Starting a level logs each marker that is missing.
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "drive/battle_steps.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy_spawn_script.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/missions/kinds/destination.h"
#include "game/missions/kinds/hold_zone.h"
#include "game/missions/kinds/kill_missions.h"
#include "game/missions/mission.h"
#include "game/missions/mission_context.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_markers.h"
#include "game/missions/sheet_row.h"
#include "game/player/local_player.h"
#include "game/profile/level_config.h"
#include "game/profile/user_state.h"

namespace zy {
namespace {

using namespace Missions;

constexpr int GROUND = 1 << NavMeshLayer::NORMAL_GROUND;

void ExpectReachable(const Object& place, float within) {
    const std::vector<Vector3> path = Navigation::FindPath(Soldier()->GetPosition(), place.Position(), GROUND);
    EXPECT_TRUE(!path.empty() && Distance(path.back(), place.Position()) < within)
        << place.Path() << " cannot be walked to from the start";
}

void ExpectRemovable(int number) {
    for (const Ref<MissionIDScript>& mark : Scene::FindComponents<MissionIDScript>()) {
        if (mark->id == number) return;
    }
    ADD_FAILURE() << "there is no removable " << number;
}

void CheckAction(const char* file, const SheetRow& action) {
    const std::string& type = action.Text(5);
    if (type == "ACT_RADAR") return;
    const auto row = SheetRow::First(GetSheet(file, type), action.Int(3));
    ASSERT_TRUE(row) << file << "/" << type << " has no row " << action.Int(3);
    const bool namesTemplate = type == "ACT_VFX" || type == "ACT_OBJECT" || type == "ACT_DESTROY";
    if (namesTemplate && !row->Text(2).empty()) {
        EXPECT_TRUE(Resources::LoadTemplate(row->Text(2))) << row->Text(2);
    }
    if (type == "ACT_DESTROY") ExpectRemovable(row->Int(1));
}

// Marker numbers are kept in bytes.
void ExpectMarkerNumbers(const SheetRow& row, int countColumn, int mission) {
    for (int i = 1; i <= row.Int(countColumn); ++i) {
        const int number = row.Int(countColumn + i);
        EXPECT_TRUE(number > 0 && number < 256) << "mission " << mission << " names marker " << number;
    }
}

// A step count of 0 would fire a trigger at every check.
void ExpectSteps(const SheetRow& row, int column, int mission) {
    EXPECT_GT(row.Int(column), 0) << "mission " << mission << " spreads its actions over no steps";
}

void CheckParameters(const Mission& mission, const SheetRow& row) {
    const int id = mission.ID;
    switch (mission.Type) {
        case MissionType::DESTINATION: return ExpectMarkerNumbers(row, 1, id);
        case MissionType::KILL_SPECIAL_ENEMY:
            // The goal line names the kills that the mission counts to.
            EXPECT_NE(mission.GetProgressText().find(std::to_string(row.Int(3))), std::string::npos)
                << "mission " << id << " asks for " << row.Int(3) << " kills and says \"" << mission.GetProgressText()
                << "\"";
            return ExpectSteps(row, 4, id);
        case MissionType::PLAYER_STATUS:
            // The goal line's figure stands in a cell of its own, apart from the one that the mission holds him to:
            // the seconds of a time goal, the share of health, the combo that it names are the ones that count.
            EXPECT_NE(mission.SummaryText.find(std::to_string(row.Int(2))), std::string::npos)
                << "mission " << id << " holds him to " << row.Int(2) << " and says \"" << mission.SummaryText << "\"";
            return;
        case MissionType::BASE_DESTRUCTION: ExpectMarkerNumbers(row, 1, id); return ExpectMarkerNumbers(row, 7, id);
        case MissionType::PROTECTION: return ExpectMarkerNumbers(row, 2, id);
        case MissionType::PROTECTION_MOVE:
        case MissionType::PROTECTION_NPC: return ExpectMarkerNumbers(row, 1, id);
        case MissionType::CHARGE_DESTROY:
            EXPECT_TRUE(row.Int(1) > 0 && row.Int(1) < 256) << "mission " << id << " names charger " << row.Int(1);
            return ExpectMarkerNumbers(row, 2, id);
        case MissionType::KILL_ENEMIES_AREA:
            ExpectSteps(row, 10, id);
            for (int area = 0; row.Bool(1) && area < row.Int(3); ++area) {
                const int number = row.Int(4 + 2 * area);
                EXPECT_TRUE(number > 0 && number < 256) << "mission " << id << " names area " << number;
            }
            return;
        default: return;
    }
}

void CheckMission(const Mission& mission) {
    if (mission.Type != MissionType::EMPTY && mission.Type != MissionType::INFINITE) {
        const auto row = SheetRow::First(mission.GetDataTable(), mission.ID);
        EXPECT_TRUE(row) << EnumName(mission.Type) << " lacks " << mission.ID;
        if (row) CheckParameters(mission, *row);
    }
    const bool heroic = mission.DifficultMode == EDifficultMode::HEROIC;
    const char* file = heroic ? DataFileName::ACTION_LIST_HEROIC : DataFileName::ACTION_LIST;
    for (const SheetRow& action : SheetRow::All(GetSheet(file, DataSheetName::ACTION_OVERALL), mission.ID)) {
        CheckAction(file, action);
    }
}

// The level's own floors and props, not a marker's look nor a unit.
bool IsScenery(const Object& object) {
    if (object.GetComponent<HoldZone>() || &object == Soldier()->GetObject().Get()) return false;
    const Ref<Object> parent = object.Parent();
    return !parent || IsScenery(*parent);
}

// A floor that glows all round a place where the soldier must stand (a destination, a bomb, a base, a charger, an area
// to hold) reads as that place's ring: no such ring lies on the floor beyond the radius where standing counts. A ring
// is glow in every direction from the middle at about one distance: a line or a lane that runs by, or past the middle,
// is none.
void ExpectNoGlowingRingBeyond(const Object& marker, float radius) {
    constexpr float FAR = 3;  // a ring up to this many times as wide still reads as the place's own
    constexpr float FLOOR_SLACK = 0.2f;
    constexpr int SECTORS = 8;
    constexpr float ROUND = 1.5f;  // a square's corners lie 1.41 times as far as its sides
    constexpr float STEP = 0.25f;  // metres between the points taken along an edge of a glowing triangle
    const Vector3 middle = marker.Position();
    std::array<float, SECTORS> nearest;
    nearest.fill(INFINITY);
    std::string what;
    const auto take = [&](Vector3 at, const Object& owner) {
        const float away = Vector2(at.x, at.z).Length();
        if (std::abs(at.y) > FLOOR_SLACK || away <= radius || away > radius * FAR) return;
        const int sector = std::min(SECTORS - 1, static_cast<int>((std::atan2(at.z, at.x) / PI + 1) / 2 * SECTORS));
        if (away < nearest[sector]) nearest[sector] = away, what = owner.Path();
    };
    for (const Ref<MeshRenderer>& renderer : Scene::FindComponents<MeshRenderer>()) {
        if (!renderer->mesh || !IsScenery(renderer->Owner())) continue;
        const std::vector<Vertex>& vertices = renderer->mesh->vertices;
        const std::vector<uint32_t>& indices = renderer->mesh->indices;
        for (size_t triangle = 0; triangle + 2 < indices.size(); triangle += 3) {
            if (vertices[indices[triangle]].glow == 0) continue;
            for (int side = 0; side < 3; ++side) {
                const Vector3 from = renderer->Owner().TransformPoint(vertices[indices[triangle + side]].position);
                const Vector3 to =
                    renderer->Owner().TransformPoint(vertices[indices[triangle + (side + 1) % 3]].position);
                const int steps = std::max(1, CeilToInt(Distance(from, to) / STEP));
                for (int step = 0; step < steps; ++step)
                    take(Lerp(from, to, static_cast<float>(step) / steps) - middle, renderer->Owner());
            }
        }
    }
    const auto [closest, farthest] = std::minmax_element(nearest.begin(), nearest.end());
    EXPECT_FALSE(*farthest < *closest * ROUND)
        << marker.Path() << " counts " << radius << " m round it, and " << what
        << " glows all round it on its floor from " << *closest << " to " << *farthest << " m out";
}

// A zone's drawn ring shows where standing counts, at a destination, a charge, a nest or a charger alike: a soldier on
// the level's floor with his boots on the line (a boot reaches some 0.35 m from his middle) is held, wherever the floor
// under the line lies, and one whose boots are clear of it is not.
void ExpectRingDrawnAtItsRadius(const Object& marker, float radius) {
    const Ref<Object> ring = marker.FindDescendant("Ring");
    if (!ring) return ADD_FAILURE() << marker.Path() << " draws no ring";
    const Vector3 middle = marker.Position();
    float edge = 0;  // a marker waits switched off, so its drawing is read from its meshes
    for (const Ref<MeshRenderer>& renderer : ring->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (!renderer->mesh) continue;
        for (const Vertex& vertex : renderer->mesh->vertices) {
            const Vector3 at = renderer->Owner().TransformPoint(vertex.position) - middle;
            edge = std::max(edge, Vector2(at.x, at.z).Length());
        }
    }
    if (edge == 0) return ADD_FAILURE() << marker.Path() << " draws an empty ring";
    constexpr int SIDES = 8;
    for (int side = 0; side < SIDES; ++side) {
        const float angle = 2 * PI * side / SIDES;
        const Vector3 way{std::cos(angle), 0, std::sin(angle)};
        const auto standing = [&](float out) -> std::optional<Vector3> {
            const Vector3 above = middle + way * out + Vector3::UP * 4;
            const auto floor = Physics::Raycast({above, -Vector3::UP}, 8, MaskOf(PhysicsLayer::FLOOR));
            if (!floor) return std::nullopt;
            return floor->point;
        };
        const auto on = standing(edge + 0.25f);
        if (on) {
            EXPECT_LT(Distance(*on, middle), radius)
                << marker.Path() << " holds no soldier on the floor with his boots on its ring's line, drawn " << edge
                << " m out, towards " << way.x << " " << way.z << ": his feet stand " << on->y - middle.y
                << " m above its middle, " << Distance(*on, middle) << " m from it, past its radius of " << radius;
        }
        if (const auto off = standing(edge + 0.45f)) {
            EXPECT_GE(Distance(*off, middle), radius - 0.2f)
                << marker.Path() << " holds a soldier whose boots are clear of its ring's line, drawn " << edge
                << " m out, towards " << way.x << " " << way.z;
        }
    }
}

// A prop standing in a ring where the soldier is to stand, or about the middle of one he fights in, stands over its
// chevron and in his way, and from the way in hides where he is to go. No prop of the level stands up within `reach`
// of a ring's middle: none of the faces of its scenery rises more than a knee over the ring's floor there, under a
// head's height and a half over it.
void ExpectNoPropStandingIn(const Object& marker, float reach) {
    constexpr float KNEE = 0.5f, OVERHEAD = 3;
    constexpr float STEP = 0.25f;  // metres between the points taken across a face
    const Vector3 middle = marker.Position();
    std::map<std::string, std::pair<float, Vector3>> standing;  // each prop's nearest point to the middle
    const auto take = [&](Vector3 at, const Object& owner) {
        const Vector3 from = at - middle;
        const float away = Vector2(from.x, from.z).Length();
        if (from.y <= KNEE || from.y >= OVERHEAD || away >= reach) return;
        const auto [found, added] = standing.try_emplace(owner.Path(), away, at);
        if (!added && away < found->second.first) found->second = {away, at};
    };
    for (const Ref<MeshRenderer>& renderer : Scene::FindComponents<MeshRenderer>()) {
        if (!renderer->mesh || !IsScenery(renderer->Owner()) || renderer->Owner().GetComponentInParents<Camera>())
            continue;
        const Object& owner = renderer->Owner();
        const Bounds box = renderer->mesh->GetBounds();
        Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};  // its box's corners across the floor
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 at =
                owner.TransformPoint({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                      corner & 4 ? box.max.z : box.min.z});
            low = {std::min(low.x, at.x), std::min(low.y, at.z)};
            high = {std::max(high.x, at.x), std::max(high.y, at.z)};
        }
        const Vector2 nearest{std::clamp(middle.x, low.x, high.x), std::clamp(middle.z, low.y, high.y)};
        if (Distance(nearest, Vector2(middle.x, middle.z)) > reach) continue;
        const std::vector<Vertex>& vertices = renderer->mesh->vertices;
        const std::vector<uint32_t>& indices = renderer->mesh->indices;
        for (size_t triangle = 0; triangle + 2 < indices.size(); triangle += 3) {
            const Vector3 a = owner.TransformPoint(vertices[indices[triangle]].position);
            const Vector3 b = owner.TransformPoint(vertices[indices[triangle + 1]].position);
            const Vector3 c = owner.TransformPoint(vertices[indices[triangle + 2]].position);
            // Only a face that reaches into the height and across the floor looked at is taken point by point.
            const float bottom = std::min({a.y, b.y, c.y}) - middle.y, top = std::max({a.y, b.y, c.y}) - middle.y;
            if (top <= KNEE || bottom >= OVERHEAD) continue;
            const Vector2 from{std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z})};
            const Vector2 to{std::max({a.x, b.x, c.x}), std::max({a.z, b.z, c.z})};
            const Vector2 closest{std::clamp(middle.x, from.x, to.x), std::clamp(middle.z, from.y, to.y)};
            if (Distance(closest, Vector2(middle.x, middle.z)) >= reach) continue;
            const int steps = std::clamp(CeilToInt(std::max(Distance(a, b), Distance(a, c)) / STEP), 1, 64);
            for (int i = 0; i <= steps; ++i) {
                for (int j = 0; i + j <= steps; ++j) {
                    const float u = static_cast<float>(i) / steps, v = static_cast<float>(j) / steps;
                    take(a + (b - a) * u + (c - a) * v, owner);
                }
            }
        }
    }
    for (const auto& [prop, nearest] : standing) {
        const auto& [away, at] = nearest;
        ADD_FAILURE() << prop << " stands up in the ring of " << marker.Path() << ", within " << reach << " m of "
                      << middle.x << " " << middle.y << " " << middle.z << ": at " << at.x << " " << at.y << " " << at.z
                      << ", " << away << " m from its middle";
    }
}

// A marker that its mission has switched off counts too.
void CheckMarkersIn(const Object& object) {
    static const std::vector<std::string> WALKED_TO = {TagName::MISSION_DESTINATION,   TagName::MISSION_ENEMY_AREA,
                                                       TagName::MISSION_BOMB,          TagName::MISSION_ENEMY_BASE,
                                                       TagName::MISSION_POWER_CHARGER, TagName::MISSION_PROTECTED_ITEM,
                                                       TagName::MISSION_ACTION_PICKUP};
    if (Contains(WALKED_TO, object.Tag())) ExpectReachable(object, 2);
    if (const Ref<HoldZone> zone = object.GetComponent<HoldZone>()) {
        ExpectNoGlowingRingBeyond(object, zone->Distance);
        ExpectRingDrawnAtItsRadius(object, zone->Distance);
        // The whole ring where he stands still, out to its line.
        ExpectNoPropStandingIn(object, static_cast<float>(zone->Distance) + 0.5f);
    }
    if (const Ref<MissionEnemiesAreaScript> area = object.GetComponent<MissionEnemiesAreaScript>()) {
        ExpectNoGlowingRingBeyond(object, area->Distance);
        // Where he fights, cover may stand towards the rim, but none about the middle, under its beam.
        ExpectNoPropStandingIn(object, static_cast<float>(area->Distance) / 2);
    }
    if (!object.ActiveSelf()) return;
    for (const Ref<Object>& child : object.Children()) CheckMarkersIn(*child);
}

void CheckPlaces(const LevelConfig& level) {
    for (const Ref<Object>& root : Scene::Roots()) CheckMarkersIn(*root);
    for (const Ref<PathPoint>& point : Scene::FindComponents<PathPoint>()) ExpectReachable(point->Owner(), 0.3f);
    if (const Ref<Object> doors = Scene::Find("EnemySpawnPoint_" + std::to_string(level.enemySpawnDoorId))) {
        for (const Ref<Object>& door : doors->Children()) ExpectReachable(*door, 2);
    }
}

class CampaignLevel : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(CampaignLevel, HasWhatItsMissionsName) {
    const auto [stage, subStage] = GetParam();
    EnsureProfile();
    const LevelConfig* level = Profile().GetLevelConfig(stage, subStage);
    ASSERT_TRUE(level) << "the level table has no row for this level";
    for (const bool heroic : {false, true}) {
        SCOPED_TRACE(heroic ? "heroic" : "normal");
        LoadCampaignLevel(stage, subStage, heroic);
        Engine::StepFor(0.1f);
        for (int step = 0; step < 600 && !IsBattleRunning(); ++step) Engine::Step();
        ASSERT_TRUE(IsBattleRunning());
        Engine::StepFor(0.1f);

        const MissionManager& manager = MissionManager::GetInstance();
        ASSERT_TRUE(manager.GetCurrentStageMission(0)->IsMainMission);
        for (int index = 0; index < Global::MISSION_SIZE; ++index) CheckMission(*manager.GetCurrentStageMission(index));
        if (!heroic) CheckPlaces(*level);
    }
}

INSTANTIATE_TEST_SUITE_P(, CampaignLevel,
                         testing::Combine(testing::Range(0, Global::TOTAL_STAGE),
                                          testing::Range(0, Global::TOTAL_SUB_STAGE)),
                         [](const auto& test) {
                             return fmt::format("Stage{}_{}", std::get<0>(test.param) + 1, std::get<1>(test.param));
                         });

// The docks' clamps on normal: while he stands anywhere on a clamp, facing any way, no enemy of the waves that the
// clamps send comes up within 8 m of him, neither on the ground ahead nor, where that fails, in a grave or at a door.
std::string Place(Vector3 at) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z); }

TEST(Campaign, DocksWavesOnNormalComeUpClearOfTheClamps) {
    constexpr float CLEAR = 8;
    constexpr int HEADINGS = 8;
    constexpr int TRIES = 3;  // the ground ahead is scattered
    EnsureProfile();
    LoadCampaignLevel(4, 1, false);
    Engine::StepFor(0.1f);
    for (int step = 0; step < 600 && !IsBattleRunning(); ++step) Engine::Step();
    ASSERT_TRUE(IsBattleRunning());
    Engine::StepFor(1);  // the spawner finds its doors and graves a few frames in
    const Ref<EnemySpawnScript> spawner = EnemySpawnScript::Instance();
    ASSERT_TRUE(spawner);

    std::vector<EnemySpawnItem> waves;
    const MissionManager& manager = MissionManager::GetInstance();
    for (int index = 0; index < Global::MISSION_SIZE; ++index) {
        const int mission = manager.GetCurrentStageMission(index)->ID;
        for (const SheetRow& action :
             SheetRow::All(GetSheet(DataFileName::ACTION_LIST, DataSheetName::ACTION_OVERALL), mission)) {
            if (action.Text(5) != "ACT_SPAWN") continue;
            for (const SheetRow& round :
                 SheetRow::All(GetSheet(DataFileName::ACTION_LIST, "ACT_SPAWN"), action.Int(3))) {
                for (int entry = 0; entry < 3; ++entry) {
                    const auto type = round.Named<EnemyType>(2 + 2 * entry);
                    if (!type || round.Int(3 + 2 * entry) == 0) continue;
                    waves.push_back({.Mission = SpawnMissionType::EVENT,
                                     .EType = *type,
                                     .From = round.Named<SpawnFromType>(8).value_or(SpawnFromType::GROUND)});
                }
            }
        }
    }
    ASSERT_FALSE(waves.empty());

    std::vector<std::pair<Vector3, float>> clamps;
    const std::function<void(const Object&)> collect = [&](const Object& object) {
        const Ref<HoldZone> zone = object.GetComponent<HoldZone>();
        if (zone && object.Tag() == TagName::MISSION_DESTINATION)
            clamps.emplace_back(object.Position(), zone->Distance);
        for (const Ref<Object>& child : object.Children()) collect(*child);
    };
    for (const Ref<Object>& root : Scene::Roots()) collect(*root);
    ASSERT_EQ(clamps.size(), 5u);

    Object& body = *Soldier()->GetTransform();
    for (const auto& [clamp, radius] : clamps) {
        int near = 0;
        std::string first;
        for (int spot = 0; spot <= HEADINGS; ++spot) {
            const float angle = 2 * PI * spot / HEADINGS;
            const Vector3 offset =
                spot == HEADINGS ? Vector3() : Vector3{std::cos(angle), 0, std::sin(angle)} * (radius - 0.5f);
            const auto floor =
                Physics::Raycast({clamp + offset + Vector3::UP * 4, Vector3::DOWN}, 8, MaskOf(PhysicsLayer::FLOOR));
            ASSERT_TRUE(floor) << "no floor at " << Place(clamp + offset);
            body.SetPosition(floor->point);
            for (int heading = 0; heading < HEADINGS; ++heading) {
                body.SetRotation(Quaternion::Euler(0, 360.0f * heading / HEADINGS, 0));
                for (const EnemySpawnItem& wave : waves) {
                    for (int attempt = 0; attempt < TRIES; ++attempt) {
                        const std::optional<Vector3> place = spawner->ChoosePosition(wave);
                        ASSERT_TRUE(place) << EnumName(wave.EType) << " has no place";
                        const float gap = Distance(place->Flat(), floor->point.Flat());
                        if (gap >= CLEAR) continue;
                        if (near++ == 0) {
                            first = fmt::format("{} from {} at {}, {:.1f} m from him at {} facing {}",
                                                EnumName(wave.EType), EnumName(wave.From), Place(*place), gap,
                                                Place(floor->point), 360 * heading / HEADINGS);
                        }
                    }
                }
            }
        }
        EXPECT_EQ(near, 0) << "on the clamp at " << Place(clamp) << " waves come up within " << CLEAR
                           << " m of him, the first " << first;
    }
}

// The docks' clamps walk the loop from the shuttle at both difficulties: the walk from where he lands through the
// clamps in their order goes over no bridge twice, so each clamp's marker points on round the loop, over a bridge
// that he has not yet taken, and never back along an arm that he has just left.
struct Deck {
    const char* name;
    Vector2 middle;
    float reach;
};
constexpr std::array<Deck, 5> DOCKS_DECKS = {{{"landing", {0, -70}, 20},
                                              {"middle", {0, 0}, 28},
                                              {"west", {-72, 0}, 22},
                                              {"east", {72, 0}, 22},
                                              {"north", {0, 72}, 22}}};

const char* DeckAt(Vector3 at) {
    for (const Deck& deck : DOCKS_DECKS) {
        if (Distance(Vector2(at.x, at.z), deck.middle) < deck.reach) return deck.name;
    }
    return nullptr;  // on a bridge
}

TEST(Campaign, DocksClampsWalkTheLoop) {
    constexpr float STEP = 1;  // metres between the points taken along the way
    EnsureProfile();
    for (const bool heroic : {false, true}) {
        SCOPED_TRACE(heroic ? "heroic" : "normal");
        LoadCampaignLevel(4, 1, heroic);
        Engine::StepFor(0.1f);
        for (int step = 0; step < 600 && !IsBattleRunning(); ++step) Engine::Step();
        ASSERT_TRUE(IsBattleRunning());
        Engine::StepFor(0.1f);

        std::vector<Ref<MissionDestinationCheckScript>> clamps;  // those still to reach wait switched off
        for (const Ref<Object>& root : Scene::Roots()) {
            for (Ref<MissionDestinationCheckScript>& clamp :
                 root->GetComponentsInChildren<MissionDestinationCheckScript>(Search::IncludeInactive))
                clamps.push_back(std::move(clamp));
        }
        ASSERT_EQ(clamps.size(), 5u);
        std::sort(clamps.begin(), clamps.end(), [](const auto& a, const auto& b) { return a->Id < b->Id; });

        std::vector<std::string> decks;
        std::string way;
        float walked = 0;
        Vector3 from = Soldier()->GetPosition();
        for (const Ref<MissionDestinationCheckScript>& clamp : clamps) {
            const Vector3 to = clamp->Owner().Position();
            const std::vector<Vector3> path = Navigation::FindPath(from, to, GROUND);
            ASSERT_TRUE(!path.empty() && Distance(path.back(), to) < 2) << "no way to the clamp at " << Place(to);
            Vector3 last = from;
            for (const Vector3& corner : path) {
                const int steps = std::max(1, CeilToInt(Distance(last, corner) / STEP));
                for (int step = 1; step <= steps; ++step) {
                    const char* deck = DeckAt(Lerp(last, corner, static_cast<float>(step) / steps));
                    if (deck && (decks.empty() || decks.back() != deck)) decks.emplace_back(deck);
                }
                walked += Distance(last, corner);
                last = corner;
            }
            way += fmt::format(" {} ({:.0f} m)", Place(to), walked);
            from = to;
        }
        std::string visits;
        for (const std::string& deck : decks) visits += " " + deck;
        std::set<std::pair<std::string, std::string>> bridges;
        for (size_t i = 1; i < decks.size(); ++i) {
            const std::pair<std::string, std::string> bridge = std::minmax(decks[i - 1], decks[i]);
            EXPECT_TRUE(bridges.insert(bridge).second)
                << "the way through the clamps takes the bridge between the " << bridge.first << " and "
                << bridge.second << " decks twice: it goes by" << visits << ", reaching" << way;
        }
    }
}

TEST(Campaign, MissionAndRewardSheetsAgreeRowForRow) {
    const GameDataTable& missions = GetSheet(DataFileName::MISSION_LIST, DataSheetName::MISSION_OVERALL);
    ASSERT_EQ(missions.Count(), Global::TOTAL_STAGE * Global::TOTAL_SUB_STAGE * Global::MISSION_SIZE);
    for (const GameDataTable* other :
         {&GetSheet(DataFileName::MISSION_LIST_HEROIC, DataSheetName::MISSION_OVERALL),
          &GetSheet(DataFileName::MISSION_REWARDS, DataSheetName::MISSION_REWARDS),
          &GetSheet(DataFileName::MISSION_REWARDS_HEROIC, DataSheetName::MISSION_REWARDS)}) {
        for (int row = 0; row < missions.Count(); ++row) ASSERT_EQ(other->GetInt(row, 0), missions.GetInt(row, 0));
    }
}

}  // namespace
}  // namespace zy
