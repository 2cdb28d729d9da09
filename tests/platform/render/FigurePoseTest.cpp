// Poses for the clips the units play: every clip has one, and the ones a player reads at a
// glance (running, lying dead, rising from the floor, aiming) have the shape they should.
#include "platform/animation/Animator.hpp"
#include "platform/animation/AnimatorController.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ClipName.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/PoseLibrary.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/Skeleton.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace rt;

// Only digits at the very end form the number, so "hammer01_idle" keeps its 01 in the stem and
// gets number 0.
TEST(ClipName, StemNumberAndPhase) {
    struct Case {
        const char* clip;
        const char* stem;
        int number;
        float time, phase;
    };
    // Cycling clips take the fraction of the time, as run2 at 1.25 gives 0.25. A death stops at
    // its end: 3.0 gives 1, where wrapping would give 0. A time before the start, -1 for spawn03,
    // gives 0.
    const Case cases[] = {
        {"run2", "run", 2, 1.25f, 0.25f},         {"idle0", "idle", 0, 3.5f, 0.5f},
        {"damage01", "damage", 1, 0.4f, 0.4f},    {"death01", "death", 1, 3.0f, 1.0f},  // holds its last pose
        {"hammer01_idle", "hammer01_idle", 0, 2.75f, 0.75f},
        {"climb_ing02", "climb_ing", 2, 1.5f, 0.5f}, {"spawn03", "spawn", 3, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        ClipName name = ClipName::Parse(c.clip);
        EXPECT_EQ(name.stem, c.stem) << c.clip;
        EXPECT_EQ(name.number, c.number) << c.clip;
        // The fraction is worked out in floats, so it is compared with a small tolerance.
        EXPECT_NEAR(name.Phase(c.time), c.phase, 1e-5f) << c.clip;
    }
}

// Asks the library about clip names listed by hand for each kind. A clip the units start to play
// is covered only once it is added to its list here.
TEST(PoseLibrary, EveryClipTheUnitsPlayHasItsOwnPose) {
    const std::vector<std::string> people{
        "idle0", "idle1", "idle2", "run0", "run1", "run2", "jump", "land", "fall", "dangle01", "climb_start01",
        "climb_ing01", "climb_ing02", "climb_up01", "climb_end01", "push01_move", "push01_idle", "death01", "damage0",
        "damage1", "damage01", "idle_attack01", "idle_attack02", "attack01", "attack02", "attackback01", "hammer01",
        "hammer02", "idle_hammer01", "hammer01_idle", "hammer03", "walk", "walk_back", "event0", "event1", "event2",
        "event3"};
    const std::vector<std::string> zombies{"idle0", "idle1", "idle2", "run0", "run1", "run2", "attack01", "spawn01",
                                           "spawn02", "spawn03", "spawn04", "spawn05", "down01", "fall", "climb_end01",
                                           "damage0", "damage01", "finish01_start", "finish01_ing", "finish01_end",
                                           "walk", "walk_back", "death01"};
    for (const auto& clip : people) EXPECT_TRUE(PoseLibrary::Knows(FigureKind::Hero, clip)) << clip;
    for (const auto& clip : zombies) EXPECT_TRUE(PoseLibrary::Knows(FigureKind::Zombie, clip)) << clip;
    // Guards the checks above against a Knows that says yes to any name.
    EXPECT_FALSE(PoseLibrary::Knows(FigureKind::Hero, "no_such_clip"));
}

// Height of the lowest of the head, ankles and toes, each lowered by its own thickness. Knees and
// hands are not looked at, so this finds the ground only for poses that stand on their feet.
float Lowest(const Skeleton& k) {
    float low = k.head.y - Skeleton::kHeadRadius;
    for (int i = 0; i < 2; ++i) low = std::min({low, k.ankle[i].y - Skeleton::kAnkle, k.toe[i].y - 0.02f});
    return low;
}

// Samples one cycle at 41 evenly spaced phases, both ends included, and follows how far foot 0 is
// ahead of foot 1.
TEST(Poses, RunCyclesStrideWithAlternatingFeetOnTheGround) {
    for (FigureKind kind : {FigureKind::Hero, FigureKind::Zombie}) {
        float spread = 0.0f;
        float crossings = 0.0f;
        float lastDiff = 0.0f;
        for (int step = 0; step <= 40; ++step) {
            Skeleton k = Skeleton::From(PoseLibrary::Evaluate(kind, "run0", step / 40.0f, Prop::None));
            float diff = k.ankle[0].x - k.ankle[1].x;
            spread = std::max(spread, std::abs(diff));
            // A change of sign means the other foot has taken the lead. Step 0 has nothing before
            // it to compare with and only sets lastDiff.
            if (step > 0 && (diff > 0) != (lastDiff > 0)) ++crossings;
            lastDiff = diff;
            EXPECT_NEAR(Lowest(k), 0.0f, 0.05f) << "feet leave the ground far at step " << step;
        }
        EXPECT_GT(spread, 0.2f);      // a real stride, a fifth of the height
        EXPECT_EQ(crossings, 2.0f);   // each foot leads once per cycle
    }
}

// Compares poses at chosen phases: death at its end and long after it, spawning at its start and
// its end. Heights are in units of about one standing figure.
TEST(Poses, DeathEndsLyingAndSpawnRisesOutOfTheFloor) {
    for (FigureKind kind : {FigureKind::Hero, FigureKind::Zombie}) {
        Skeleton dead = Skeleton::From(PoseLibrary::Evaluate(kind, "death01", 1.0f, Prop::None));
        EXPECT_LT(dead.head.y, 0.25f);
        EXPECT_GT(std::abs(dead.head.x - dead.ankle[0].x), 0.6f);  // stretched out along the floor
        // A time far past the end must give exactly the last pose, hence equality and no
        // tolerance.
        Skeleton later = Skeleton::From(PoseLibrary::Evaluate(kind, "death01", 7.0f, Prop::None));
        EXPECT_EQ(later.head, dead.head);  // and stays there
    }
    Skeleton buried = Skeleton::From(PoseLibrary::Evaluate(FigureKind::Zombie, "spawn01", 0.0f, Prop::None));
    Skeleton risen = Skeleton::From(PoseLibrary::Evaluate(FigureKind::Zombie, "spawn01", 1.0f, Prop::None));
    EXPECT_LT(buried.head.y, 0.1f);
    EXPECT_GT(risen.head.y, 0.75f);
}

// Overlays an aiming pose on a running one. At full weight the hips and knees come from the base
// and the shoulders and prop from the upper pose.
TEST(Poses, UpperLayerAimsWhileTheLegsKeepRunning) {
    const float t = 0.3f;
    Pose run = PoseLibrary::Evaluate(FigureKind::Hero, "run0", t, Prop::None);
    // Evaluated with no prop to carry, so the pistol expected below comes from the attack clip
    // itself.
    Pose aim = PoseLibrary::Evaluate(FigureKind::Hero, "attack02", 0.5f, Prop::None);
    Pose both = Pose::Overlay(run, aim, 1.0f);
    EXPECT_EQ(both.hip, run.hip);
    EXPECT_EQ(both.knee, run.knee);
    EXPECT_EQ(both.shoulder, aim.shoulder);
    EXPECT_EQ(both.prop, Prop::Pistol);
    // At half weight the shoulder lies midway between the two poses, so the weight blends angles
    // and does not merely switch layers.
    Pose half = Pose::Overlay(run, aim, 0.5f);
    EXPECT_NEAR(half.shoulder[0], (run.shoulder[0] + aim.shoulder[0]) / 2, 1e-5f);
}

// An animator whose base layer holds the clips drawn here, one state per clip.
std::shared_ptr<AnimatorController> Controller(std::initializer_list<std::pair<const char*, float>> clips) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorControllerLayer base;
    base.name = "Base Layer";
    for (const auto& [name, length] : clips) {
        AnimatorState state;
        // State and clip share one name, so the name a test plays is also the clip the figure is
        // posed by.
        state.name = name;
        state.clip = std::make_shared<AnimationClip>();
        state.clip->name = name;
        state.clip->length = length;
        // Stores a copy of the state; the clip is shared through its pointer.
        base.states.push_back(state);
    }
    // The layer is copied in, so it has to be complete by now: later changes to `base` would not
    // reach the controller.
    controller->layers = {base};
    return controller;
}

