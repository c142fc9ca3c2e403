// The game's own packs are the files that the build made from their readable source, and nothing else.
#include <gtest/gtest.h>

#include "base/build_info.h"
#include "base/files.h"
#include "engine/assets/resources.h"
#include "game/ui2d/packs/pack_source.h"
#include "game/ui2d/packs/res2d_manager.h"
#include "game/ui2d/ui_constant.h"
#include "support/errors.h"

namespace zy::ui2d {
namespace {

std::string BuiltPack(std::string_view name) {
    return std::string(BuildInfo::BUILT_CONTENT) + "/" + PACK_FOLDER + "/" + std::string(name);
}

TEST(BuiltPacks, AreWhatTheGameOpensAndMatchTheirSource) {
    const std::string sourceFile = std::string(BuildInfo::SOURCE_FOLDER) + "/content/toolkit/packs2d.xml";
    const PackBytes fromSource = PackSource(Node::Parse(ReadFile(sourceFile).value_or(""), sourceFile));
    // The loop below goes through the listed names, so the sizes are compared first: a pack made
    // from the source but not listed would otherwise be missed.
    ASSERT_EQ(fromSource.size(), PACK_FILE_NAMES.size());
    for (const std::string_view name : PACK_FILE_NAMES) {
        SCOPED_TRACE(name);
        const std::optional<std::string> built = ReadFile(BuiltPack(name));
        ASSERT_TRUE(built);
        // The built file is held against the source, and the opened resource against the built
        // file, which ties all three together.
        EXPECT_EQ(*built, fromSource.at(std::string(name)));
        const auto opened = Resources::Load<TextAsset>(std::string(PACK_FOLDER) + "/" + std::string(name));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->text, *built);
    }
    EXPECT_TRUE(Resources::Paths("Packs2D").empty()) << "the game's packs are made by the build, not on first use";
}

// Starts the shared manager with the splash unit alone: there are three slots, the logo's is
// filled and slot 0 stays empty.
TEST(BuiltPacks, TheSplashUnitLoadsFromTheBuiltFile) {
    Res2DManager& packs = Res2DManager::GetInstance();
    packs.Init(UIConstant::UI_LOGO_INDEX);
    ASSERT_EQ(packs.vUI.size(), 3u);
    ASSERT_TRUE(packs.vUI[UIConstant::UI_LOGO_INDEX]);
    EXPECT_EQ(packs.vUI[UIConstant::UI_LOGO_INDEX]->GetModuleSize(0, 0, 0), (Vector2{160, 160}));
    EXPECT_EQ(packs.vUI[UIConstant::UI_LOGO_INDEX]->GetFrameCount(0), 1);
    EXPECT_FALSE(packs.vUI[0]);
}

TEST(BuiltPacks, OneThatWasNotBuiltIsAMissingResource) {
    // Has to exist before the load, so that it catches the message. A missing pack gives an empty
    // pointer and one line of error, not an exception.
    const CaughtErrors errors;
    EXPECT_FALSE(Resources::Load<TextAsset>("_Old/_Unbuilt/resUI"));
    EXPECT_EQ(errors.Lines().size(), 1u);
}

}  // namespace
}  // namespace zy::ui2d
