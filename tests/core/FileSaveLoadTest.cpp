// Save files in a real save folder: names, defaults, tutorial flags, the gacha draw, and what
// happens to a file that cannot be read.
#include "core/FileSaveLoad.hpp"
#include "core/Info.hpp"
#include "core/Stat.hpp"
#include "platform/WarningLog.hpp"
#include "platform/time/Random.hpp"

#include "support/RecordBytes.hpp"
#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <ranges>
#include <string>
#include <vector>

namespace {

using F = FileSaveLoad;
using TUTOLIST = EnumList::TUTOLIST;

struct RecordKind;

class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override { F::CreateSaveDir(); }

    std::filesystem::path File(const std::string& name) const { return data.saves() / (name + ".dat"); }
    void Put(const std::string& name, const std::string& bytes) const { record_bytes::WriteFile(File(name), bytes); }
    std::string Bytes(const std::string& name) const { return record_bytes::ReadFile(File(name)); }
    std::filesystem::path Aside(const std::string& name) const { return data.saves() / (name + ".dat.corrupt"); }
    std::optional<std::string> Text(const std::string& name) const { return record_bytes::Decode(Bytes(name)); }
    // The record read as its default, and that default written in its place.
    void ExpectDefaultReadAndStored(const RecordKind& record, const std::string& text) const;

    TempDataFolder data;
};

TEST_F(SaveFiles, NamesAndFolder) {
    EXPECT_EQ(F::SavePath(), data.path() / "Kestrune");
    EXPECT_EQ(F::StageStarName(0, 3, 5), "ChrStar_0_lv3_block5");
    EXPECT_EQ(F::EquipInfoName(0), "ChrEquipInfo_0");
    EXPECT_EQ(F::InventoryName(0, 4, 9), "ChrItemInfo_0_4_9");
    EXPECT_EQ(F::TutoInfoName(1), "TutoInfo1");
    F::Save_StageStar(0, 2, 1, "1/2/3/4/5/6/7/8/0/0");
    EXPECT_TRUE(F::GetFileExists_StageStar(0, 2, 1));
    EXPECT_FALSE(F::GetFileExists_StageStar(0, 1, 2));
    EXPECT_EQ(Text("ChrStar_0_lv2_block1"), "1/2/3/4/5/6/7/8/0/0");
}

TEST_F(SaveFiles, InventoryDefaultsOwnTheFirstGunArmorAndHammer) {
    for (int type = 0; type < Info::InvenTypeCount; ++type)
        for (int item = 0; item < F::kInventoryFileItems; ++item) {
            const bool owned = item == 0 && (type == 0 || type == 2 || type == 3);
            EXPECT_EQ(F::InventoryDefault(type, item), owned ? "0/0/0/0/0" : "-1/0/0/0/0") << type << " " << item;
        }
}

TEST_F(SaveFiles, AMissingRecordIsWrittenWithItsDefaultWhenRead) {
    EXPECT_EQ(F::Load_Inventory(0, 3, 0), "0/0/0/0/0");
    EXPECT_EQ(Text("ChrItemInfo_0_3_0"), "0/0/0/0/0");
    EXPECT_EQ(F::Load_EquipInfo(0), "0/-1/0/0/-1");
    EXPECT_EQ(F::Load_ChrBaseInfo(), "0/0/0/0/3000/0/0/0/0/0");
}

TEST_F(SaveFiles, ARecordOfAnotherWriterIsReadAsItIs) {
    Put("ChrItemInfo_0_0_2", record_bytes::Encode("3/17/2/1/9"));
    EXPECT_EQ(F::Load_Inventory(0, 0, 2), "3/17/2/1/9");
    std::vector<int> numbers(40, -123456);
    numbers[2] = numbers[3] = numbers[5] = numbers[6] = 0;  // stages, difficulty and gacha position in range
    const std::string longBaseInfo = Info::GetArrayToString(numbers);
    Put("BaseInfo", record_bytes::Encode(longBaseInfo));  // a two-byte length
    EXPECT_EQ(F::Load_ChrBaseInfo(), longBaseInfo);
    F::Save_ChrBaseInfo(longBaseInfo);
    EXPECT_EQ(Bytes("BaseInfo"), record_bytes::Encode(longBaseInfo));
}

