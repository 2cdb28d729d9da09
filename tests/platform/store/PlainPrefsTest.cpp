/*
 * Exercises a key-value store in an SQLite file, with reopening, second connections and damaged
 * files. Values are written on the fixture's connection and often read back after a reopen or
 * through another connection, which shows what really reached the file. Transactions are held by a
 * guard object, whose end commits or undoes the changes. File damage is done while the database is
 * closed; opening it then must move the bad entry aside, log one warning and start an empty
 * database.
 */
#include "platform/store/PlainPrefs.hpp"

#include "platform/files/ScratchFolder.hpp"
#include "platform/store/SecurePrefs.hpp"
#include "platform/WarningLog.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

class PlainPrefsTest : public testing::Test {
protected:
    // The store refers to the database and goes first. Both are closed before the file is opened
    // again; assigning straight away would build the new connection while the old one was still
    // open.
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
    // Spliced into SQL text, this key would end the statement and drop the table. Reading its
    // value back shows that it is handled as data.
    const std::string hostileKey = "k'); DROP TABLE plain_prefs; --";
    Prefs().SetInt("PP_SOUNDBGM", 1);
    // The smallest int, written in two parts because 2147483648 does not fit an int before the
    // minus applies.
    Prefs().SetInt("PP_LanguageNum", -2147483647 - 1);
    Prefs().SetFloat("HealthCount", 0.1f);
    Prefs().SetString("PP_VIDEO", "900/900/0/0/0");
    // A default string_view has a null data pointer. It must be stored as empty text, not as a
    // missing value; the default "absent" below tells the two apart.
    Prefs().SetString("PP_SOUNDBGM_encryption_check", std::string_view());
    Prefs().SetString(hostileKey, "\xEB\xB3\xB4\xEC\x83\x81 '\"");
    Reopen();
    EXPECT_EQ(Prefs().GetInt("PP_SOUNDBGM"), 1);
    EXPECT_EQ(Prefs().GetInt("PP_LanguageNum"), -2147483647 - 1);
    // 0.1f has no exact binary form, so exact equality asks for the same float back, without
    // rounding on the way.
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

// Another connection sees the changes of a transaction only once the outermost one ends well,
// and never those of one ended by an exception.
TEST_F(PlainPrefsTest, ChangesMadeTogetherAreSeenTogetherOrNotAtAll) {
    Prefs().SetInt("PP_SHIELD", 0);
    rt::PrefsDatabase other(folder_ / "prefs.sqlite");
    const rt::PlainPrefs seen(other);
    {
        // The guard needs a name: a temporary would end the transaction at the semicolon.
        const auto outer = Prefs().Together();
        Prefs().SetInt("PP_SHIELD", 1);
        {
            const auto inner = Prefs().Together();
            Prefs().SetString("PP_SHIELD_encryption_check", "digest");
        }
        EXPECT_EQ(seen.GetInt("PP_SHIELD"), 0);
        EXPECT_FALSE(seen.HasKey("PP_SHIELD_encryption_check")) << "the inner end commits nothing";
    }
    EXPECT_EQ(seen.GetInt("PP_SHIELD"), 1);
    EXPECT_EQ(seen.GetString("PP_SHIELD_encryption_check"), "digest");
    try {
        const auto failed = Prefs().Together();
        Prefs().SetInt("PP_SHIELD", 2);
        Prefs().DeleteKey("PP_SHIELD_encryption_check");
        // Unwinding destroys the guard while the exception is in flight, which undoes both the set
        // and the delete.
        throw std::runtime_error("a step of the change failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(seen.GetInt("PP_SHIELD"), 1);
    // Read on the writing connection, so the change is undone there and not merely hidden from the
    // other.
    EXPECT_EQ(Prefs().GetString("PP_SHIELD_encryption_check"), "digest");
}

// What each getter returns after the key was last set with one type; -1 marks the default.
struct LastSet {
    const char* name;
    std::function<void(rt::PlainPrefs&)> set;
    int asInt;
    float asFloat;
    std::string asText;
};

// GoogleTest finds this by name and prints the case's name; a std::function has no readable form.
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

// Nothing is converted between types: the text 3 reads as the default for an int, not as 3.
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
    // This key starts with the deleted one, so the delete must match whole keys.
    EXPECT_TRUE(Prefs().HasKey("PP_SHIELD_used_key"));

    Prefs().DeleteAll();
    EXPECT_FALSE(Prefs().HasKey("PP_SHIELD_used_key"));
    EXPECT_EQ(secure.GetInt("ExtStarCount"), 4);
}

// What can stand in the database's place; each leaves the plain store holding one value.
struct DamagedDatabase {
    const char* name;
    std::function<void(const ScratchFolder&)> spoil;
};

void Resize(const std::filesystem::path& file, std::uintmax_t size) { std::filesystem::resize_file(file, size); }

// Opening for both input and output keeps the content; output alone would empty the file. Offsets
// count from 0, so 4096 is the first byte of the second 4096-byte page.
void Patch(const std::filesystem::path& file, std::streamoff at, char byte) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(at);
    out.put(byte);
}

class PrefsDatabaseDamage : public PlainPrefsTest, public testing::WithParamInterface<DamagedDatabase> {};

TEST_P(PrefsDatabaseDamage, IsReportedOnceKeptAsideAndMadeAnew) {
    Prefs().SetInt("REVIEWNUM", 2);
    // Gives the file further pages, which the halving and the page header case need to hit.
    Prefs().SetString("PP_VIDEO", std::string(9000, '9'));  // more than one page
    prefs_.reset();
    db_.reset();
    GetParam().spoil(folder_);
    {
        const WarningLog log;
        Reopen();
        EXPECT_EQ(log.Lines(), 1) << log.Text();
        EXPECT_THAT(log.Text(), testing::HasSubstr("prefs.sqlite"));
        EXPECT_THAT(log.Text(), testing::HasSubstr(".corrupt"));
    }
    EXPECT_FALSE(Prefs().HasKey("REVIEWNUM"));
    Prefs().SetInt("REVIEWNUM", 3);
    // The second opening must be quiet, which shows that the replacement opens normally and the
    // damage is not reported again.
    const WarningLog log;
    Reopen();
    EXPECT_EQ(Prefs().GetInt("REVIEWNUM"), 3);
    EXPECT_EQ(log.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PrefsDatabaseDamage,
    testing::Values(
        DamagedDatabase{"NotADatabase", [](const ScratchFolder& f) { std::ofstream(f / "prefs.sqlite") << std::string(600, 'x'); }},
        DamagedDatabase{"Zeros", [](const ScratchFolder& f) {
                            // Taken before the stream below empties the file, so the zeros fill
                            // the old length.
                            const auto size = std::filesystem::file_size(f / "prefs.sqlite");
                            std::ofstream(f / "prefs.sqlite") << std::string(size, '\0');
                        }},
        DamagedDatabase{"Halved", [](const ScratchFolder& f) { Resize(f / "prefs.sqlite", std::filesystem::file_size(f / "prefs.sqlite") / 2); }},
        // The type byte of the b-tree page header of page 2.
        DamagedDatabase{"PageHeaderByte", [](const ScratchFolder& f) { Patch(f / "prefs.sqlite", 4096, 0x0F); }},
        DamagedDatabase{"Folder", [](const ScratchFolder& f) {
                            std::filesystem::remove(f / "prefs.sqlite");
                            std::filesystem::create_directory(f / "prefs.sqlite");
                        }},
        DamagedDatabase{"DanglingLink", [](const ScratchFolder& f) {
                            std::filesystem::remove(f / "prefs.sqlite");
                            std::filesystem::create_symlink(f / "elsewhere" / "prefs.sqlite", f / "prefs.sqlite");
                        }},
        DamagedDatabase{"LinkToAnotherFile", [](const ScratchFolder& f) {
                            std::filesystem::rename(f / "prefs.sqlite", f / "outside.sqlite");
                            // The target is an intact database with REVIEWNUM in it, yet the test
                            // expects the key to be missing: the link itself counts as damage.
                            std::filesystem::create_symlink(f / "outside.sqlite", f / "prefs.sqlite");
                        }},
        DamagedDatabase{"FolderInTheWalsPlace", [](const ScratchFolder& f) { std::filesystem::create_directory(f / "prefs.sqlite-wal"); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlainPrefsTest, TheDamagedFileIsKeptAsideWithItsCompanions) {
    Prefs().SetInt("REVIEWNUM", 2);
    prefs_.reset();
    db_.reset();
    std::ofstream(folder_ / "prefs.sqlite") << std::string(600, 'x');
    std::ofstream(folder_ / "prefs.sqlite-wal") << "wal";
    std::ofstream(folder_ / "prefs.sqlite-shm") << "shm";
    Reopen();
    // 600 bytes is the size of the spoiled file, so it is that file which was put aside.
    EXPECT_EQ(std::filesystem::file_size(folder_ / "prefs.sqlite.corrupt"), 600u);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "prefs.sqlite-wal.corrupt"));
    EXPECT_TRUE(std::filesystem::exists(folder_ / "prefs.sqlite-shm.corrupt"));
}

// A table lost under a running game (as a page damaged after the check would lose it): reads
// give their defaults and changes are dropped, each failure logged once, nothing thrown.
TEST_F(PlainPrefsTest, StatementsThatFailMidRunGiveDefaultsAndAreLoggedOnce) {
    Prefs().SetInt("REVIEWNUM", 2);
    {
        // A connection of its own, closed again by the block, so the table disappears without the
        // fixture's store taking part.
        rt::PrefsDatabase other(folder_ / "prefs.sqlite");
        other.Exec("DROP TABLE plain_prefs");
    }
    const WarningLog log;
    EXPECT_EQ(Prefs().GetInt("REVIEWNUM", 7), 7);
    EXPECT_EQ(Prefs().GetInt("REVIEWNUM", 7), 7);
    EXPECT_FALSE(Prefs().HasKey("REVIEWNUM"));
    EXPECT_EQ(Prefs().GetString("PP_VIDEO", "900/900/0/0/0"), "900/900/0/0/0");
    EXPECT_NO_THROW(Prefs().SetInt("REVIEWNUM", 3));
    EXPECT_NO_THROW(Prefs().SetInt("REVIEWNUM", 4));
    EXPECT_NO_THROW(Prefs().DeleteAll());
    // Seven calls give three lines: the getters and HasKey share one warning, and so do the two
    // sets.
    EXPECT_EQ(log.Lines(), 3) << log.Text();  // the read, the insert and the delete, once each
    EXPECT_THAT(log.Text(), testing::HasSubstr("no such table"));
}

}  // namespace
