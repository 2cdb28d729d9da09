// Figures drawn from the art the game hands the renderer, here small test tables: the kind's
// looks by variant, its poses from the animator's clips, and nothing for a kind not handed over.
// And the art tables as content writes them.
#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorController.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/render/BoxLooks.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ClipName.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include "support/TempDir.hpp"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace rt;

// A name without trailing digits gets number 0, the same as "idle0", so the number alone does not
// tell whether one was written. The empty name parses to an empty stem.
TEST(ClipName, StemAndNumber) {
    struct Case {
        const char* clip;
        const char* stem;
        int number;
    };
    const Case cases[] = {
        {"run2", "run", 2},     {"idle0", "idle", 0},           {"damage01", "damage", 1},
        {"open", "open", 0},    {"hammer01_idle", "hammer01_idle", 0}, {"climb_ing02", "climb_ing", 2},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        ClipName name = ClipName::Parse(c.clip);
        EXPECT_EQ(name.stem, c.stem) << c.clip;
        EXPECT_EQ(name.number, c.number) << c.clip;
    }
}

// Only the top is set and the rest keeps its defaults, so the colour of the top tells which look
// was picked.
FigureLook Wearing(Color top) {
    FigureLook look;
    look.top = top;
    return look;
}

TEST(FigureLooks, VariantsCountRoundTheList) {
    FigureLooks looks;
    for (float r : {0.1f, 0.2f, 0.3f}) looks.looks.push_back(Wearing({r, 0, 0, 1}));
    // With three looks, 7 wraps to index 1 and -1 to index 2. The % of C++ would leave -1
    // negative, so the lookup has to bring it back into range.
    const std::pair<int, float> cases[] = {{0, 0.1f}, {2, 0.3f}, {3, 0.1f}, {7, 0.2f}, {-1, 0.3f}, {-3, 0.1f}};
    for (const auto& [variant, top] : cases) EXPECT_EQ(looks.ForVariant(variant).top.r, top) << variant;
}

TEST(BoxLooks, NamedStylesFallBackAndClipStemsMove) {
    BoxLooks looks;
    BoxLooks::Style brick, plain;
    brick.name = "brick";
    brick.pattern = BoxPattern::Bricks;
    plain.name = "plain";
    plain.fill = {0.5f, 0.5f, 0.5f, 1};
    // The styles are copied in, which is why the checks below compare addresses with looks.styles
    // and not with `brick` or `plain`.
    looks.styles = {brick, plain};
    looks.clipMotions = {{"open", BoxMotion::SwingAside}, {"hit", BoxMotion::Shake}};

    // Find points into the list itself, so the pointer holds only as long as the list is not
    // changed.
    EXPECT_EQ(looks.Find("brick"), &looks.styles[0]);
    // Names are matched with their case.
    EXPECT_EQ(looks.Find("Brick"), nullptr);
    EXPECT_EQ(looks.StyleFor("no such style").fill, Color{});  // no fallback named: plain white
    looks.fallback = "plain";
    EXPECT_EQ(&looks.StyleFor("no such style"), &looks.styles[1]);
    // An empty name takes the fallback like any unknown one.
    EXPECT_EQ(&looks.StyleFor(""), &looks.styles[1]);
    EXPECT_EQ(&looks.StyleFor("brick"), &looks.styles[0]);
    ASSERT_NE(looks.MotionFor("hit"), nullptr);
    EXPECT_EQ(*looks.MotionFor("hit"), BoxMotion::Shake);
    // The motion table is looked up by exact stem, so a numbered clip name has to be parsed before
    // it is looked up.
    EXPECT_EQ(looks.MotionFor("open01"), nullptr);  // stems, not clip names
}

