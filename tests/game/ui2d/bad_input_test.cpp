// Cut and damaged packs, layouts, fonts and configuration texts: each takes its failure path and reads nothing
// beyond its bytes. Run under the address sanitizer, this is what shows a stray read.
#include <random>

#include "game/ui2d/text/configure.h"
#include "game/ui2d/text/cv_font.h"
#include "support/errors.h"
#include "toolkit_fixture.h"

namespace zy::ui2d {
namespace {

using Rng = std::mt19937;

// Draws from 0 to count - 1, and gives 0 for a count of zero or less: the upper bound is held at
// 0, because a distribution whose bounds are reversed is undefined.
int Below(Rng& rng, int count) { return std::uniform_int_distribution<int>(0, std::max(0, count - 1))(rng); }

// Cuts the text short, changes a few of its bytes, or drops a run of them.
std::string Damaged(std::string text, Rng& rng) {
    // An empty text passes through each case unharmed: resize(0) and erase at 0 are valid on it,
    // and the loop stops at once. A text of 10 bytes is cut to between 0 and 9, or loses 1 to 8
    // bytes from a place inside it, fewer near the end because erase stops there.
    switch (Below(rng, 3)) {
        case 0: text.resize(Below(rng, Count(text))); break;
        case 1:
            // A byte can be drawn equal to the one it replaces, so a round may come out undamaged.
            // That is why the tests below ask for a least number of refusals and not for one in
            // each round.
            for (int n = 1 + Below(rng, 4); n > 0 && !text.empty(); n--)
                text[Below(rng, Count(text))] = static_cast<char>(Below(rng, 256));
            break;
        default: text.erase(Below(rng, Count(text)), 1 + Below(rng, 8)); break;
    }
    return text;
}

// A count or a slot that a damaged pack made up may lead past a list, which is a range failure and nothing worse.
template <class Question>
void Ask(Question question) {
    // Other exceptions pass through and fail the test, so a new kind of failure in the packs does
    // not go unnoticed here.
    try {
        question();
    } catch (const std::out_of_range&) {
    }
}

// Asks everything of a unit that its own counts allow.
void Survey(const UnitUI& unit) {
    const auto ask = [](auto question) { Ask(question); };
    // The limit of 64 keeps a made-up count from running the loop for ages. This call stands
    // outside the guard, so the test also demands that asking for the frame count does not throw.
    const int frames = std::min(unit.GetFrameCount(0), 64);
    for (int frame = 0; frame < frames; frame++) {
        // The first question that throws skips the rest of its group, but the modules and the
        // later frames are still asked.
        ask([&] {
            unit.GetFrameSize(0, frame);
            unit.GetFrameFreq(0, frame);
            unit.GetFramePosition(0, frame);
        });
        // Stays 0 when the count itself cannot be read, which skips the module loop.
        int modules = 0;
        ask([&] { modules = std::min(unit.GetModuleCount(0, frame), 64); });
        for (int module = 0; module < modules; module++) {
            ask([&] {
                unit.GetModuleRect(0, frame, module);
                unit.GetModuleSize(0, frame, module);
                unit.GetMaterialIndex(0, frame, module);
                unit.GetModuleRotation(0, frame, module);
                unit.GetModulePosition(0, frame, module);
                unit.GetModulePositionRect(0, frame, module);
            });
        }
    }
}

// Works by writing into the text of the loaded assets, and so relies on the manager reading the
// same objects that Resources::Load hands out here.
TEST_F(Toolkit, DamagedPacksAreSurvivedAndLeaveWhatWasReadBeforeTheDamage) {
    const std::vector<std::string> names{"res", "resUI", "resDataSets", "resFiles"};
    std::vector<std::shared_ptr<TextAsset>> assets;
    std::vector<std::string> originals;
    for (const std::string& name : names) {
        assets.push_back(Resources::Load<TextAsset>(std::string(PACK_FOLDER) + "/" + name));
        originals.push_back(assets.back()->text);
    }
    // A fixed seed, so that a failing round comes up again on the next run.
    Rng rng(7);
    int refused = 0;
    int loaded = 0;
    for (int round = 0; round < 400; round++) {
        // All four are restored first, so that a round has one damaged pack at most.
        for (int i = 0; i < Count(names); i++) assets[i]->text = originals[i];
        const int damaged = Below(rng, Count(names));
        assets[damaged]->text = Damaged(originals[damaged], rng);
        SCOPED_TRACE(fmt::format("round {}: {}", round, names[damaged]));

        // Only the index may throw. The loading and the questions after it are outside this try,
        // and a range failure there that Ask does not catch fails the test.
        try {
            packs.LoadConfig();
        } catch (const std::out_of_range&) {
            refused++;  // an unreadable index is the caller's to hear of
            continue;
        }
        packs.SetResUI(0, 2);
        packs.SetResData(0);
        packs.SetResFile(0);
        packs.LoadResInit(Res2DManager::LOADMODE_STEPBY, 100);
        int steps = 0;
        while (!packs.LoadResPro()) ASSERT_LT(++steps, 1000) << "the load never ends";

        for (const auto& unit : packs.vUI) {
            if (unit) Survey(*unit);
        }
        for (const auto& table : packs.vDataTable) {
            if (!table) continue;
            // Goes one past the last row and column on purpose, and asks each field both as a
            // number and as a text, whatever kind it is.
            for (int row = 0; row <= std::min<int>(table->sRows, 8); row++) {
                for (int column = 0; column <= std::min<int>(table->sCols, 8); column++) {
                    Ask([&] { table->GetData(row, column, 0, false); });
                    Ask([&] { table->GetData(row, column, "", false); });
                }
            }
        }
        loaded++;
        // Slots that stayed empty are freed too, so FreeUI has to accept them.
        for (int unit = 0; unit < Count(packs.vUI); unit++) packs.FreeUI(unit, true);
    }
    // Each of the 400 rounds ends up in one of the two counts. The bounds show that the damage was
    // neither so mild nor so heavy that one path went untried.
    EXPECT_GT(refused, 10);
    EXPECT_GT(loaded, 200);

    // Undamaged again, everything is there as before.
    for (int i = 0; i < Count(names); i++) assets[i]->text = originals[i];
    packs.LoadConfig();
    EXPECT_EQ(Unit(2)->GetModuleSize(0, 0, 0), (Vector2{32, 32}));
}

TEST_F(Toolkit, DamagedLayoutsStopWithAMessageAndKeepWhatCameBefore) {
    const std::string layout = R"(<UI><UIElem>
        <UIButton id="1" type="push" rect="10,20,30,40"/><UIImage id="2" rect="0,0,5,5"/>
        <UIText id="3" rect="0,0,99,99" font="mono" chargap="5" linegap="05">hi there</UIText></UIElem>
        <UIAnimation><Animation id="7" control_id="1,2,3"><Rotate time="0.5" angle="90" loop="true"/>
        <Translate time="0.5" offset="100,0" restore="true" reverse="true"/></Animation></UIAnimation></UI>)";
    Rng rng(11);
    for (int round = 0; round < 150; round++) {
        std::string text = Damaged(layout, rng);
        // Inside the resource file the layout is character data; that is not what is being tried here.
        for (size_t at = text.find("]]>"); at != std::string::npos; at = text.find("]]>")) text.erase(at, 3);
        SCOPED_TRACE(text);
        // The messages are collected but not counted, since some damage leaves the layout
        // readable.
        const CaughtErrors errors;
        const Ref<UIHelper> helper = Layout(text);
        ASSERT_TRUE(helper);
        // 7 is the animation of the undamaged layout; the other three ids are not in it.
        for (const int id : {7, 0, -1, 99}) helper->StartAnimation(id);
        Engine::StepFor(0.1f);
        for (const auto& control : helper->m_UIManagerRef->GetControls()) {
            // In the undamaged layout this point lies on the button and the text and outside the
            // image.
            control->HandleInput({.position = {20, 30}, .phase = Began});
            control->HandleInput({.position = {20, 30}, .phase = Ended});
        }
        Destroy(helper->Owner());
        Engine::Step();
    }
}

TEST(BadInput, DamagedFontMetricsAreRefusedWhole) {
    const std::string metrics = "160 160 10 20 0 0\n" + Join(std::vector<std::string>(95, "9"), " ");
    Rng rng(3);
    int refused = 0;
    for (int round = 0; round < 300; round++) {
        const std::string text = Damaged(metrics, rng);
        try {
            // Measuring has to work from the metrics alone, as the first argument is null.
            const CvFont font(nullptr, text);
            font.GetTextWidth("Hello, world", 1);
        } catch (const std::invalid_argument&) {
            // Damage that still leaves valid metrics is accepted, and the width is then measured
            // with them.
            refused++;
        }
    }
    EXPECT_GT(refused, 50);
}

TEST(BadInput, DamagedConfigurationTextsReadAndWriteBackWithoutStrayReads) {
    // Holds a comment behind a heading, a value with a second equals sign, lists parted by tabs
    // and spaces, a blank list, a list of lists over several lines, and all three line endings.
    const std::string text =
        "# top\n[a] # note\nk = x=y\nv = (1\t2  3)\ne = ( )\nt = (\n(4 5)\n(6)\n)\n[b]\r\nw = 1\r# end\n";
    Rng rng(5);
    int rejected = 0;
    for (int round = 0; round < 1500; round++) {
        std::string damaged = Damaged(text, rng);
        // 500 of the 1500 rounds are damaged twice.
        if (round % 3 == 0) damaged = Damaged(damaged, rng);
        Configure configure;
        if (!configure.Load(damaged)) {
            rejected++;
            continue;
        }
        // What was read is written so that it reads back the same.
        const std::string saved = configure.Save();
        // Compares the second saving with the first and not with the damaged text, because loading
        // may drop what it cannot use; from then on nothing more may change.
        Configure again;
        ASSERT_TRUE(again.Load(saved)) << damaged;
        EXPECT_EQ(again.Save(), saved) << damaged;
        // Sections, keys and indices that do not exist are asked for along with the real ones. The
        // answers are ignored; the calls merely have to come back.
        for (const char* section : {"a", "b", "", "[a]"}) {
            for (const char* key : {"k", "v", "e", "t", "w", ""}) {
                configure.GetSingle(section, key);
                for (const int i : {-1, 0, 1, 2, 9}) {
                    configure.GetArray(section, key, i);
                    configure.CountArray2(section, key, i);
                    for (const int j : {-1, 0, 1, 5}) configure.GetArray2(section, key, i, j);
                }
            }
        }
    }
    EXPECT_GT(rejected, 20);
}

}  // namespace
}  // namespace zy::ui2d