// Columns of non-background pixels, to see where a figure reaches.
std::pair<int, int> Extent(const Image& image, Rgba8 background) {
    // Start values that any drawn pixel replaces. An empty picture gives {width, -1}.
    int lo = image.width(), hi = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.At(x, y) != background) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    return {lo, hi};
}

// Reads the pose off the picture by its outermost columns. The view is 2 units high on 180 pixels,
// so a unit is 90 pixels and x = 0 falls on column 160.
TEST(FigureRendererDraw, FacingAndTheAnimatorsClipShowInThePicture) {
    Engine engine;
    OffscreenBackend backend({320, 180});
    RenderSystem renderer(engine, backend);
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0.6f, -10});
    cam->orthographicSize = 1.0f;
    cam->backgroundColor = {0, 0, 0, 1};
    auto* unit = GameObject::Create("Hero");
    auto* animator = unit->AddComponent<Animator>();
    // The death clip lasts 0.5 s, so the 1.2 s stepped after the cross-fade starts run well past
    // its end.
    animator->SetController(Controller({{"idle_attack02", 10.0f}, {"death01", 0.5f}}));
    animator->Play("idle_attack02", 0, 0.5f);
    auto* model = GameObject::Create("Model");
    model->transform()->SetParent(unit->transform(), false);
    // The renderer sits on a child with no animator of its own, so the clip it shows has to come
    // from the animator on the parent.
    model->AddComponent<FigureRenderer>();

    const Rgba8 black{0, 0, 0, 255};
    // Drawing happens within the step; the backend's image is read only after it.
    engine.Step(1.0 / 60);
    auto right = Extent(backend.image(), black);
    model->transform()->SetLocalRotation(glm::quat(0, 0, 1, 0));  // the half turn that faces left
    engine.Step(1.0 / 60);
    auto left = Extent(backend.image(), black);
    // Aiming, the gun reaches far out on the side the figure faces.
    EXPECT_GT(right.second - 160, 160 - right.first + 20);
    // The same comparison mirrored. The reach to the left of column 160 must beat the reach to the
    // right by over 20 pixels, about 0.22 units.
    EXPECT_GT(160 - left.first, left.second - 160 + 20);

    // Cross-faded into its death, the same figure ends lying down, wider than it stood.
    animator->CrossFade("death01", 0.5f, 0);
    engine.Step(0.2);
    auto fading = Extent(backend.image(), black);
    engine.Step(1.0);
    auto lying = Extent(backend.image(), black);
    // 100 pixels are about 1.1 units, so the body has to lie along the floor; a standing figure is
    // far narrower.
    EXPECT_GT(lying.second - lying.first, 100);
    // Mid cross-fade the figure is on its way down: narrower than lying, not yet there.
    EXPECT_LT(fading.second - fading.first, lying.second - lying.first);
}

}  // namespace
