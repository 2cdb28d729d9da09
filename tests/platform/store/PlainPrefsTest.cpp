#include "platform/store/PlainPrefs.hpp"

#include "platform/files/ScratchFolder.hpp"
#include "platform/store/SecurePrefs.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

namespace {

class PlainPrefsTest : public testing::Test {
protected:
    void Reopen() {
        prefs_.reset();
        db_.reset();
        db_ = std::make_unique<rt::PrefsDatabase>(folder_ / "prefs.sqlite");
        prefs_ = std::make_unique<rt::PlainPrefs>(*db_);
    }
    rt::PlainPrefs& Prefs() {
        if (!prefs_) Reopen();
        return *prefs_;
    }

    ScratchFolder folder_;
    std::unique_ptr<rt::PrefsDatabase> db_;
    std::unique_ptr<rt::PlainPrefs> prefs_;
};

TEST_F(PlainPrefsTest, ValuesSurviveClosingAndReopening) {
    const std::string hostileKey = "k'); DROP TABLE plain_prefs; --";
    Prefs().SetInt("PP_SOUNDBGM", 1);
    Prefs().SetInt("PP_LanguageNum", -2147483647 - 1);
    Prefs().SetFloat("HealthCount", 0.1f);
    Prefs().SetString("PP_VIDEO", "900/900/0/0/0");
    Prefs().SetString("PP_SOUNDBGM_encryption_check", std::string_view());
    Prefs().SetString(hostileKey, "\xEB\xB3\xB4\xEC\x83\x81 '\"");
    Reopen();
    EXPECT_EQ(Prefs().GetInt("PP_SOUNDBGM"), 1);
    EXPECT_EQ(Prefs().GetInt("PP_LanguageNum"), -2147483647 - 1);
    EXPECT_EQ(Prefs().GetFloat("HealthCount"), 0.1f);
    EXPECT_EQ(Prefs().GetString("PP_VIDEO"), "900/900/0/0/0");
    EXPECT_TRUE(Prefs().HasKey("PP_SOUNDBGM_encryption_check"));
    EXPECT_EQ(Prefs().GetString("PP_SOUNDBGM_encryption_check", "absent"), "");
    EXPECT_EQ(Prefs().GetString(hostileKey), "\xEB\xB3\xB4\xEC\x83\x81 '\"");
}

TEST_F(PlainPrefsTest, SetValueIsCommittedAtOnce) {
    Prefs().SetInt("REVIEWNUM", 2);
    // A second connection sees it while the first stays open: nothing waits in a transaction.
    rt::PrefsDatabase other(folder_ / "prefs.sqlite");
    EXPECT_EQ(rt::PlainPrefs(other).GetInt("REVIEWNUM"), 2);
}

// What each getter returns after the key was last set with one type; -1 marks the default.
struct LastSet {
    const char* name;
    std::function<void(rt::PlainPrefs&)> set;
    int asInt;
    float asFloat;
    std::string asText;
};

void PrintTo(const LastSet& c, std::ostream* out) { *out << c.name; }

class PlainPrefsTypes : public PlainPrefsTest, public testing::WithParamInterface<LastSet> {};

TEST_P(PlainPrefsTypes, KeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    // Start from a value of each other type, so the last set has to replace it.
    Prefs().SetInt("STARNUM", 9);
    Prefs().SetString("STARNUM", "9");
    Prefs().SetFloat("STARNUM", 9.0f);
    GetParam().set(Prefs());
    EXPECT_EQ(Prefs().GetInt("STARNUM", -1), GetParam().asInt);
    EXPECT_EQ(Prefs().GetFloat("STARNUM", -1.0f), GetParam().asFloat);
    EXPECT_EQ(Prefs().GetString("STARNUM", "-1"), GetParam().asText);
}

INSTANTIATE_TEST_SUITE_P(
    Types, PlainPrefsTypes,
    testing::Values(LastSet{"Int", [](rt::PlainPrefs& p) { p.SetInt("STARNUM", 3); }, 3, -1.0f, "-1"},
                    LastSet{"Float", [](rt::PlainPrefs& p) { p.SetFloat("STARNUM", 2.5f); }, -1, 2.5f, "-1"},
                    LastSet{"Text", [](rt::PlainPrefs& p) { p.SetString("STARNUM", "3"); }, -1, -1.0f, "3"},
                    LastSet{"Deleted", [](rt::PlainPrefs& p) { p.DeleteKey("STARNUM"); }, -1, -1.0f, "-1"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlainPrefsTest, DeleteRemovesOneKeyAndDeleteAllLeavesTheSecureStoreAlone) {
    Prefs().SetInt("PP_SHIELD", 1);
    rt::SecurePrefs secure(*db_, folder_ / "secure.key");
    secure.SetInt("ExtStarCount", 4);
    Prefs().SetInt("PP_SHIELD_used_key", 3);
    Prefs().DeleteKey("PP_SHIELD");
    EXPECT_FALSE(Prefs().HasKey("PP_SHIELD"));
    EXPECT_TRUE(Prefs().HasKey("PP_SHIELD_used_key"));

    Prefs().DeleteAll();
    EXPECT_FALSE(Prefs().HasKey("PP_SHIELD_used_key"));
    EXPECT_EQ(secure.GetInt("ExtStarCount"), 4);
}

TEST(PrefsDatabase, FileThatIsNotADatabaseIsReportedByName) {
    ScratchFolder folder;
    std::ofstream(folder / "prefs.sqlite") << std::string(600, 'x');
    EXPECT_THAT([&] { rt::PrefsDatabase db(folder / "prefs.sqlite"); },
                testing::ThrowsMessage<rt::StoreError>(testing::HasSubstr("prefs.sqlite")));
}

}  // namespace
