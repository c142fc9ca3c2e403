// Every test runs in a process and a data folder of its own, with the game's content and no window.
#include <gtest/gtest.h>

#include "base/build_info.h"
#include "drive/temporary_folder.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/host/desktop_host.h"
#include "support/errors.h"

namespace zy {
namespace {

class GameEnvironment : public testing::Environment {
public:
    void SetUp() override {
        mErrors.emplace([](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) ADD_FAILURE() << "logged: " << line;
            if (level == LogLevel::Info) PrintLogLine(level, line);
        });
        SetVerboseLog(std::getenv("ZY_VERBOSE"));
        Host::Set(std::make_unique<DesktopHost>(mDataFolder.Path()));
        DesktopHost::Get().languageCode = "en";
        Resources::Open(std::string(BuildInfo::SOURCE_FOLDER) + "/content", BuildInfo::BUILT_CONTENT);
    }

    void TearDown() override {
        Engine::Shutdown();
        mErrors.reset();
    }

private:
    TemporaryFolder mDataFolder;
    std::optional<LogListener> mErrors;
};

}  // namespace
}  // namespace zy

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new zy::GameEnvironment);
    return RUN_ALL_TESTS();
}
