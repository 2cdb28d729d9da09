// The real program killed with SIGKILL at random instants of its first start and of the save
// after a win, and once exactly between a file's write and its rename. Whatever the instant,
// every record left decodes, the next start finds nothing damaged (the preference database
// passes its check, no file is kept aside), the temporary file of a write that was cut short
// goes at that record's next write, and a win the log shows is kept. KESTRUNE_CRASH_KILLS
// sets how many kills each phase takes (default 30).
#include "core/Info.hpp"

#include "support/Program.hpp"
#include "support/RecordBytes.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using std::chrono::microseconds;

constexpr const char* kWin = "mode GamePlay -> StageComplete";

int Kills() {
    const char* count = std::getenv("KESTRUNE_CRASH_KILLS");
    return count && std::atoi(count) > 0 ? std::atoi(count) : 30;
}

// The loading screen prepares everything at its first frame; a few frames more end the run.
std::vector<std::string> StartArgs(const fs::path& data) {
    return {"--headless", "--frames", "20", "--seed", "4", "--data-dir", data.string()};
}

std::vector<std::string> DemoArgs(const fs::path& data) {
    return {"--headless", "--frames", "1700", "--seed", "4", "--stage", "0", "--input",
            std::string(KESTRUNE_CONTENT_DIR) + "/Demo/Stage_0.input", "--data-dir", data.string()};
}

bool IsTemp(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.starts_with(".") && name.find(".tmp.") != std::string::npos;
}

// The record a temporary file was to become.
std::string RecordOfTemp(const fs::path& temp) {
    const std::string name = temp.filename().string();
    return name.substr(1, name.find(".tmp.") - 1);
}

std::size_t Complaints(const std::string& err) {
    std::size_t lines = 0;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        lines += line.starts_with("[W]") || line.starts_with("[E]") || line.starts_with("[C]");
    return lines;
}

ino_t Inode(const fs::path& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

class CrashConsistency : public testing::Test {
protected:
    // Every record left by a killed run decodes; a start after it is silent, keeps nothing
    // aside, and leaves a temporary file only beside a record it did not write.
    void ExpectIntactAfterKill(const fs::path& data, const std::string& when) {
        const fs::path saves = data / "Kestrune";
        std::map<fs::path, ino_t> inodes;
        if (fs::exists(saves))
            for (const auto& entry : fs::directory_iterator(saves)) {
                if (IsTemp(entry.path())) continue;
                EXPECT_TRUE(record_bytes::Decode(record_bytes::ReadFile(entry.path())))
                    << entry.path().filename() << " " << when;
                inodes[entry.path()] = Inode(entry.path());
            }
        const ProgramRun next = RunKestrune(StartArgs(data), work.path());
        ASSERT_EQ(next.exitCode, 0) << when << "\n" << next.err;
        EXPECT_EQ(Complaints(next.err), 0u) << when << "\n" << next.err;
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path() << " " << when;
            if (!IsTemp(entry.path())) continue;
            const fs::path record = entry.path().parent_path() / RecordOfTemp(entry.path());
            EXPECT_EQ(Inode(record), inodes[record]) << "a write of " << record.filename() << " left "
                                                     << entry.path().filename() << " " << when;
        }
    }
    TempDir work;
    std::mt19937 random{20261225};
};

TEST_F(CrashConsistency, AFirstStartKilledAnywhereLeavesOnlyWholeFiles) {
    const TempDir timing;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(RunKestrune(StartArgs(timing.path()), work.path()).exitCode, 0);
    // The 79 records, the database and the key are all written within such a run.
    const auto whole = std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - start);
    std::uniform_int_distribution<long> instant(0, whole.count());
    int killed = 0;
    for (int k = 0; k < Kills(); ++k) {
        const TempDir data;
        const microseconds at{instant(random)};
        killed += RunKestruneKilledAfter(StartArgs(data.path()), work.path(), at).killed;
        ExpectIntactAfterKill(data.path(), "after a kill at " + std::to_string(at.count()) + " us");
    }
    RecordProperty("kills", killed);
    EXPECT_GT(killed, Kills() / 2) << "most runs were cut short";
}

