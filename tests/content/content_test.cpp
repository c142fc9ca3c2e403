// Loads all the content, and looks for whatever code or tables name and content lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/build_info.h"
#include "base/csv.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "gui/sprite.h"

namespace zy {
namespace {

constexpr size_t TEXT_COLUMNS = 10;

// Each quoted text of the game's code, with a file that holds it.
std::map<std::string, std::string> QuotedInCode() {
    std::map<std::string, std::string> texts;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(BuildInfo::SOURCE_FOLDER) + "/src/game")) {
        for (const std::string& line : Split(ReadFile(entry.path()).value_or(""), '\n')) {
            if (Trim(line).starts_with("//") || line.starts_with("#include")) continue;
            const std::vector<std::string> pieces = Split(Replace(line, "\\\"", ""), '"');
            for (size_t i = 1; i + 1 < pieces.size(); i += 2) texts[pieces[i]] = entry.path().filename();
        }
    }
    return texts;
}

std::vector<std::pair<std::string, CsvRow>> RowsUnder(const char* folder) {
    std::vector<std::pair<std::string, CsvRow>> rows;
    for (const std::string& file : Resources::ListFiles(folder, ".csv")) {
        for (CsvRow& row : ParseCsv(*Resources::ReadFile(file), file))
            rows.emplace_back(file + ":" + std::to_string(row.line), std::move(row));
    }
    return rows;
}

std::map<std::string, std::string> NamedByCodeAndTables() {
    std::map<std::string, std::string> names = QuotedInCode();
    for (const auto& [where, row] : RowsUnder("tables")) {
        for (const std::string& cell : row.cells) {
            // A label's text may join several keys.
            for (const std::string& part : Split(cell, '@')) names[part] = where;
        }
    }
    return names;
}

// Code builds some names from a stem, so a name counts when something starts with it.
bool StartsAny(const std::set<std::string>& known, const std::string& name) {
    const std::string stem = name.substr(0, name.find('{'));
    const auto next = known.lower_bound(stem);
    return next != known.end() && next->starts_with(stem);
}

std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> marks;
    for (const char* mark :
         {"%d", "@_NUM0", "@_NUM1", "@_NUM2", "@_STR0", "@_STR1", "@_STR2", "@_STR3", "@_PLAYER0", "@_PLAYER1"}) {
        if (HasText(text, mark)) marks.insert(mark);
    }
    return marks;
}

TEST(Content, EveryResourceBuilds) {
    for (const std::string& error : Resources::CheckAll()) ADD_FAILURE() << error;
}

TEST(Content, EveryAuthoredClipFindsItsBones) {
    for (const std::string& path : Resources::Paths("Template")) {
        const Ref<Object> source = Resources::LoadTemplate(path);
        if (!source) continue;
        for (const Ref<Animation>& animation : source->GetComponentsInChildren<Animation>(Search::IncludeInactive)) {
            for (const Ref<AnimationState>& state : animation->States()) {
                animation->Play(state->Name());
                animation->Sample();
            }
        }
    }
}

// A running soldier kicks each foot back under the lens, its sole facing it: in every suit the sole reads as part of the
// boot, lit metal, not as a slab of the dark cloth between the plates.
TEST(Content, EverySuitsSolesAreMetalThatTheLensSeesAtEveryStride) {
    int suits = 0;
    for (const std::string& path : Resources::Paths("Template")) {
        if (!path.starts_with("Character/Avatar/L1/") || !path.ends_with("/Foot")) continue;
        const Ref<Object> foot = Resources::LoadTemplate(path);
        const Ref<MeshRenderer> model = foot ? foot->GetComponentInChildren<MeshRenderer>(Search::IncludeInactive) : nullptr;
        ASSERT_TRUE(model && model->mesh) << path;
        const Mesh& mesh = *model->mesh;
        double light = 0;
        int faces = 0;
        for (const Vertex& vertex : mesh.vertices) {
            const bool onAFoot = vertex.bone < mesh.boneNames.size() && HasText(mesh.boneNames[vertex.bone], "Foot");
            // The soles' bottoms: facing down, at the bottom of the foot's own space.
            if (!onAFoot || vertex.normal[1] > -120 || vertex.position.y > -0.125f) continue;
            light += (0.3 * vertex.color[0] + 0.59 * vertex.color[1] + 0.11 * vertex.color[2]) / 255;
            ++faces;
        }
        ASSERT_GT(faces, 0) << path;
        EXPECT_GT(light / faces, 0.22) << path;
        ++suits;
    }
    EXPECT_EQ(suits, 12) << "the twelve suits";
}

TEST(Content, EveryResourcePathThatIsNamedExists) {
    std::set<std::string> known;
    for (const char* element : {"Template", "Sound", "Clip", "Material"}) {
        for (const std::string& path : Resources::Paths(element)) known.insert(path);
    }
    const char* const folders[] = {"Audio/",     "_Old/_Audio/", "_Old/_Effect/", "ZY2_Effect/",
                                   "Character/", "Enemy/",       "Pickup/"};
    for (const auto& [name, where] : NamedByCodeAndTables()) {
        const bool isPath = std::any_of(std::begin(folders), std::end(folders),
                                        [&](const char* folder) { return name.starts_with(folder); });
        if (isPath && !StartsAny(known, name)) ADD_FAILURE() << where << " names the missing resource " << name;
    }
}

TEST(Content, EveryTextKeyThatIsNamedExists) {
    std::set<std::string> keys;
    for (const auto& [where, row] : RowsUnder("text")) keys.insert(row.cells[0]);
    for (const auto& [name, where] : NamedByCodeAndTables()) {
        if (name.starts_with("LOC_") && !StartsAny(keys, name))
            ADD_FAILURE() << where << " names the missing text " << name;
    }
}