// Writes asset files into a temporary directory and loads them through a real ContentLibrary, so
// both the reading of the JSON and the checks on it are exercised.
class ArtContent : public ::testing::Test {
protected:
    ArtContent() {
        RenderTypes::Register(registry);
        // An ofstream creates files but no directories, so the folder must exist before the first
        // Write.
        std::filesystem::create_directories(dir.path() / "Looks");
    }
    void Write(const char* name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // anything loads it. Writing a name again replaces the file.
        std::ofstream(dir.path() / "Looks" / (std::string(name) + ".asset.json")) << text;
    }
    // The problem content reports, or "" when it loads.
    template <class T>
    std::string Problem(const char* name) {
        // A new library for each call, so a file rewritten under the same name is not answered
        // from an earlier load.
        ContentLibrary library(registry, dir.path());
        try {
            library.Load<T>(std::string("Looks/") + name);
        } catch (const ContentError& e) {
            // The location is the path inside the JSON, such as "/looks/0/hairStyle".
            return e.location() + ": " + e.problem();
        }
        return "";
    }

    TempDir dir;
    TypeRegistry registry;
};

// Covers the ways a field may be given: colours as hex text or as three or four numbers, enums by
// name, and fields left out altogether.
TEST_F(ArtContent, LooksAndStylesReadAsWritten) {
    Write("People", R"({"asset": "FigureLooks", "looks": [
        {"skin": "#EEBE96", "hairStyle": "Ponytail", "build": 0.85},
        {"tornTop": true, "skinPatch": true, "eyeSize": 0.17, "eyeRim": [0.2, 0.05, 0.05], "mouthOpen": true}]})");
    Write("Boxes", R"({"asset": "BoxLooks", "fallback": "plain",
        "styles": [{"name": "plain", "fill": "#9696A0"},
                   {"name": "wet", "fill": [0.2, 0.5, 0.9, 0.45], "pattern": "Water", "outlined": false}],
        "clipMotions": [{"clip": "open", "motion": "SwingAside"}]})");
    ContentLibrary library(registry, dir.path());
    auto people = library.Load<FigureLooks>("Looks/People");
    ASSERT_TRUE(people);
    ASSERT_EQ(people->looks.size(), 2u);
    const FigureLook& first = people->looks[0];
    // EE, BE and 96 in hex are 238, 190 and 150, each divided by 255. Six hex digits carry no
    // alpha, so it is 1.
    EXPECT_EQ(first.skin, (Color{238 / 255.0f, 190 / 255.0f, 150 / 255.0f, 1}));
    EXPECT_EQ(first.hairStyle, HairStyle::Ponytail);
    EXPECT_EQ(first.build, 0.85f);
    EXPECT_FALSE(first.tornTop || first.skinPatch || first.mouthOpen);
    // An eye rim that is not written has alpha 0, while the three numbers given for the second
    // look get alpha 1.
    EXPECT_EQ(first.eyeRim.a, 0.0f);
    const FigureLook& second = people->looks[1];
    EXPECT_TRUE(second.tornTop && second.skinPatch && second.mouthOpen);
    EXPECT_EQ(second.eyeSize, 0.17f);
    EXPECT_EQ(second.eyeRim, (Color{0.2f, 0.05f, 0.05f, 1}));

    auto boxes = library.Load<BoxLooks>("Looks/Boxes");
    ASSERT_TRUE(boxes);
    const BoxStyle* wet = boxes->Find("wet");
    ASSERT_NE(wet, nullptr);
    // A fourth number is the alpha.
    EXPECT_EQ(wet->fill, (Color{0.2f, 0.5f, 0.9f, 0.45f}));
    EXPECT_EQ(wet->pattern, BoxPattern::Water);
    EXPECT_FALSE(wet->outlined);
    // "dry" is not among the styles, so the fallback named in the file is used, and it is the very
    // entry Find returns.
    EXPECT_EQ(&boxes->StyleFor("dry"), boxes->Find("plain"));
    ASSERT_NE(boxes->MotionFor("open"), nullptr);
}

