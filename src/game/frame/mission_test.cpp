/*
 * Binds the four start settings to the field names they are described by.
 */
#include "game/frame/mission_test.h"

#include "engine/core/fields.h"

namespace zy {

ZY_COMPONENT(MissionTest);

void MissionTest::Describe(Fields& f) {
    f("Stage", Stage);
    f("SubStage", SubStage);
    f("IsTeam", IsTeam);
    f("SpawnPoint", SpawnPoint);
}

}  // namespace zy
