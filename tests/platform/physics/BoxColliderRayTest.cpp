/*
 * Casts rays at box colliders on real game objects and checks what the ray reports. Each
 * ColliderCase holds a build step that arranges objects in a fresh Stage, and the parameterized
 * test then casts into a pre-filled hit and once more through the Ray overload. Many build steps
 * cast midway and then change something, so the final cast has to see a change made after the
 * bodies were built. The closing test nests engines to check that a cast sees just the colliders
 * of the current one.
 */
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/LayerMask.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

constexpr float kEps = 1e-5f;
// The layer lookups run during static initialization, before a test has constructed an engine.
const int kBG = rt::LayerMask::NameToLayer("BG");
const int kZombie = rt::LayerMask::NameToLayer("Zombie");
const int kIgnoreRaycast = rt::LayerMask::NameToLayer("Ignore Raycast");
const int kBGMask = rt::LayerMask::GetMask("BG");
// Serves as two numbers for a unit box turned by 45 degrees: the distance from its centre to a
// corner, and the size of each component of a slanted face normal, both about 0.7071.
const float kHalfDiagonal = std::sqrt(0.5f);

// A stage of real objects in a real engine.
struct Stage {
    // GameObject::Create takes no engine argument, so this one has to be alive before Box or Group
    // is called. It goes away with the Stage at the end of each test.
    rt::Engine engine;

    // The position is local: under a parent at x = 2, a box placed at 0 stands at world x = 2. The
    // parent is attached before the position is set, so the position is read in the parent's
    // space. The collider keeps its default size of one unit, which is why the expected faces lie
    // 0.5 in front of the centres.
    rt::BoxCollider* Box(const std::string& name, const glm::vec3& position, int layer = kBG,
                         rt::Transform* parent = nullptr) {
        rt::GameObject* go = rt::GameObject::Create(name);
        go->SetLayer(layer);
        if (parent) go->transform()->SetParent(parent, false);
        go->transform()->SetLocalPosition(position);
        return go->AddComponent<rt::BoxCollider>();
    }
    // Makes an object without a collider, so a ray can't hit it. It is there to move, scale,
    // rotate or deactivate the boxes placed under it.
    rt::Transform* Group(const std::string& name, const glm::vec3& position) {
        rt::GameObject* go = rt::GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->transform();
    }
    // A cast the game would have made earlier in the frame: the bodies are built by then.
    void Cast() { rt::Physics::Raycast(glm::vec3(0.0f), glm::vec3(1, 0, 0)); }
};

struct Expected {
    // Matched against the name of the hit object, so the boxes a case has to tell apart need
    // different names.
    const char* object;
    glm::vec3 point;
    glm::vec3 normal;
};

// The cases below fill these fields by position, so a field inserted in the middle would shift the
// values in all of them.
struct ColliderCase {
    const char* name;
    // Runs inside the test body, once the Stage's engine exists. Objects can't be made while the
    // case table itself is being built.
    std::function<void(Stage&)> build;
    glm::vec3 origin{0.0f};
    glm::vec3 direction{1, 0, 0};
    float maxDistance = 10.0f;
    int mask = kBGMask;
    // Left empty when the cast must find nothing.
    std::optional<Expected> expected;
};

// GoogleTest finds this by argument lookup and prints the case name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const ColliderCase& c, std::ostream* os) { *os << c.name; }

// Two boxes along +x: "near" at x = 2 and "far" at x = 5.
rt::BoxCollider* NearAndFar(Stage& s, int nearLayer = kBG) {
    // The far box is created first, so a cast that returned the first collider it came across
    // would report "far" and fail the cases that expect "near".
    s.Box("far", {5, 0, 0});
    return s.Box("near", {2, 0, 0}, nearLayer);
}

// A unit box at x = 2 spans 1.5 to 2.5, so a ray along +x enters at 1.5 through the face that
// looks back along -x. In the same way the box at 5 is entered at 4.5.
const Expected kNear{"near", {1.5f, 0, 0}, {-1, 0, 0}};
const Expected kFar{"far", {4.5f, 0, 0}, {-1, 0, 0}};

