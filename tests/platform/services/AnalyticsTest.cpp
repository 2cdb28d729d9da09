/*
 * Writes events through the static analytics functions into a folder under the system's temporary
 * directory and reads the event file back, line by line or as JSON. The clock is fixed, so a line
 * can be compared as a whole. The tests cover escaping, text that is not valid UTF-8, and a folder
 * or file whose place is taken by something else.
 */
#include "platform/services/Analytics.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("kestrune-analytics-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        // 2024-03-05 07:08:09.123 UTC
        rt::Analytics::SetClock([] {
            return std::chrono::system_clock::time_point{std::chrono::milliseconds{1709622489123}};
        });
    }
    void TearDown() override {
        // Folder and clock are static and outlive the fixture; DropsEventsWithoutAUsableFolder
        // needs no folder to be set when it starts.
        rt::Analytics::SetFolder({});
        rt::Analytics::SetClock([] { return std::chrono::system_clock::now(); });
        fs::remove_all(root_);
    }
    std::vector<std::string> Lines() const {
        std::ifstream in(Folder() / rt::Analytics::kFileName, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Not yet existing: the first event creates it.
    fs::path Folder() const { return root_ / "data"; }

    fs::path root_;
};

TEST_F(AnalyticsTest, AppendsOneJsonLinePerEvent) {
    rt::Analytics::SetFolder(Folder());
    ASSERT_TRUE(rt::Analytics::CustomEvent("Stage UnLock ", {{"Stage", 3}}));
    ASSERT_TRUE(rt::Analytics::CustomEvent("quote \" back\\slash\nnew line", {{"tab\tkey", "va\"lue"}}));
    ASSERT_TRUE(rt::Analytics::CustomEvent("broken \xff utf-8", {{"k", "\xc3"}}));
    ASSERT_TRUE(rt::Analytics::CustomEvent("no fields"));

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    // Pins the order of the keys too: a plain nlohmann::json object would sort them and put event
    // first.
    EXPECT_EQ(lines[0], R"({"time":"2024-03-05T07:08:09.123Z","event":"Stage UnLock ","fields":{"Stage":3}})");

    const auto escaped = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(escaped["event"], "quote \" back\\slash\nnew line");
    EXPECT_EQ(escaped["fields"]["tab\tkey"], "va\"lue");
    // The lone 0xff byte is replaced by U+FFFD, three bytes in UTF-8, and the event is kept.
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "broken \xef\xbf\xbd utf-8");
    EXPECT_EQ(nlohmann::json::parse(lines[3])["fields"], nlohmann::json::object());
}

// A link in the event file's place must not carry events out of the data folder.
TEST_F(AnalyticsTest, ALinkOrFolderInTheFilesPlaceIsKeptAsideAndANewFileStarted) {
    for (const bool link : {false, true}) {
        fs::create_directories(Folder());
        const fs::path file = Folder() / rt::Analytics::kFileName;
        // Does not exist, so the link dangles, and an event written through it would create this
        // file.
        const fs::path outside = root_ / "outside.jsonl";
        if (link) fs::create_symlink(outside, file);
        else fs::create_directory(file);
        rt::Analytics::SetFolder(Folder());
        ASSERT_TRUE(rt::Analytics::CustomEvent("Stage UnLock ", {{"Stage", 2}}));
        EXPECT_FALSE(fs::exists(outside));
        // symlink_status looks at the entry itself, where a following check would accept a link to
        // a regular file.
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
        EXPECT_EQ(Lines().size(), 1u);
        fs::path aside = file;
        aside += ".corrupt";
        EXPECT_EQ(fs::symlink_status(aside).type(), link ? fs::file_type::symlink : fs::file_type::directory);
        fs::remove_all(Folder());
    }
}

TEST_F(AnalyticsTest, DropsEventsWithoutAUsableFolder) {
    EXPECT_FALSE(rt::Analytics::CustomEvent("Stage UnLock ", {{"Stage", 1}}));
    // A plain file where the folder should be.
    fs::create_directories(root_);
    // The temporary stream closes at the end of the statement, so the file exists before the
    // folder is set.
    std::ofstream(Folder()) << "in the way";
    rt::Analytics::SetFolder(Folder());
    EXPECT_FALSE(rt::Analytics::CustomEvent("Stage UnLock ", {{"Stage", 1}}));
}

}  // namespace
