// The real program, headless, on a data folder of its own: the save files it writes at a fresh
// start, what it does with records another writer made or that cannot be read, and the
// preference keys of the start-up. Every file is read back with the test's own record decoder.
#include "core/Info.hpp"
#include "core/Stat.hpp"
#include "core/csKey.hpp"
#include "platform/store/Prefs.hpp"

#include "support/Program.hpp"
#include "support/RecordBytes.hpp"
#include "support/TempDataFolder.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Past the loading screen and into the map.
constexpr int kFrames = 150 + kPoolFrames;
// On into stage 0 and some play there.
constexpr int kStageFrames = 400;

// Fixture for tests that start the real program as a separate run and then judge it by its exit
// code, its error output and the files it left. GoogleTest builds a new fixture for each test, so
// tests share no saves, while several runs inside one test work on the same data folder and see
// what the earlier run wrote.
class SaveFilesRun : public ::testing::Test {
protected:
    // The fixed seed keeps runs comparable, and extra arguments go after the common ones.
    // Preferences a test sets beforehand are closed here first, so the order is set, run, then
    // read back.
    ProgramRun Run(const std::vector<std::string>& extra = {}, int frames = kFrames) {
        rt::Prefs::Close();  // the program has the stores to itself
        std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames), "--seed", "4",
                                         "--data-dir", data.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunKestrune(args, work.path());
    }
    std::filesystem::path File(const std::string& name) const { return data.saves() / (name + ".dat"); }
    // Creates the save folder itself because most tests call it before the program has run once;
    // on an existing folder that step does nothing.
    void Put(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(data.saves());
        record_bytes::WriteFile(File(name), bytes);
    }
    std::string Bytes(const std::string& name) const { return record_bytes::ReadFile(File(name)); }
    // Gives an empty optional for bytes that do not decode, which compares unequal to any expected
    // text, so a broken record fails the comparison instead of throwing.
    std::optional<std::string> Text(const std::string& name) const { return record_bytes::Decode(Bytes(name)); }
    // Tells a rewritten file from an untouched one when the bytes are equal. EXPECT is used
    // because ASSERT cannot return from a function with a value; if stat fails, the zeroed struct
    // gives 0.
    ino_t Inode(const std::string& name) const {
        struct stat info {};
        EXPECT_EQ(stat(File(name).c_str(), &info), 0) << name;
        return info.st_ino;
    }
    // Counts lines, not occurrences: a message that names the file and also its .corrupt copy
    // counts once.
    std::size_t LinesNaming(const ProgramRun& run, const std::string& name) const {
        std::size_t lines = 0;
        std::istringstream err(run.err);
        for (std::string line; std::getline(err, line);) lines += line.find(name) != std::string::npos;
        return lines;
    }
    // Takes in every entry of the folder, so comparing it with an exact set also shows that no
    // .corrupt copy or leftover file is there.
    std::set<std::string> Listing() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(data.saves()))
            names.insert(entry.path().filename().string());
        return names;
    }

    TempDataFolder data;
    TempDir work;
};

TEST_F(SaveFilesRun, AFreshStartWritesExactlyTheSaveFilesWithTheirDefaults) {
    const ProgramRun run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("[W]"), std::string::npos) << run.err;

    std::map<std::string, std::string> expected = {
        {"BaseInfo", "0/0/0/0/3000/0/0/0/1/0"},  // the map has counted the prologue as seen
        {"ChrEquipInfo_0", "0/-1/0/0/-1"},
        {"TutoInfo0", "0/0/0/0/0/0/0/0/0/0"},
        {"TutoInfo1", "0/0/0/0/0/0/0/0/0/0"},
    };
    // 4 levels by 6 blocks give 24 star records, all zero.
    for (int lv = 0; lv < 4; ++lv)
        for (int block = 0; block < 6; ++block)
            expected["ChrStar_0_lv" + std::to_string(lv) + "_block" + std::to_string(block)] = "0/0/0/0/0/0/0/0/0/0";
    for (int type = 0; type < 5; ++type)
        for (int item = 0; item < 10; ++item) {
            // Item 0 of types 0, 2 and 3 is owned from the start, the other 47 items carry -1.
            // This agrees with the equipment record above, whose places 1 and 4 are -1 too.
            const bool owned = item == 0 && type != 1 && type != 4;
            expected["ChrItemInfo_0_" + std::to_string(type) + "_" + std::to_string(item)] =
                owned ? "0/0/0/0/0" : "-1/0/0/0/0";
        }
    std::set<std::string> names = {"Gacha.dat"};
    for (const auto& [name, text] : expected) names.insert(name + ".dat");
    EXPECT_EQ(Listing(), names);
    // 4 single records, 24 star records and 50 item records make 78, and Gacha is the 79th.
    EXPECT_EQ(names.size(), 79u);
    for (const auto& [name, text] : expected) EXPECT_EQ(Text(name), text) << name;

    // The sequence is drawn, so its shape is tested here and not its text.
    const auto gacha = Text("Gacha");
    ASSERT_TRUE(gacha);
    const std::vector<int> codes = Info::GetStringToArray(*gacha);
    EXPECT_EQ(codes.size(), 100u);
    for (int code : codes) {
        // A code holds the type in its tens and the item in its units: 23 is type 2, item 3, and
        // the item must lie below the count for that type.
        EXPECT_TRUE(code / 10 >= 1 && code / 10 <= 4) << code;
        EXPECT_LT(code % 10, Info::GetInvenItemCount(code / 10)) << code;
    }
}

