#include "platform/ui/UiFixture.hpp"

#include "platform/ui/Letterbox.hpp"

#include <cmath>

namespace {

using testing_ui::UiTest;

struct HitCase {
    int windowWidth, windowHeight;
    glm::vec2 pixel;
    const char* expected;  // object name, "" for nothing
};

// Button "Go" is 100 x 60 at UI (300, -200): UI x 250..350, y -230..-170. A full-screen hit
// target "Back" lies under it. Pixels are screen pixels from the bottom-left, y up.
const HitCase kHitCases[] = {
    // 1280 x 720: one pixel per unit, no bars. Centre at (940, 160).
    {1280, 720, {940, 160}, "Go"},
    {1280, 720, {891, 189}, "Go"},
    {1280, 720, {889, 160}, "Back"},
    {1280, 720, {940, 129}, "Back"},
    // 1920 x 1080: 1.5 pixels per unit. Centre at (1410, 240); x edges at 1335 and 1485.
    {1920, 1080, {1410, 240}, "Go"},
    {1920, 1080, {1484, 240}, "Go"},
    {1920, 1080, {1487, 240}, "Back"},
    {1920, 1080, {940, 520}, "Back"},
    // 1000 x 1000: 0.78125 pixels per unit, bars of 218.75 above and below. Centre at (734.4, 343.8).
    {1000, 1000, {734, 344}, "Go"},
    {1000, 1000, {734, 310}, "Back"},
    {1000, 1000, {500, 900}, ""},
    {1000, 1000, {500, 100}, ""},
    // 2560 x 720: 1 pixel per unit, bars of 640 left and right. Centre at (1580, 160).
    {2560, 720, {1580, 160}, "Go"},
    {2560, 720, {940, 160}, "Back"},
    {2560, 720, {300, 360}, ""},
};

class LetterboxHitTest : public UiTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(LetterboxHitTest, PixelReachesTheButtonUnderItThroughTheScaling) {
    const HitCase& c = GetParam();
    rt::GameObject* back = Place("Back", {0, 0});
    AddSprite(back, 1280, 720)->hitTarget = true;
    MakeButton("Go", {300, -200});
    rt::Screen::SetSize(c.windowWidth, c.windowHeight);

    rt::GameObject* hit = ui.HitTest(c.pixel);
    EXPECT_EQ(hit ? hit->name() : std::string(), c.expected)
        << c.windowWidth << "x" << c.windowHeight << " at " << c.pixel.x << "," << c.pixel.y;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LetterboxHitTest, ::testing::ValuesIn(kHitCases));

TEST(Letterbox, ScreenAndUiUnitsRoundTripAndMinimisedWindowsStayFinite) {
    rt::ui::Letterbox box(1000, 1000);
    for (glm::vec2 ui : {glm::vec2(0, 0), glm::vec2(-640, 360), glm::vec2(640, -360), glm::vec2(123.5f, -45.25f)}) {
        const glm::vec2 back = box.ScreenToUi(box.UiToScreen(ui));
        EXPECT_NEAR(back.x, ui.x, 1e-3f);
        EXPECT_NEAR(back.y, ui.y, 1e-3f);
    }
    // The top-left corner of the virtual screen: above the bottom bar on screen, below the top
    // bar on the draw target.
    EXPECT_EQ(box.UiToScreen({-640, 360}), glm::vec2(0.0f, 781.25f));
    EXPECT_EQ(glm::vec2(box.UiToTarget() * glm::vec3(-640, 360, 1)), glm::vec2(0.0f, 218.75f));

    box.SetWindowSize(0, 0);
    EXPECT_GT(box.scale(), 0.0f);
    EXPECT_TRUE(std::isfinite(box.ScreenToUi({0, 0}).x));
}

}  // namespace
