/*
 * Checks that saved text reaches the disk as one encoded string record and loads back unchanged,
 * and that a damaged file is logged, moved aside and then treated as missing.
 */
#include "platform/files/SaveFile.hpp"

#include "platform/files/AtomicFile.hpp"
#include "platform/files/ScratchFolder.hpp"
#include "platform/files/StringRecord.hpp"
#include "platform/WarningLog.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;

TEST(SaveFile, SavedTextIsTheRecordOnDiskAndLoadsBack) {
    ScratchFolder folder;
    const auto file = folder / "ChrEquipInfo_0.dat";
    EXPECT_EQ(rt::SaveFile::Load(file), std::nullopt);
    rt::SaveFile::Save(file, "0/-1/0/0/-1");
    EXPECT_EQ(rt::AtomicFile::Read(file), rt::StringRecord::Encode("0/-1/0/0/-1"));
    EXPECT_EQ(rt::SaveFile::Load(file), "0/-1/0/0/-1");
}

TEST(SaveFile, UnreadableFileIsReportedKeptAsideAndReadAsMissing) {
    ScratchFolder folder;
    const auto file = folder / "BaseInfo.dat";
    // Keeps 30 of 46 bytes. The header takes 22, the length prefix at byte 22 announces 22 bytes
    // of text, and only 7 follow.
    const std::string cut = rt::StringRecord::Encode("0/0/0/0/3000/0/0/0/0/0").substr(0, 30);
    rt::AtomicFile::Write(file, cut);

    const WarningLog log;
    EXPECT_EQ(rt::SaveFile::Load(file), std::nullopt);
    EXPECT_EQ(log.Lines(), 1);
    EXPECT_THAT(log.Text(), HasSubstr("BaseInfo.dat' is unreadable (save record at byte 22: text length 22 exceeds"));
    EXPECT_THAT(log.Text(), HasSubstr("kept aside as"));
    // The damaged bytes must survive unchanged under the new name.
    EXPECT_EQ(rt::AtomicFile::Read(folder / "BaseInfo.dat.corrupt"), cut);
    EXPECT_FALSE(rt::AtomicFile::Exists(file));
}

}  // namespace