TEST(Content, EveryTextHasNineLanguagesWithTheSamePlaceholders) {
    std::map<std::string, std::string> seen;
    for (const auto& [where, row] : RowsUnder("text")) {
        if (row.cells[0] == "key") continue;
        if (!seen.emplace(row.cells[0], where).second)
            ADD_FAILURE() << where << ": " << row.cells[0] << " is also at " << seen[row.cells[0]];
        if (row.cells.size() != TEXT_COLUMNS || Contains(row.cells, "")) {
            ADD_FAILURE() << where << ": " << row.cells[0] << " does not have nine languages";
            continue;
        }
        for (size_t language = 2; language < TEXT_COLUMNS; ++language) {
            if (Placeholders(row.cells[language]) != Placeholders(row.cells[1]))
                ADD_FAILURE() << where << ": placeholders differ in " << row.cells[language];
        }
    }
}

// A text that asks for a tap has a wording for the mouse beside it, which asks for a click: a desktop shows that one.
// The texts of the touch screen's own panels say tap alone.
TEST(Content, EveryTextThatSaysTapHasOneThatSaysClick) {
    std::map<std::string, std::string> english;
    for (const auto& [where, row] : RowsUnder("text")) english[row.cells[0]] = row.cells.size() > 1 ? row.cells[1] : "";
    // The word on its own, in any case: "Tap" and "tap," but not "tape".
    const auto says = [](std::string text, const std::string& word) {
        for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const size_t end = at + word.size();
            if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end]))) return true;
        }
        return false;
    };
    int asked = 0;
    for (const auto& [key, text] : english) {
        if (key.ends_with("_TOUCH") || key.ends_with("_KEYS") || !says(text, "tap")) continue;
        ++asked;
        const auto keys = english.find(key + "_KEYS");
        if (keys == english.end()) {
            ADD_FAILURE() << key << " says tap and has no wording for the mouse: " << text;
        } else if (says(keys->second, "tap") || !says(keys->second, "click")) {
            ADD_FAILURE() << key << "_KEYS does not ask for a click: " << keys->second;
        }
    }
    EXPECT_GE(asked, 4);
}

// A ring fills only while he stays inside it, and the first one tells him so. A line that bids him keep moving in a
// ring says to stay inside it too: "keep moving, in the rings too" read to a new player as if a ring wanted him on
// the move, and he walked through the rings of 1-1 waiting for them to fill.
TEST(Content, ALineThatBidsHimMoveInARingBidsHimStayInIt) {
    int bidden = 0;
    for (const auto& [where, row] : RowsUnder("text")) {
        if (row.cells.size() < 2) continue;
        std::string text = row.cells[1];
        for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (!HasText(text, "ring") || !(HasText(text, "moving") || HasText(text, "move about") || HasText(text, "move in")))
            continue;
        ++bidden;
        EXPECT_TRUE(HasText(text, "stay")) << where << ": " << row.cells[0] << " bids him move in a ring, not stay in it: "
                                           << row.cells[1];
    }
    EXPECT_GE(bidden, 2) << "the tip and 1-1's radio";
}

// The spawner brings no elite into the first four levels of the first stage, whatever a table asks, so there an
// action asks for none and Iris points none out by its look (the black body on a red ring).
TEST(Content, TheFirstLevelsNeitherAskForNorPointOutAnElite) {
    constexpr int FIRST_MISSION = 111, LAST_MISSION = 149;  // stage 1, levels 1 to 4
    constexpr size_t ELITE_SHARE_COLUMN = 9;
    std::map<std::string, std::string> english;
    for (const auto& [where, row] : RowsUnder("text")) english[row.cells[0]] = row.cells.size() > 1 ? row.cells[1] : "";
    const auto actions = RowsUnder("tables");
    const auto inFile = [](const std::string& where, const char* name) { return HasText(where, name); };
    std::set<std::string> spawns, dialogs;
    for (const auto& [where, row] : actions) {
        const std::optional<int> mission = ParseInt(row.cells[0]);
        if (!inFile(where, "/ActionAll.csv") || !mission || *mission < FIRST_MISSION || *mission > LAST_MISSION ||
            row.cells.size() < 6)
            continue;
        if (row.cells[5] == "ACT_SPAWN") spawns.insert(row.cells[3]);
        if (row.cells[5] == "ACT_DIALOG") dialogs.insert(row.cells[3]);
    }
    for (const auto& [where, row] : actions) {
        if (inFile(where, "/ACT_SPAWN.csv") && spawns.contains(row.cells[0]) && row.cells.size() > ELITE_SHARE_COLUMN &&
            row.cells[ELITE_SHARE_COLUMN] != "0")
            ADD_FAILURE() << where << ": asks for elites where none can come";
        if (inFile(where, "/ACT_DIALOG.csv") && dialogs.contains(row.cells[0]) && row.cells.size() > 1 &&
            HasText(english[row.cells[1]], "red ring"))
            ADD_FAILURE() << where << ": " << row.cells[1] << " points out an elite where none can come";
    }
}