// Equal bytes alone would also pass if the program never wrote, so the test pairs them with a
// changed inode for the base information.
TEST_F(SaveFilesRun, RecordsOfAnotherWriterAreReadAndWrittenBackUnchanged) {
    // The first ten numbers fill the places of an ordinary record; the thirty after them must
    // survive the round trip as well.
    std::vector<int> longBaseInfo = {0, 0, 3, 5, 123456, 2, 17, 0, 4, 88};
    for (int extra = 0; extra < 30; ++extra) longBaseInfo.push_back(-1000 - extra);  // a two-byte length
    std::vector<int> gacha;
    // Yields valid codes only, types 1 to 4 with items 0 to 2: k = 0 gives 10, k = 5 gives 22, k =
    // 99 gives 40.
    for (int k = 0; k < 100; ++k) gacha.push_back(10 + k % 4 * 10 + k % 3);
    const std::map<std::string, std::string> given = {
        {"BaseInfo", record_bytes::Encode(Info::GetArrayToString(longBaseInfo))},
        {"ChrEquipInfo_0", record_bytes::Encode("2/1/3/4/0")},
        {"ChrStar_0_lv2_block0", record_bytes::Encode("7/8/1/0/4/0/0/0/0/0")},
        {"ChrItemInfo_0_0_2", record_bytes::Encode("3/12/2/1/0")},
        {"TutoInfo1", record_bytes::Encode("1/1/0/0/0/0/0/0/0/0")},
        {"Gacha", record_bytes::Encode(Info::GetArrayToString(gacha))},
    };
    for (const auto& [name, bytes] : given) Put(name, bytes);
    const ino_t before = Inode("BaseInfo");
    const ProgramRun run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const auto& [name, bytes] : given) EXPECT_EQ(Bytes(name), bytes) << name;
    EXPECT_NE(Inode("BaseInfo"), before) << "the base information was written back, as a new file";
}

TEST_F(SaveFilesRun, AnUnreadableRecordIsReportedOnceKeptAsideAndReplacedWhileTheOthersKeepTheirValues) {
    const std::string garbage = "not a save record";
    Put("ChrItemInfo_0_2_0", garbage);
    const std::string baseInfo = record_bytes::Encode("0/0/1/2/5000/0/3/0/0/9");
    const std::string stars = record_bytes::Encode("7/7/0/0/0/0/0/0/0/0");
    Put("BaseInfo", baseInfo);
    Put("ChrStar_0_lv0_block0", stars);
    const ProgramRun run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::size_t warnings = 0;
    // Searching on from at + 1 steps past the match just counted; starting at the same place would
    // loop forever.
    for (std::size_t at = run.err.find("[W]"); at != std::string::npos; at = run.err.find("[W]", at + 1)) ++warnings;
    EXPECT_EQ(warnings, 1u) << run.err;
    EXPECT_NE(run.err.find("ChrItemInfo_0_2_0.dat"), std::string::npos) << run.err;
    EXPECT_EQ(record_bytes::ReadFile(data.saves() / "ChrItemInfo_0_2_0.dat.corrupt"), garbage);
    // The replacement is the fresh-start default, and item 0 of type 2 is one of the owned ones,
    // hence 0 and not -1 in front.
    EXPECT_EQ(Text("ChrItemInfo_0_2_0"), "0/0/0/0/0");
    EXPECT_EQ(Bytes("BaseInfo"), baseInfo);
    EXPECT_EQ(Bytes("ChrStar_0_lv0_block0"), stars);
}