// One record of each kind, how the game loads it and what it reads when the record is missing.
struct RecordKind {
    std::string name;
    std::function<std::string()> load;
    std::string fallback;  // empty: a freshly drawn gacha sequence
};

std::vector<RecordKind> EveryRecordKind() {
    return {
        {"BaseInfo", [] { return F::Load_ChrBaseInfo(); }, "0/0/0/0/3000/0/0/0/0/0"},
        {"ChrStar_0_lv1_block2", [] { return F::Load_StageStar(0, 1, 2); }, "0/0/0/0/0/0/0/0/0/0"},
        {"ChrEquipInfo_0", [] { return F::Load_EquipInfo(0); }, "0/-1/0/0/-1"},
        {"ChrItemInfo_0_2_3", [] { return F::Load_Inventory(0, 2, 3); }, "-1/0/0/0/0"},
        {"ChrItemInfo_0_0_0", [] { return F::Load_Inventory(0, 0, 0); }, "0/0/0/0/0"},
        {"TutoInfo1", [] { return F::Load_TutoInfo(1); }, "0/0/0/0/0/0/0/0/0/0"},
        {"Gacha", [] { return F::Load_GachaInfo(); }, ""},
    };
}

// A record's default: its fallback text, or (none given) a freshly drawn gacha sequence.
void ExpectDefault(const std::string& fallback, const std::string& text) {
    if (fallback.empty()) {
        EXPECT_EQ(Info::GetStringToArray(text).size(), 100u);
    } else {
        EXPECT_EQ(text, fallback);
    }
}

void SaveFiles::ExpectDefaultReadAndStored(const RecordKind& record, const std::string& text) const {
    ExpectDefault(record.fallback, text);
    EXPECT_EQ(Text(record.name), text) << "the default is on disk";
}

// Each kind of unreadable file, for each kind of record: reported once by name, kept aside
// byte for byte, replaced by the default; the record beside it is untouched.
TEST_F(SaveFiles, AnUnreadableRecordIsReportedKeptAsideAndReplaced) {
    const std::vector<RecordKind> records = EveryRecordKind();
    const std::string good = record_bytes::Encode("1/2/3/4/5");
    struct Fault {
        std::string name;
        std::string bytes;
    };
    const std::vector<Fault> faults = {
        {"empty file", ""},
        {"truncated", good.substr(0, good.size() - 3)},
        {"not the record format", "1/2/3/4/5"},
        {"bytes after the end", good + "xx"},
        {"text not numbers", record_bytes::Encode("1/2/x/4/5")},
        {"empty text", record_bytes::Encode("")},
        {"empty piece", record_bytes::Encode("1//3/4/5")},
        {"number too large", record_bytes::Encode("1/2/3/4/99999999999")},
    };
    const std::string neighbour = record_bytes::Encode("4/10/2/2/0");
    for (const auto& record : records)
        for (const auto& fault : faults) {
            SCOPED_TRACE(record.name + ": " + fault.name);
            Put(record.name, fault.bytes);
            Put("ChrItemInfo_0_1_5", neighbour);
            std::filesystem::remove(Aside(record.name));
            WarningLog log;
            const std::string text = record.load();
            ExpectDefaultReadAndStored(record, text);
            EXPECT_EQ(record_bytes::ReadFile(Aside(record.name)), fault.bytes);
            EXPECT_EQ(log.Lines(), 1) << log.Text();
            EXPECT_NE(log.Text().find(record.name + ".dat"), std::string::npos) << log.Text();
            EXPECT_EQ(record.load(), text) << "read again, quietly";
            EXPECT_EQ(log.Lines(), 1) << log.Text();
            EXPECT_EQ(Bytes("ChrItemInfo_0_1_5"), neighbour);
        }
}

