/*
 * Checks that encrypted preferences come back after a reopen, that altered ones read as absent,
 * and that a missing or unusable key file is replaced. The fixture keeps a scratch folder, a
 * database and a store; tests write through Prefs(), and Reopen() drops both objects so that later
 * reads come from disk. Sealed() and Reseal() go around the store to the raw rows. A WarningLog
 * set up before the step under test catches what that step reports.
 */
#include "platform/store/SecurePrefs.hpp"

#include "platform/WarningLog.hpp"
#include "platform/files/ScratchFolder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

namespace {

using testing::HasSubstr;
using testing::Not;

class SecurePrefsTest : public testing::Test {
protected:
    // The store is built on *db_, so it is dropped before the database and made after it. Both are
    // gone before the file is opened again, so nothing held in memory can answer for the disk.
    void Reopen() {
        prefs_.reset();
        db_.reset();
        db_ = std::make_unique<rt::PrefsDatabase>(folder_ / "prefs.sqlite");
        prefs_ = std::make_unique<rt::SecurePrefs>(*db_, KeyFile());
    }
    // Opens on first use, not in the constructor, which lets a test put a bad key file in place
    // before the store looks for it.
    rt::SecurePrefs& Prefs() {
        if (!prefs_) Reopen();
        return *prefs_;
    }
    std::filesystem::path KeyFile() const { return folder_ / "secure.key"; }

    // Reads through db_, which is null until Prefs() or Reopen() has run, so a test must touch the
    // store first.
    std::vector<std::uint8_t> Sealed(const std::string& key) {
        auto select = db_->Prepare("SELECT sealed FROM secure_prefs WHERE key = ?1");
        select.BindText(1, key);
        EXPECT_TRUE(select.Step()) << key;
        return select.ColumnBlob(0);
    }
    void Reseal(const std::string& key, const std::vector<std::uint8_t>& sealed) {
        db_->Prepare("UPDATE secure_prefs SET sealed = ?2 WHERE key = ?1").BindText(1, key).BindBlob(2, sealed).Run();
    }