// The soldier is Sergeant Dray, call sign Spur: the story's lines call him so, and none of his own does.
TEST(Content, TheSoldierDoesNotSpeakToHimselfInTheStory) {
    std::map<std::string, std::string> english;
    for (const auto& [where, row] : RowsUnder("text")) english[row.cells[0]] = row.cells.size() > 1 ? row.cells[1] : "";
    int hisLines = 0;
    for (const auto& [where, row] : RowsUnder("tables")) {
        if (!HasText(where, "MissionDialogue") || row.cells.size() < 5 || row.cells[2] != "LOC_CAST_SOLDIER") continue;
        ++hisLines;
        const std::string& line = english[row.cells[4]];
        for (const char* name : {"Dray", "Spur"})
            EXPECT_FALSE(HasText(line, name)) << where << ": the soldier says \"" << line << "\"";
    }
    EXPECT_GT(hisLines, 5);
}

// The story's speakers are people with names, written as names: the operator is no more a set of capitals than the
// commander is, and every line that names her spells her as her name plate does, in each language.
TEST(Content, EverySpeakerIsNamedAsANameAndTheOperatorOneWayInEachLanguage) {
    const auto isLower = [](char32_t c) {
        return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF) || (c >= 0x430 && c <= 0x45F);
    };
    const auto isUpper = [](char32_t c) {
        return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE) || (c >= 0x400 && c <= 0x42F);
    };
    std::vector<std::string> operatorNames;
    int speakers = 0;
    for (const auto& [where, row] : RowsUnder("text")) {
        if (!row.cells[0].starts_with("LOC_CAST_")) continue;
        ASSERT_EQ(row.cells.size(), TEXT_COLUMNS) << where;
        ++speakers;
        for (size_t language = 1; language < TEXT_COLUMNS; ++language) {
            const std::u32string name = DecodeUtf8(row.cells[language]);
            const bool cased = std::any_of(name.begin(), name.end(), isUpper);
            EXPECT_TRUE(!cased || std::any_of(name.begin(), name.end(), isLower))
                << where << ": " << row.cells[0] << " is written in capitals: \"" << row.cells[language] << "\"";
        }
        if (row.cells[0] == "LOC_CAST_OPERATOR") operatorNames.assign(row.cells.begin() + 1, row.cells.end());
    }
    EXPECT_GE(speakers, 5);
    ASSERT_EQ(operatorNames.size(), TEXT_COLUMNS - 1);
    // Every way her name has been or could be written, in Latin, Cyrillic and the three Asian scripts.
    const std::vector<std::string> spellings = {"IRIS", "Iris", "ИРИС", "Ирис", "艾瑞丝", "艾瑞絲", "아이리스", "アイリス"};
    int named = 0;
    for (const auto& [where, row] : RowsUnder("text")) {
        if (row.cells[0] == "LOC_CAST_OPERATOR" || row.cells.size() != TEXT_COLUMNS) continue;
        for (size_t language = 1; language < TEXT_COLUMNS; ++language) {
            const std::string& line = row.cells[language];
            for (const std::string& spelling : spellings) {
                if (!HasText(line, spelling)) continue;
                ++named;
                EXPECT_EQ(spelling, operatorNames[language - 1])
                    << where << ": " << row.cells[0] << " names her \"" << spelling << "\": \"" << line << "\"";
            }
        }
    }
    EXPECT_GE(named, 3 * static_cast<int>(TEXT_COLUMNS - 1));
}

// The lens is behind him nearly all the time: a helmet whose back wears two lights side by side, and nothing across
// the middle, reads as a face, and he seems to have turned round to look at the player.
TEST(Content, NoHelmetsBackWearsAPairOfLightsThatReadAsEyes) {
    int helmets = 0;
    for (const std::string& path : Resources::Paths("Template")) {
        if (!path.starts_with("Character/Avatar/L1/") || !path.ends_with("/Head")) continue;
        const Ref<Object> head = Resources::LoadTemplate(path);
        const Ref<MeshRenderer> model =
            head ? head->GetComponentInChildren<MeshRenderer>(Search::IncludeInactive) : nullptr;
        ASSERT_TRUE(model && model->mesh) << path;
        const Mesh& mesh = *model->mesh;
        // In the head bone's space the face looks along +x and up is +y; z runs from his one side to the other.
        struct Light {
            float low, high;
        };
        std::vector<Light> left, right;
        bool acrossTheMiddle = false;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vertex* corners[] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                       &mesh.vertices[mesh.indices[i + 2]]};
            if (!corners[0]->glow || corners[0]->normal[0] > -90) continue;
            float back = -1, side0 = 1, side1 = -1, low = 1, high = -1;
            for (const Vertex* corner : corners) {
                back = std::max(back, corner->position.x);
                side0 = std::min(side0, corner->position.z);
                side1 = std::max(side1, corner->position.z);
                low = std::min(low, corner->position.y);
                high = std::max(high, corner->position.y);
            }
            if (back > -0.03f) continue;  // the back of a light on the front half
            if (side0 < 0 && side1 > 0) {
                acrossTheMiddle = true;
            } else {
                (side1 <= 0 ? left : right).push_back({low, high});
            }
        }
        bool eyes = false;
        for (const Light& one : left) {
            for (const Light& other : right) eyes = eyes || (one.low < other.high && other.low < one.high);
        }
        EXPECT_FALSE(eyes && !acrossTheMiddle) << path << ": from behind, two lights side by side";
        ++helmets;
    }
    EXPECT_EQ(helmets, 12) << "the twelve suits";
}