TEST_F(SaveFiles, RecordsWithTheWrongCountOfNumbersAreUnreadableButBaseInfoIsNot) {
    struct Case {
        std::string name, text;
        std::function<std::string()> load;
        bool readable;
    };
    const std::vector<Case> cases = {
        {"ChrItemInfo_0_4_1", "1/2/3/4", [] { return F::Load_Inventory(0, 4, 1); }, false},
        {"ChrItemInfo_0_4_1", "1/2/3/4/5/6", [] { return F::Load_Inventory(0, 4, 1); }, false},
        {"ChrEquipInfo_0", "0/-1/0/0", [] { return F::Load_EquipInfo(0); }, false},
        {"ChrStar_0_lv0_block0", "7/7/7/7/7/7/7/7/7", [] { return F::Load_StageStar(0, 0, 0); }, false},
        {"TutoInfo0", "1/1/1/1/1/1/1/1/1/1/1", [] { return F::Load_TutoInfo(0); }, false},
        {"BaseInfo", "1/2/3", [] { return F::Load_ChrBaseInfo(); }, true},
        {"BaseInfo", "1/2/3/4/5/2/7/8/9/10/11/12", [] { return F::Load_ChrBaseInfo(); }, true},
        {"Gacha", "11/12/13", [] { return F::Load_GachaInfo(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " '" + c.text + "'");
        Put(c.name, record_bytes::Encode(c.text));
        WarningLog log;
        EXPECT_EQ(c.load() == c.text, c.readable);
        EXPECT_EQ(log.Lines(), c.readable ? 0 : 1) << log.Text();
    }
}

// Every number that indexes a table, at both ends of its range and one past: in range it is read
// as it is; out of range the record is reported once and kept aside, and either that number is
// brought into range (the record keeps the others) or, for the equipment and the gacha
// sequence, the record is replaced by its default.
TEST_F(SaveFiles, NumbersOutOfRangeAreBroughtIntoRangeOrMakeTheRecordUnreadable) {
    struct Case {
        std::string name, text;
        std::function<std::string()> load;
        std::string expected;  // the text itself: in range; empty: a freshly drawn gacha sequence
    };
    const auto baseInfo = [] { return F::Load_ChrBaseInfo(); };
    const auto stars = [] { return F::Load_StageStar(0, 3, 5); };
    const auto equip = [] { return F::Load_EquipInfo(0); };
    const auto armor4 = [] { return F::Load_Inventory(0, 2, 4); };
    const auto item1 = [] { return F::Load_Inventory(0, 4, 1); };
    const auto tuto1 = [] { return F::Load_TutoInfo(1); };
    const auto gacha = [] { return F::Load_GachaInfo(); };
    const std::string cap = std::to_string(Stat::MaxLv);
    const auto gachaCodes = [](int odd) {
        std::vector<int> codes;
        for (int k = 0; k < 100; ++k) codes.push_back(std::vector<int>{10, 16, 20, 24, 30, 34, 40, 42}[k % 8]);
        codes[37] = odd;
        return Info::GetArrayToString(codes);
    };
    const std::vector<Case> cases = {
        // stages 0-40, highest unlocked 0-41, difficulty 0-3, gacha position 0-99; money, cash,
        // counters and character 1's stages index nothing
        {"BaseInfo", "-7/99/40/41/-50/3/99/1/-3/-9", baseInfo, "-7/99/40/41/-50/3/99/1/-3/-9"},
        {"BaseInfo", "0/0/0/0/3000/0/0/0/0/0", baseInfo, "0/0/0/0/3000/0/0/0/0/0"},
        {"BaseInfo", "0/0/0/0/3000/4/0/0/0/0", baseInfo, "0/0/0/0/3000/3/0/0/0/0"},
        {"BaseInfo", "0/0/41/0/3000/-1/0/0/0/0", baseInfo, "0/0/40/0/3000/0/0/0/0/0"},
        {"BaseInfo", "0/0/-1/42/3000/0/100/0/0/0", baseInfo, "0/0/0/41/3000/0/99/0/0/0"},
        {"BaseInfo", "0/0/0/-1/3000/0/-1/0/0/0", baseInfo, "0/0/0/0/3000/0/0/0/0/0"},
        {"BaseInfo", "5/6/7/8/9/2000000000", baseInfo, "5/6/7/8/9/3"},
        // star codes 0-8
        {"ChrStar_0_lv3_block5", "0/1/2/3/4/5/6/7/8/0", stars, "0/1/2/3/4/5/6/7/8/0"},
        {"ChrStar_0_lv3_block5", "7/9/0/0/0/-1/0/0/0/2000000000", stars, "7/8/0/0/0/0/0/0/0/8"},
        // an item of each slot's inventory (7 guns, 5 armors, 5 hammers, 3 items) or -1
        {"ChrEquipInfo_0", "6/6/4/4/2", equip, "6/6/4/4/2"},
        {"ChrEquipInfo_0", "-1/-1/-1/-1/-1", equip, "-1/-1/-1/-1/-1"},
        {"ChrEquipInfo_0", "0/-1/0/10/-1", equip, "0/-1/0/0/-1"},
        {"ChrEquipInfo_0", "7/-1/0/0/-1", equip, "0/-1/0/0/-1"},
        {"ChrEquipInfo_0", "0/7/0/0/-1", equip, "0/-1/0/0/-1"},
        {"ChrEquipInfo_0", "0/-1/5/0/-1", equip, "0/-1/0/0/-1"},
        {"ChrEquipInfo_0", "0/-1/0/0/3", equip, "0/-1/0/0/-1"},
        {"ChrEquipInfo_0", "-2/-1/0/0/-1", equip, "0/-1/0/0/-1"},
        // item level -1 (not owned) to the cap, upgrade levels 0 to the cap; experience and the
        // spare number index nothing
        {"ChrItemInfo_0_2_4", cap + "/-3/" + cap + "/" + cap + "/77", armor4, cap + "/-3/" + cap + "/" + cap + "/77"},
        {"ChrItemInfo_0_2_4", "-1/0/0/0/0", armor4, "-1/0/0/0/0"},
        {"ChrItemInfo_0_2_4", "2000000000/0/2000000000/2000000000/0", armor4, cap + "/0/" + cap + "/" + cap + "/0"},
        {"ChrItemInfo_0_4_1", "-2000000000/5/-1/3/0", item1, "-1/5/0/3/0"},
        // tutorial flags 0 or 1
        {"TutoInfo1", "0/1/0/1/0/1/0/1/0/1", tuto1, "0/1/0/1/0/1/0/1/0/1"},
        {"TutoInfo1", "2/0/0/0/0/0/0/0/0/-1", tuto1, "1/0/0/0/0/0/0/0/0/0"},
        // prize codes type x 10 + item, type 1-4
        {"Gacha", gachaCodes(42), gacha, gachaCodes(42)},
        {"Gacha", gachaCodes(17), gacha, ""},
        {"Gacha", gachaCodes(25), gacha, ""},
        {"Gacha", gachaCodes(43), gacha, ""},
        {"Gacha", gachaCodes(50), gacha, ""},
        {"Gacha", gachaCodes(9), gacha, ""},
        {"Gacha", gachaCodes(-3), gacha, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " '" + c.text + "'");
        const std::string bytes = record_bytes::Encode(c.text);
        Put(c.name, bytes);
        std::filesystem::remove(Aside(c.name));
        WarningLog log;
        const std::string text = c.load();
        if (c.expected == c.text) {
            EXPECT_EQ(text, c.text);
            EXPECT_EQ(Bytes(c.name), bytes);
            EXPECT_EQ(log.Lines(), 0) << log.Text();
            EXPECT_FALSE(std::filesystem::exists(Aside(c.name)));
            continue;
        }
        if (c.expected.empty()) {
            const std::vector<int> codes = Info::GetStringToArray(text);
            ASSERT_EQ(codes.size(), 100u);
            for (int code : codes) EXPECT_TRUE(code / 10 >= 1 && code / 10 <= 4 && code % 10 < Info::GetInvenItemCount(code / 10)) << code;
        } else {
            EXPECT_EQ(text, c.expected);
        }
        EXPECT_EQ(Text(c.name), text) << "repaired on disk";
        EXPECT_EQ(record_bytes::ReadFile(Aside(c.name)), bytes);
        EXPECT_EQ(log.Lines(), 1) << log.Text();
        EXPECT_NE(log.Text().find(c.name + ".dat"), std::string::npos) << log.Text();
        EXPECT_EQ(c.load(), text) << "read again, quietly";
        EXPECT_EQ(log.Lines(), 1) << log.Text();
    }
}

// A file that cannot be read at all may still hold good progress: the game goes on with the
// default but leaves the file as it is for the rest of the run, and reads it again once it can.
class UnreadableSaveFiles : public SaveFiles {
protected:
    struct Failure {
        std::function<void(const std::filesystem::path&)> make;
        // The failure gone, the file holds the player's progress again.
        std::function<void(const std::filesystem::path&, const std::string& bytes)> mend;
    };

    void ExpectHeldForTheRun(const Failure& failure) {
        struct Record {
            std::string name;
            std::function<std::string()> load;
            std::function<void(const std::string&)> save;
            std::string fallback;  // empty: a freshly drawn gacha sequence
            std::string progress;  // what the player had
        };
        const std::vector<Record> records = {
            {"BaseInfo", [] { return F::Load_ChrBaseInfo(); }, [](const std::string& t) { F::Save_ChrBaseInfo(t); },
             "0/0/0/0/3000/0/0/0/0/0", "0/0/12/20/99999/1/5/0/3/44"},
            {"ChrStar_0_lv1_block2", [] { return F::Load_StageStar(0, 1, 2); },
             [](const std::string& t) { F::Save_StageStar(0, 1, 2, t); }, "0/0/0/0/0/0/0/0/0/0", "8/8/7/4/0/0/0/0/0/0"},
            {"ChrEquipInfo_0", [] { return F::Load_EquipInfo(0); }, [](const std::string& t) { F::Save_EquipInfo(0, t); },
             "0/-1/0/0/-1", "3/5/4/2/1"},
            {"ChrItemInfo_0_3_2", [] { return F::Load_Inventory(0, 3, 2); },
             [](const std::string& t) { F::Save_Inventory(0, 3, 2, t); }, "-1/0/0/0/0", "6/2/9/4/0"},
            {"TutoInfo0", [] { return F::Load_TutoInfo(0); }, [](const std::string& t) { F::Save_TutoInfo(0, t); },
             "0/0/0/0/0/0/0/0/0/0", "1/1/1/1/1/1/1/1/1/1"},
            {"Gacha", [] { return F::Load_GachaInfo(); }, [](const std::string& t) { F::Save_GachaInfo(t); }, "",
             "11/12/13"},
        };
        for (const auto& record : records) {
            SCOPED_TRACE(record.name);
            const std::string bytes = record_bytes::Encode(record.progress);
            Put(record.name, bytes);
            failure.make(File(record.name));
            WarningLog log;
            EXPECT_TRUE(F::GetFileExists(record.name)) << "not taken for missing";
            const std::string text = record.load();
            ExpectDefault(record.fallback, text);
            record.save(text);
            if (record.name == "TutoInfo0") F::SetTuto(TUTOLIST::Jump, true);
            if (record.name == "Gacha") F::CreateGachaInfoFile();
            ExpectDefault(record.fallback, record.load());
            EXPECT_EQ(log.Lines(), 1) << "reported once: " << log.Text();
            EXPECT_NE(log.Text().find(record.name + ".dat"), std::string::npos) << log.Text();
            EXPECT_FALSE(std::filesystem::exists(Aside(record.name)));
            failure.mend(File(record.name), bytes);
            EXPECT_EQ(Bytes(record.name), bytes) << "the progress is still there";
            EXPECT_EQ(record.load(), record.progress) << "read again once it can be";
            record.save(text);
            EXPECT_EQ(Text(record.name), text) << "and written as usual";
            std::filesystem::remove(File(record.name));
        }
    }
};

// A folder or a link in a record's place holds none of the game's progress; what a link points
// to is never read or written, even a good record outside the save folder.
TEST_F(SaveFiles, AFolderOrLinkInARecordsPlaceIsKeptAsideAndReplaced) {
    const std::vector<RecordKind> records = EveryRecordKind();
    const std::filesystem::path outside = data.path() / "outside.dat";
    const std::string progress = record_bytes::Encode("0/0/12/20/99999/1/5/0/3/44");
    const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> places = {
        {"a folder in its place", [](const std::filesystem::path& file) {
             std::filesystem::create_directory(file);
             record_bytes::WriteFile(file / "inside", "kept");
         }},
        {"a link in its place", [&](const std::filesystem::path& file) { std::filesystem::create_symlink(outside, file); }},
        {"a link in its place", [](const std::filesystem::path& file) {
             std::filesystem::create_symlink(file.parent_path() / "nowhere", file);
         }},
    };
    record_bytes::WriteFile(outside, progress);
    for (const auto& record : records)
        for (const auto& [fault, make] : places) {
            SCOPED_TRACE(record.name + ": " + fault);
            std::filesystem::remove(File(record.name));
            std::filesystem::remove_all(Aside(record.name));
            make(File(record.name));
            WarningLog log;
            const std::string text = record.load();
            ExpectDefaultReadAndStored(record, text);
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(Aside(record.name))));
            EXPECT_EQ(log.Lines(), 1) << log.Text();
            EXPECT_NE(log.Text().find(fault), std::string::npos) << log.Text();
            EXPECT_EQ(record.load(), text) << "read again, quietly";
            EXPECT_EQ(log.Lines(), 1) << log.Text();
            EXPECT_EQ(record_bytes::ReadFile(outside), progress);
        }
}

