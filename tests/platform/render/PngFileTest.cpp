/*
 * Round-trips a small picture through a PNG in a scratch folder, then checks that failed writes
 * and reads throw.
 */
#include "platform/render/PngFile.hpp"

#include "platform/files/ScratchFolder.hpp"

#include <gtest/gtest.h>

using namespace rt;

TEST(PngFile, WritesWhatItReadsBack) {
    ScratchFolder dir;
    Image image(3, 2, {1, 2, 3, 255});
    // One translucent pixel in the far corner shows up flipped rows, swapped channels or lost
    // alpha.
    image.Set(2, 1, {200, 100, 50, 128});
    PngFile::Write(dir / "shot.png", image);
    Image back = PngFile::Read(dir / "shot.png");
    // Stops here on a wrong size, before the loop indexes both pictures.
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(back.At(x, y), image.At(x, y)) << x << "," << y;
}

TEST(PngFile, FailuresNameTheFile) {
    ScratchFolder dir;
    auto missingFolder = dir / "no/such/folder/shot.png";
    // Caught by hand because EXPECT_THROW does not check the message.
    try {
        PngFile::Write(missingFolder, Image(2, 2));
        FAIL() << "wrote into a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("shot.png"), std::string::npos) << e.what();
    }
    EXPECT_THROW(PngFile::Write(dir / "empty.png", Image()), std::runtime_error);
    EXPECT_THROW(PngFile::Read(dir / "absent.png"), std::runtime_error);
}
