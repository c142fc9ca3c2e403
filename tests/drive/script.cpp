/*
 * Runs scripts of words against the engine and reads its state back as text. A line is cut into
 * tokens, the first picks a registered function and the rest are handed to it as its arguments.
 * Words, keys, step hooks and allowed errors share one table, filled through the Add functions and
 * Allow. Each step taken here first loads a scene if there is none, then runs the hooks, then
 * moves the engine on. Trouble in a script is thrown as ScriptFailure.
 */
#include "drive/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "base/text.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "engine/render/render_settings.h"

namespace zy {
namespace {

struct Vocabulary {
    std::map<std::string, void (*)(const ScriptLine&), std::less<>> words;
    std::map<std::string, std::string (*)(), std::less<>> keys;
    std::vector<void (*)()> stepHooks;
    std::vector<std::string> allowedErrors;
    std::string firstScene = "Boot";
};

// Built on the first call, so a registration made during static initialisation finds it ready,
// whatever the order of the files.
Vocabulary& Known() {
    static Vocabulary vocabulary;
    return vocabulary;
}

// A '#' that starts a word starts a comment.
std::vector<std::string> Tokens(std::string_view line) {
    std::vector<std::string> tokens;
    for (line = Trim(line); !line.empty() && !line.starts_with('#'); line = Trim(line)) {
        const bool quoted = line.starts_with('"');
        // With no closing quote or no further blank, find gives npos, and the minimum makes the
        // token run to the line's end.
        const size_t end = std::min(quoted ? line.find('"', 1) : line.find_first_of(" \t"), line.size());
        // `quoted` counts as 1 here and skips the opening quote: `say "a b" c` gives say, a b and
        // c.
        tokens.emplace_back(line.substr(quoted, end - quoted));
        line.remove_prefix(std::min(end + 1, line.size()));
    }
    return tokens;
}

std::string JsonValue(std::string_view text) {
    const std::optional<float> number = ParseFloat(text);
    // JSON has no infinity or NaN, so those go out as strings.
    if (number && std::isfinite(*number)) return std::string(text);
    // Backslashes are doubled first; later, those put before quotes would be doubled too.
    return '"' + Replace(Replace(Replace(text, "\\", "\\\\"), "\"", "\\\""), "\n", "\\n") + '"';
}

}  // namespace

const std::string& ScriptLine::Word(int index) const {
    if (index >= Count()) throw ScriptFailure("it needs more arguments");
    return words[index];
}

float ScriptLine::Number(int index) const {
    const std::optional<float> number = ParseFloat(Word(index));
    if (!number) throw ScriptFailure(Word(index) + " is not a number");
    return *number;
}

int ScriptLine::Integer(int index) const {
    const std::optional<int> number = ParseInt(Word(index));
    if (!number) throw ScriptFailure(Word(index) + " is not a whole number");
    return *number;
}

// An index past the end gives empty text, where Word would throw. Tokens are joined by single
// blanks, so quotes and wider spacing are lost.
std::string ScriptLine::Rest(int index) const {
    return Join({words.begin() + std::min(index, Count()), words.end()}, " ");
}

namespace Script {

void Run(std::string_view lines) {
    for (const std::string& line : Split(lines, '\n')) {
        const std::vector<std::string> tokens = Tokens(line);
        if (tokens.empty()) continue;
        const auto word = Known().words.find(tokens.front());
        if (word == Known().words.end()) throw ScriptFailure("there is no word \"" + tokens.front() + "\"");
        word->second({{tokens.begin() + 1, tokens.end()}});
    }
}

void SetFirstScene(std::string name) { Known().firstScene = std::move(name); }

void BootIfNeeded() {
    if (!Scene::Name().empty() || Scene::IsLoadPending() || Scene::ObjectCount() > 0) return;
    Scene::Load(Known().firstScene);
    // Not Script::Step, which would run the hooks before the scene is there.
    Engine::Step();
    if (Scene::Name().empty()) throw ScriptFailure("the first scene cannot be loaded");
}

void BeforeStep() {
    BootIfNeeded();
    for (void (*hook)() : Known().stepHooks) hook();
}

void Step() {
    BeforeStep();
    Engine::Step();
}

void StepFor(float seconds) {
    for (int steps = RoundToInt(seconds / Time::STEP); steps > 0; --steps) Step();
}

void StepUntil(const std::function<bool()>& holds, float limitSeconds, std::string_view what) {
    // The condition is asked before the first step and again after the last: a limit of 3 steps
    // asks up to 4 times.
    for (int steps = RoundToInt(limitSeconds / Time::STEP); !holds(); --steps) {
        if (steps <= 0) throw ScriptFailure(fmt::format("waited {} s for {}", limitSeconds, what));
        Step();
    }
}

void Draw() { Display::Draw(); }

void SavePicture(const std::string& path) {
    // As a graphics card would draw it.
    Display::ForceAntiAliasing(QualitySettings::Current().level >= 1);
    // Kept until the forced setting is lifted, so that a failed save does not leave it on.
    const bool saved = Display::SaveScreenshot(path);
    Display::ForceAntiAliasing(std::nullopt);
    if (!saved) throw ScriptFailure(path + " cannot be written");
}

std::string KeyValue(std::string_view key) {
    const auto found = Known().keys.find(key);
    if (found == Known().keys.end()) throw ScriptFailure(fmt::format("there is no key \"{}\"", key));
    return found->second();
}

std::string StateText() {
    std::vector<std::string> members;
    for (const auto& [key, value] : Known().keys) members.push_back(fmt::format("\"{}\": {}", key, JsonValue(value())));
    return "{" + Join(members, ", ") + "}";
}

void Allow(std::string text) { Known().allowedErrors.push_back(std::move(text)); }

bool IsAllowed(std::string_view error) {
    const std::vector<std::string>& allowed = Known().allowedErrors;
    return std::any_of(allowed.begin(), allowed.end(), [&](const std::string& text) { return HasText(error, text); });
}

bool AddWord(const char* word, void (*run)(const ScriptLine&)) {
    // emplace leaves an existing entry alone and reports false, so a second word of that name
    // never replaces the first.
    if (!Known().words.emplace(word, run).second)
        throw std::logic_error(std::string("two script words are called ") + word);
    return true;
}

bool AddKey(const char* key, std::string (*value)()) {
    if (!Known().keys.emplace(key, value).second)
        throw std::logic_error(std::string("two script keys are called ") + key);
    return true;
}

bool AddStepHook(void (*beforeStep)()) {
    // Hooks run in the order they were added, and one added twice runs twice.
    Known().stepHooks.push_back(beforeStep);
    return true;
}

}  // namespace Script
}  // namespace zy
