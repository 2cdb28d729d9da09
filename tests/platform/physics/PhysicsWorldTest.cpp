/*
 * Tests the ray casts of PhysicsWorld directly on oriented boxes, without game objects. A table of
 * single rays covers the edges of the geometry, and a short sequence follows one body through
 * moving, resizing, relayering and removal. Two randomized tests then look at the search tree: one
 * compares hits with an independent point-in-box check, the other compares a settled world with
 * one that is never settled. Box is the readable form of the input, and Oriented turns it into
 * what the world takes.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr float kEps = 1e-5f;
// An infinite reach, for rays that must not be cut off by distance.
constexpr float kFar = std::numeric_limits<float>::infinity();
constexpr std::uint32_t kAll = 0xffffffffu;
const float kHalfDiagonal = std::sqrt(0.5f);

struct Box {
    glm::vec3 center;
    // Half extents, measured from the centre to a face, so the default is a unit cube.
    glm::vec3 half{0.5f};
    glm::vec3 eulerDegrees{0.0f};
    int layer = 0;
};

// Angles are written in degrees in the cases, and glm builds a quaternion from Euler angles in
// radians.
rt::OrientedBox Oriented(const Box& box) {
    return {box.center, glm::quat(glm::radians(box.eulerDegrees)), box.half};
}

struct Expected {
    int box;  // index into the case's boxes
    glm::vec3 point;
    glm::vec3 normal;
    // In world units, since the test normalizes the direction before casting.
    float distance;
};

struct RayCase {
    const char* name;
    std::vector<Box> boxes;
    glm::vec3 origin;
    glm::vec3 direction;  // normalized by the test
    float maxDistance = kFar;
    std::uint32_t mask = kAll;
    // Left empty when the ray must miss.
    std::optional<Expected> expected;
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

// The object-level contracts live with the colliders; these are the edges of the geometry.
class WorldRay : public ::testing::TestWithParam<RayCase> {};

TEST_P(WorldRay, ReportsTheNearestEnteredBox) {
    const RayCase& c = GetParam();
    rt::PhysicsWorld world;
    std::vector<rt::PhysicsWorld::BodyId> ids;
    // Keeps the ids in the order of the case's boxes, so the expected index can be translated into
    // the id the world handed out.
    for (const Box& box : c.boxes) ids.push_back(world.Add(Oriented(box), box.layer));

    // Normalizing lets the table use directions such as (1, 1, 0). A zero direction has no
    // normalized form, so it can't be used in a case.
    const auto hit = world.Cast(c.origin, glm::normalize(c.direction), c.maxDistance, c.mask);

    ASSERT_EQ(hit.has_value(), c.expected.has_value());
    // A miss that was expected has nothing more to compare.
    if (!hit) return;
    EXPECT_EQ(hit->body, ids[c.expected->box]);
    EXPECT_NEAR(hit->distance, c.expected->distance, kEps);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(hit->point[axis], c.expected->point[axis], kEps) << "point axis " << axis;
        EXPECT_NEAR(hit->normal[axis], c.expected->normal[axis], kEps) << "normal axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorldRay,
    ::testing::Values(
        RayCase{"Oblique", {{{3, 3, 0}, {0.5f, 0.5f, 0.5f}}}, {0, 0.5f, 0}, {1, 1, 0}, kFar, kAll,
                Expected{0, {2.5f, 3.0f, 0}, {-1, 0, 0}, 2.5f * std::sqrt(2.0f)}},
        RayCase{"Rotated45AboutUpAlongZ", {{{0, 0, 4}, {0.5f, 0.5f, 0.5f}, {0, 45, 0}}}, {0.2f, 0, 0},
                {0, 0, 1}, kFar, kAll,
                Expected{0, {0.2f, 0, 4.0f - kHalfDiagonal + 0.2f}, {kHalfDiagonal, 0, -kHalfDiagonal},
                         4.0f - kHalfDiagonal + 0.2f}},
        RayCase{"OriginInsideOnlyBoxMisses", {{{0, 0, 0}, {1, 1, 1}}}, {0.2f, 0, 0}, {1, 0, 0}, kFar, kAll,
                std::nullopt},
        RayCase{"OriginOnAFaceHeadingInHitsAtZero", {{{1, 0, 0}}}, {0.5f, 0, 0}, {1, 0, 0}, 1, kAll,
                Expected{0, {0.5f, 0, 0}, {-1, 0, 0}, 0.0f}},
        RayCase{"OriginOnAFaceHeadingOutMisses", {{{1, 0, 0}}}, {1.5f, 0, 0}, {1, 0, 0}, 1, kAll, std::nullopt},
        RayCase{"ReachEndingOnTheFace", {{{5, 0, 0}}}, {0, 0, 0}, {1, 0, 0}, 4.5f, kAll,
                Expected{0, {4.5f, 0, 0}, {-1, 0, 0}, 4.5f}},
        RayCase{"EndlessRayFarAway", {{{0, 0, 2000}}}, {0, 0, 0}, {0, 0, 1}, kFar, kAll,
                Expected{0, {0, 0, 1999.5f}, {0, 0, -1}, 1999.5f}},
        RayCase{"HeadingAway", {{{5, 0, 0}}}, {0, 0, 0}, {-1, 0, 0}, kFar, kAll, std::nullopt},
        RayCase{"PassingBeside", {{{5, 0, 0}}}, {0, 0.51f, 0}, {1, 0, 0}, kFar, kAll, std::nullopt},
        RayCase{"TopLayer", {{{3, 0, 0}, {0.5f, 0.5f, 0.5f}, {}, 31}}, {0, 0, 0}, {1, 0, 0}, kFar, 1u << 31,
                Expected{0, {2.5f, 0, 0}, {-1, 0, 0}, 2.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsWorld, PlaceMovesResizesAndRemoveForgets) {
    rt::PhysicsWorld world;
    // The quaternion is written with w first, so {1, 0, 0, 0} means no rotation. The box spans x
    // from 4.5 to 5.5 on layer 9.
    const auto id = world.Add({{5, 0, 0}, {1, 0, 0, 0}, {0.5f, 0.5f, 0.5f}}, 9);
    const glm::vec3 origin(0.0f), right(1, 0, 0);

    // Moves the box behind the origin. The forward ray must lose it and the backward ray must find
    // it, so neither the old place nor the old bounds may linger.
    world.Place(id, {{-5, 0, 0}, {1, 0, 0, 0}, {0.5f, 0.5f, 0.5f}});
    EXPECT_FALSE(world.Cast(origin, right, kFar, kAll));
    EXPECT_TRUE(world.Cast(origin, -right, kFar, kAll));

    // Back at x = 5 with a half width of 2, so the face is at 5 - 2 = 3.
    world.Place(id, {{5, 0, 0}, {1, 0, 0, 0}, {2, 0.5f, 0.5f}});
    ASSERT_TRUE(world.Cast(origin, right, kFar, kAll));
    EXPECT_NEAR(world.Cast(origin, right, kFar, kAll)->distance, 3.0f, kEps);

    world.SetLayer(id, 2);
    // The old layer's mask must stop matching as soon as the new one starts to.
    EXPECT_FALSE(world.Cast(origin, right, kFar, 1u << 9));
    EXPECT_TRUE(world.Cast(origin, right, kFar, 1u << 2));

    world.Remove(id);
    EXPECT_EQ(world.bodyCount(), 0);
    EXPECT_FALSE(world.Cast(origin, right, kFar, kAll));
    // The hit is compared with the id returned here. Nothing is assumed about whether a removed id
    // is handed out again.
    const auto again = world.Add({{0, 4, 0}, {1, 0, 0, 0}, {0.5f, 0.5f, 0.5f}}, 0);
    ASSERT_TRUE(world.Cast(origin, {0, 1, 0}, kFar, kAll));
    EXPECT_EQ(world.Cast(origin, {0, 1, 0}, kFar, kAll)->body, again);
}

// The tree must stay in step with boxes moved many times: after a shuffle, no point of the ray
// before the reported hit may lie inside another box, and the hit lies on its box's surface.
TEST(PhysicsWorld, HitsAgreeWithTheBoxesAfterManyMoves) {
    // A fixed seed, so a failing run can be repeated.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> spread(-20.0f, 20.0f), size(0.1f, 2.0f), angle(0.0f, 360.0f);
    auto randomBox = [&] {
        // The sizes are half extents, so boxes are 0.2 to 4 units thick. Depth is squeezed to -2
        // to 2, which crowds the boxes into a slab where rays often meet one.
        return Box{{spread(rng), spread(rng), spread(rng) * 0.1f}, {size(rng), size(rng), size(rng)},
                   {angle(rng), angle(rng), angle(rng)}};
    };
    rt::PhysicsWorld world;
    std::vector<Box> boxes;
    for (int i = 0; i < 60; ++i) {
        boxes.push_back(randomBox());
        world.Add(Oriented(boxes.back()), 0);
    }
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            boxes[i] = randomBox();
            // Uses the loop index as the body id, which relies on the world numbering its bodies
            // from 0 in the order they were added.
            world.Place(static_cast<rt::PhysicsWorld::BodyId>(i), Oriented(boxes[i]));
        }
    std::vector<glm::quat> undo;
    // Worked out once for each box, because the check below runs for many points.
    for (const Box& box : boxes) undo.push_back(glm::inverse(glm::quat(glm::radians(box.eulerDegrees))));
    // Turns the point into the box's own frame, where the test is a plain comparison for each
    // axis. Positive slack grows the box and negative slack shrinks it.
    auto inside = [&](std::size_t i, const glm::vec3& p, float slack) {
        const glm::vec3 local = glm::abs(undo[i] * (p - boxes[i].center));
        const glm::vec3 half = boxes[i].half + slack;
        return local.x <= half.x && local.y <= half.y && local.z <= half.z;
    };
    int hits = 0;
    for (int ray = 0; ray < 200; ++ray) {
        const glm::vec3 origin(spread(rng), spread(rng), spread(rng) * 0.1f);
        const glm::vec3 direction = glm::normalize(glm::vec3(spread(rng), spread(rng), spread(rng) * 0.1f));
        const auto hit = world.Cast(origin, direction, 30.0f, kAll);
        // After a miss the whole length of the ray has to be clear.
        const float reach = hit ? hit->distance : 30.0f;
        if (hit) {
            ++hits;
            EXPECT_TRUE(inside(hit->body, hit->point, 1e-4f));
            // Together with the line above this pins the point to the surface: it belongs to the
            // box, yet a small step along the normal leaves it.
            EXPECT_FALSE(inside(hit->body, hit->point + hit->normal * 1e-3f, 0.0f)) << "normal points inward";
        }
        // Boxes are at least 0.2 thick, so 0.05 steps cannot jump one.
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // A ray doesn't report a box it starts in, so passing through that box is no error.
            if (inside(i, origin, 0.0f)) continue;
            // Stops just short of the hit, and the shrunken box keeps rounding at its faces from
            // counting as a pass through.
            for (float t = 0.0f; t < reach - 1e-3f; t += 0.05f)
                ASSERT_FALSE(inside(i, origin + direction * t, -1e-4f)) << "ray " << ray << " passed through a box";
        }
    }
    // Guards against a run in which nearly every ray misses and the hit checks above are hardly
    // used.
    EXPECT_GT(hits, 20);
}

// Tidying the tree, built again after a load and re-placing leaves while boxes move, changes
// which boxes it visits first but never what a ray hits: the same rays in a world never tidied
// report the same boxes at the same distances.
TEST(PhysicsWorld, TidyingTheTreeChangesNoHit) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> spread(-60.0f, 60.0f), size(0.1f, 2.0f), angle(0.0f, 360.0f);
    auto randomBox = [&] {
        return Box{{spread(rng), spread(rng) * 0.2f, spread(rng) * 0.05f}, {size(rng), size(rng), size(rng)},
                   {0.0f, 0.0f, angle(rng)}, static_cast<int>(rng() % 3)};
    };
    // Both worlds get the same boxes and the same moves in the same order. Settle is called on the
    // first one alone.
    rt::PhysicsWorld tidied, untidied;
    std::vector<rt::PhysicsWorld::BodyId> ids;
    for (int i = 0; i < 400; ++i) {
        const Box box = randomBox();
        // These ids are used for both worlds later, so equal sequences of calls must give equal
        // ids.
        ids.push_back(tidied.Add(Oriented(box), box.layer));
        untidied.Add(Oriented(box), box.layer);
    }
    auto expectSameHits = [&](int round) {
        for (int ray = 0; ray < 300; ++ray) {
            const glm::vec3 origin(spread(rng), spread(rng) * 0.2f, spread(rng) * 0.05f);
            const glm::vec3 direction = glm::normalize(glm::vec3(spread(rng), spread(rng) * 0.2f, spread(rng) * 0.05f));
            // Even rays are endless and odd ones reach 8 units, so the limit on distance is tried
            // as well.
            const float reach = ray % 2 == 0 ? kFar : 8.0f;
            // Every third ray sees all layers, and the others look at layer 1 or layer 2 alone.
            const std::uint32_t mask = ray % 3 == 0 ? kAll : 1u << (ray % 3);
            const auto a = tidied.Cast(origin, direction, reach, mask), b = untidied.Cast(origin, direction, reach, mask);
            ASSERT_EQ(a.has_value(), b.has_value()) << "round " << round << " ray " << ray;
            if (!a) continue;
            EXPECT_EQ(a->body, b->body) << "round " << round << " ray " << ray;
            // Compared without tolerance: the order of the visits may differ, but the distance to
            // the same box must come out identical.
            EXPECT_EQ(a->distance, b->distance) << "round " << round << " ray " << ray;
        }
    };
    tidied.Settle();  // a load: built again from the top
    expectSameHits(0);
    for (int round = 1; round <= 5; ++round) {
        // The stride grows with the round, from every second box in round 1 to every sixth in
        // round 5, so smaller and smaller shares of the tree are disturbed.
        for (std::size_t i = 0; i < ids.size(); i += 1 + round) {
            const Box box = randomBox();
            // Place takes no layer, so each body keeps the one it was added with and the layer
            // drawn here has no effect.
            tidied.Place(ids[i], Oriented(box));
            untidied.Place(ids[i], Oriented(box));
        }
        tidied.Settle();  // moves: a few leaves re-placed
        expectSameHits(round);
    }
}

}  // namespace
