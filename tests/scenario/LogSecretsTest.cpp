// The log at its most talkative, through a start, a stage and a start with a broken settings
// file whose last word is a digest key: it never holds a digest key, the install key's bytes or
// a tamper-resistant value.
#include "core/InGameInfo.hpp"
#include "platform/files/AtomicFile.hpp"
#include "platform/store/Prefs.hpp"

#include "support/Program.hpp"
#include "support/TempDataFolder.hpp"
#include "support/TempDir.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

std::vector<std::string> DigestKeys() {
    const auto text = rt::AtomicFile::Read(std::string(KESTRUNE_CONTENT_DIR) + "/settings.default.json");
    const auto settings = nlohmann::json::parse(*text, nullptr, true, /*ignore_comments=*/true);
    std::vector<std::string> keys;
    for (const auto& [name, value] : settings.at("digest").items()) keys.push_back(value.get<std::string>());
    return keys;
}

TEST(LogSecrets, ATraceLevelRunHoldsNoKeyAndNoSecureValue) {
    TempDataFolder data;
    const TempDir work;
    const auto run = [&] {
        rt::Prefs::Close();
        return RunKestrune({"--headless", "--frames", "400", "--seed", "4", "--stage", "0", "--log-level", "trace",
                            "--data-dir", data.path().string()},
                           work.path());
    };
    const ProgramRun first = run();
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // The key's string is cut short by the end of its line: the parser stops right after it.
    rt::AtomicFile::Write(data.path() / "settings.json", "{\n  \"digest\": {\"privateKey\": \"" + DigestKeys()[0] + "\n");
    const ProgramRun broken = run();
    ASSERT_EQ(broken.exitCode, 0) << broken.err;
    ASSERT_NE(broken.err.find("settings.json"), std::string::npos) << "the broken file is reported\n" << broken.err;

    std::vector<std::string> secrets = DigestKeys();
    const auto key = rt::AtomicFile::Read(data.path() / "secure.key");
    ASSERT_TRUE(key);
    secrets.push_back(*key);
    std::string hex;
    for (unsigned char byte : *key) hex += fmt::format("{:02x}", byte);
    secrets.push_back(hex.substr(0, 16));
    const std::string offline = rt::Prefs::Secure().GetString(InGameInfo::kOfflineTimeKey);
    ASSERT_FALSE(offline.empty()) << "the stage stored when the game was left";
    secrets.push_back(offline);
    for (const ProgramRun* log : {&first, &broken}) {
        EXPECT_NE(log->err.find("[D]"), std::string::npos) << "the lines below info were written";
        for (const auto& secret : secrets) EXPECT_EQ(log->err.find(secret), std::string::npos) << secret;
    }
}

}  // namespace