TEST_F(CrashConsistency, TheSaveAfterAWinKilledAnywhereKeepsALoggedWin) {
    const TempDir prepared;
    ASSERT_EQ(RunKestrune(StartArgs(prepared.path()), work.path()).exitCode, 0);
    // Two in three kills within a few milliseconds of the win's log line, where the base
    // information is saved in the rest of that frame; the others later, some of them after the
    // run's next line even on a loaded machine.
    std::uniform_int_distribution<long> soon(0, 15'000);
    std::uniform_int_distribution<long> later(15'000, 400'000);
    int wins = 0;
    int killed = 0;
    for (int k = 0; k < Kills(); ++k) {
        const TempDir data;
        fs::copy(prepared.path(), data.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const microseconds at{k % 3 == 2 ? later(random) : soon(random)};
        const ProgramRun run = RunKestruneKilledAfter(DemoArgs(data.path()), work.path(), at, {}, kWin);
        const std::string when = "after a kill " + std::to_string(at.count()) + " us after the win";
        ASSERT_NE(run.err.find(kWin), std::string::npos) << "the demo wins " << when << "\n" << run.err;
        killed += run.killed;
        // A line after the win's means the frame that saved it had ended.
        const auto logged = run.err.find(kWin);
        if (run.err.find('\n', logged) + 1 < run.err.size()) {
            ++wins;
            const auto base = record_bytes::Decode(record_bytes::ReadFile(data.path() / "Kestrune" / "BaseInfo.dat"));
            ASSERT_TRUE(base) << when;
            EXPECT_EQ(Info::GetStringToArray(*base).at(3), 1) << "the next stage is open " << when;
        }
        ExpectIntactAfterKill(data.path(), when);
    }
    RecordProperty("kills", killed);
    RecordProperty("killsAfterTheSavedWin", wins);
    EXPECT_GT(wins, 0) << "some kills came after the win was saved";
    EXPECT_GT(killed, Kills() / 2) << "most runs were cut short";
}

TEST_F(CrashConsistency, AKillBetweenTheWriteAndTheRenameKeepsTheOldRecordAndTheNextWriteSweepsItsCopy) {
    const TempDir data;
    ASSERT_EQ(RunKestrune(StartArgs(data.path()), work.path()).exitCode, 0);
    const fs::path base = data.path() / "Kestrune" / "BaseInfo.dat";
    const std::string progress = record_bytes::Encode("0/0/2/3/5000/1/0/0/0/0");
    record_bytes::WriteFile(base, progress);

    // Every start writes the base information back.
    const ProgramRun killed = RunKestruneKilledAfter(
        StartArgs(data.path()), work.path(), std::chrono::seconds(60),
        {{"LD_PRELOAD", KESTRUNE_KILL_AT_RENAME_LIBRARY}, {"KESTRUNE_KILL_AT_RENAME", "BaseInfo.dat"},
         {"ASAN_OPTIONS", "verify_asan_link_order=0"}});
    ASSERT_TRUE(killed.killed) << killed.err;
    EXPECT_EQ(record_bytes::ReadFile(base), progress);
    std::vector<fs::path> temps;
    for (const auto& entry : fs::directory_iterator(base.parent_path()))
        if (IsTemp(entry.path())) temps.push_back(entry.path());
    ASSERT_EQ(temps.size(), 1u);
    EXPECT_EQ(RecordOfTemp(temps[0]), "BaseInfo.dat");
    EXPECT_EQ(record_bytes::ReadFile(temps[0]), progress) << "the copy was whole, only its rename was missing";

    const ProgramRun next = RunKestrune(StartArgs(data.path()), work.path());
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(Complaints(next.err), 0u) << next.err;
    EXPECT_FALSE(fs::exists(temps[0]));
    EXPECT_EQ(record_bytes::ReadFile(base), progress);
}

}  // namespace