// Near an enemy the crosshair snaps onto it. A new player who was never told so takes it for a fault: the aiming
// lesson names it in every language, for the mouse and for the touch screen.
TEST(Content, TheAimingLessonTellsOfTheAimAssistInEveryLanguage) {
    const char* const named[TEXT_COLUMNS - 1] = {"aim assist", "辅助瞄准", "aide à la visée", "Zielhilfe",
                                                 "ayuda al apuntar", "輔助瞄準", "조준 보정", "照準補助", "автоприцел"};
    int lessons = 0;
    for (const auto& [where, row] : RowsUnder("text")) {
        if (row.cells[0] != "LOC_TUTORIAL_AIM_KEYS" && row.cells[0] != "LOC_TUTORIAL_AIM_TOUCH") continue;
        ASSERT_EQ(row.cells.size(), TEXT_COLUMNS) << where;
        for (size_t language = 1; language < TEXT_COLUMNS; ++language) {
            const std::string plain = Replace(Replace(row.cells[language], "[ffd23c]", ""), "[-]", "");
            EXPECT_TRUE(HasText(plain, named[language - 1])) << where << ": \"" << plain << "\"";
        }
        ++lessons;
    }
    EXPECT_EQ(lessons, 2);
}

// The lesson picture's one photo, as the template of its subject.
Ref<Object> LessonPhoto(const std::string& page) {
    const Ref<Object> picture = Resources::LoadTemplate("Tutorial/Pictures/" + page);
    if (!picture) return {};
    for (const auto& sprite : picture->GetComponentsInChildren<gui::Sprite>(Search::IncludeInactive)) {
        if (sprite->SpriteName().starts_with("photo_"))
            return Resources::LoadTemplate("Menu/Photo/" + sprite->SpriteName().substr(6));
    }
    return {};
}

// The first victory's lesson tells of the boss he has just beaten and what it left behind: its picture is that boss,
// not a soldier in a suit he has never owned.
TEST(Content, TheVictoryLessonShowsTheBossHeBeat) {
    const Ref<Object> subject = LessonPhoto("VICTORY");
    ASSERT_TRUE(subject);
    EXPECT_TRUE(subject->FindDescendant("Slasher"));
    EXPECT_FALSE(subject->FindDescendant("Soldier"));
}

// A boss level's goal stands over the boss's bar all the fight: it names the boss, in every language, as the result
// page that follows does. Russian declines the name, so there it is only a goal of its own.
TEST(Content, EachBossGoalNamesItsBoss) {
    constexpr size_t RUSSIAN = TEXT_COLUMNS - 1;
    std::map<std::string, std::vector<std::string>> texts;
    for (const auto& [where, row] : RowsUnder("text")) texts[row.cells[0]] = row.cells;
    std::map<std::string, std::string> bossOf;
    for (const auto& [where, row] : RowsUnder("tables")) {
        if (HasText(where, "/BOSS.csv") && row.cells.size() >= 2) bossOf[row.cells[0]] = row.cells[1];
    }
    const std::vector<std::string>& generic = texts["LOC_GOAL_BOSS"];
    int goals = 0;
    for (const auto& [where, row] : RowsUnder("tables")) {
        if (!HasText(where, "/MissionAll.csv") || row.cells.size() < 5 || row.cells[1] != "BOSS") continue;
        ASSERT_TRUE(bossOf.contains(row.cells[0])) << where;
        std::string name;
        for (const auto& [key, cells] : texts) {
            if (key.starts_with("LOC_ENEMY_") && Replace(key.substr(10), "_", "") == bossOf[row.cells[0]]) name = key;
        }
        ASSERT_FALSE(name.empty()) << where << ": no name for " << bossOf[row.cells[0]];
        const std::vector<std::string>& goal = texts[row.cells[4]];
        ASSERT_EQ(goal.size(), TEXT_COLUMNS) << where;
        for (size_t language = 1; language < TEXT_COLUMNS; ++language) {
            EXPECT_NE(goal[language], generic.size() > language ? generic[language] : "") << where;
            if (language == RUSSIAN) continue;
            EXPECT_TRUE(HasText(goal[language], texts[name][language])) << where << ": " << goal[language];
        }
        ++goals;
    }
    EXPECT_EQ(goals, 5);
}

// The companions' lesson says that a Void flies at his shoulder: its picture shows one there, not the soldier alone.
TEST(Content, TheCompanionsLessonShowsAVoidBesideTheSoldier) {
    const Ref<Object> page = Resources::LoadTemplate("Tutorial/Pictures/VOID");
    ASSERT_TRUE(page);
    std::vector<std::string> photos;
    for (const auto& sprite : page->GetComponentsInChildren<gui::Sprite>(Search::IncludeInactive)) {
        if (sprite->SpriteName().starts_with("photo_")) photos.push_back(sprite->SpriteName().substr(6));
    }
    ASSERT_EQ(photos.size(), 1u);
    const Ref<Object> subject = Resources::LoadTemplate("Menu/Photo/" + photos[0]);
    ASSERT_TRUE(subject) << photos[0];
    EXPECT_TRUE(subject->FindDescendant("Soldier")) << photos[0];
    EXPECT_TRUE(subject->FindDescendant("VoidEntity")) << photos[0] << ": no companion in the picture";
}

