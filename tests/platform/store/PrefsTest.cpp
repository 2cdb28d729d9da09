/*
 * Checks which folder the static plain and secure stores read and write when the data folder
 * changes. A store is bound to the folder in use when it is first opened or prepared, and stays
 * there until Close. So moving to another folder takes Close first, then DataFolder::Set, then the
 * next access.
 */
#include "platform/store/Prefs.hpp"

#include "platform/files/DataFolder.hpp"
#include "platform/files/ScratchFolder.hpp"

#include <gtest/gtest.h>

TEST(Prefs, StoresLiveInTheDataFolderInUse) {
    ScratchFolder first;
    ScratchFolder second;
    rt::DataFolder::Set(first.Path());
    rt::Prefs::Plain().SetInt("PP_SOUNDEFFECT", 1);
    rt::Prefs::Secure().SetInt("ExtStarCount", 2);
    EXPECT_TRUE(std::filesystem::exists(first / "prefs.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(first / "secure.key"));

    // Without Close, the open stores would go on serving the first folder, and the absent key and
    // the 0 below would not show.
    rt::Prefs::Close();
    rt::DataFolder::Set(second.Path());
    EXPECT_FALSE(rt::Prefs::Plain().HasKey("PP_SOUNDEFFECT"));
    EXPECT_EQ(rt::Prefs::Secure().GetInt("ExtStarCount"), 0);

    rt::Prefs::Close();
    rt::DataFolder::Set(first.Path());
    EXPECT_EQ(rt::Prefs::Plain().GetInt("PP_SOUNDEFFECT"), 1);
    EXPECT_EQ(rt::Prefs::Secure().GetInt("ExtStarCount"), 2);
    rt::Prefs::Close();
    rt::DataFolder::Set({});
}

// Stores opened ahead are those of the folder in use when asked, and keep what is set in them.
TEST(Prefs, StoresPreparedAheadAreTheFolderInUseThen) {
    ScratchFolder folder;
    ScratchFolder later;
    rt::DataFolder::Set(folder.Path());
    rt::Prefs::Prepare();
    rt::Prefs::Prepare();  // once is enough; again changes nothing
    rt::DataFolder::Set(later.Path());
    rt::Prefs::Secure().SetInt("HealthCount", 3);
    rt::Prefs::Plain().SetInt("REVIEWNUM", 2);
    EXPECT_TRUE(std::filesystem::exists(folder / "secure.key"));
    // The folder changed after Prepare, but the stores did not follow: both writes went to the
    // earlier one.
    EXPECT_FALSE(std::filesystem::exists(later / "prefs.sqlite"));

    rt::Prefs::Close();
    rt::DataFolder::Set(folder.Path());
    rt::Prefs::Prepare();
    EXPECT_EQ(rt::Prefs::Secure().GetInt("HealthCount"), 3);
    EXPECT_EQ(rt::Prefs::Plain().GetInt("REVIEWNUM"), 2);
    rt::Prefs::Close();
    rt::DataFolder::Set({});
}
