// The digest layer and the preference-key front, on a real preference database.
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/csKey.hpp"
#include "platform/files/Md5.hpp"
#include "platform/store/Prefs.hpp"
#include "platform/time/Random.hpp"

#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The layer beneath the digest. The tests use it to look at the raw entries and to change them
// without the check being updated.
rt::PlainPrefs& Plain() { return rt::Prefs::Plain(); }

// The digest keys as the authored defaults give them, read straight from the file.
nlohmann::json DigestSettings() {
    std::ifstream in(KESTRUNE_CONTENT_DIR "/settings.default.json");
    std::stringstream text;
    text << in.rdbuf();
    // The last two arguments make a syntax error throw and let the settings file contain comments.
    return nlohmann::json::parse(text.str(), nullptr, true, true).at("digest");
}

// What the check of a value must be: MD5 of "type_private_listkey_value".
std::string ExpectedCheck(const std::string& type, int listKey, const std::string& value) {
    // Builds the check separately from the code under test. For the int -42 with list key 3, the
    // material is "int_", the private key, "_", the setting "key3" and "_-42".
    const nlohmann::json keys = DigestSettings();
    const std::string material = type + "_" + keys.at("privateKey").get<std::string>() + "_" +
                                 keys.at("key" + std::to_string(listKey)).get<std::string>() + "_" + value;
    return rt::Md5::HexDigest(material);
}

class DigestPrefs : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so each one gets its own data folder.
    TempDataFolder data;
};