// A value out of its range used to end every start (and the file stayed as it was, so the
// player was locked out). Now each record is repaired at start-up and a stage can be played.
TEST_F(SaveFilesRun, ValuesOutOfRangeAreRepairedAtStartUpAndAStageStillPlays) {
    std::vector<int> gacha(100, 11);
    // 57 / 10 is type 5, outside 1 to 4, while the other 99 codes stay valid, so a single bad
    // entry has to be enough to reject the sequence.
    gacha[3] = 57;
    const std::map<std::string, std::string> given = {
        {"BaseInfo", "0/0/0/2/5000/4/0/0/0/0"},                         // difficulty 4
        {"ChrEquipInfo_0", "0/-1/0/10/-1"},                              // hammer 10 of 5
        {"ChrStar_0_lv0_block0", "7/9/0/0/0/0/0/0/0/0"},                 // star code 9
        {"ChrItemInfo_0_0_0", "2000000000/0/2000000000/2000000000/0"},  // the equipped gun
        {"Gacha", Info::GetArrayToString(gacha)},                        // type 5
    };
    for (const auto& [name, text] : given) Put(name, record_bytes::Encode(text));
    const ProgramRun run = Run({"--stage", "0"}, kStageFrames);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("mode Map -> GamePlay"), std::string::npos) << run.err;
    // Each damaged record must be named on exactly one line, and its original bytes must still be
    // found beside the repaired file.
    for (const auto& [name, text] : given) {
        EXPECT_EQ(LinesNaming(run, name + ".dat"), 1u) << name << "\n" << run.err;
        EXPECT_EQ(record_bytes::ReadFile(data.saves() / (name + ".dat.corrupt")), record_bytes::Encode(text)) << name;
    }
    const auto baseInfo = Text("BaseInfo");
    ASSERT_TRUE(baseInfo);
    const std::vector<int> numbers = Info::GetStringToArray(*baseInfo);
    // Stops the test here on a short record, since places 3 and 5 are indexed next.
    ASSERT_EQ(numbers.size(), 10u);
    EXPECT_EQ(numbers[3], 2) << "the highest stage is kept";
    EXPECT_EQ(numbers[5], 0) << "the difficulty is brought into range, then the first stage's only level picked";
    EXPECT_EQ(Text("ChrEquipInfo_0"), "0/-1/0/0/-1");
    // Only the bad code changes: 9 comes down to 8, and the 7 before it stays.
    EXPECT_EQ(Text("ChrStar_0_lv0_block0"), "7/8/0/0/0/0/0/0/0/0");
    // The item level of 2000000000 is expected to come down to this maximum.
    const std::string cap = std::to_string(Stat::MaxLv);
    // Brought into range, the upgrade levels still cost more stars than were earned: the map
    // takes them back and keeps the item level.
    EXPECT_EQ(Text("ChrItemInfo_0_0_0"), cap + "/0/0/0/0");
    EXPECT_NE(Text("Gacha"), Info::GetArrayToString(gacha)) << "drawn anew";

    // Second run on the same folder: the .corrupt copies are still there and must not raise
    // warnings either.
    const ProgramRun again = Run({"--stage", "0"}, kStageFrames);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.err.find("[W]"), std::string::npos) << "the repaired files start cleanly\n" << again.err;
}

// A folder in a record's place holds nothing of the game's: it is set aside once and the record
// written anew, however often the game reads or saves it during the run.
TEST_F(SaveFilesRun, AFolderInARecordsPlaceIsReportedOnceKeptAsideAndReplaced) {
    // Makes a directory named BaseInfo.dat, and the file put inside shows later that the folder
    // was moved whole, not emptied.
    std::filesystem::create_directories(File("BaseInfo"));
    record_bytes::WriteFile(File("BaseInfo") / "inside", "kept");
    const ProgramRun run = Run({"--stage", "0"}, kStageFrames);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("mode Map -> GamePlay"), std::string::npos) << run.err;
    EXPECT_EQ(LinesNaming(run, "BaseInfo"), 1u) << run.err;
    EXPECT_EQ(record_bytes::ReadFile(data.saves() / "BaseInfo.dat.corrupt" / "inside"), "kept");
    EXPECT_EQ(Text("BaseInfo"), "0/0/0/0/3000/0/0/0/1/0");  // the prologue counted as seen
    EXPECT_EQ(Text("ChrEquipInfo_0"), "0/-1/0/0/-1") << "the other records are written as usual";
}

// A save folder the game may not change: the damaged record can be neither set aside nor
// replaced, and that is said once, not at every save of the stage.
TEST_F(SaveFilesRun, ARecordThatCannotBeReplacedIsReportedOnce) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into every folder whatever its permissions";
    // A first normal run writes the full set of records, so that afterwards the base information
    // is the only damaged one.
    ASSERT_EQ(Run().exitCode, 0);
    Put("BaseInfo", "not a save record");
    // Without write permission on the folder no entry can be created, renamed or removed, though
    // the files in it can still be opened.
    std::filesystem::permissions(data.saves(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const ProgramRun run = Run({"--stage", "0"}, kStageFrames);
    // Restored before the assertions, because a failing ASSERT returns at once and would leave the
    // folder locked.
    std::filesystem::permissions(data.saves(), std::filesystem::perms::owner_all);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("mode Map -> GamePlay"), std::string::npos) << run.err;
    EXPECT_EQ(LinesNaming(run, "BaseInfo"), 2u) << "the damage, and the failed write\n" << run.err;
}

