#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/frame/scene_name.h"

namespace zy {

namespace {

// Goes on to the title once the logo has had its time, or at the first key or touch.
class BootScript : public Component {
public:
    void Describe(Fields& f) override { f("Seconds", mSeconds); }

    void Update() override {
        const bool isSkipped = Input::AnyKeyDown() || !Input::Touches().empty();
        if (isSkipped || Time::SinceSceneLoad() >= mSeconds) Scene::Load(SceneName::MAIN_MENU);
    }

private:
    float mSeconds = 1.5f;
};

ZY_COMPONENT(BootScript);

}  // namespace

}  // namespace zy
