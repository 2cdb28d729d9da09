/*
 * Draws labels through the whole UI into an image and checks where the ink lands, how text wraps,
 * aligns and shrinks, and what the glyph atlas and the font face keep between frames. Most tests
 * set fields on a label from MakeLabel, call Render(), then read back the image, the label's width
 * and block, or the cache counts. Label sizes are in UI units and the image is in pixels, so pixel
 * checks go through the letterbox scale. The wrapping test and the first half of the alignment
 * test call TextLayout directly, with sizes in pixels.
 */
#include "platform/ui/UiFixture.hpp"

#include "platform/scene/Journal.hpp"
#include "platform/ui/Letterbox.hpp"
#include "platform/ui/text/FontLibrary.hpp"
#include "platform/ui/text/GlyphAtlas.hpp"
#include "platform/ui/text/TextLayout.hpp"
#include "platform/ui/widgets/Label.hpp"

#include <string>

namespace {

using testing_ui::UiTest;

// Labels need the CJK font of the set-up script; without it every test here is skipped.
class LabelTest : public UiTest {
protected:
    void SetUp() override {
        face = ui.fonts().Default();
        if (!face) GTEST_SKIP() << "no UI font installed";
    }

    rt::ui::Label* MakeLabel(const std::string& text, glm::vec2 at, int size = 32) {
        auto* label = Place("Label", at)->AddComponent<rt::ui::Label>();
        label->text = text;
        label->fontSize = size;
        return label;
    }

    // The label's rectangle on the draw target.
    static rt::Rect TargetRect(const rt::ui::Label& label) {
        // Only the label's own local position is added, so this holds for labels whose parents
        // have no offset.
        const glm::vec3 p = label.transform()->localPosition();
        const rt::Rect r = label.localRect();
        const glm::mat3 m = rt::ui::UiSystem::letterbox().UiToTarget();
        const glm::vec2 a = glm::vec2(m * glm::vec3(r.min.x + p.x, r.min.y + p.y, 1.0f));
        const glm::vec2 b = glm::vec2(m * glm::vec3(r.max.x + p.x, r.max.y + p.y, 1.0f));
        // UI y points up and target y down, so the mapped corners swap in y; min and max put them
        // back in order.
        return {glm::min(a, b), glm::max(a, b)};
    }

    // Borrowed from the UI's font library; test bodies can use it unchecked because SetUp skips
    // them when it is null.
    rt::ui::FontFace* face = nullptr;
};

TEST_F(LabelTest, RenderedTextOfEveryScriptLiesInsideTheLabelAtAnyWindowSize) {
    rt::ui::Label* label = MakeLabel("Stage 12 한국어 观看视频 日本語", {100, 50});
    label->color = {1, 1, 1, 1};
    label->outlineWidth = 2.0f;
    label->outlineColor = {0, 0, 1, 1};
    for (glm::ivec2 window : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(1000, 1000)}) {
        rt::Screen::SetSize(window.x, window.y);
        const rt::Image image = Render();
        const float scale = rt::ui::UiSystem::letterbox().scale();
        const rt::Rect r = TargetRect(*label);
        // The expected line height is 46.4 pixels at 1280 x 720 (scale 1), 69.6 at 1920 x 1080
        // (1.5) and 36.25 at 1000 x 1000 (0.78125).
        EXPECT_NEAR(r.height(), 32.0f * 1.45f * scale, 6.0f) << "one line of a 32-unit font";

        // Ink may hang over the advance box by the outline and a pixel of smoothing.
        const rt::Rect allowed = r.Inset(-(2.0f * scale + 2.0f));
        // Every pixel that is not black counts as inside or outside; white and blue count only
        // nearly pure colours, so smoothed edge pixels may fall in neither.
        int inside = 0, outside = 0, white = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const rt::Rgba8 p = image.At(x, y);
                if (p.r == 0 && p.g == 0 && p.b == 0) continue;
                (allowed.Contains({x + 0.5f, y + 0.5f}) ? inside : outside)++;
                white += p.r > 200 && p.b > 200;
                blue += p.b > 200 && p.r < 60;
            }
        EXPECT_EQ(outside, 0) << window.x << "x" << window.y;
        EXPECT_GT(inside, static_cast<int>(r.width() * r.height() * 0.15f)) << "the glyphs cover a good part of it";
        // Ink grows with area, so the threshold takes the scale squared: 500 pixels at scale 1,
        // 1125 at 1.5.
        EXPECT_GT(white, 500 * scale * scale) << "glyph fills";
        EXPECT_GT(blue, 300 * scale * scale) << "outlines";
    }
    // Ink counts cannot tell the right glyph from a substitute shape, so the face is asked for one
    // character of each script.
    for (char32_t c : {U'A', U'한', U'观', U'語'}) EXPECT_TRUE(face->Provides(c)) << static_cast<int>(c);
}