// The game saves the base information at every stage end: a save folder it cannot write is named
// once, not at every save, and named again if it fails anew after a save that worked.
TEST_F(SaveFiles, ASaveThatKeepsFailingIsReportedOnce) {
    const auto breakFolder = [&] {
        std::filesystem::remove_all(data.saves());
        record_bytes::WriteFile(data.saves(), "a file where the save folder goes");
    };
    breakFolder();
    WarningLog log;
    for (int k = 0; k < 3; ++k) F::Save_ChrBaseInfo("0/0/0/1/3000/0/0/0/0/0");
    EXPECT_EQ(log.Lines(), 1) << log.Text();
    std::filesystem::remove(data.saves());
    F::Save_ChrBaseInfo("0/0/0/2/3000/0/0/0/0/0");
    EXPECT_EQ(Text("BaseInfo"), "0/0/0/2/3000/0/0/0/0/0");
    breakFolder();
    F::Save_ChrBaseInfo("0/0/0/3/3000/0/0/0/0/0");
    F::Save_ChrBaseInfo("0/0/0/3/3000/0/0/0/0/0");
    EXPECT_EQ(log.Lines(), 2) << log.Text();
    std::filesystem::remove(data.saves());
}

// A new install's records go to disk off the main thread: meanwhile they count as there and
// read as the text they are being written with, a save of one lands after it, and a record that
// cannot be written is named once when the writes are waited for.
TEST_F(SaveFiles, RecordsWrittenInTheBackgroundReadAsTheirTextAndALaterSaveWins) {
    std::vector<std::pair<std::string, std::string>> records;
    for (int block = 0; block < 8; ++block)
        for (int lv = 0; lv < 3; ++lv) records.emplace_back(F::StageStarName(0, lv, block), std::string(F::kStarsDefault));
    records.emplace_back(F::InventoryName(0, 4, 9), "-1/0/0/0/0");  // the last one written
    F::Save_InBackground(records);
    EXPECT_TRUE(F::GetFileExists_Inventory(0, 4, 9));
    EXPECT_EQ(F::Load_Inventory(0, 4, 9), "-1/0/0/0/0");
    F::Save_Inventory(0, 4, 9, "2/5/1/0/0");
    F::FinishBackgroundSaves();
    EXPECT_EQ(Text("ChrItemInfo_0_4_9"), "2/5/1/0/0");
    for (const auto& [name, text] : records | std::views::take(24)) EXPECT_EQ(Text(name), text) << name;

    std::filesystem::remove_all(data.saves());
    record_bytes::WriteFile(data.saves(), "a file where the save folder goes");
    WarningLog log;
    F::Save_InBackground({{"TutoInfo0", std::string(F::kTutoDefault)}, {"TutoInfo1", std::string(F::kTutoDefault)}});
    F::FinishBackgroundSaves();
    EXPECT_EQ(log.Lines(), 2) << log.Text();
    std::filesystem::remove(data.saves());
}