// A ring's count calls the mission's steps every total / steps kills, whatever ring he stands in. A radio line past the
// start sends him to the next post, so it has to come as that post opens: a step that falls some kills into a ring
// says so while he already fights there, and reads as if he stood at the wrong post.
TEST(Content, ARingsRadioComesAsTheNextRingOpens) {
    constexpr size_t STEPS_COLUMN = 10;
    std::map<int, std::vector<int>> dialogTriggers;
    const auto rows = RowsUnder("tables");
    for (const auto& [where, row] : rows) {
        if (!HasText(where, "/ActionAll.csv") || row.cells.size() < 6 || row.cells[5] != "ACT_DIALOG") continue;
        const std::optional<int> mission = ParseInt(row.cells[0]), trigger = ParseInt(row.cells[1]);
        if (mission && trigger && *trigger > 0 && *trigger < 98) dialogTriggers[*mission].push_back(*trigger);
    }
    int rings = 0;
    for (const auto& [where, row] : rows) {
        if (!HasText(where, "/KILL_ENEMIES_AREA.csv") || row.cells.size() <= STEPS_COLUMN || row.cells[1] != "true")
            continue;
        const std::optional<int> mission = ParseInt(row.cells[0]), count = ParseInt(row.cells[3]),
                                 steps = ParseInt(row.cells[STEPS_COLUMN]);
        ASSERT_TRUE(mission && count && steps && *steps > 0) << where;
        std::set<int> opens;
        int total = 0;
        for (int ring = 0; ring < *count; ++ring) {
            if (ring > 0) opens.insert(total);
            total += ParseInt(row.cells[5 + 2 * ring]).value_or(0);
        }
        ++rings;
        for (const int trigger : dialogTriggers[*mission]) {
            const int at = trigger * total / *steps;
            EXPECT_TRUE(opens.contains(at)) << where << ": mission " << *mission << "'s radio at step " << trigger
                                            << " comes at kill " << at << ", as no ring opens";
        }
    }
    EXPECT_GT(rings, 3);
}

// As the way to a boss opens he is carried to its lair: with the count full and nothing said, a new player stood there
// not knowing what came next. Each way files a line of the radio under its win, and the heroic sheet, which lists its
// own rows for the way, files the same there, so that its doors open on heroic too.
TEST(Content, EveryWayToABossSaysSoAsItOpens) {
    const auto rows = RowsUnder("tables");
    std::set<int> ways;
    for (const auto& [where, row] : rows) {
        if (HasText(where, "MissionList/MissionAll.csv") && row.cells.size() > 1 && row.cells[1] == "PRE_BOSS")
            ways.insert(ParseInt(row.cells[0]).value_or(0));
    }
    // By mission: what each sheet files under the win, as kind and row id, and every mission that the sheet lists.
    std::map<int, std::multiset<std::string>> normal, heroic;
    std::set<int> listedHeroic;
    for (const auto& [where, row] : rows) {
        if (!HasText(where, "/ActionAll.csv") || row.cells.size() < 6) continue;
        const bool isHeroic = HasText(where, "ActionList_Heroic/");
        const int mission = ParseInt(row.cells[0]).value_or(0);
        if (isHeroic) listedHeroic.insert(mission);
        if (row.cells[1] == "98") (isHeroic ? heroic : normal)[mission].insert(row.cells[5] + " " + row.cells[3]);
    }
    EXPECT_EQ(ways.size(), 5u);
    for (const int way : ways) {
        EXPECT_TRUE(std::ranges::any_of(normal[way], [](const std::string& action) {
            return action.starts_with("ACT_DIALOG ");
        })) << "the way " << way << " opens with nothing said";
        if (listedHeroic.contains(way)) {
            EXPECT_EQ(heroic[way], normal[way]) << "the way " << way << " on heroic";
        }
    }
}

// The radar turns with his view and shows no north, and the glacier's levels have no sun or landmark that tells one:
// a line that sends him by the compass sends him nowhere. "Up it to the north, then east" sent a new player about
// the foot of 3-3's ramp until he found the lit marks. So the glacier's radio steers by what he sees, and by his left
// and right.
TEST(Content, TheGlaciersRadioSteersByWhatHeSeesNotByTheCompass) {
    int lines = 0;
    for (const auto& [where, row] : RowsUnder("text")) {
        if (!HasText(where, "stage3.csv") || row.cells.size() < 2 || !row.cells[0].starts_with("LOC_RADIO_3_")) continue;
        ++lines;
        std::string text = row.cells[1];
        for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        for (char& letter : text) letter = std::isalpha(static_cast<unsigned char>(letter)) ? letter : ' ';
        for (const std::string& word : Split(text, ' ')) {
            for (const char* point : {"north", "south", "east", "west", "northern", "southern", "eastern", "western"})
                EXPECT_NE(word, point) << where << ": " << row.cells[0] << " steers by the compass: " << row.cells[1];
        }
    }
    EXPECT_GE(lines, 15);
}

// A beast that a level brings in leaves it after a while, and its going wins the level; the mission's line shows only
// "Hold out against the beast!" and a full bar meanwhile, and in the whiteout it goes out of sight in a second. Played
// by hand on 3-4, a new player saw "MISSION COMPLETE" come with nothing of it going. So the radio says so as the level is won.
TEST(Content, ALevelThatABeastLeavesSaysSoAsItIsWon) {
    const auto rows = RowsUnder("tables");
    std::map<std::string, std::set<int>> beasts;  // by sheet
    std::map<std::string, std::set<int>> spokenAtTheWin;
    for (const auto& [where, row] : rows) {
        if (!HasText(where, "/ActionAll.csv") || row.cells.size() < 6) continue;
        const std::string sheet = HasText(where, "ActionList_Heroic/") ? "heroic" : "normal";
        const int mission = ParseInt(row.cells[0]).value_or(0);
        if (row.cells[5] == "ACT_BOSS") beasts[sheet].insert(mission);
        if (row.cells[1] == "98" && row.cells[5] == "ACT_DIALOG") spokenAtTheWin[sheet].insert(mission);
    }
    EXPECT_FALSE(beasts["normal"].empty());
    for (const auto& [sheet, missions] : beasts) {
        for (const int mission : missions)
            EXPECT_TRUE(spokenAtTheWin[sheet].contains(mission)) << mission << " on " << sheet << " is won in silence";
    }
}