// Each text breaks one rule, and the message must point to the place in the file. A list left out
// is reported just like an empty one.
TEST_F(ArtContent, AKindNeedsALookAndTheFallbackMustBeAStyle) {
    struct Case {
        const char* text;
        bool figures;
        const char* problem;
    };
    // Entries with only a path leave the wording after it open. In the fallback case "Plain" does
    // not satisfy "plain", because case counts.
    const Case cases[] = {
        {R"({"asset": "FigureLooks", "looks": []})", true, "/looks: expected at least one look"},
        {R"({"asset": "FigureLooks"})", true, "/looks: expected at least one look"},
        {R"({"asset": "FigureLooks", "looks": [{"hairStyle": "Mohawk"}]})", true, "/looks/0/hairStyle"},
        {R"({"asset": "BoxLooks", "fallback": "plain", "styles": [{"name": "Plain"}]})", false,
         "/fallback: expected the name of one of the styles, got 'plain'"},
        {R"({"asset": "BoxLooks", "styles": [{"name": "x", "pattern": "Marble"}]})", false, "/styles/0/pattern"},
        {R"({"asset": "BoxLooks", "clipMotions": [{"clip": "open", "motion": "Spin"}]})", false, "/clipMotions/0/motion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write("Bad", c.text);
        // The type to load is fixed at compile time, so the flag chooses between two
        // instantiations.
        const std::string problem = c.figures ? Problem<FigureLooks>("Bad") : Problem<BoxLooks>("Bad");
        // rfind with position 0 looks only at the start, which makes this a test for a prefix.
        EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << problem;
    }
    Write("Good", R"({"asset": "BoxLooks", "styles": [{"name": "x"}]})");  // no fallback: plain white
    EXPECT_EQ(Problem<BoxLooks>("Good"), "");
}

// Stands; "aim" points the gun forward; "lie" lies the body down with the arms overhead.
class TestPoses final : public FigurePoses {
public:
    // The time is ignored, so a clip holds one pose however long it plays. Any clip but "aim" and
    // "lie" stands, with the prop it was told to carry.
    Pose Evaluate(std::string_view clip, float, Prop carry) const override {
        Pose p;
        p.prop = carry;
        if (clip == "aim") {
            p.shoulder[0] = glm::radians(90.0f);
            p.prop = Prop::Pistol;
        } else if (clip == "lie") {
            p.bodyTilt = glm::radians(-90.0f);
            // Arms stretched past the head make the lying figure longer, which the test of widths
            // relies on.
            p.shoulder = {glm::radians(180.0f), glm::radians(180.0f)};
        }
        return p;
    }
};

// An animator whose base layer holds the clips drawn here, one state per clip.
std::shared_ptr<AnimatorController> Controller(std::initializer_list<std::pair<const char*, float>> clips) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorControllerLayer base;
    base.name = "Base Layer";
    for (const auto& [name, length] : clips) {
        AnimatorState state;
        state.name = name;
        state.clip = std::make_shared<AnimationClip>();
        state.clip->name = name;
        state.clip->length = length;
        base.states.push_back(state);
    }
    // Copies the finished layer, so nothing may be added to `base` after this.
    controller->layers = {base};
    return controller;
}

// Columns of non-background pixels, to see where a figure reaches.
std::pair<int, int> Extent(const Image& image, Rgba8 background) {
    // With no pixel drawn the result is {width, -1}; tests below take a second of -1 to mean an
    // empty picture.
    int lo = image.width(), hi = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.At(x, y) != background) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    return {lo, hi};
}

constexpr Rgba8 kBlack{0, 0, 0, 255};
// kOther is never handed to the renderer, so it stands for a kind without art.
constexpr FigureKind kPerson{0}, kOther{1};