// The folder stays writable here, so the program could replace the file; a record that cannot be
// opened must still be told apart from a damaged one.
TEST_F(SaveFilesRun, ARecordWithoutReadPermissionKeepsThePlayersProgress) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file whatever its permissions";
    const std::string progress = record_bytes::Encode("0/0/3/5/123456/2/17/0/4/88");
    Put("BaseInfo", progress);
    std::filesystem::permissions(File("BaseInfo"), std::filesystem::perms::none);
    const ProgramRun run = Run({"--stage", "0"}, kStageFrames);
    // The permissions have to come back before Bytes can read the file below.
    std::filesystem::permissions(File("BaseInfo"), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(LinesNaming(run, "BaseInfo"), 1u) << run.err;
    EXPECT_EQ(Bytes("BaseInfo"), progress) << "not written over with a new game's record";
}

TEST_F(SaveFilesRun, StartUpSetsThePreferenceKeys) {
    // The starting values are chosen to differ from what start-up should set: music 0 must become
    // 1 and the shield 1 must become 0. The alarm's 1 and the 77 must come through untouched.
    csKey::SetInt(csKey::PP_SOUNDBGM, 0);
    csKey::SetInt(csKey::PP_SHIELD, 1);
    csKey::SetInt(csKey::ALRAM_UPGREAD, 1);
    csKey::SetInt(csKey::PP_FREEBOXTIME, 77);
    const ProgramRun run = Run();
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(csKey::GetInt(csKey::PP_SOUNDBGM), 1) << "music is on at every start";
    EXPECT_EQ(csKey::GetInt(csKey::PP_SOUNDEFFECT), 1);
    EXPECT_EQ(csKey::GetInt(csKey::PP_SHIELD), 0);
    EXPECT_EQ(csKey::GetInt(csKey::ALRAM_UPGREAD), 1) << "kept when present";
    EXPECT_EQ(csKey::GetInt(csKey::REVIEWNUM), 2);
    EXPECT_EQ(csKey::GetInt(csKey::PP_FREEBOXTIME), 77);
    EXPECT_TRUE(csKey::HasKey(csKey::STARNUM));
    // The map took the seconds played so far onto the ad clocks.
    const std::vector<int> clocks = Info::GetStringToArray(csKey::GetString(csKey::PP_VIDEO));
    ASSERT_EQ(clocks.size(), 5u);
    // At least one second must have been counted; with 0 the next comparison could not tell an
    // advanced clock from an idle one.
    EXPECT_GE(clocks[2], 1);
    // The first two clocks start from 900 and the other three from 0, all moved on by the same
    // seconds: after 3 seconds they read 903, 903, 3, 3, 3.
    EXPECT_EQ(clocks, (std::vector<int>{900 + clocks[2], 900 + clocks[2], clocks[2], clocks[2], clocks[2]}));
}

TEST_F(SaveFilesRun, QOnTheLoadingScreenEmptiesThePlainPreferencesButKeepsTheSaves) {
    // This run fills the preferences and saves, so the second one has something to empty and
    // something to keep.
    ASSERT_EQ(Run().exitCode, 0);
    const std::string baseInfo = Bytes("BaseInfo");
    const auto script = work.path() / "q.input";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(script) << "0.5 tap Q\n";
    const ProgramRun run = Run({"--input", script.string(), "--dev"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (auto key : {csKey::REVIEWNUM, csKey::PP_SHIELD, csKey::PP_SOUNDBGM, csKey::STARNUM}) EXPECT_FALSE(csKey::HasKey(key)) << key;
    EXPECT_EQ(Bytes("BaseInfo"), baseInfo);
    EXPECT_EQ(Listing().size(), 79u);
}

// Counterpart of the test above with the same key press but no --dev. It needs no earlier run,
// since start-up sets these keys itself.
TEST_F(SaveFilesRun, WithoutTheDeveloperFlagQOnTheLoadingScreenKeepsThePreferences) {
    const auto script = work.path() / "q.input";
    std::ofstream(script) << "0.5 tap Q\n";
    const ProgramRun run = Run({"--input", script.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (auto key : {csKey::REVIEWNUM, csKey::PP_SHIELD, csKey::PP_SOUNDBGM, csKey::STARNUM}) EXPECT_TRUE(csKey::HasKey(key)) << key;
}

}  // namespace
