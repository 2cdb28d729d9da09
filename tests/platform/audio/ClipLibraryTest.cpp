// Clips made only when their samples are needed: the library hands out clips read but not yet
// synthesized, and a clip renders once whichever thread asks first.
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/audio/Synthesizer.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Get returns a named clip with no samples yet, and asking again returns the same object. The
// order of checks matters: Made() must be read as false before Samples() is called, because that
// call does the rendering.
TEST(ClipLibrary, AClipIsReadWhenAskedForAndSynthesizedOnlyWhenItsSamplesAreNeeded) {
    for (const char* name : {"MapTheme", "Jump"}) {
        SCOPED_TRACE(name);
        rt::ClipLibrary::SetFolder(rt::ClipLibrary::Folder());  // forget clips other tests made
        const rt::ClipPtr clip = rt::ClipLibrary::Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_FALSE(clip->Made());
        EXPECT_EQ(rt::ClipLibrary::Get(name), clip) << "kept for the next ask";
        const rt::ClipPtr direct = rt::Synthesizer::RenderFile(rt::ClipLibrary::Folder() / (std::string(name) + ".clip.json"));
        EXPECT_TRUE(std::ranges::equal(clip->Samples(), direct->Samples())) << "the same sound as made at once";
        EXPECT_TRUE(clip->Made());
    }
}

TEST(ClipLibrary, NamesTheFoldersClipsLargestFirstAndNoneOfAFolderThatIsNot) {
    // The folder is shared by the whole process, so it is put back at the end for the tests that
    // follow.
    const std::filesystem::path kept = rt::ClipLibrary::Folder();
    TempDir dir;
    // Sizes 300, 50 and 10 give the order Tune, Mid, Short. The two files with other endings are
    // the largest, so they would come first if they were not left out.
    for (const auto& [file, bytes] : {std::pair{"Short.clip.json", 10}, {"Tune.clip.json", 300}, {"Mid.clip.json", 50},
                                      {"README.md", 900}, {"Tune.clip.json.bak", 900}})
        std::ofstream(dir.path() / file) << std::string(static_cast<std::size_t>(bytes), ' ');
    // A folder with the right ending must not be listed as a clip.
    std::filesystem::create_directory(dir.path() / "Folder.clip.json");
    rt::ClipLibrary::SetFolder(dir.path());
    EXPECT_EQ(rt::ClipLibrary::Names(), (std::vector<std::string>{"Tune", "Mid", "Short"}));
    rt::ClipLibrary::SetFolder(dir.path() / "missing");
    EXPECT_TRUE(rt::ClipLibrary::Names().empty());
    rt::ClipLibrary::SetFolder(kept);
}

// Four threads ask at once; one renders and the others must get the full 44100 samples.
TEST(AudioClip, ALazyClipRendersOnceWhoeverAsksFirst) {
    std::atomic<int> renders = 0;
    const auto clip = std::make_shared<const rt::AudioClip>("Tone", [&renders] {
        ++renders;
        return std::vector<std::int16_t>(44100, 7);
    });
    EXPECT_EQ(renders, 0);
    std::vector<std::size_t> sizes(4);
    {
        // Each jthread joins when this block ends, so sizes and renders are read only after all
        // the askers are done.
        std::vector<std::jthread> askers;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            askers.emplace_back([&, i] { sizes[i] = clip->Samples().size(); });
    }
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(sizes, std::vector<std::size_t>(4, 44100)) << "nobody sees a half-made clip";
    // 44100 samples at 44100 a second last 1 s, and asking for the length does not render again.
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
    EXPECT_EQ(renders, 1);
}

}  // namespace