class ColliderRay : public ::testing::TestWithParam<ColliderCase> {};

TEST_P(ColliderRay, HitsWhatThePlayerWouldSee) {
    const ColliderCase& c = GetParam();
    Stage stage;
    rt::RaycastHit hit;  // left over from an earlier probe
    // These values differ from what a hit or a miss should leave behind, so a field the cast
    // forgets to write shows up below.
    hit.point = {9, 9, 9};
    hit.normal = {0, 1, 0};
    hit.distance = 99.0f;
    // Gives the stale hit a live collider. At y = 1000 the box is far beyond the reach of the rays
    // in the table, so it can't become a result itself.
    hit.collider = stage.Box("earlier probe's hit", {0, 1000, 0});
    c.build(stage);

    const bool found = rt::Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, hit);

    // Stops the test on a mismatch, because the checks further down dereference c.expected
    // whenever something was found.
    ASSERT_EQ(found, c.expected.has_value());
    rt::RaycastHit again;
    // The Ray overload starts from an untouched hit and must agree exactly with the first cast.
    // The comparison needs no tolerance, since the same query is asked twice.
    EXPECT_EQ(rt::Physics::Raycast(rt::Ray{c.origin, c.direction}, c.maxDistance, c.mask, again), found);
    EXPECT_EQ(again.collider, hit.collider);
    EXPECT_EQ(again.point, hit.point);
    if (!found) {
        // A miss has to clear the hit, not leave the earlier probe's values in it.
        EXPECT_EQ(hit.point, glm::vec3(0.0f));
        EXPECT_EQ(hit.distance, 0.0f);
        EXPECT_FALSE(hit.collider);
        EXPECT_EQ(hit.gameObject(), nullptr);
        return;
    }
    // Checked before gameObject() is dereferenced on the next line.
    ASSERT_TRUE(hit.collider);
    EXPECT_EQ(hit.gameObject()->name(), c.expected->object);
    EXPECT_EQ(hit.transform(), hit.gameObject()->transform());
    // Distance is in world units, whatever the length of the direction. With direction (3, 0, 0)
    // and the near box it must be 1.5, not the ray parameter 0.5.
    EXPECT_NEAR(hit.distance, glm::distance(c.origin, c.expected->point), kEps);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(hit.point[axis], c.expected->point[axis], kEps) << "point axis " << axis;
        EXPECT_NEAR(hit.normal[axis], c.expected->normal[axis], kEps) << "normal axis " << axis;
    }
}

// The box's left corner is at x = 3 - 0.7071 = 2.2929, y = 0.3. From there the upper left face
// climbs at 45 degrees, so 0.6 higher up it is also 0.6 further right, at about 2.8929. The
// formula holds while the height above the centre stays below 0.7071. It reads kHalfDiagonal,
// which must be defined earlier in the file to be initialized first.
const float kTilted = 3.0f - kHalfDiagonal + 0.6f;  // where y = 0.9 meets a 45° box at (3, 0.3)
const Expected kTiltedFace{"near", {kTilted, 0.9f, 0}, {-kHalfDiagonal, kHalfDiagonal, 0}};