// A kill count's steps come every total / steps kills, and the count's end wins at once, so a step can come no later
// than its last one, a share of the count short of the end. From the step that brings a beast, the mission's line
// shows only "Hold out against the beast!" while the kills go on counting, and reaching the count wins as its going does.
// Played by hand on 3-4, a new player watched "30 / 40" turn to the beast ten kills short: the 40 was never shown
// again, and it won half of the paces' battles unseen. So a beast comes at its count's last step, as near the end as
// the steps allow.
TEST(Content, ABeastComesAtTheLastStepOfItsCount) {
    constexpr size_t TOTAL_COLUMN = 5, STEPS_COLUMN = 10;
    const auto rows = RowsUnder("tables");
    std::map<std::string, std::map<int, std::pair<int, int>>> counts;  // by sheet, mission: total and steps
    for (const auto& [where, row] : rows) {
        if (!HasText(where, "/KILL_ENEMIES_AREA.csv") || row.cells.size() <= STEPS_COLUMN || row.cells[1] != "false")
            continue;
        const std::string sheet = HasText(where, "MissionList_Heroic/") ? "heroic" : "normal";
        const std::optional<int> mission = ParseInt(row.cells[0]), total = ParseInt(row.cells[TOTAL_COLUMN]),
                                 steps = ParseInt(row.cells[STEPS_COLUMN]);
        ASSERT_TRUE(mission && total && steps && *steps > 0) << where;
        counts[sheet][*mission] = {*total, *steps};
    }
    int beasts = 0;
    for (const auto& [where, row] : rows) {
        if (!HasText(where, "/ActionAll.csv") || row.cells.size() < 6 || row.cells[5] != "ACT_BOSS") continue;
        const std::string sheet = HasText(where, "ActionList_Heroic/") ? "heroic" : "normal";
        const int mission = ParseInt(row.cells[0]).value_or(0), step = ParseInt(row.cells[1]).value_or(0);
        // A heroic sheet lists its own count, or keeps the normal one.
        const auto& sheetCounts = counts[sheet].contains(mission) ? counts[sheet] : counts["normal"];
        if (!sheetCounts.contains(mission)) continue;
        const auto [total, steps] = sheetCounts.at(mission);
        ++beasts;
        EXPECT_LT(step * total / steps, total) << where << ": the beast's step never comes";
        EXPECT_GE((step + 1) * total / steps, total)
            << where << ": the beast comes at " << step * total / steps << " of " << total << ", where step "
            << step + 1 << " comes at " << (step + 1) * total / steps;
    }
    EXPECT_GE(beasts, 2);
}

// Whether a point of the compass stands in a line of the given language's column, as a word or the start of one.
// A word ending in '*' names a stem; the Chinese and Japanese points are single signs, and "东西" is "a thing".
bool NamesAPointOfTheCompass(std::string text, size_t column) {
    static const std::vector<std::vector<std::string>> points = {
        {},
        {"north*", "south*", "east", "eastern", "eastward*", "west*", "North*", "South*", "East", "Eastern", "West*"},
        {"北", "南", "东", "西"},
        {"nord*", "Nord*", "sud", "Sud", "ouest", "Ouest", "l’est", "l'est", "L’est"},
        {"Nord*", "nord*", "Süd*", "süd*", "Ost*", "ost", "West*", "west*", "nördlich*", "südlich*", "östlich*", "westlich*"},
        {"norte", "Norte", "sur", "Sur", "oeste", "Oeste", "al este", "el este", "del este"},
        {"北", "南", "東", "西"},
        {"북쪽", "남쪽", "동쪽", "서쪽", "북문", "남문", "동문", "서문", "북측", "남측", "동측", "서측"},
        {"北", "南", "東", "西"},
        {"север*", "Север*", "южн*", "Южн*", "юг", "Юг", "восто*", "Восто*", "запад*", "Запад*"},
    };
    if (column >= points.size()) return false;
    text = Replace(Replace(text, "东西", ""), "東西", "");
    const auto letterAt = [&](size_t at) {
        return at < text.size() &&
               (static_cast<unsigned char>(text[at]) >= 0x80 || std::isalpha(static_cast<unsigned char>(text[at])));
    };
    for (std::string point : points[column]) {
        const bool stem = point.ends_with('*');
        if (stem) point.pop_back();
        const bool sign = static_cast<unsigned char>(point[0]) >= 0xE3;  // a CJK sign or a Hangul syllable
        for (size_t at = text.find(point); at != std::string::npos; at = text.find(point, at + 1)) {
            if (sign) return true;
            const bool starts = at == 0 || (static_cast<unsigned char>(text[at - 1]) < 0x80 && !letterAt(at - 1)) ||
                                (at >= 3 && text.compare(at - 3, 3, "’") == 0);
            if (starts && (stem || !letterAt(at + point.size()))) return true;
        }
    }
    return false;
}

