// Save files in a real save folder: names, defaults, tutorial flags, the gacha draw, and what
// happens to a file that cannot be read.
#include "core/FileSaveLoad.hpp"
#include "core/Info.hpp"
#include "platform/WarningLog.hpp"
#include "platform/time/Random.hpp"

#include "support/RecordBytes.hpp"
#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using F = FileSaveLoad;
using TUTOLIST = EnumList::TUTOLIST;

class SaveFiles : public ::testing::Test {
protected:
    void SetUp() override { F::CreateSaveDir(); }

    std::filesystem::path File(const std::string& name) const { return data.saves() / (name + ".dat"); }
    void Put(const std::string& name, const std::string& bytes) const { record_bytes::WriteFile(File(name), bytes); }
    std::string Bytes(const std::string& name) const { return record_bytes::ReadFile(File(name)); }
    std::filesystem::path Aside(const std::string& name) const { return data.saves() / (name + ".dat.corrupt"); }
    std::optional<std::string> Text(const std::string& name) const { return record_bytes::Decode(Bytes(name)); }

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
    const std::string longBaseInfo = Info::GetArrayToString(std::vector<int>(40, -123456));
    Put("BaseInfo", record_bytes::Encode(longBaseInfo));  // a two-byte length
    EXPECT_EQ(F::Load_ChrBaseInfo(), longBaseInfo);
    F::Save_ChrBaseInfo(longBaseInfo);
    EXPECT_EQ(Bytes("BaseInfo"), record_bytes::Encode(longBaseInfo));
}

// Each kind of unreadable file, for each kind of record: reported once by name, kept aside
// byte for byte, replaced by the default; the record beside it is untouched.
TEST_F(SaveFiles, AnUnreadableRecordIsReportedKeptAsideAndReplaced) {
    struct Record {
        std::string name;
        std::function<std::string()> load;
        std::string fallback;  // empty: a freshly drawn gacha sequence
    };
    const std::vector<Record> records = {
        {"BaseInfo", [] { return F::Load_ChrBaseInfo(); }, "0/0/0/0/3000/0/0/0/0/0"},
        {"ChrStar_0_lv1_block2", [] { return F::Load_StageStar(0, 1, 2); }, "0/0/0/0/0/0/0/0/0/0"},
        {"ChrEquipInfo_0", [] { return F::Load_EquipInfo(0); }, "0/-1/0/0/-1"},
        {"ChrItemInfo_0_2_3", [] { return F::Load_Inventory(0, 2, 3); }, "-1/0/0/0/0"},
        {"ChrItemInfo_0_0_0", [] { return F::Load_Inventory(0, 0, 0); }, "0/0/0/0/0"},
        {"TutoInfo1", [] { return F::Load_TutoInfo(1); }, "0/0/0/0/0/0/0/0/0/0"},
        {"Gacha", [] { return F::Load_GachaInfo(); }, ""},
    };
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
            if (record.fallback.empty()) {
                EXPECT_EQ(Info::GetStringToArray(text).size(), 100u);
            } else {
                EXPECT_EQ(text, record.fallback);
            }
            EXPECT_EQ(Text(record.name), text) << "the default is on disk";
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
        {"BaseInfo", "1/2/3/4/5/6/7/8/9/10/11/12", [] { return F::Load_ChrBaseInfo(); }, true},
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