    // Members are destroyed in reverse order: the store, then its database, then the folder that
    // holds their files.
    ScratchFolder folder_;
    std::unique_ptr<rt::PrefsDatabase> db_;
    std::unique_ptr<rt::SecurePrefs> prefs_;
};

const std::string kTimerData = R"({"daily":98765,"left":[30,60]})";

TEST_F(SecurePrefsTest, ValuesSurviveClosingAndReopening) {
    Prefs().SetInt("ExtStarCount", 12);
    Prefs().SetInt("gacha_open_num", -3);
    Prefs().SetFloat("HealthCount", 0.35f);
    Prefs().SetString("OfflineTime", "06/11/2024 21:05:09");
    Prefs().SetString("timer_ctrl_data", kTimerData);
    Reopen();
    EXPECT_EQ(Prefs().GetInt("ExtStarCount"), 12);
    EXPECT_EQ(Prefs().GetInt("gacha_open_num"), -3);
    // Plain equality is right here: the very same float must come back, and a failed read would
    // show as 1.0.
    EXPECT_EQ(Prefs().GetFloat("HealthCount", 1.0f), 0.35f);
    EXPECT_EQ(Prefs().GetString("OfflineTime"), "06/11/2024 21:05:09");
    EXPECT_EQ(Prefs().GetString("timer_ctrl_data"), kTimerData);
    EXPECT_TRUE(Prefs().HasKey("timer_ctrl_data"));
}

TEST_F(SecurePrefsTest, AbsentOrOtherTypeReadsAsTheDefault) {
    Prefs().SetInt("SuperVideoCount", 2);
    EXPECT_FALSE(Prefs().HasKey("RateInterval"));
    EXPECT_EQ(Prefs().GetInt("RateInterval", 5), 5);
    EXPECT_EQ(Prefs().GetFloat("HealthCount", 1.0f), 1.0f);
    // A stored int is not converted: 2 read as text or as a float gives the caller's default.
    EXPECT_EQ(Prefs().GetString("SuperVideoCount", "none"), "none");
    EXPECT_EQ(Prefs().GetFloat("SuperVideoCount", 7.0f), 7.0f);
    // Text under the same key replaces the int, and "2" is not parsed back into a number.
    Prefs().SetString("SuperVideoCount", "2");
    EXPECT_EQ(Prefs().GetInt("SuperVideoCount", -1), -1);
}

TEST_F(SecurePrefsTest, ValuesAreNotStoredInTheClear) {
    Prefs().SetString("timer_ctrl_data", kTimerData);
    const auto sealed = Sealed("timer_ctrl_data");
    // Built from iterators, so a zero byte in the sealed data does not cut the search short.
    const std::string bytes(sealed.begin(), sealed.end());
    EXPECT_THAT(bytes, Not(HasSubstr("98765")));
}

TEST_F(SecurePrefsTest, KeyFileIsMadeOnFirstUseAndOnlyTheUserMayReadIt) {
    Prefs();
    ASSERT_TRUE(std::filesystem::exists(KeyFile()));
    EXPECT_EQ(std::filesystem::file_size(KeyFile()), 32u);
    // Equality, not a mask test: one extra permission bit for group or others fails it.
    EXPECT_EQ(std::filesystem::status(KeyFile()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Edits made to the database behind the store's back; each must read as absent.
struct Tampering {
    const char* name;
    // Gets the sealed bytes of the key under test and of a second key, and returns what to store
    // in place of the first.
    std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t> own, std::vector<std::uint8_t> other)> edit;
};

void PrintTo(const Tampering& c, std::ostream* out) { *out << c.name; }

class SecurePrefsTampering : public SecurePrefsTest, public testing::WithParamInterface<Tampering> {};

TEST_P(SecurePrefsTampering, ReadsAsAbsentAndWarnsOnceWithoutTheValue) {
    Prefs().SetString("timer_ctrl_data", kTimerData);
    Prefs().SetString("OfflineTime", "01/02/2024 03:04:05");
    Reseal("timer_ctrl_data", GetParam().edit(Sealed("timer_ctrl_data"), Sealed("OfflineTime")));

    const WarningLog log;
    EXPECT_EQ(Prefs().GetString("timer_ctrl_data", "default"), "default");
    EXPECT_FALSE(Prefs().HasKey("timer_ctrl_data"));
    EXPECT_TRUE(Prefs().IsStored("timer_ctrl_data")) << "told apart from a value never stored";
    EXPECT_FALSE(Prefs().IsStored("never_stored"));
    EXPECT_EQ(Prefs().GetString("OfflineTime"), "01/02/2024 03:04:05");
    // GetString and HasKey both met the bad value, yet one line is logged; the intact OfflineTime
    // adds none.
    EXPECT_EQ(log.Lines(), 1) << log.Text();
    EXPECT_THAT(log.Text(), HasSubstr("'timer_ctrl_data' failed to authenticate"));
    EXPECT_THAT(log.Text(), Not(HasSubstr("98765")));
    EXPECT_THAT(log.Text(), Not(HasSubstr("01/02/2024")));

    // Writing the key again makes it good, and a later tampering warns again.
    Prefs().SetString("timer_ctrl_data", "{}");
    EXPECT_EQ(Prefs().GetString("timer_ctrl_data"), "{}");
    // An empty blob fails too. The write above ended the silence for this key, so the count goes
    // from 1 to 2.
    Reseal("timer_ctrl_data", {});
    EXPECT_FALSE(Prefs().HasKey("timer_ctrl_data"));
    EXPECT_EQ(log.Lines(), 2) << log.Text();
}

// Inverts the lowest bit of one byte, the smallest change possible; at() throws if the index is
// past the end.
std::vector<std::uint8_t> Flip(std::vector<std::uint8_t> bytes, size_t at) {
    bytes.at(at) ^= 0x01;
    return bytes;
}

// The last case swaps in bytes that are intact and sealed by the same store, so it passes only if
// a sealed value is tied to the key it was stored under.
INSTANTIATE_TEST_SUITE_P(
    Edits, SecurePrefsTampering,
    testing::Values(Tampering{"FlippedNonce", [](auto own, auto) { return Flip(own, 0); }},
                    Tampering{"FlippedCiphertext", [](auto own, auto) { return Flip(own, 14); }},
                    Tampering{"FlippedTag", [](auto own, auto) { return Flip(own, own.size() - 1); }},
                    Tampering{"Truncated", [](auto own, auto) { own.resize(own.size() - 1); return own; }},
                    Tampering{"TooShort", [](auto, auto) { return std::vector<std::uint8_t>(20, 0); }},
                    Tampering{"SwappedInFromAnotherKey", [](auto, auto other) { return other; }}),
    [](const auto& info) { return info.param.name; });

TEST_F(SecurePrefsTest, LostKeyFileMakesANewKeyAndOldValuesReadAsAbsent) {
    Prefs().SetInt("ExtStarCount", 12);
    Prefs().SetFloat("HealthCount", 0.5f);
    // The store is closed first, so that Reopen has to look for the key file and finds it gone.
    prefs_.reset();
    std::filesystem::remove(KeyFile());

    const WarningLog log;
    Reopen();
    EXPECT_THAT(log.Text(), HasSubstr("the 2 values stored under the old key now read as absent"));
    EXPECT_EQ(std::filesystem::status(KeyFile()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(Prefs().GetInt("ExtStarCount"), 0);
    EXPECT_EQ(Prefs().GetFloat("HealthCount", 1.0f), 1.0f);
    EXPECT_THAT(log.Text(), Not(HasSubstr("failed to authenticate"))) << "they are gone, not warned about at every start";

    // A value written after the loss must outlive another reopen, which shows that the new key was
    // saved.
    Prefs().SetInt("ExtStarCount", 13);
    Reopen();
    EXPECT_EQ(Prefs().GetInt("ExtStarCount"), 13);
}

TEST_F(SecurePrefsTest, DamagedKeyFileIsKeptAsideAndReplaced) {
    // The temporary stream closes at the end of this statement, so the 9 bytes are on disk before
    // Prefs() opens the store.
    std::ofstream(KeyFile()) << "too short";
    const WarningLog log;
    Prefs().SetInt("InstalInterval", 1);
    EXPECT_THAT(log.Text(), HasSubstr("a key of 9 bytes"));
    EXPECT_EQ(std::filesystem::file_size(KeyFile()), 32u);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "secure.key.corrupt"));
    Reopen();
    EXPECT_EQ(Prefs().GetInt("InstalInterval"), 1);
}

TEST_F(SecurePrefsTest, AFolderOrLinkInTheKeysPlaceIsKeptAsideAndTheOldValuesGoWithOneWarning) {
    for (const bool link : {false, true}) {
        Prefs().SetInt("ExtStarCount", 12);
        prefs_.reset();
        std::filesystem::remove(KeyFile());
        // The link's target does not exist. Were the new key written through the link, elsewhere
        // would appear, which a check below rules out.
        if (link) std::filesystem::create_symlink(folder_ / "elsewhere", KeyFile());
        else std::filesystem::create_directory(KeyFile());
        const WarningLog log;
        Reopen();
        EXPECT_EQ(Prefs().GetInt("ExtStarCount"), 0);
        EXPECT_EQ(log.Lines(), 1) << log.Text();
        EXPECT_THAT(log.Text(), HasSubstr(link ? "a link in its place" : "a folder in its place"));
        EXPECT_EQ(std::filesystem::file_size(KeyFile()), 32u);
        EXPECT_FALSE(std::filesystem::exists(folder_ / "elsewhere"));
        // Frees the name for the second pass, which runs in the same folder. For a link, the link
        // itself is removed, not its target.
        std::filesystem::remove_all(folder_ / "secure.key.corrupt");
    }
}

}  // namespace