TEST_F(UnreadableSaveFiles, ARecordWithoutReadPermissionIsNotWrittenOver) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file whatever its permissions";
    ExpectHeldForTheRun(
        {[](const std::filesystem::path& file) { std::filesystem::permissions(file, std::filesystem::perms::none); },
         [](const std::filesystem::path& file, const std::string&) {
             std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
         }});
}

TEST_F(SaveFiles, TutorialFlagsLiveInTwoFiles) {
    F::Save_TutoInfo(0, F::kTutoDefault);
    F::Save_TutoInfo(1, F::kTutoDefault);
    F::SetTuto(TUTOLIST::Review, true);  // 12
    EXPECT_EQ(Text("TutoInfo1"), "0/0/1/0/0/0/0/0/0/0");
    EXPECT_EQ(Text("TutoInfo0"), "0/0/0/0/0/0/0/0/0/0");
    F::SetTuto(TUTOLIST::CashBox, true);  // 9
    EXPECT_EQ(Text("TutoInfo0"), "0/0/0/0/0/0/0/0/0/1");
    EXPECT_TRUE(F::GetTuto(TUTOLIST::Review));
    EXPECT_TRUE(F::GetTuto(TUTOLIST::CashBox));
    EXPECT_FALSE(F::GetTuto(TUTOLIST::StageSelect0));
    F::SetTuto(TUTOLIST::Review, false);
    EXPECT_FALSE(F::GetTuto(TUTOLIST::Review));
    Put("TutoInfo0", record_bytes::Encode("0/0/0/0/2/0/0/0/0/0"));
    EXPECT_TRUE(F::GetTuto(TUTOLIST::Jump)) << "any number but 0 is set";
}

TEST_F(SaveFiles, GachaSequenceDrawsOneHundredPrizesOfTypesOneToFour) {
    rt::Random::Seed(77);
    const std::string first = F::CreateGachaInfoFile();
    EXPECT_EQ(Text("Gacha"), first);
    const std::vector<int> codes = Info::GetStringToArray(first);
    ASSERT_EQ(codes.size(), 100u);
    std::vector<int> perType(5, 0);
    for (int code : codes) {
        const int type = code / 10;
        ASSERT_GE(type, 1) << code;
        ASSERT_LE(type, 4) << code;
        EXPECT_LT(code % 10, Info::GetInvenItemCount(type)) << code;
        ++perType[type];
    }
    for (int type = 1; type <= 4; ++type) EXPECT_GT(perType[type], 10) << "type " << type;
    rt::Random::Seed(77);
    EXPECT_EQ(F::CreateGachaInfoFile(), first) << "the draw follows the game's generator";
}

TEST(SaveString, JoinsTextsWithSlashes) {
    const std::vector<std::string> texts = {"0", "-1", "12"};
    EXPECT_EQ(F::GetSaveString(texts), "0/-1/12");
    EXPECT_EQ(F::GetSaveString(std::vector<std::string>{}), "");
}

}  // namespace
