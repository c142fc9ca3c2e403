// The scripted player's hands and eyes on the screens.
#include <fmt/core.h>

#include "base/text.h"
#include "drive/script.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "gui/inspection.h"
#include "gui/panel.h"

namespace zy {
namespace {

constexpr int FINGER = 7;
constexpr int DRAG_STEPS = 12;
// Time for a list to lose the speed of a drag before it is let go, and for a window to open after a tap.
constexpr float REST_SECONDS = 0.2f;

bool IsNamed(const Object& object, const std::string& nameOrPath) {
    return ("/" + Replace(object.Path(), "(Clone)", "")).ends_with("/" + Replace(nameOrPath, "(Clone)", ""));
}

void FindNamed(const Object& object, const std::string& name, std::vector<const Object*>& found) {
    if (IsNamed(object, name)) found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); i++) FindNamed(object.Child(i), name, found);
}

Vector2 PointOf(const std::string& name) {
    Script::BootIfNeeded();
    std::vector<const Object*> named;
    for (const Ref<gui::Root>& root : gui::Root::Shown()) FindNamed(root->Owner(), name, named);
    for (const Object* object : named) {
        if (const std::optional<Vector2> point = gui::Inspection::ReachablePoint(*object)) return *point;
    }
    throw ScriptFailure(named.empty() ? "no screen has a " + name : name + " is hidden, off the screen or covered");
}

// The mouse, or a finger on a touch platform.
void Touch(Vector2 point) {
    if (Input::IsTouchPlatform()) {
        InputEvents::FingerDown(FINGER, point);
    } else {
        if (Input::IsPointerCaptured()) throw ScriptFailure("the battle holds the mouse, so nothing can be clicked");
        InputEvents::MouseMove(point);
        InputEvents::Key("mouse 0", true);
    }
    Script::Step();
}

void Move(Vector2 point) {
    if (Input::IsTouchPlatform()) {
        InputEvents::FingerMove(FINGER, point);
    } else {
        InputEvents::MouseMove(point);
    }
    Script::Step();
}

void Lift() {
    if (Input::IsTouchPlatform()) {
        InputEvents::FingerUp(FINGER);
    } else {
        InputEvents::Key("mouse 0", false);
    }
    Script::StepFor(REST_SECONDS);
}

void Tap(const ScriptLine& line) {
    Touch(PointOf(line.Rest()));
    Lift();
}

// The mouse onto the widget, its buttons as they are: a button held from before is let go over it by `key`.
void Hover(const ScriptLine& line) {
    if (Input::IsTouchPlatform()) throw ScriptFailure("a finger cannot hover");
    Move(PointOf(line.Rest()));
}

// In screen pixels, with y up.
void Drag(const ScriptLine& line) {
    const Vector2 start = PointOf(line.Word(0));
    const Vector2 way{line.Number(1), line.Number(2)};
    Touch(start);
    for (int step = 1; step <= DRAG_STEPS; step++) Move(start + way * (static_cast<float>(step) / DRAG_STEPS));
    Script::StepFor(REST_SECONDS);
    Lift();
}

// \n is the return key and \b the backspace key.
void Type(const ScriptLine& line) {
    InputEvents::Text(Replace(Replace(line.Rest(), "\\n", "\n"), "\\b", "\b"));
    Script::Step();
}

// A screen's template, over the present scene, or over an empty one.
void Open(const ScriptLine& line) {
    if (Scene::Name().empty()) {
        Resources::Define(R"(<Resources><Scene path="Blank"/></Resources>)");
        Script::Run("scene Blank");
    }
    if (!Instantiate(line.Rest())) throw ScriptFailure("there is no template " + line.Rest());
    Script::StepFor(REST_SECONDS);
}

// Fails on a flaw of the screens that are up, at any of the four sizes.
void Tidy(const ScriptLine&) {
    const std::pair ownSize{Screen::Width(), Screen::Height()};
    std::string report;
    for (const auto& [width, height] : {std::pair{960, 640}, {1280, 720}, {1024, 768}, {2400, 1080}, ownSize}) {
        Screen::SetSize(width, height);
        Script::Step();
        for (const std::string& flaw : gui::Inspection::Flaws()) {
            if (!HasText(report, flaw)) report += fmt::format("\n  {}x{} {}", width, height, flaw);
        }
    }
    if (!report.empty()) throw ScriptFailure("the screens have flaws:" + report);
}

std::string Buttons() {
    std::vector<std::string> names;
    for (const Ref<Object>& button : gui::Inspection::Buttons()) names.push_back(button->Name());
    return Join(names, ", ");
}

std::string Labels() { return Replace(Join(gui::Inspection::Labels(), " | "), "\n", " "); }

}  // namespace

ZY_SCRIPT_WORD("open", Open);
ZY_SCRIPT_WORD("tap", Tap);
ZY_SCRIPT_WORD("hover", Hover);
ZY_SCRIPT_WORD("drag", Drag);
ZY_SCRIPT_WORD("type", Type);
ZY_SCRIPT_WORD("tidy", Tidy);
ZY_SCRIPT_KEY("buttons", Buttons);
ZY_SCRIPT_KEY("labels", Labels);

}  // namespace zy
