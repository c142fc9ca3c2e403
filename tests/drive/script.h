// The scripted player: runs the real game from lines of words, with no display and as fast as it can.
// A file adds its own words and keys:
//
//     void Spawn(const ScriptLine& line) { ... line.Word(0) ... line.Number(1) ... }
//     ZY_SCRIPT_WORD("spawn", Spawn);
//     std::string Kills() { ... }
//     ZY_SCRIPT_KEY("kills", Kills);
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zy {

// Thrown by a word that did not hold.
class ScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What follows a line's first word. Double quotes keep spaces. A missing or malformed argument fails the line.
struct ScriptLine {
    std::vector<std::string> words;

    int Count() const { return static_cast<int>(words.size()); }
    const std::string& Word(int index) const;
    float Number(int index) const;
    float Number(int index, float fallback) const { return index < Count() ? Number(index) : fallback; }
    int Integer(int index) const;
    // The words from there on, joined by spaces.
    std::string Rest(int index = 0) const;
};

namespace Script {

// Runs one line or several. Throws ScriptFailure.
void Run(std::string_view lines);

// One step of the game, after the step hooks. Words step through these, never through the engine directly.
void Step();
// What Step does before the game's own step: a caller that times the game alone steps it itself after this.
void BeforeStep();
void StepFor(float seconds);
// Steps until it holds; fails, saying what it waited for, when the real-time limit passes.
void StepUntil(const std::function<bool()>& holds, float limitSeconds, std::string_view what);

// Loads the first scene, unless there is some scene or object. Steps do this themselves, so a script that opens with
// `scene` or `show` never boots the game.
void BootIfNeeded();
void SetFirstScene(std::string name);
// Draws the present frame, opening an offscreen display at first use.
void Draw();
void SavePicture(const std::string& path);

std::string KeyValue(std::string_view key);
// Every key, as one line of JSON.
std::string StateText();
// Whether an `allow` line covers this logged error.
bool IsAllowed(std::string_view error);
void Allow(std::string text);

bool AddWord(const char* word, void (*run)(const ScriptLine&));
bool AddKey(const char* key, std::string (*value)());
bool AddStepHook(void (*beforeStep)());

}  // namespace Script
}  // namespace zy

#define ZY_SCRIPT_WORD(text, function) \
    [[maybe_unused]] static const bool word##function = zy::Script::AddWord(text, function)
#define ZY_SCRIPT_KEY(text, function) \
    [[maybe_unused]] static const bool key##function = zy::Script::AddKey(text, function)
#define ZY_SCRIPT_STEP_HOOK(function) \
    [[maybe_unused]] static const bool hook##function = zy::Script::AddStepHook(function)
