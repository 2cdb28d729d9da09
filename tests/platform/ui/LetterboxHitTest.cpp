#include "platform/ui/UiFixture.hpp"

#include "platform/ui/Letterbox.hpp"

namespace {

using testing_ui::UiTest;

struct HitCase {
    int windowWidth, windowHeight;
    glm::vec2 pixel;
    const char* expected;  // object name, "" for nothing
};

// Button "Go" is 100 x 60 at UI (300, -200): UI x 250..350, y -230..-170. A full-screen hit
// target "Back" lies under it.
const HitCase kHitCases[] = {
    // 1280 x 720: one pixel per unit, no bars. Centre at (940, 560).
    {1280, 720, {940, 560}, "Go"},
    {1280, 720, {891, 531}, "Go"},
    {1280, 720, {889, 560}, "Back"},
    {1280, 720, {940, 591}, "Back"},
    // 1920 x 1080: 1.5 pixels per unit. Centre at (1410, 840); x edges at 1335 and 1485.
    {1920, 1080, {1410, 840}, "Go"},
    {1920, 1080, {1484, 840}, "Go"},
    {1920, 1080, {1487, 840}, "Back"},
    {1920, 1080, {940, 560}, "Back"},
    // 1000 x 1000: 0.78125 pixels per unit, bars of 218.75 above and below. Centre at (734.4, 656.3).
    {1000, 1000, {734, 656}, "Go"},
    {1000, 1000, {734, 690}, "Back"},
    {1000, 1000, {500, 100}, ""},
    {1000, 1000, {500, 900}, ""},
    // 2560 x 720: 1 pixel per unit, bars of 640 left and right. Centre at (1580, 560).
    {2560, 720, {1580, 560}, "Go"},
    {2560, 720, {940, 560}, "Back"},
    {2560, 720, {300, 360}, ""},
};

class LetterboxHitTest : public UiTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(LetterboxHitTest, PixelReachesTheButtonUnderItThroughTheScaling) {
    const HitCase& c = GetParam();
    rt::GameObject* back = Place("Back", {0, 0});
    AddSprite(back, 1280, 720)->hitTarget = true;
    MakeButton("Go", {300, -200});
    ui.SetWindowSize(c.windowWidth, c.windowHeight);

    rt::GameObject* hit = ui.HitTest(c.pixel);
    EXPECT_EQ(hit ? hit->name() : std::string(), c.expected)
        << c.windowWidth << "x" << c.windowHeight << " at " << c.pixel.x << "," << c.pixel.y;
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LetterboxHitTest, ::testing::ValuesIn(kHitCases));

TEST(Letterbox, WindowAndUiUnitsRoundTripAndMinimisedWindowsStayFinite) {
    rt::ui::Letterbox box(1000, 1000);
    for (glm::vec2 ui : {glm::vec2(0, 0), glm::vec2(-640, 360), glm::vec2(640, -360), glm::vec2(123.5f, -45.25f)}) {
        const glm::vec2 back = box.WindowToUi(box.UiToWindow(ui));
        EXPECT_NEAR(back.x, ui.x, 1e-3f);
        EXPECT_NEAR(back.y, ui.y, 1e-3f);
    }
    EXPECT_EQ(box.UiToWindow({-640, 360}), glm::vec2(0.0f, 218.75f));  // top-left corner below the bar

    box.SetWindowSize(0, 0);
    EXPECT_GT(box.scale(), 0.0f);
    EXPECT_TRUE(std::isfinite(box.WindowToUi({0, 0}).x));
}

}  // namespace
