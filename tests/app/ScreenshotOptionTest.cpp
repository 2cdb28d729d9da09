// --screenshot on the real program, headless: the stage fixture drawn and written as PNGs at
// the frames asked for.
#include "platform/render/PngFile.hpp"
#include "support/Program.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Samples one pixel in three along both axes and counts the distinct colours among them. A 1280 by
// 720 picture gives 427 x 240 = 102480 samples. Alpha is left out, so pixels differing only in
// alpha count as one colour.
int Colours(const rt::Image& image) {
    std::set<std::uint32_t> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            rt::Rgba8 p = image.At(x, y);
            seen.insert(p.r << 16 | p.g << 8 | p.b);
        }
    return static_cast<int>(seen.size());
}

TEST(ScreenshotOption, HeadlessRunWritesEveryFrameAskedFor) {
    TempDir dir;
    const auto early = dir.path() / "early.png", last = dir.path() / "last.png";
    // The "@2" suffix asks for the picture at frame 2. The second option has no suffix and gives
    // the picture at the end of the run, here frame 8.
    const auto run = RunKestrune({"--headless", "--frames", "8", "--content-dir", KESTRUNE_TEST_DIR "/fixtures/render-stage",
                                  "--data-dir", (dir.path() / "data").string(), "--screenshot", early.string() + "@2",
                                  "--screenshot", last.string()},
                                 dir.path());
    // Stops here on a failed run, because the reads below need both files to exist.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    rt::Image a = rt::PngFile::Read(early), b = rt::PngFile::Read(last);
    EXPECT_EQ(a.width(), 1280);
    EXPECT_EQ(a.height(), 720);
    EXPECT_GT(Colours(a), 200);  // a picture, not a cleared screen
    int changed = 0;
    for (int y = 0; y < 720; y += 4)
        for (int x = 0; x < 1280; x += 4) changed += a.At(x, y) != b.At(x, y);
    EXPECT_GT(changed, 100);  // the characters moved between frame 2 and frame 8
}

struct UnwritableShot {
    std::string name;
    std::filesystem::path file;  // below the test's folder
    bool needsPermissions;       // root writes into a read-only folder all the same
};

TEST(ScreenshotOption, AShotThatCannotBeWrittenEndsTheRunWithOneLineNamingIt) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "a-folder");
    std::filesystem::create_directories(dir.path() / "read-only");
    // Replaces the folder's permissions with read and search only. Without the write bit no new
    // file can be created inside it, while the path through it still resolves.
    std::filesystem::permissions(dir.path() / "read-only", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::vector<UnwritableShot> cases = {
        {"folder that does not exist", dir.path() / "no-such-folder" / "shot.png", false},
        {"a folder's own path", dir.path() / "a-folder", false},
        {"read-only folder", dir.path() / "read-only" / "shot.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The superuser is not held back by the missing write bit, so the shot would be written
        // and the expected failure would not happen.
        if (c.needsPermissions && geteuid() == 0) continue;
        // Logging is off so that standard error holds nothing but the one line counted below.
        const auto run = RunKestrune({"--headless", "--frames", "8", "--content-dir", KESTRUNE_TEST_DIR "/fixtures/render-stage",
                                      "--data-dir", (dir.path() / "data").string(), "--log-level", "off",
                                      "--screenshot", c.file.string() + "@2"},
                                     dir.path());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // Searching backwards from position 0 can only match at the very start, so 0 means the
        // line begins with this text and names the file.
        EXPECT_EQ(run.err.rfind("kestrune: screenshot not written: " + c.file.string(), 0), 0u) << run.err;
    }
}

}  // namespace