TEST_F(LabelTest, TextSizeInUnitsStaysPutWhenTheWindowScales) {
    rt::ui::Label* label = MakeLabel("Bonus X 3", {0, 0}, 40);
    Render();
    const int width720 = label->width;
    rt::Screen::SetSize(2560, 1440);
    Render();
    // A width kept in pixels would double here; the 5% leaves room for glyph advances that do not
    // scale exactly between pixel sizes.
    EXPECT_NEAR(label->width, width720, width720 * 0.05) << "glyphs are twice as many pixels, not twice as many units";
}

TEST_F(LabelTest, AtlasRendersEachGlyphOnceAndOpensPagesAsItFills) {
    rt::ui::Label* label = MakeLabel("0123456789", {0, 0});
    Render();
    const std::size_t cached = ui.atlas().glyphCount();
    EXPECT_EQ(cached, 10u);
    label->text = "9876543210";
    Render();
    // The reversed text uses the same ten digits at the same size, so each one must be found in
    // the atlas.
    EXPECT_EQ(ui.atlas().glyphCount(), cached);

    // Size 40 differs from the label's 32, so this asks for a glyph the label did not draw; it
    // comes after the count checks so as not to disturb them.
    const rt::ui::AtlasGlyph& g = ui.atlas().Get(*face, U'8', 40, 0);
    ASSERT_NE(g.page, nullptr);
    int ink = 0;
    // uv is a fraction of the page, so multiplying by the page's width and height gives the
    // glyph's first texel, from which x and y step.
    for (int y = 0; y < g.size.y; ++y)
        for (int x = 0; x < g.size.x; ++x)
            ink += g.page->image().At(static_cast<int>(g.uv.min.x * g.page->image().width()) + x,
                                      static_cast<int>(g.uv.min.y * g.page->image().height()) + y)
                       .a > 128;
    EXPECT_GT(ink, g.size.x * g.size.y / 4) << "the atlas holds the glyph's ink where its uv points";

    // Twenty-six capitals at 30 pixels overflow one page of this small atlas and open another,
    // while a W at 200 pixels is too big for any page and must throw.
    rt::ui::GlyphAtlas small(64);
    for (char32_t c = U'A'; c <= U'Z'; ++c) small.Get(*face, c, 30, 0);
    EXPECT_GT(small.pages().size(), 1u);
    EXPECT_THROW(small.Get(*face, U'W', 200, 0), rt::ui::FontError);
}

// A hidden label's outline width is opened ahead, with the loaded scenes' other labels', so
// the frame that first shows it opens no font (each costs milliseconds).
TEST_F(LabelTest, OutlinesOpenedAheadLeaveTheFirstFrameOfAHiddenLabelNoneToOpen) {
    rt::ui::Label* label = MakeLabel("60 / 100", {0, 0});
    label->outlineWidth = 3.0f;
    label->gameObject()->SetActive(false);
    // A second width on a visible label shows that hidden and visible labels are both gathered.
    MakeLabel("1", {0, 100})->outlineWidth = 1.0f;
    ui.OpenLabelOutlines();
    const std::size_t opened = face->OpenOutlines();
    EXPECT_EQ(opened, 3u) << "the plain glyphs, and outlines of 1 and 3 pixels";
    label->gameObject()->SetActive(true);
    Render();
    EXPECT_EQ(face->OpenOutlines(), opened);
}

