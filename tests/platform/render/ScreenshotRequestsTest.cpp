/*
 * Checks how a screenshot argument splits into a file and an optional frame, and at which frame a
 * queued request is written. The drawing tests build a renderer on an engine and a small offscreen
 * backend, queue requests on the renderer's own list, then step the engine and look for the files.
 * Frames count from one, so a request for frame 2 is on disk after the second step.
 */
#include "platform/render/Camera.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/PngFile.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/ScreenshotRequests.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include "platform/files/ScratchFolder.hpp"

#include <gtest/gtest.h>

namespace {

using rt::ScreenshotRequest;
using rt::ScreenshotRequests;

TEST(ScreenshotArgument, ParsesFileAndFrame) {
    struct Case {
        const char* argument;
        ScreenshotRequest expected;
    };
    const Case cases[] = {
        {"shot.png@12", {"shot.png", 12}},
        {"out/map.png", {"out/map.png", std::nullopt}},
        {"a@b.png@3", {"a@b.png", 3}},  // the last '@' splits
    };
    for (const Case& c : cases) EXPECT_EQ(ScreenshotRequests::Parse(c.argument), c.expected) << c.argument;
    // What follows the last '@' must be a whole number of at least 1, and a file name must stand
    // before it.
    for (const char* bad : {"shot.png@", "shot.png@0", "shot.png@x1", "shot.png@-2", "@5", ""})
        EXPECT_THROW(ScreenshotRequests::Parse(bad), std::invalid_argument) << bad;
}

TEST(Screenshots, WrittenAtTheirFramesFromWhatWasDrawn) {
    ScratchFolder dir;
    rt::Engine engine;
    rt::OffscreenBackend backend({64, 36});
    rt::RenderSystem renderer(engine, backend);
    auto* cam = rt::GameObject::Create("Cam")->AddComponent<rt::Camera>();
    auto& shots = renderer.screenshots();
    shots.Add(ScreenshotRequests::Parse((dir / "second.png").string() + "@2"));
    shots.Add(ScreenshotRequests::Parse((dir / "third.png").string() + "@3"));
    shots.Add(ScreenshotRequests::Parse((dir / "last.png").string()));
    // The request without a frame falls due here, so last.png is taken in step 4.
    shots.SetFinalFrame(4);

    // Red holds for frames 1 and 2 and blue for 3 and 4, so a file's colour tells on which side of
    // the change it was taken.
    cam->backgroundColor = {1, 0, 0, 1};
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(std::filesystem::exists(dir / "second.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "third.png"));
    cam->backgroundColor = {0, 0, 1, 1};
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(shots.pending().empty());
    EXPECT_EQ(rt::PngFile::Read(dir / "second.png").At(10, 10), (rt::Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(rt::PngFile::Read(dir / "third.png").At(10, 10), (rt::Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(rt::PngFile::Read(dir / "last.png").At(10, 10), (rt::Rgba8{0, 0, 255, 255}));
}

TEST(Screenshots, WithoutAFinalFrameTakenInTheFrameThatQuits) {
    ScratchFolder dir;
    rt::Engine engine;
    rt::OffscreenBackend backend({32, 18});
    rt::RenderSystem renderer(engine, backend);
    renderer.screenshots().Add({dir / "quit.png", std::nullopt});
    engine.Step(1.0 / 60);
    EXPECT_FALSE(std::filesystem::exists(dir / "quit.png"));
    // The hook runs inside the second step, so that same step must still write the file after the
    // quit is asked for.
    engine.AddHook(rt::FramePhase::Input, [&engine] { engine.Quit(); });
    engine.Step(1.0 / 60);
    EXPECT_TRUE(std::filesystem::exists(dir / "quit.png"));
}

}  // namespace
