/*
 * Exercises whole-file replacement on a real file system: content, permissions, leftover temporary
 * files, failures part-way, deferred flushing, links, and moving a damaged file aside. Each test
 * works in its own ScratchFolder, plants awkward files with plain streams, and then checks both
 * the named file and what else is left in the folder. The parameterised failure test arranges a
 * fault, attempts a write, undoes the fault and only then looks at the result.
 */
#include "platform/files/AtomicFile.hpp"
#include "platform/files/DamagedFile.hpp"

#include "platform/files/ScratchFolder.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

namespace {

using rt::AtomicFile;

// Writes straight to the path without the class under test, so a test can plant half-written or
// foreign files exactly as it wants them.
void Put(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Everything in the folder except the named file.
std::vector<std::string> Others(const std::filesystem::path& folder, const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != keep) names.push_back(entry.path().filename());
    return names;
}

TEST(AtomicFile, WriteReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    ScratchFolder folder;
    const auto file = folder / "BaseInfo.dat";
    EXPECT_FALSE(AtomicFile::Exists(file));
    EXPECT_EQ(AtomicFile::Read(file), std::nullopt);

    // The explicit length of 34 keeps the zero byte and the 11 characters after it; a plain
    // literal would stop at 22. The much shorter second write then shows that no tail of the first
    // survives.
    AtomicFile::Write(file, std::string("a longer first content\0with a zero", 34));
    AtomicFile::Write(file, "short");
    EXPECT_TRUE(AtomicFile::Exists(file));
    EXPECT_EQ(AtomicFile::Read(file), "short");
    EXPECT_THAT(Others(folder.Path(), "BaseInfo.dat"), testing::IsEmpty());
}

TEST(AtomicFile, WritesWithTheRequestedMode) {
    ScratchFolder folder;
    const auto file = folder / "secret";
    AtomicFile::Write(file, "x", AtomicFile::kPrivate);
    EXPECT_EQ(std::filesystem::status(file).permissions(), AtomicFile::kPrivate);
    // Replacing the file applies the mode of this call, here the default, rather than inheriting
    // the private mode of the file it replaces.
    AtomicFile::Write(file, "y");
    EXPECT_EQ(std::filesystem::status(file).permissions(), AtomicFile::kShared);
}

// A crash after the temporary file was written but before the rename leaves it behind.
TEST(AtomicFile, StrayTemporaryFileIsIgnoredByReadsAndRemovedByTheNextWrite) {
    ScratchFolder folder;
    const auto file = folder / "TutoInfo0.dat";
    AtomicFile::Write(file, "old");
    // The name must start with the prefix the class uses for this very file, or the next write
    // would have no reason to remove it. TutoInfo1.dat stands next to it to show that the cleanup
    // spares other files.
    const auto stray = folder / (AtomicFile::TempPrefix(file) + "k3Yq0z");
    Put(stray, "half-writ");
    Put(folder / "TutoInfo1.dat", "neighbour");

    EXPECT_EQ(AtomicFile::Read(file), "old");
    AtomicFile::Write(file, "new");
    EXPECT_EQ(AtomicFile::Read(file), "new");
    EXPECT_FALSE(std::filesystem::exists(stray));
    EXPECT_EQ(AtomicFile::Read(folder / "TutoInfo1.dat"), "neighbour");
}

// Ways a write can fail part-way on a real system; each must keep the old content intact.
struct Failure {
    const char* name;
    std::function<bool(const std::filesystem::path& folder)> arrange;  // false: not possible here
    // Called only after arrange returned true.
    std::function<void()> undo;
};

// GoogleTest finds this by argument-dependent lookup; without it a parameter would be printed as
// raw bytes.
void PrintTo(const Failure& c, std::ostream* out) { *out << c.name; }

// Lives outside the table because the arrange and undo lambdas capture nothing and have to share
// the limit through it.
rlimit gSavedLimit;

const Failure kFailures[] = {
    {"DiskFullPartWay",
     [](const std::filesystem::path&) {
         // The file-size limit holds for root too: the temporary file fills up after 8 bytes.
         std::signal(SIGXFSZ, SIG_IGN);
         getrlimit(RLIMIT_FSIZE, &gSavedLimit);
         rlimit small = gSavedLimit;
         // Only the soft limit drops. The hard limit stays, so undo can raise it again without
         // privileges. With SIGXFSZ ignored, writing past 8 bytes fails with an error instead of
         // killing the test process.
         small.rlim_cur = 8;
         return setrlimit(RLIMIT_FSIZE, &small) == 0;
     },
     [] {
         setrlimit(RLIMIT_FSIZE, &gSavedLimit);
         std::signal(SIGXFSZ, SIG_DFL);
     }},
    {"ReadOnlyFolder",
     [](const std::filesystem::path& folder) {
         if (geteuid() == 0) return false;  // root writes anyway
         // Mode 0500 allows listing and entering but not creating entries. The undo step is empty
         // because ScratchFolder makes its subfolders writable again before it removes them.
         return chmod(folder.c_str(), 0500) == 0;
     },
     [] {}},
};

class AtomicFileFailure : public testing::TestWithParam<Failure> {};

TEST_P(AtomicFileFailure, ReportsTheFileAndKeepsTheOldContent) {
    ScratchFolder scratch;
    const auto folder = scratch / "Kestrune";
    std::filesystem::create_directory(folder);
    const auto file = folder / "ChrEquipInfo_0.dat";
    // Has to come before the fault is arranged: this text is 11 bytes long and would itself hit
    // the 8-byte limit.
    AtomicFile::Write(file, "0/-1/0/0/-1");

    if (!GetParam().arrange(folder)) GTEST_SKIP() << "cannot arrange this failure here";
    std::string message;
    try {
        AtomicFile::Write(file, "1/2/3/4/5 and much more than eight bytes");
    } catch (const rt::FileError& e) {
        message = e.what();
    }
    // Undone before any check, because the file-size limit holds for the whole process and not
    // just for the file under test.
    GetParam().undo();

    // If the write threw nothing, the message is still empty and this check fails.
    EXPECT_THAT(message, testing::HasSubstr("ChrEquipInfo_0.dat"));
    EXPECT_EQ(AtomicFile::Read(file), "0/-1/0/0/-1");
    EXPECT_THAT(Others(folder, "ChrEquipInfo_0.dat"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, AtomicFileFailure, testing::ValuesIn(kFailures),
                         [](const auto& info) { return info.param.name; });

// A write that leaves its flush for later is in place at once; the flush skips what is no
// longer the file that was written.
TEST(AtomicFile, AWriteFlushedLaterIsInPlaceAtOnce) {
    ScratchFolder folder;
    const auto file = folder / "BaseInfo.dat";
    AtomicFile::Write(file, "old");
    AtomicFile::Write(file, "new", AtomicFile::kShared, AtomicFile::Sync::Later);
    EXPECT_EQ(AtomicFile::Read(file), "new");
    EXPECT_THAT(Others(folder.Path(), "BaseInfo.dat"), testing::IsEmpty());
    std::filesystem::create_symlink(file, folder / "link.dat");
    // Of these five paths only the second is still a regular file. The others are a missing file,
    // a path beneath a regular file, a link and a path in a missing folder, and none of them may
    // make the call throw.
    EXPECT_NO_THROW(AtomicFile::MakeDurable(
        {folder / "gone.dat", file, file / "under a file.dat", folder / "link.dat", folder / "gone" / "x.dat"}));
    EXPECT_EQ(AtomicFile::Read(file), "new");
}

TEST(AtomicFile, ReportsFailuresOtherThanAMissingFile) {
    ScratchFolder folder;
    EXPECT_THROW(AtomicFile::Write(folder / "no-such-folder" / "x.dat", "x"), rt::FileError);
    EXPECT_THROW(AtomicFile::Read(folder.Path()), rt::FileError);  // a folder, not a file
    EXPECT_FALSE(AtomicFile::Exists(folder.Path()));
}

// Nothing read or appended goes through a link in the file's place, dangling or not.
TEST(AtomicFile, ALinkOrFolderInTheFilesPlaceIsDamageNeverFollowed) {
    ScratchFolder folder;
    const auto file = folder / "settings.json";
    Put(folder / "target", "outside");
    std::filesystem::create_symlink(folder / "target", file);
    std::filesystem::create_symlink(folder / "nowhere", folder / "dangling");
    std::filesystem::create_directory(folder / "folder");
    for (const auto& place : {file, folder / "dangling", folder / "folder"}) {
        EXPECT_THROW(AtomicFile::Read(place), rt::DamagedFile) << place;
        EXPECT_THROW(AtomicFile::Append(place, "x"), rt::DamagedFile) << place;
    }
    EXPECT_EQ(AtomicFile::Read(folder / "target"), "outside");
    // Appending through the dangling link would have created its target, so the absence of that
    // file shows the link was not followed.
    EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
    AtomicFile::Write(file, "inside");
    // symlink_status looks at the entry itself; status would follow a link and report a regular
    // file either way.
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
    EXPECT_EQ(AtomicFile::Read(folder / "target"), "outside") << "the write replaced the link, not its target";
}

TEST(AtomicFile, KeepAsideMovesFoldersAndLinksOverOlderOnesOfAnotherKind) {
    ScratchFolder folder;
    const auto file = folder / "BaseInfo.dat";
    std::filesystem::create_directory(file);
    Put(file / "inside", "kept");
    Put(folder / "BaseInfo.dat.corrupt", "older garbage");
    // A plain rename cannot put a folder over an existing file, nor a link over a folder. The
    // older .corrupt entry therefore has to go first, whatever its kind, and the second call below
    // meets the folder that this one moved.
    EXPECT_EQ(AtomicFile::KeepAside(file), folder / "BaseInfo.dat.corrupt");
    EXPECT_EQ(AtomicFile::Read(folder / "BaseInfo.dat.corrupt" / "inside"), "kept");
    std::filesystem::create_symlink(folder / "nowhere", file);
    EXPECT_EQ(AtomicFile::KeepAside(file), folder / "BaseInfo.dat.corrupt");
    EXPECT_EQ(std::filesystem::read_symlink(folder / "BaseInfo.dat.corrupt"), folder / "nowhere");
}

TEST(AtomicFile, KeepAsideMovesAnUnreadableFileOutOfTheWay) {
    ScratchFolder folder;
    const auto file = folder / "Gacha.dat";
    Put(file, "garbage");
    Put(folder / "Gacha.dat.corrupt", "older garbage");
    EXPECT_EQ(AtomicFile::KeepAside(file), folder / "Gacha.dat.corrupt");
    EXPECT_FALSE(AtomicFile::Exists(file));
    EXPECT_EQ(AtomicFile::Read(folder / "Gacha.dat.corrupt"), "garbage");
    // Nothing is left at the path after the first move, so a second call must throw and not hand
    // back the name of the older copy.
    EXPECT_THROW(AtomicFile::KeepAside(file), rt::FileError);
}

}  // namespace