struct WrapCase {
    const char32_t* text;
    const char32_t* fitsOnFirstLine;  // the box is exactly as wide as this
    // Expected lines: the space at a break belongs to neither line, and a blank line is an empty
    // string.
    std::vector<std::u32string> lines;
};

TEST_F(LabelTest, LinesBreakAtSpacesBetweenCjkCharactersAndAtExplicitBreaks) {
    const WrapCase cases[] = {
        {U"aaa bbb ccc", U"aaa bbb", {U"aaa bbb", U"ccc"}},
        {U"aaa bbb c", U"aaa bb", {U"aaa", U"bbb c"}},
        {U"观看视频后可领取", U"观看视频", {U"观看视频", U"后可领取"}},
        {U"Gold金币", U"Gold金", {U"Gold金", U"币"}},
        {U"abcdefghij", U"abcd", {U"abcd", U"efgh", U"ij"}},  // a word longer than the line is cut
        {U"one\ntwo", U"one two three", {U"one", U"two"}},
        {U"one\n\nthree", U"one two three", {U"one", U"", U"three"}},
    };
    for (const WrapCase& c : cases) {
        rt::ui::TextStyle style;
        style.pixelSize = 24;
        style.wrap = true;
        // Measuring with the same face and the same 24 pixels as the style makes the box fit that
        // text whatever font is installed. In the second case "aaa bb" fits but "aaa bbb" does
        // not, so the whole word moves down.
        style.boxWidth = static_cast<float>(rt::ui::TextLayout::Width(*face, c.fitsOnFirstLine, 24));
        std::vector<std::u32string> lines;
        for (const auto& line : rt::ui::TextLayout::BreakLines(*face, c.text, style)) lines.emplace_back(line.text);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST_F(LabelTest, AlignmentAndShrinkPlaceTheTextInTheBox) {
    rt::ui::TextStyle style;
    style.pixelSize = 24;
    style.boxWidth = 400;
    style.alignment = rt::ui::TextAlignment::Right;
    const rt::ui::TextBlock right = rt::ui::TextLayout::Build(*face, ui.atlas(), U"x", style);
    ASSERT_EQ(right.glyphs.size(), 1u);
    // Ink rarely touches the edge of a glyph's advance, hence the 3 pixels of tolerance.
    EXPECT_NEAR(right.glyphs[0].rect.max.x, 400.0f, 3.0f);
    style.alignment = rt::ui::TextAlignment::Center;
    const rt::ui::TextBlock centre = rt::ui::TextLayout::Build(*face, ui.atlas(), U"x", style);
    EXPECT_NEAR(centre.glyphs[0].rect.center().x, 200.0f, 3.0f);

    rt::ui::Label* label = MakeLabel("A long message that cannot fit on one line of this box", {0, 0}, 40);
    label->overflow = rt::ui::Overflow::Shrink;
    // At 40 units a line is about 58 tall (40 x 1.45), so two lines would need 116 of the 80
    // available. Keeping at least two lines means shrinking to about 27 units or less.
    label->SetSize(300, 80);
    Render();
    EXPECT_LE(label->block().size.y, 80.0f);
    EXPECT_GE(label->block().lineCount, 2);
    EXPECT_EQ(label->width, 300) << "a shrinking label keeps its box";
}

TEST(LabelWithoutFont, DrawsNothingAndSaysWhyOnce) {
    // Capturing starts before the UI system exists, so a message logged during its construction
    // would count too.
    testing_rt::CapturedLog captured;
    rt::Engine engine;
    rt::ui::UiSystem ui(engine, {{"/nonexistent/font.ttf", 0}});
    rt::GameObject* root = rt::GameObject::Create("Root");
    root->AddComponent<rt::ui::UiRoot>();
    auto* label = root->AddComponent<rt::ui::Label>();
    label->text = "Hello";
    rt::DrawList list(rt::Screen::size());
    ui.Draw(list);
    ui.Draw(list);
    EXPECT_TRUE(list.empty());
    const std::string text = captured.text();
    EXPECT_NE(text.find("install fonts-noto-cjk"), std::string::npos);
    // The first and last occurrence coincide only if the message was logged once over both draws.
    EXPECT_EQ(text.find("install fonts-noto-cjk"), text.rfind("install fonts-noto-cjk"));
}

}  // namespace
