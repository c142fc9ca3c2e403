// The words and keys that need nothing of the game: time, tests, pictures and raw input.
#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"
#include "base/unbuilt.h"
#include "drive/script.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/display.h"

namespace zy {
namespace {

constexpr float USUAL_LIMIT_SECONDS = 60;

// Numbers compare as numbers, everything else as text. The value is one word, or several in quotes: a check that is
// given more words than it takes fails, for it would test only the first of them.
bool Holds(const ScriptLine& line, int words) {
    if (line.Count() > words) throw ScriptFailure(fmt::format("\"{}\": quote a value of several words", line.Rest()));
    const std::string actual = Script::KeyValue(line.Word(0));
    const std::string &test = line.Word(1), &wanted = line.Word(2);
    if (test == "has") return HasText(actual, wanted);
    if (test == "lacks") return !HasText(actual, wanted);
    const std::optional<float> a = ParseFloat(actual), b = ParseFloat(wanted);
    const std::partial_ordering order = a && b ? *a <=> *b : std::partial_ordering(actual <=> wanted);
    if (test == "==") return order == 0;
    if (test == "!=") return order != 0;
    if (test == "<") return order < 0;
    if (test == "<=") return order <= 0;
    if (test == ">") return order > 0;
    if (test == ">=") return order >= 0;
    throw ScriptFailure("there is no comparison " + test);
}

void WaitWord(const ScriptLine& line) { Script::StepFor(line.Number(0)); }

void Until(const ScriptLine& line) {
    Script::BootIfNeeded();
    Script::StepUntil([&] { return Holds(line, 4); }, line.Number(3, USUAL_LIMIT_SECONDS), "it");
}

void Expect(const ScriptLine& line) {
    if (!Holds(line, 3)) throw ScriptFailure(fmt::format("{} is {}", line.Word(0), Script::KeyValue(line.Word(0))));
}

void PrintState(const ScriptLine&) { fmt::print("{}\n", Script::StateText()); }

void PrintKeys(const ScriptLine& line) {
    for (const std::string& key : line.words) fmt::print("{}: {}\n", key, Script::KeyValue(key));
}

void Shot(const ScriptLine& line) {
    Script::BootIfNeeded();
    Script::SavePicture(line.Word(0));
}

void AllowError(const ScriptLine& line) { Script::Allow(line.Rest()); }

void LoadScene(const ScriptLine& line) {
    if (!Scene::Exists(line.Rest())) throw ScriptFailure("there is no such scene");
    Scene::Load(line.Rest());
    Script::Step();
}

void DefineResources(const ScriptLine& line) {
    const std::optional<std::string> xml = ReadFile(line.Rest());
    if (!xml) throw ScriptFailure("the file cannot be read");
    Resources::Define(*xml, line.Rest());
}

void Resize(const ScriptLine& line) { Screen::SetSize(line.Integer(0), line.Integer(1)); }

// A key's name may have spaces: `key left shift down`. `press` is down, a step, and up.
void KeyWord(const ScriptLine& line) {
    line.Word(1);
    const std::string& action = line.words.back();
    const std::string key = ToLower(Join({line.words.begin(), line.words.end() - 1}, " "));
    if (action != "down" && action != "up" && action != "press") throw ScriptFailure("expected down, up or press");
    InputEvents::Key(key, action != "up");
    if (action != "press") return;
    InputEvents::Key(key, false);
    Script::StepFor(2 * Time::STEP);
}

void Look(const ScriptLine& line) {
    InputEvents::MouseLook({line.Number(0), line.Number(1)});
    Script::Step();
}

// finger ID down|move X Y, in fractions of the screen from its bottom left; finger ID up
void Finger(const ScriptLine& line) {
    if (line.Word(1) == "up") return InputEvents::FingerUp(line.Integer(0));
    const Vector2 position{line.Number(2) * static_cast<float>(Screen::Width()),
                           line.Number(3) * static_cast<float>(Screen::Height())};
    (line.Word(1) == "down" ? InputEvents::FingerDown : InputEvents::FingerMove)(line.Integer(0), position);
}

// stick "left y" 1
void Stick(const ScriptLine& line) {
    InputEvents::SetJoysticks({"Scripted controller"});
    InputEvents::JoystickAxis(line.Word(0), line.Number(1));
}

void PrintTree(const Object& object, int depth, int maxDepth) {
    const Vector3 at = object.Position();
    fmt::print("{:{}}{}{} ({:.2f} {:.2f} {:.2f})", "", 2 * depth, object.Name(), object.ActiveSelf() ? "" : " [off]",
               at.x, at.y, at.z);
    for (int i = 0; i < object.ComponentCount(); ++i) fmt::print(" {}", object.ComponentAt(i).Type().Name());
    fmt::print("\n");
    for (int i = 0; i < object.ChildCount() && depth < maxDepth; ++i) PrintTree(object.Child(i), depth + 1, maxDepth);
}

// tree DEPTH [NAME]
void Tree(const ScriptLine& line) {
    const std::vector<Ref<Object>> roots = line.Count() > 1 ? std::vector{Scene::Find(line.Rest(1))} : Scene::Roots();
    if (roots.size() == 1 && !roots.front()) throw ScriptFailure("there is no object " + line.Rest(1));
    for (const Ref<Object>& root : roots) PrintTree(*root, 0, line.Integer(0));
}

std::string SceneKey() { return Scene::Name(); }
std::string TimeKey() { return FloatText(Time::Now(), 2); }
std::string ObjectsKey() { return std::to_string(Scene::ObjectCount()); }
std::string UnbuiltKey() { return Join(UnbuiltReached(), " "); }
// Whether the game has been asked to end, as its window's loop would see it.
std::string QuittingKey() { return Engine::QuitRequested() ? "yes" : "no"; }
// These two tell of the last picture.
std::string DrawsKey() { return std::to_string(Display::LastFrame().draws); }
std::string TrianglesKey() { return std::to_string(Display::LastFrame().triangles); }

}  // namespace

ZY_SCRIPT_WORD("wait", WaitWord);
ZY_SCRIPT_WORD("until", Until);
ZY_SCRIPT_WORD("expect", Expect);
ZY_SCRIPT_WORD("state", PrintState);
ZY_SCRIPT_WORD("print", PrintKeys);
ZY_SCRIPT_WORD("shot", Shot);
ZY_SCRIPT_WORD("allow", AllowError);
ZY_SCRIPT_WORD("scene", LoadScene);
ZY_SCRIPT_WORD("define", DefineResources);
ZY_SCRIPT_WORD("size", Resize);
ZY_SCRIPT_WORD("key", KeyWord);
ZY_SCRIPT_WORD("look", Look);
ZY_SCRIPT_WORD("finger", Finger);
ZY_SCRIPT_WORD("stick", Stick);
ZY_SCRIPT_WORD("tree", Tree);
ZY_SCRIPT_KEY("scene", SceneKey);
ZY_SCRIPT_KEY("time", TimeKey);
ZY_SCRIPT_KEY("objects", ObjectsKey);
ZY_SCRIPT_KEY("unbuilt", UnbuiltKey);
ZY_SCRIPT_KEY("quitting", QuittingKey);
ZY_SCRIPT_KEY("draws", DrawsKey);
ZY_SCRIPT_KEY("triangles", TrianglesKey);

}  // namespace zy