// A scene with one camera and one kind of figure in two looks, red and green. The members are
// built before the constructor's body runs, so the engine already exists when the camera is
// created.
class FigureRendererDraw : public ::testing::Test {
protected:
    FigureRendererDraw() {
        auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
        // An orthographic size of 1 shows 2 units on 180 pixels: 90 pixels a unit, with x = 0 at
        // column 160.
        cam->transform()->SetPosition({0, 0.6f, -10});
        cam->orthographicSize = 1.0f;
        cam->backgroundColor = {0, 0, 0, 1};
        auto looks = std::make_shared<FigureLooks>();
        looks->looks = {Wearing({1, 0, 0, 1}), Wearing({0, 1, 0, 1})};
        // Variant 0 is the red look and variant 1 the green one.
        renderer.figures().Add(kPerson, looks, poses);
    }
    // Steps the engine, which draws, and returns the backend's image by reference. A test that
    // needs a picture after a later frame copies it, as `const Image standing` does.
    const Image& Frame(double seconds = 1.0 / 60) {
        engine.Step(seconds);
        return backend.image();
    }
    // Whether some pixel has exactly this colour.
    bool Shows(Rgba8 colour) {
        // Looks at the last picture without drawing a new one, so Frame has to be called first.
        // Blended edge pixels do not match; a fully covered one is needed.
        const Image& image = backend.image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.At(x, y) == colour) return true;
        return false;
    }

    // Declared before the renderer, and so destroyed after it: the poses, engine and backend it
    // was given all outlive it.
    TestPoses poses;
    Engine engine;
    OffscreenBackend backend{{320, 180}};
    RenderSystem renderer{engine, backend};
};

TEST_F(FigureRendererDraw, FacingAndTheAnimatorsClipShowInThePicture) {
    auto* unit = GameObject::Create("Unit");
    auto* animator = unit->AddComponent<Animator>();
    animator->SetController(Controller({{"aim", 10.0f}, {"lie", 0.5f}}));
    animator->Play("aim", 0, 0.5f);
    auto* model = GameObject::Create("Model");
    model->transform()->SetParent(unit->transform(), false);
    // The child has no animator, so its clip comes from the one on the parent.
    model->AddComponent<FigureRenderer>();

    auto right = Extent(Frame(), kBlack);
    model->transform()->SetLocalRotation(glm::quat(0, 0, 1, 0));  // the half turn that faces left
    auto left = Extent(Frame(), kBlack);
    // Aiming, the gun reaches far out on the side the figure faces.
    EXPECT_GT(right.second - 160, 160 - right.first + 20);
    EXPECT_GT(160 - left.first, left.second - 160 + 20);

    // Cross-faded into lying down, the same figure ends wider than it stood.
    animator->CrossFade("lie", 0.5f, 0);
    auto fading = Extent(Frame(0.2), kBlack);
    // 1.2 s after the fade began, well past the 0.5 s the "lie" clip lasts.
    auto lying = Extent(Frame(1.0), kBlack);
    EXPECT_GT(lying.second - lying.first, 100);
    // Mid cross-fade the figure is on its way down: narrower than lying, not yet there.
    EXPECT_LT(fading.second - fading.first, lying.second - lying.first);
}

TEST_F(FigureRendererDraw, AFigureHoldingModelsOfItsOwnDrawsNoGunOfItsPose) {
    auto* figure = GameObject::Create("Figure")->AddComponent<FigureRenderer>();
    // Without an animator, the clip set on the renderer itself decides the pose.
    figure->clip = "aim";
    const auto withGun = Extent(Frame(), kBlack);
    figure->props = false;
    const auto armOnly = Extent(Frame(), kBlack);
    // The arm still points forward; only the gun beyond the hand is gone.
    EXPECT_GT(armOnly.second, 175);
    // The picture must lose more than 5 columns on the gun's side, while the arm still reaches
    // beyond column 175, 15 pixels right of the middle.
    EXPECT_LT(armOnly.second, withGun.second - 5);
}

TEST_F(FigureRendererDraw, TheVariantPicksTheLookAndAKindNotHandedOverIsNotDrawn) {
    auto* figure = GameObject::Create("Figure")->AddComponent<FigureRenderer>();
    Frame();
    EXPECT_TRUE(Shows({255, 0, 0, 255}));
    EXPECT_FALSE(Shows({0, 255, 0, 255}));
    // 3 counts round two looks to index 1.
    figure->variant = 3;  // of two looks: the second
    Frame();
    EXPECT_FALSE(Shows({255, 0, 0, 255}));
    EXPECT_TRUE(Shows({0, 255, 0, 255}));
    figure->figure = kOther;
    // A kind without art leaves the picture empty and raises no error.
    EXPECT_EQ(Extent(Frame(), kBlack).second, -1);
}

