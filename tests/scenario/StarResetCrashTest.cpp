// A star reset changes every record of the ticked group at once. The real program, killed just as
// one of those records is put into place, must leave them all reset after its next start, never
// a few reset and the rest still holding their levels.
#include "core/FileSaveLoad.hpp"

#include "support/Program.hpp"
#include "support/RecordBytes.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The map's upgrade button, the star reset button, the guns group, the video button; the
// simulated video plays to its end five seconds later and the reset is saved.
constexpr const char* kResetGuns =
    "4.0 touch 0 down 1170 270\n4.05 touch 0 up 1170 270\n"
    "5.0 touch 0 down 940 678\n5.05 touch 0 up 940 678\n"
    "6.0 touch 0 down 422 480\n6.05 touch 0 up 422 480\n"
    "6.5 touch 0 down 530 140\n6.55 touch 0 up 530 140\n";

std::vector<std::string> Args(const fs::path& data, const fs::path& input, int frames) {
    return {"--headless", "--frames", std::to_string(frames), "--seed", "4", "--data-dir", data.string(),
            "--input", input.string()};
}

TEST(StarResetCrash, AResetKilledHalfwayIsWholeAfterTheNextStart) {
    const TempDir work, data;
    const fs::path idle = work.path() / "idle.input", reset = work.path() / "reset.input";
    { std::ofstream(idle) << "# nothing\n"; }
    { std::ofstream(reset) << kResetGuns; }
    // A first start writes every record; then guns 0 and 6 are given upgrade levels and stars to
    // pay for them.
    ASSERT_EQ(RunKestrune(Args(data.path(), idle, 20), work.path()).exitCode, 0);
    const fs::path saves = data.path() / "Kestrune";
    const auto put = [&](const std::string& name, const std::string& text) {
        record_bytes::WriteFile(saves / (name + ".dat"), record_bytes::Encode(text));
    };
    const auto saved = [&](int item) {
        return record_bytes::Decode(record_bytes::ReadFile(saves / (FileSaveLoad::InventoryName(0, 0, item) + ".dat")))
            .value_or("?");
    };
    put(std::string(FileSaveLoad::kBaseInfoName), "0/0/0/10/3000/0/0/0/0/0");
    put(FileSaveLoad::StageStarName(0, 0, 0), "7/7/7/7/7/7/7/7/7/7");
    put(FileSaveLoad::InventoryName(0, 0, 0), "0/0/3/2/0");
    put(FileSaveLoad::InventoryName(0, 0, 6), "1/0/2/0/0");

    // Killed as gun 3's record is renamed into place: guns 0 to 2 are written, guns 3 to 6 not.
    const ProgramRun killed = RunKestruneKilledAfter(
        Args(data.path(), reset, 900), work.path(), std::chrono::seconds(60),
        {{"LD_PRELOAD", KESTRUNE_KILL_AT_RENAME_LIBRARY},
         {"KESTRUNE_KILL_AT_RENAME", FileSaveLoad::InventoryName(0, 0, 3) + ".dat"},
         {"ASAN_OPTIONS", "verify_asan_link_order=0"}});
    ASSERT_TRUE(killed.killed) << killed.err;
    ASSERT_EQ(saved(0), "0/0/0/0/0") << "the reset had begun";
    ASSERT_EQ(saved(6), "1/0/2/0/0") << "and was cut short";

    const ProgramRun next = RunKestrune(Args(data.path(), idle, 20), work.path());
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(saved(0), "0/0/0/0/0");
    EXPECT_EQ(saved(6), "1/0/0/0/0") << "its level reset, its item level kept";
    EXPECT_FALSE(fs::exists(saves / (std::string(FileSaveLoad::kTogetherName) + ".dat")));
}

}  // namespace
