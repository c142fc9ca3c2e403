/*
 * Finds the numbered markers that a scene holds for its missions, and gives route enemies their
 * path. Markers are looked up by tag and then by a name made of a prefix and a number. A path is
 * read once, when its component is created, into lists that share one index, and the route script
 * answers from them for its currentIndex.
 */
#include "game/missions/mission_markers.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "game/missions/mission_enemy_route_script.h"
#include "game/missions/mission_manager.h"

namespace zy {

ZY_COMPONENT(MissionIDScript);
ZY_COMPONENT(SubStageFilter);
ZY_COMPONENT(PathPoint);
ZY_COMPONENT(MissionEnemyRouteScript);

Ref<Object> FindMarker(const char* tag, const char* prefix, int number) {
    const std::string name = prefix + std::to_string(number);
    for (const Ref<Object>& marker : Scene::FindAllWithTag(tag)) {
        // The name must match to the letter: prefix "p" with number 3 finds "p3" but not "p03".
        // The first match is taken.
        if (marker->Name() == name) return marker;
    }
    return nullptr;
}

OrderedMap<int, Ref<Object>> NumberedMarkers(const char* tag, const char* prefix, const char* kind) {
    OrderedMap<int, Ref<Object>> markers;
    for (const Ref<Object>& marker : Scene::FindAllWithTag(tag)) {
        // What is left after the prefix is removed must be a number: with prefix "p", "p12" is
        // stored under 12.
        const std::string text = Replace(marker->Name(), prefix, "");
        const std::optional<int> number = ParseInt(text);
        if (!number) {
            // Breakable scenery shares its tag with the targets of missions.
            const bool isArea = std::string_view(prefix) == MissionNamePrefix::ENEMY_AREA;
            Log("Failed to parse id. {} = {}", isArea ? "area" : "p", text);
        } else if (markers.Contains(*number)) {
            // The first marker found keeps the number.
            LogError("Duplicated {} ID = {}", kind, *number);
        } else {
            markers.Add(*number, marker);
        }
    }
    return markers;
}

void MissionIDScript::Describe(Fields& f) { f("id", id); }

void SubStageFilter::Describe(Fields& f) { f("SubStages", SubStages).Required(); }

void SubStageFilter::OnCreate() {
    // An empty list matches no sub-stage, so the object is then switched off everywhere.
    if (!Contains(SubStages, MissionManager::CurrentSubStage().subStage)) Owner().SetActive(false);
}

void PathPoint::Describe(Fields& f) {
    f("Speed", Speed);
    f("Wait", Wait);
}

void MarkedPath::Describe(Fields& f) {
    f("Path", mPath);
    f("EndWait", mEndWait);
}

void MarkedPath::OnCreate() {
    if (!mPath) return;
    for (const Ref<PathPoint>& point : mPath->GetComponentsInChildren<PathPoint>(Search::IncludeInactive)) {
        PathPoints.emplace_back(point->Owner());
        SpeedValues.push_back(point->Speed);
        WaitTime.push_back(point->Wait);
    }
    // One wait more than there are points: 4 points give 4 speeds and 5 waits, the last for the
    // end of the route.
    WaitTime.push_back(mEndWait);
}

// Needs a currentIndex below the number of points, as GetSpeed does, so ask isTheLastPoint first.
Vector3 MissionEnemyRouteScript::GetNextPointPosition() const { return At(PathPoints, currentIndex)->Position(); }
float MissionEnemyRouteScript::GetWaitTime() const {
    // With 4 points, index 4 still gives the end wait and index 5 gives 0.
    return HasIndex(WaitTime, currentIndex) ? WaitTime[currentIndex] : 0;
}
float MissionEnemyRouteScript::GetSpeed() const { return At(SpeedValues, currentIndex); }
// True only once the index has passed the last point: with 4 points at 4, not at 3.
bool MissionEnemyRouteScript::isTheLastPoint() const { return currentIndex >= Count(PathPoints); }

}  // namespace zy
