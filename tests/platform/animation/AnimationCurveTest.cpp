// Keyframed curves: Hermite segments, clamping outside the keys, and reading them from content.
#include "platform/animation/AnimationCurve.hpp"
#include "platform/animation/AnimationCurveCodec.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/Behaviour.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks the curve at its keys, halfway between them and beyond both ends, where the value of the
// nearest end key holds.
TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsTheEndValuesOutside) {
    // A hop: rising at slope 4 from 0, flat at its top of 1 at 0.5, falling back to 0 at 1.
    const rt::AnimationCurve hop({{1.0f, 0.0f, -4.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}});
    struct Case {
        float time;
        float expected;
    };
    // Mid-segment: h00 v0 + h10 span m0 + h01 v1 + h11 span m1 at s = 0.5 is
    // 0.5 v0 + 0.125 span m0 + 0.5 v1 - 0.125 span m1.
    const std::vector<Case> cases = {
        {-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.5f + 0.125f * 0.5f * 4.0f}, {0.5f, 1.0f},
        {0.75f, 0.5f - 0.125f * 0.5f * -4.0f}, {1.0f, 0.0f}, {3.0f, 0.0f},
    };
    // Both midpoints come to 0.75: at 0.25 the rising slope adds 0.125 * 0.5 * 4 = 0.25 to 0.5,
    // and at 0.75 the falling slope of -4 is subtracted, which adds the same.
    for (const auto& c : cases) EXPECT_NEAR(hop.Evaluate(c.time), c.expected, 1e-6f) << "at " << c.time;
    ASSERT_EQ(hop.length(), 3);
    EXPECT_FLOAT_EQ(hop.keys()[1].time, 0.5f) << "keys are kept in time order";
}

TEST(AnimationCurve, FlatKeysEaseAndEmptyIsZero) {
    const rt::AnimationCurve ramp({{0.0f, 2.0f}, {2.0f, 4.0f}});
    // Time 0.5 in a span of 2 is s = 0.25. With flat slopes the blend is 3s² - 2s³ = 0.15625, so
    // the value is 2.3125, where a straight line would give 2.5.
    EXPECT_NEAR(ramp.Evaluate(0.5f), 2.0f + 2.0f * (3 * 0.0625f - 2 * 0.015625f), 1e-6f);
    EXPECT_NEAR(ramp.Evaluate(1.0f), 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(rt::AnimationCurve().Evaluate(0.3f), 0.0f);
    rt::AnimationCurve replaced({{0.0f, 1.0f}});
    // A key at a time already taken replaces the old one, so the length stays 1.
    replaced.AddKey({0.0f, 5.0f});
    EXPECT_EQ(replaced.length(), 1);
    EXPECT_FLOAT_EQ(replaced.Evaluate(0.0f), 5.0f);
}

// A component with a single curve field. Describe ties the JSON name to the member, which is how
// the text in a prefab reaches it.
struct Hopper : rt::Behaviour {
    static void Describe(rt::TypeDescription<Hopper>& t) { t.Field("JumpCurve", &Hopper::JumpCurve); }
    rt::AnimationCurve JumpCurve;
};

class AnimationCurveContent : public testing::Test {
protected:
    // Members are initialised before this body runs, so root and registry are ready here although
    // they are declared further down.
    AnimationCurveContent() {
        fs::create_directories(root);
        registry.Component<Hopper>("Hopper");
    }
    ~AnimationCurveContent() override { fs::remove_all(root); }

    // Wraps the curve text in a one-component prefab, overwriting the file of the previous call,
    // and returns the instance. A ContentError passes through to the caller, which
    // BadCurvesNameTheKey relies on.
    rt::GameObject* Load(const std::string& curve) {
        std::ofstream(root / "Hop.prefab.json")
            << R"({"name": "Hop", "components": [{"component": "Hopper", "JumpCurve": )" << curve << "}]}";
        rt::ContentLibrary library(registry, root);
        // The handle returned by Load lasts until the end of the statement, so the prefab is still
        // there while Instantiate reads it.
        return rt::Instantiate(*library.Load<rt::Prefab>("Hop"));
    }

    fs::path root = fs::temp_directory_path() / ("kestrune-curve-" + std::to_string(std::random_device{}()));
    rt::Engine engine;
    rt::TypeRegistry registry;
};

TEST_F(AnimationCurveContent, KeysOfTwoOrFourNumbersRead) {
    auto* go = Load("[[0, 0, 0, 7.3], [0.3, 1.1], [0.6, 0, -7.3, 0]]");
    const auto& keys = go->GetComponent<Hopper>()->JumpCurve.keys();
    ASSERT_EQ(keys.size(), 3u);
    // Four numbers are read as time, value, arriving slope and leaving slope. With two, as in the
    // next key, both slopes are 0.
    EXPECT_EQ(keys[0], (rt::Keyframe{0.0f, 0.0f, 0.0f, 7.3f}));
    EXPECT_EQ(keys[1], (rt::Keyframe{0.3f, 1.1f, 0.0f, 0.0f}));
    EXPECT_EQ(keys[2], (rt::Keyframe{0.6f, 0.0f, -7.3f, 0.0f}));
}

TEST_F(AnimationCurveContent, BadCurvesNameTheKey) {
    struct Case {
        std::string curve;
        std::string location;
        std::string problem;
    };
    // Locations count from 0: "/2" is the third key, which repeats time 0.3, and "/1/1" is the
    // value of the second key. Content with equal times is refused, whereas AddKey replaces the
    // key.
    const std::vector<Case> cases = {
        {"[[0, 0], [0.3, 1], [0.3, 0]]", "/2", "key times must increase"},
        {"[[0, 0], [0.5]]", "/1", "[time, value]"},
        {"[[0, 0], [0.5, \"up\"]]", "/1/1", "number"},
        {"{\"keys\": []}", "JumpCurve", "curve keys"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        try {
            Load(c.curve);
            ADD_FAILURE() << "read without an error";
        } catch (const rt::ContentError& e) {
            // Only a part of each text is matched, so the location may also hold the path that
            // leads to the curve.
            EXPECT_NE(e.location().find(c.location), std::string::npos) << e.location();
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.problem();
        }
    }
}

}  // namespace
