// The real program asks the address its settings give, at start, and takes a reply it cannot use
// in one line.
#include "rewards/ConfigServer.hpp"

#include "support/LoadingFrames.hpp"
#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using testing::HasSubstr;
using testing::Not;

// Writes the server's address into the settings of a fresh data folder and runs the program on it
// to the end. The folder is created first because ofstream makes no directories, and the temporary
// stream is closed before the program starts.
ProgramRun RunWithService(const ConfigServer& server, const TempDir& dir) {
    std::filesystem::create_directories(dir.path() / "data");
    std::ofstream(dir.path() / "data" / "settings.json")
        << R"({"remoteConfig": {"baseAddress": ")" << server.Address() << R"("}})";
    return RunKestrune({"--headless", "--frames", std::to_string(120 + kPoolFrames), "--data-dir", (dir.path() / "data").string()}, dir.path());
}

TEST(RemoteConfigProgram, AsksTheAddressInItsSettingsAtStart) {
    ConfigServer server;
    // The reply is set before the program is started, since the request comes early in its run.
    server.Answer(R"({"errno": 100, "info": {"VideoGachaCount": "7"}})");
    const TempDir dir;
    const ProgramRun run = RunWithService(server, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(server.Asked(), "/capi/config?gameid=1027&type=a");
    EXPECT_THAT(run.out + run.err, Not(HasSubstr("remote configuration not used")));
}

// A 503 with a body that is not JSON must leave the exit code at 0 and still let the menu load.
TEST(RemoteConfigProgram, AReplyItCannotUseIsOneLineAndTheGameGoesOn) {
    ConfigServer server;
    server.Answer("<html>maintenance</html>", 503);
    const TempDir dir;
    const ProgramRun run = RunWithService(server, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    EXPECT_THAT(log, HasSubstr("remote configuration not used (the server answered with status 503)"));
    // The first and last places found are equal only if the message appears once; the check above
    // rules out that both are npos.
    EXPECT_EQ(log.find("remote configuration not used"), log.rfind("remote configuration not used"));
    EXPECT_THAT(log, HasSubstr("Scene loaded: 1_Menu"));
}

}  // namespace