TEST_F(DigestPrefs, EachValueIsStoredInTheClearWithItsCheckAndListKey) {
    struct Case {
        // The text is the form in which the value enters the digest, so it must match character
        // for character: 0.1f counts as "0.1" and 3.0f as "3", with no trailing ".0".
        std::string key, type, text;
        std::function<void()> set;
        std::function<bool()> readsBack;
    };
    const std::vector<Case> cases = {
        {"A_INT", "int", "-42", [] { EncryptedPlayerPrefs::SetInt("A_INT", -42); },
         [] { return EncryptedPlayerPrefs::GetInt("A_INT", 7) == -42 && Plain().GetInt("A_INT") == -42; }},
        {"A_FLOAT", "float", "0.1", [] { EncryptedPlayerPrefs::SetFloat("A_FLOAT", 0.1f); },
         [] { return EncryptedPlayerPrefs::GetFloat("A_FLOAT", 7.0f) == 0.1f; }},
        {"A_WHOLE_FLOAT", "float", "3", [] { EncryptedPlayerPrefs::SetFloat("A_WHOLE_FLOAT", 3.0f); },
         [] { return EncryptedPlayerPrefs::GetFloat("A_WHOLE_FLOAT", 7.0f) == 3.0f; }},
        {"A_TEXT", "string", "900/900/0/0/0", [] { EncryptedPlayerPrefs::SetString("A_TEXT", "900/900/0/0/0"); },
         [] { return EncryptedPlayerPrefs::GetString("A_TEXT", "x") == "900/900/0/0/0"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.set();
        EXPECT_TRUE(c.readsBack());
        // The default of -1 makes a missing entry fail the range check below instead of passing as
        // list key 0.
        const int listKey = Plain().GetInt(c.key + "_used_key", -1);
        ASSERT_GE(listKey, 0);
        ASSERT_LT(listKey, EncryptedPlayerPrefs::kListKeyCount);
        EXPECT_EQ(Plain().GetString(c.key + "_encryption_check"), ExpectedCheck(c.type, listKey, c.text));
    }
}

TEST_F(DigestPrefs, ListKeysAreChosenAcrossTheWholeList) {
    // A fixed seed makes the 40 draws the same on each run, so the result does not vary by chance.
    rt::Random::Seed(5);
    std::vector<bool> seen(EncryptedPlayerPrefs::kListKeyCount, false);
    for (int i = 0; i < 40; ++i) {
        EncryptedPlayerPrefs::SetInt("SPREAD", i);
        // The checked access throws on an index outside the list, so a bad list key fails the test
        // instead of touching other memory.
        seen.at(static_cast<std::size_t>(Plain().GetInt("SPREAD_used_key"))) = true;
    }
    for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_TRUE(seen[k]) << "list key " << k << " never chosen";
}

TEST_F(DigestPrefs, TamperedValuesReadAsTheDefaultAndStayStored) {
    struct Case {
        std::string name;
        std::function<void()> tamper;
    };
    const std::vector<Case> cases = {
        {"value edited", [] { Plain().SetInt("PP_SHIELD", 5); }},
        {"check deleted", [] { Plain().DeleteKey("PP_SHIELD_encryption_check"); }},
        {"check edited", [] { Plain().SetString("PP_SHIELD_encryption_check", std::string(32, '0')); }},
        {"list key moved", [] {
             const int k = Plain().GetInt("PP_SHIELD_used_key");
             // The remainder keeps the moved key inside the list, so this case is refused by the
             // digest comparison and not by the range check that the next case covers.
             Plain().SetInt("PP_SHIELD_used_key", (k + 1) % EncryptedPlayerPrefs::kListKeyCount);
         }},
        {"list key out of range", [] { Plain().SetInt("PP_SHIELD_used_key", 99); }},
        {"value of another type", [] { Plain().SetString("PP_SHIELD", "1"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing the value anew restores all three entries, so each case starts from a good state
        // whatever the previous one damaged.
        EncryptedPlayerPrefs::SetInt("PP_SHIELD", 1);
        ASSERT_EQ(csKey::GetInt("PP_SHIELD"), 1);
        c.tamper();
        EXPECT_EQ(csKey::GetInt("PP_SHIELD"), 0);
        // The front reads a refused value as 0, while this call returns the default it was given.
        // Using 33 shows that the result comes from the caller and not from the store.
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("PP_SHIELD", 33), 33);
        EXPECT_TRUE(csKey::HasKey("PP_SHIELD")) << "the plain entry is still there";
    }
    EncryptedPlayerPrefs::SetInt("PP_SHIELD", 1);
    EXPECT_EQ(csKey::GetInt("PP_SHIELD"), 1) << "writing it again makes it good";
}

TEST_F(DigestPrefs, ValuesSealedUnderOtherKeysReadAsDefaults) {
    csKey::SetInt("PP_SOUNDBGM", 1);
    csKey::SetString("PP_VIDEO", "1/2/3/4/5");
    // The same database opened by a build with another private key.
    std::ofstream(data.path() / "settings.json") << R"({"digest": {"privateKey": "another-private-key!"}})";
    // Must follow the writing of the settings file, since this call takes up the new private key.
    // The checks stored above were made with the old key and stop matching, although the values
    // themselves are unchanged.
    EncryptedPlayerPrefs::Init();
    EXPECT_EQ(csKey::GetInt("PP_SOUNDBGM"), 0);
    EXPECT_EQ(csKey::GetString("PP_VIDEO"), "");
}

TEST_F(DigestPrefs, FrontStoresNoEmptyTextAndDeletesAllThreeEntries) {
    csKey::SetString("EMPTY", "");
    // Empty text leaves no entry at all, neither the value nor its check.
    EXPECT_FALSE(csKey::HasKey("EMPTY"));
    EXPECT_FALSE(Plain().HasKey("EMPTY_encryption_check"));

    csKey::SetFloat("GONE", 2.5f);
    EXPECT_FLOAT_EQ(csKey::GetFloat("GONE"), 2.5f);
    csKey::DeleteKey("GONE");
    for (const char* entry : {"GONE", "GONE_encryption_check", "GONE_used_key"}) EXPECT_FALSE(Plain().HasKey(entry)) << entry;
    EXPECT_EQ(csKey::GetFloat("GONE"), 0.0f);

    csKey::SetInt("A", 1);
    csKey::SetInt("B", 2);
    csKey::DeleteAll();
    EXPECT_FALSE(csKey::HasKey("A"));
    // Looks at the raw store because a leftover list key entry would not show through the front.
    EXPECT_FALSE(Plain().HasKey("B_used_key"));
}

TEST_F(DigestPrefs, StartDefaultsAreWrittenOnlyWhenAbsent) {
    // Set before the defaults are written, to show that an existing 12 is kept. After the key is
    // deleted further down, the same call writes the default of 300.
    csKey::SetInt(csKey::PP_FREEBOXTIME, 12);
    csKey::PlayInfo_Init();
    EXPECT_EQ(csKey::GetInt(csKey::PP_FREEBOXTIME), 12);
    EXPECT_EQ(csKey::GetInt(csKey::STARNUM), 0);
    // Reading 0 proves nothing by itself, since an absent key also reads as 0. This check shows
    // that the entry was really written.
    EXPECT_TRUE(csKey::HasKey(csKey::STARNUM));
    EXPECT_TRUE(csKey::HasKey(csKey::PP_ADBOXTIME));
    EXPECT_TRUE(csKey::HasKey(csKey::PP_ALARMSHOPLIST));
    csKey::DeleteKey(csKey::PP_FREEBOXTIME);
    csKey::PlayInfo_Init();
    EXPECT_EQ(csKey::GetInt(csKey::PP_FREEBOXTIME), 300);
}

TEST_F(DigestPrefs, AdClocksGrowUntilTheCapAndZeroOneByOne) {
    csKey::VideoTime_Init();
    EXPECT_EQ(csKey::GetString(csKey::PP_VIDEO), "900/900/0/0/0");
    csKey::SetString(csKey::PP_VIDEO, "900/2100/0/0/0");
    csKey::VideoTime_Init();
    EXPECT_EQ(csKey::GetString(csKey::PP_VIDEO), "900/2100/0/0/0") << "an existing value stays";

    csKey::AddVideoTime(100);
    // Each clock gains 100 except the second, which at 2100 is already past the cap and stays.
    EXPECT_EQ(csKey::GetString(csKey::PP_VIDEO), "1000/2100/100/100/100");
    csKey::SetString(csKey::PP_VIDEO, "2000/2001/0/0/0");
    csKey::AddVideoTime(5);
    // The cap is compared with the value before the addition, so a clock at exactly 2000 still
    // grows and may end above it.
    EXPECT_EQ(csKey::GetString(csKey::PP_VIDEO), "2005/2001/5/5/5") << "2000 still grows, 2001 no longer";

    csKey::ZeroVideoTime(csKey::VIDETIMELIST::StartReset);
    EXPECT_EQ(csKey::GetVideoTime(csKey::VIDETIMELIST::StartReset), 0);
    // Resetting one clock leaves the others alone: the first keeps its 2005 while the second drops
    // from 2001 to 0.
    EXPECT_EQ(csKey::GetVideoTime(csKey::VIDETIMELIST::MoneyMul), 2005);
}

TEST_F(DigestPrefs, UnreadableAdClocksCountAsANewInstall) {
    for (const char* stored : {"", "1/2/3", "a/b/c/d/e"}) {
        SCOPED_TRACE(stored);
        csKey::DeleteKey(csKey::PP_VIDEO);
        // The empty case stores nothing and so stands for a missing entry. The other two carry a
        // valid check but hold too few numbers, or pieces that are not numbers.
        if (*stored) csKey::SetString(csKey::PP_VIDEO, stored);
        EXPECT_EQ(csKey::GetVideoTime(csKey::VIDETIMELIST::MoneyMul), 900);
        csKey::AddVideoTime(10);
        // The addition starts from the new-install text 900/900/0/0/0 and writes the result back,
        // which makes the entry readable again.
        EXPECT_EQ(csKey::GetString(csKey::PP_VIDEO), "910/910/10/10/10");
    }
    csKey::SetString(csKey::PP_VIDEO, "5/5/5/5/5");
    Plain().SetString(csKey::PP_VIDEO, "1999/1999/1999/1999/1999");  // edited by hand
    // The edited text is well formed, but its check still belongs to "5/5/5/5/5". The answer is
    // therefore the new-install 900, neither the 5 nor the 1999.
    EXPECT_EQ(csKey::GetVideoTime(csKey::VIDETIMELIST::StartReset), 900);
}

}  // namespace