// After the build step, each row lists origin, direction, reach, mask and expected hit, and {} as
// an origin means the world origin. The last argument turns the case name into the test name, so
// names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Contracts, ColliderRay,
    ::testing::Values(
        // The caster's own box holds the origin.
        ColliderCase{"OriginInsideReportsTheNextCollider",
                     [](Stage& s) {
                         // This box spans -0.5 to 0.5 in x around the ray's origin. A ray that
                         // starts inside a box doesn't report that box, so the wall's face at 4 -
                         // 0.5 = 3.5 is the answer.
                         s.Box("self", {0, 0, 0})->SetSize({1, 2, 1});
                         s.Box("wall", {4, 0, 0});
                     },
                     {}, {1, 0, 0}, 10, kBGMask, Expected{"wall", {3.5f, 0, 0}, {-1, 0, 0}}},
        ColliderCase{"NoColliderEver", [](Stage&) {}, {}, {1, 0, 0}, 10, kBGMask, std::nullopt},
        ColliderCase{"DisabledIsSkipped", [](Stage& s) { NearAndFar(s)->SetEnabled(false); }, {}, {1, 0, 0}, 10,
                     kBGMask, kFar},
        ColliderCase{"DisabledAfterACastIsSkipped",
                     [](Stage& s) {
                         auto* near = NearAndFar(s);
                         // Builds the bodies while the near box is still enabled. Disabling it
                         // afterwards has to take an existing body out of the rays' way, where the
                         // case above never lets one be built.
                         s.Cast();
                         near->SetEnabled(false);
                     },
                     {}, {1, 0, 0}, 10, kBGMask, kFar},
        ColliderCase{"ReEnabledInTheSameFrameIsHitAgain",
                     [](Stage& s) {
                         auto* near = NearAndFar(s);
                         s.Cast();
                         near->SetEnabled(false);
                         // This cast runs while the box is out, so enabling it has to bring it
                         // back without a frame step in between.
                         s.Cast();
                         near->SetEnabled(true);
                     },
                     {}, {1, 0, 0}, 10, kBGMask, kNear},
        ColliderCase{"DisabledStaysOutThroughReactivation",
                     [](Stage& s) {
                         auto* near = NearAndFar(s);
                         // The collider's own switch is separate from the object's active state.
                         // Turning the object off and on must not turn the collider on with it.
                         near->SetEnabled(false);
                         near->gameObject()->SetActive(false);
                         near->gameObject()->SetActive(true);
                     },
                     {}, {1, 0, 0}, 10, kBGMask, kFar},
        ColliderCase{"InactiveObjectIsSkipped",
                     [](Stage& s) {
                         auto* near = NearAndFar(s);
                         s.Cast();
                         near->gameObject()->SetActive(false);
                     },
                     {}, {1, 0, 0}, 10, kBGMask, kFar},
        ColliderCase{"UnderAnInactiveParentIsSkipped",
                     [](Stage& s) {
                         s.Box("far", {5, 0, 0});
                         rt::Transform* chunk = s.Group("chunk", {2, 0, 0});
                         s.Box("near", {0, 0, 0}, kBG, chunk);
                         s.Cast();
                         // Just the parent is deactivated. The box below it has to drop out
                         // although neither its object nor its collider was touched.
                         chunk->gameObject()->SetActive(false);
                     },
                     {}, {1, 0, 0}, 10, kBGMask, kFar},
        ColliderCase{"ReactivatedInTheSameFrameIsHitAgain",
                     [](Stage& s) {
                         auto* near = NearAndFar(s);
                         near->gameObject()->SetActive(false);
                         // Cast while the object is inactive, so a result remembered from this
                         // moment would wrongly hide the box later.
                         s.Cast();
                         near->gameObject()->SetActive(true);
                     },
                     {}, {1, 0, 0}, 10, kBGMask, kNear},
        ColliderCase{"RestartedIsStillHit",
                     [](Stage& s) {
                         auto* near = NearAndFar(s);
                         s.Cast();
                         near->gameObject()->Restart();
                     },
                     {}, {1, 0, 0}, 10, kBGMask, kNear},
        ColliderCase{"DestroyedAtOnceIsGone", [](Stage& s) { rt::DestroyImmediate(NearAndFar(s)->gameObject()); },
                     {}, {1, 0, 0}, 10, kBGMask, kFar},
        ColliderCase{"DestroyedAtTheEndOfTheFrameIsGone",
                     [](Stage& s) {
                         rt::Destroy(NearAndFar(s)->gameObject());
                         // Destroy takes effect at the end of the frame, so a step is needed
                         // before the cast. The DestroyImmediate cases get along without one.
                         s.engine.Step(1.0 / 60.0);
                     },
                     {}, {1, 0, 0}, 10, kBGMask, kFar},
        ColliderCase{"ColliderDestroyedAloneIsGone", [](Stage& s) { rt::DestroyImmediate(NearAndFar(s)); }, {},
                     {1, 0, 0}, 10, kBGMask, kFar},
        ColliderCase{"AreaIsSkipped",
                     [](Stage& s) {
                         auto* near = NearAndFar(s);
                         s.Cast();
                         // A trigger collider doesn't stop the ray. Here the switch is made after
                         // the body exists, and the next case makes it in the other direction.
                         near->SetTrigger(true);
                     },
                     {}, {1, 0, 0}, 10, kBGMask, kFar},
        ColliderCase{"AreaMadeSolidAgainIsHit",
                     [](Stage& s) {
                         auto* near = NearAndFar(s);
                         near->SetTrigger(true);
                         s.Cast();
                         near->SetTrigger(false);
                     },
                     {}, {1, 0, 0}, 10, kBGMask, kNear},
        ColliderCase{"IgnoreRaycastAloneHitsThatLayer", [](Stage& s) { NearAndFar(s, kIgnoreRaycast); }, {},
                     {1, 0, 0}, 10, rt::LayerMask::GetMask("Ignore Raycast"), kNear},
        ColliderCase{"DefaultMaskPassesIgnoreRaycast", [](Stage& s) { NearAndFar(s, kIgnoreRaycast); }, {},
                     {1, 0, 0}, 10, rt::Physics::kDefaultRaycastLayers, kFar},
        ColliderCase{"DefaultMaskHitsOtherLayers", [](Stage& s) { NearAndFar(s, kZombie); }, {}, {1, 0, 0}, 10,
                     rt::Physics::kDefaultRaycastLayers, kNear},
        ColliderCase{"OtherLayersAreFiltered", [](Stage& s) { NearAndFar(s, kZombie); }, {}, {1, 0, 0}, 10, kBGMask,
                     kFar},
        ColliderCase{"LayerChangedAfterACast",
                     [](Stage& s) {
                         auto* near = NearAndFar(s);
                         s.Cast();
                         // The body was built with layer BG. The BG mask must now pass it by, so
                         // the new layer has to reach the existing body.
                         near->gameObject()->SetLayer(kZombie);
                     },
                     {}, {1, 0, 0}, 10, kBGMask, kFar},
        ColliderCase{"NearestFirstWhateverTheCreationOrder", [](Stage& s) { NearAndFar(s); }, {}, {1, 0, 0}, 10,
                     kBGMask, kNear},
        ColliderCase{"MovedThisFrameIsHitAtItsNewPlace",
                     [](Stage& s) {
                         auto* near = NearAndFar(s);
                         s.Cast();
                         // The new entry face is at 3 - 0.5 = 2.5, while a stale body would still
                         // answer 1.5.
                         near->transform()->SetPosition({3, 0, 0});
                     },
                     {}, {1, 0, 0}, 10, kBGMask, Expected{"near", {2.5f, 0, 0}, {-1, 0, 0}}},
        ColliderCase{"MovedOutOfTheWay",
                     [](Stage& s) {
                         auto* near = NearAndFar(s);
                         s.Cast();
                         // The box now spans y from 4.5 to 5.5, clear of the ray at y = 0, which
                         // leaves the far box as the first one met.
                         near->transform()->SetPosition({2, 5, 0});
                     },
                     {}, {1, 0, 0}, 10, kBGMask, kFar},
        ColliderCase{"ParentMovedThisFrame",
                     [](Stage& s) {
                         rt::Transform* crate = s.Group("crate", {0, 0, 0});
                         s.Box("near", {2, 0, 0}, kBG, crate);
                         s.Cast();
                         // The child stands at 1 + 2 = 3 and its face at 2.5. Its own transform is
                         // never written after the cast, so the move has to reach it through the
                         // parent.
                         crate->SetPosition({1, 0, 0});
                     },
                     {}, {1, 0, 0}, 10, kBGMask, Expected{"near", {2.5f, 0, 0}, {-1, 0, 0}}},
        ColliderCase{"ParentMovedTwiceWithAReadBetween",
                     [](Stage& s) {
                         rt::Transform* crate = s.Group("crate", {0, 0, 0});
                         rt::BoxCollider* near = s.Box("near", {2, 0, 0}, kBG, crate);
                         s.Cast();
                         crate->SetPosition({5, 0, 0});
                         crate->SetPosition({6, 0, 0});
                         (void)near->transform()->position();  // another reader cleans the placement
                         // The read above has brought the placement up to date at 6 + 2 = 8, so
                         // this last move has to be noticed afresh. The face is expected at 1 + 2
                         // - 0.5 = 2.5, and a missed move would leave it at 7.5.
                         crate->SetPosition({1, 0, 0});
                     },
                     {}, {1, 0, 0}, 10, kBGMask, Expected{"near", {2.5f, 0, 0}, {-1, 0, 0}}},
        ColliderCase{"ReparentedAfterACast",
                     [](Stage& s) {
                         rt::Transform* crate = s.Group("crate", {1, 0, 0});
                         rt::BoxCollider* near = NearAndFar(s);
                         s.Cast();
                         near->transform()->SetParent(crate, false);  // local (2, 0, 0) under the crate
                     },
                     {}, {1, 0, 0}, 10, kBGMask, Expected{"near", {2.5f, 0, 0}, {-1, 0, 0}}},
        ColliderCase{"SecondColliderOfAnObjectFollowsItWhenTheFirstIsDisabled",
                     [](Stage& s) {
                         rt::BoxCollider* near = NearAndFar(s);
                         auto* second = near->gameObject()->AddComponent<rt::BoxCollider>();
                         // Being narrower than the first collider, this one can be told apart by
                         // where it is hit: its face is at 3 - 0.25 = 2.75, where the first would
                         // give 2.5.
                         second->SetSize({0.5f, 1, 1});
                         s.Cast();
                         // With the first collider out, the second must pick up the move below on
                         // its own.
                         near->SetEnabled(false);
                         near->transform()->SetPosition({3, 0, 0});
                     },
                     {}, {1, 0, 0}, 10, kBGMask, Expected{"near", {2.75f, 0, 0}, {-1, 0, 0}}},
        ColliderCase{"CenterOffset", [](Stage& s) { NearAndFar(s)->SetCenter({1, 0, 0}); }, {}, {1, 0, 0}, 10, kBGMask,
                     Expected{"near", {2.5f, 0, 0}, {-1, 0, 0}}},
        ColliderCase{"SizeChangedAfterACast",
                     [](Stage& s) {
                         auto* near = NearAndFar(s);
                         s.Cast();
                         // The box grows around its centre to span 1 to 3, so the entry moves from
                         // 1.5 to 1.0.
                         near->SetSize({2, 1, 1});
                     },
                     {}, {1, 0, 0}, 10, kBGMask, Expected{"near", {1.0f, 0, 0}, {-1, 0, 0}}},
        ColliderCase{"ScaleAppliesToTheExtents",
                     [](Stage& s) { NearAndFar(s)->transform()->SetLocalScale({3, 1, 1}); }, {}, {1, 0, 0}, 10,
                     kBGMask, Expected{"near", {0.5f, 0, 0}, {-1, 0, 0}}},
        ColliderCase{"ParentScaleAppliesToo",
                     [](Stage& s) {
                         rt::Transform* group = s.Group("group", {4, 0, 0});
                         group->SetLocalScale({2, 2, 2});
                         // The parent's scale applies to the centre offset as well as to the
                         // extents. The centre lies at 4 + 0.25 * 2 = 4.5, the half width is 0.5 *
                         // 2 = 1, and the face is at 3.5.
                         s.Box("near", {0, 0, 0}, kBG, group)->SetCenter({0.25f, 0, 0});
                     },
                     {}, {1, 0, 0}, 10, kBGMask, Expected{"near", {3.5f, 0, 0}, {-1, 0, 0}}},
        ColliderCase{"Rotated45", [](Stage& s) { s.Box("near", {3, 0.3f, 0})->transform()->SetEulerAngles({0, 0, 45}); },
                     {0, 0.9f, 0}, {1, 0, 0}, 10, kBGMask, kTiltedFace},
        ColliderCase{"ParentRotated45",
                     [](Stage& s) {
                         rt::Transform* pivot = s.Group("pivot", {3, 0.3f, 0});
                         pivot->SetEulerAngles({0, 0, 45});
                         // Sitting at the pivot's origin, the box takes both its place and its
                         // tilt from the parent, so it must give the same hit as the directly
                         // rotated one.
                         s.Box("near", {0, 0, 0}, kBG, pivot);
                     },
                     {0, 0.9f, 0}, {1, 0, 0}, 10, kBGMask, kTiltedFace},
        ColliderCase{"LeftwardProbe", [](Stage& s) { s.Box("near", {-2, 0, 0}); }, {}, {-1, 0, 0}, 10, kBGMask,
                     Expected{"near", {-1.5f, 0, 0}, {1, 0, 0}}},
        ColliderCase{"DownOntoTheFloor", [](Stage& s) { s.Box("near", {0, -1, 0})->SetSize({20, 1, 2}); }, {1, 2, 0},
                     {0, -1, 0}, 10, kBGMask, Expected{"near", {1, -0.5f, 0}, {0, 1, 0}}},
        ColliderCase{"UpToTheCeiling", [](Stage& s) { s.Box("near", {0, 4, 0})->SetSize({20, 1, 2}); }, {1, 2, 0},
                     {0, 1, 0}, 10, kBGMask, Expected{"near", {1, 3.5f, 0}, {0, -1, 0}}},
        ColliderCase{"IntoTheScreen", [](Stage& s) { s.Box("near", {0.2f, 0, 3}); }, {0, 0, -1}, {0, 0, 1}, 10,
                     kBGMask, Expected{"near", {0, 0, 2.5f}, {0, 0, -1}}},
        ColliderCase{"DirectionNeedNotBeUnitLength", [](Stage& s) { NearAndFar(s); }, {}, {3, 0, 0}, 10, kBGMask,
                     kNear},
        ColliderCase{"ZeroDirectionFindsNothing", [](Stage& s) { NearAndFar(s); }, {}, {0, 0, 0}, 10, kBGMask,
                     std::nullopt},
        ColliderCase{"OutOfReach", [](Stage& s) { s.Box("far", {5, 0, 0}); }, {}, {1, 0, 0}, 4, kBGMask,
                     std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows the current engine through three situations: one that has ended, a newer one without
// colliders, and an inner one that is alive at the same time as the outer.
TEST(PhysicsEngine, EachEngineCastsAgainstItsOwnColliders) {
    // The object stays at the origin and the offset puts the collider around x = 3, in the path of
    // the ray along +x.
    auto box = [] { rt::GameObject::Create("box")->AddComponent<rt::BoxCollider>()->SetCenter({3, 0, 0}); };
    const glm::vec3 origin(0.0f), right(1, 0, 0);
    {
        rt::Engine first;
        box();
        EXPECT_TRUE(rt::Physics::Raycast(origin, right));
    }
    rt::Engine outer;  // may sit where the first one did
    // A world remembered by its engine's address could still hold the first engine's box here, so
    // the new engine must start out empty.
    EXPECT_FALSE(rt::Physics::Raycast(origin, right));
    box();
    {
        rt::Engine inner;
        // The inner engine is the current one while it lives, and the outer engine's box must not
        // show through.
        EXPECT_FALSE(rt::Physics::Raycast(origin, right));
    }
    // With the inner engine gone, casts go to the outer one again, and its box must have survived.
    EXPECT_TRUE(rt::Physics::Raycast(origin, right));
}

}  // namespace