// The radar turns with his view and shows no north, and no level shows him where north lies: a call that sends him
// by the compass sends him nowhere. On 1-1 "Carry on north" came with the road running on past a beacon's light,
// and on 5-1 the last clamp lay "on its north side" of a tower he could walk round. So every stage's radio steers by
// what he sees, the lights over the goals and the places he knows, in every language.
TEST(Content, NoRadioCallSteersByTheCompassInAnyLanguage) {
    int lines = 0;
    for (const auto& [where, row] : RowsUnder("text")) {
        if (!HasText(where, "stage") || row.cells.empty() || !row.cells[0].starts_with("LOC_RADIO_")) continue;
        ++lines;
        for (size_t column = 1; column < row.cells.size(); ++column)
            EXPECT_FALSE(NamesAPointOfTheCompass(row.cells[column], column))
                << where << ": " << row.cells[0] << " steers by the compass in column " << column << ": "
                << row.cells[column];
    }
    EXPECT_GE(lines, 80);
    // The check itself finds a point in each language, and passes a line that names none.
    const std::vector<std::string> named = {"", "Carry on north.", "继续向北。", "La butte nord.", "Weiter nach Osten.",
                                            "Queda uno, al oeste.", "繼續向北。", "북쪽으로 가세요.", "北へどうぞ。",
                                            "Идите на север."};
    for (size_t column = 1; column < named.size(); ++column) {
        EXPECT_TRUE(NamesAPointOfTheCompass(named[column], column)) << named[column];
        EXPECT_FALSE(NamesAPointOfTheCompass("Surge del suelo. Le chemin est là. Kosten. 有东西。Поюгу.", column));
    }
}

// 4-4's overseers come up out of the level's enemy doors, which the hull works draw as purple burrows. "They
// surface on the quay, down the ramp" sent a new player looking for a quay and a ramp that neither the radar, the
// pause map nor the works name, and a minute and a half in he had not met one. So the radio names the burrows he sees
// ahead of him, in every language, and every door of that level is one of them.
TEST(Content, TheOverseersRadioNamesTheBurrowsTheyClimbOutOf) {
    const std::vector<std::string> burrows = {"", "burrows", "虫穴", "terriers", "Löchern", "madrigueras", "蟲穴",
                                              "굴에서", "巣穴", "нор"};
    int lines = 0;
    for (const auto& [where, row] : RowsUnder("text")) {
        if (row.cells.empty() || row.cells[0] != "LOC_RADIO_4_4_1") continue;
        ++lines;
        ASSERT_EQ(row.cells.size(), burrows.size()) << where;
        for (size_t column = 1; column < burrows.size(); ++column)
            EXPECT_TRUE(HasText(row.cells[column], burrows[column]))
                << where << ": the overseers' call names no burrow in column " << column << ": " << row.cells[column];
    }
    EXPECT_EQ(lines, 1);
    // They come from the doors, on both difficulties ...
    int spawns = 0;
    for (const auto& [where, row] : RowsUnder("tables")) {
        if (!HasText(where, "ACT_SPAWN") || row.cells.size() < 9 || row.cells[0] != "4401") continue;
        ++spawns;
        EXPECT_EQ(row.cells[2], "MYTH370") << where;
        EXPECT_EQ(row.cells[8], "POINT") << where;
    }
    EXPECT_GE(spawns, 1);
    // ... and the doors of that sub-stage are the burrows of the hull works, and no others.
    EXPECT_TRUE(HasText(Resources::ReadFile("levels/stage4/hull_works.xml").value_or(""),
                        "<CrucibleBurrows subStage=\"4\""));
    for (const std::string& file : Resources::ListFiles("levels/stage4", ".xml"))
        EXPECT_FALSE(HasText(Resources::ReadFile(file).value_or(""), "<EnemyDoors group=\"4\""))
            << file << " has doors of 4-4 that are not burrows";
}

// Every text of the game, by its key: its cells in the order of the columns, the key first.
std::map<std::string, std::vector<std::string>> TextsByKey() {
    std::map<std::string, std::vector<std::string>> texts;
    for (const auto& [where, row] : RowsUnder("text")) texts[row.cells[0]] = row.cells;
    return texts;
}

// Every call over the radio comes with one face, the operator's: Iris, as the pages after a battle name her. On 4-5,
// the level of Tamsin's crawler, "That rail throws hull into orbit" came with that face, and a new player took it for
// Tamsin's until a page after another level named the face Iris. So 4-5's first call names Tamsin, in every language,
// as one of whom the caller speaks.
TEST(Content, TheCallOnTamsinsLevelNamesHerAsAnotherThanTheCaller) {
    std::map<std::string, std::vector<std::string>> texts = TextsByKey();
    const std::vector<std::string>& tamsin = texts["LOC_CAST_ENGINEER"];
    const std::vector<std::string>& call = texts["LOC_RADIO_4_5_1"];
    ASSERT_EQ(tamsin.size(), TEXT_COLUMNS);
    ASSERT_EQ(call.size(), TEXT_COLUMNS);
    for (size_t language = 1; language < TEXT_COLUMNS; ++language)
        EXPECT_TRUE(HasText(call[language], tamsin[language]))
            << "4-5's first call names no " << tamsin[language] << " in column " << language << ": " << call[language];
    // The crawler is hers, as the goal says ...
    EXPECT_TRUE(HasText(texts["LOC_GOAL_ESCORT_CRAWLER"].at(1), tamsin[1]));
    // ... and the face of the radio is the operator's, as the portraits draw it.
    EXPECT_TRUE(HasText(Resources::ReadFile("sprites/hud/portraits.svg").value_or(""),
                        "<symbol id=\"portrait_operator\" data-also=\"Icon3\""));
}

