// The scripted player's checks: what they compare, and what they refuse.
#include <gtest/gtest.h>

#include "drive/script.h"

namespace zy {
namespace {

std::string Ways() { return "Way along the wall, Way up the ramp"; }
ZY_SCRIPT_KEY("testways", Ways);

// A value of several words is quoted and tested whole. Unquoted, a check would test its first word alone and hold for
// "Way beside the ramp" while only other ways are shown, so it fails, saying why.
TEST(ScriptChecks, TestAValueOfSeveralWordsWholeOrFail) {
    EXPECT_NO_THROW(Script::Run(R"(expect testways has "Way along the wall")"));
    EXPECT_NO_THROW(Script::Run(R"(expect testways lacks "Way beside the ramp")"));
    EXPECT_THROW(Script::Run(R"(expect testways has "Way beside the ramp")"), ScriptFailure);
    for (const char* unquoted : {"expect testways has Way beside the ramp", "expect testways has Way along the wall",
                                 "expect testways lacks Way beside the ramp"}) {
        try {
            Script::Run(unquoted);
            ADD_FAILURE() << unquoted << ": held";
        } catch (const ScriptFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find("quote"), std::string::npos) << failure.what();
        }
    }
    EXPECT_NO_THROW(Script::Run("expect testways has Way"));
}

}  // namespace
}  // namespace zy