// Pixels that differ by more than rounding between two pictures, the second moved left by `dx`.
int Differing(const Image& a, const Image& b, int dx = 0) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = std::max(0, dx); x < a.width() && x - dx < b.width(); ++x) {
            // Column x of the first picture meets column x - dx of the second: with dx 45, column
            // 205 is compared with 160. Columns that have no partner are left out by the loop's
            // bounds.
            Rgba8 p = a.At(x, y), q = b.At(x - dx, y);
            differing += std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2;
        }
    return differing;
}

// paints() counts how often a figure's drawing was made anew. The test moves or changes the figure
// and checks both that count and the pixels, since a kept drawing must look the same as a fresh
// one.
TEST_F(FigureRendererDraw, APoseIsPaintedOnceAndItsPictureMovesWithTheFigure) {
    auto* figure = GameObject::Create("Figure")->AddComponent<FigureRenderer>();
    // Copied, because more frames are drawn before it is compared.
    const Image standing = Frame();
    EXPECT_EQ(figure->paints(), 1u);
    EXPECT_EQ(Differing(Frame(), standing), 0);
    EXPECT_EQ(figure->paints(), 1u);

    // Half a unit to the right is 45 pixels: the kept drawing, moved.
    figure->transform()->SetPosition({0.5f, 0, 0});
    const Image moved = Frame();
    EXPECT_EQ(figure->paints(), 1u);
    EXPECT_GT(Extent(moved, kBlack).first, Extent(standing, kBlack).first + 40);
    // 45 is a whole number of pixels, so the moved drawing can match the old one pixel by pixel
    // without being resampled.
    EXPECT_EQ(Differing(moved, standing, 45), 0);
    // The same as a figure painted afresh where it now stands.
    figure->SetEnabled(false);
    // The first figure is disabled before this one is drawn, so the picture shows the fresh one
    // alone.
    auto* fresh = GameObject::Create("Fresh")->AddComponent<FigureRenderer>();
    fresh->transform()->SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Differing(Frame(), moved), 0);
    EXPECT_EQ(fresh->paints(), 1u);

    // A new pose, a turn or another look is painted again.
    fresh->clip = "aim";
    Frame();
    EXPECT_EQ(fresh->paints(), 2u);
    // The half turn about the y axis; glm takes w first.
    fresh->transform()->SetRotation(glm::quat(0, 0, 1, 0));
    Frame();
    EXPECT_EQ(fresh->paints(), 3u);
    fresh->variant = 1;
    Frame();
    EXPECT_EQ(fresh->paints(), 4u);
    EXPECT_TRUE(Shows({0, 255, 0, 255}));
}

TEST_F(FigureRendererDraw, WhatWasLeftOutFarFromTheViewIsPaintedWhenTheFigureComesIn) {
    // A hundred pixels past the left edge: nothing of it is kept, nothing shows.
    auto* figure = GameObject::Create("Figure")->AddComponent<FigureRenderer>();
    // 2.9 units are 261 pixels, which puts the figure's middle at column -101, outside the picture
    // together with its whole width.
    figure->transform()->SetPosition({-2.9f, 0, 0});
    EXPECT_EQ(Extent(Frame(), kBlack).second, -1);
    // Counted as a paint although nothing shows, so the next count tells whether coming into view
    // causes another.
    EXPECT_EQ(figure->paints(), 1u);
    // In view in the same pose, it is painted whole, as a figure that was always there.
    figure->transform()->SetPosition({0, 0, 0});
    const Image in = Frame();
    // The pose has not changed, but the kept drawing lacks what was left out, so it cannot simply
    // be moved as in the test above.
    EXPECT_EQ(figure->paints(), 2u);
    EXPECT_GT(Extent(in, kBlack).second, 0);
    figure->SetEnabled(false);
    GameObject::Create("Fresh")->AddComponent<FigureRenderer>();
    // The picture must equal that of a figure painted in view from the start, with no part still
    // left out.
    EXPECT_EQ(Differing(Frame(), in), 0);
}

}  // namespace