// 4-5's Long Sword is a hovercraft that the radio drops in a cyan beam, and walking into the beam seats him in it.
// "A Long Sword waits for you across the bridge" said neither: played by hand, a new player looked for a sword, walked
// over the beam and found himself riding, with no word of what it was. So the call says, in every language, that it
// is a hovercraft, in the goal's word for it where the goal has one, that it waits in the cyan beam, and to walk in.
TEST(Content, TheLongSwordsCallSaysItIsAHovercraftInTheBeamThatHeWalksInto) {
    std::map<std::string, std::vector<std::string>> texts = TextsByKey();
    const std::vector<std::string>& call = texts["LOC_RADIO_4_5_2"];
    ASSERT_EQ(call.size(), TEXT_COLUMNS);
    const std::vector<std::vector<std::string>> words = {
        {},
        {"hovercraft", "cyan beam", "walk into it"},
        {"悬浮车", "青色光柱", "走进去"},
        {"aéroglisseur", "faisceau cyan", "entrez-y"},
        {"Schwebegleiter", "cyanfarbenen Strahl", "Geh hinein"},
        {"aerodeslizador", "haz cian", "entre en él"},
        {"懸浮車", "青色光柱", "走進去"},
        {"호버선", "청록색 빛기둥", "걸어 들어가"},
        {"ホバー機", "水色の光の柱", "歩いて入れば"},
        {"воздушной подушке", "голубом луче", "войдите в луч"},
    };
    for (size_t language = 1; language < TEXT_COLUMNS; ++language) {
        for (const std::string& word : words[language])
            EXPECT_TRUE(HasText(call[language], word))
                << "the Long Sword's call lacks \"" << word << "\" in column " << language << ": " << call[language];
    }
    // The goal of riding it calls it so in those languages whose goal names what it is.
    for (const size_t language : {1, 2, 4, 6, 7, 8})
        EXPECT_TRUE(HasText(texts["LOC_MISSION_452"].at(language), words[language][0])) << language;
    // It is a vehicle dropped as a pickup at the way ahead, as that call comes.
    int drops = 0;
    for (const auto& [where, row] : RowsUnder("tables")) {
        if (!HasText(where, "ACT_PICKUP") || row.cells.empty() || row.cells[0] != "4501") continue;
        ++drops;
        EXPECT_EQ(row.cells.at(1), "VEHICLE") << where;
    }
    EXPECT_GE(drops, 1);
}

// 1-2 has him clear three rings, one after another, and its goal's count starts again at none in each: after the
// first, "Kill enemies inside the ring (0 / 8)" told a new player nothing of how many were left. So the call that sends
// him on from the first ring says, in every language, that two are to go, as the call after the second says one is.
TEST(Content, TheCallAfterOneTwosFirstRingSaysTwoAreToGo) {
    int areas = 0;
    bool first = false;
    for (const auto& [where, row] : RowsUnder("tables")) {
        if (row.cells.size() < 6 || row.cells[0] != "121") continue;
        if (HasText(where, "/KILL_ENEMIES_AREA.csv")) areas = std::stoi(row.cells[3]);
        // It is the call of the level's first step, which comes as the first ring is done.
        if (HasText(where, "/ActionAll.csv") && row.cells[1] == "1" && row.cells[5] == "ACT_DIALOG")
            first = first || row.cells[3] == "1202";
    }
    EXPECT_EQ(areas, 3);
    EXPECT_TRUE(first);
    std::map<std::string, std::vector<std::string>> texts = TextsByKey();
    const std::vector<std::string>& call = texts["LOC_RADIO_1_2_2"];
    ASSERT_EQ(call.size(), TEXT_COLUMNS);
    const std::vector<std::string> twoToGo = {"",           "two to go", "还剩两",   "plus que deux", "noch zwei",
                                              "quedan dos", "還剩兩",    "두 개 남", "残り二つ",      "осталось две"};
    for (size_t language = 1; language < TEXT_COLUMNS; ++language)
        EXPECT_TRUE(HasText(call[language], twoToGo[language]))
            << "1-2's call after its first ring does not say two are to go in column " << language << ": "
            << call[language];
}

// A page of the story shows its speaker's face over the name it gives: each of the cast has one portrait, named as the
// cast's key is (portrait_engineer over LOC_CAST_ENGINEER, Tamsin), and the portraits draw each of them. One face under
// two names was how a new player came to think Tamsin and Iris were one person.
TEST(Content, EveryStoryPageShowsTheFaceOfTheSpeakerItNames) {
    const std::string portraits = Resources::ReadFile("sprites/hud/portraits.svg").value_or("");
    int pages = 0;
    for (const auto& [where, row] : RowsUnder("tables")) {
        if ((!HasText(where, "MissionDialogue") && !HasText(where, "Tutorial/DIALOG")) || row.cells.size() < 5) continue;
        ++pages;
        const std::string& portrait = row.cells[1];
        const std::string& speaker = row.cells[2];
        ASSERT_TRUE(portrait.starts_with("portrait_") && speaker.starts_with("LOC_CAST_")) << where;
        std::string cast = speaker.substr(std::string("LOC_CAST_").size());
        for (char& letter : cast) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        EXPECT_EQ(portrait, "portrait_" + cast) << where << ": " << speaker << " speaks under " << portrait;
        EXPECT_TRUE(HasText(portraits, "<symbol id=\"" + portrait + "\"")) << where << ": no " << portrait << " is drawn";
    }
    EXPECT_GE(pages, 50);
}

// Every picture that a page or a model names is drawn: a photo taken out of the lessons left the armour sets' page,
// which still named it, with a bare patch where the soldier in the suit stood.
TEST(Content, EverySpriteThatATemplateNamesExists) {
    int sprites = 0;
    for (const std::string& path : Resources::Paths("Template")) {
        const Ref<Object> source = Resources::LoadTemplate(path);
        if (!source) continue;
        for (const auto& sprite : source->GetComponentsInChildren<gui::Sprite>(Search::IncludeInactive)) {
            if (sprite->SpriteName().empty()) continue;
            EXPECT_TRUE(gui::SpriteExists(sprite->SpriteName())) << path << " names " << sprite->SpriteName();
            ++sprites;
        }
    }
    EXPECT_GT(sprites, 1000);
}

}  // namespace
}  // namespace zy
