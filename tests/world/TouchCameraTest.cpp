// The map's camera rig from the real map, over the real map's ground, dragged by a scripted mouse:
// it follows the drag within the map's limits, slides on for a second after release, ignores
// presses that do not land on the map's ground, and glides to a marker in half a second.
#include "platform/render/Screen.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "world/TouchCamera.hpp"

#include "support/ContentObjects.hpp"
#include "support/PlayerHands.hpp"
#include "support/StageRig.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TouchCameraTest : public StageRig {
protected:
    TouchCameraTest() {
        const std::vector<rt::GameObject*> built = BuildObjectsOf(library, "1_Menu", {"MapRig", "Ground"}, {"sc_Menu_TweenPos"});
        rig = built[0]->GetComponent<TouchCamera>();
        ground = built[1];
        Frames(1);
    }
    // Presses at `from`, moves to `to` in `steps` frames and lets go there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 10) {
        hands.Next(fmt::format("pointer down {} {}", from.x, from.y));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            hands.Next(fmt::format("pointer move {} {}", at.x, at.y));
            Frames(1);
        }
        hands.Next(fmt::format("pointer up {} {}", to.x, to.y));
        Frames(1);
    }
    glm::vec3 At() const { return rig->transform()->localPosition(); }
    static glm::vec2 Middle() { return rt::Screen::size() * 0.5f; }

    PlayerHands hands{engine};
    TouchCamera* rig = nullptr;
    rt::GameObject* ground = nullptr;
};

struct DragCase {
    const char* what;
    glm::vec3 start;
    glm::vec2 by;       // pointer movement in pixels, y up
    glm::vec3 expected; // x and z once everything has settled; NAN where it is only "moved"
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.what; }

class TouchCameraDrag : public TouchCameraTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(TouchCameraDrag, TheRigFollowsTheDragAndStopsAtTheMapsLimits) {
    const DragCase& c = GetParam();
    rig->SetPos(c.start);
    Drag(Middle(), Middle() + c.by);
    Frames(70);  // the slide after release has faded out
    const glm::vec3 at = At();
    if (std::isnan(c.expected.x)) {
        EXPECT_GT(at.x, c.start.x + 1.0f) << "the map moves with the finger: the view goes right";
        EXPECT_LT(at.x, TouchCamera::kMaxX);
    } else {
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
    }
    EXPECT_FLOAT_EQ(at.z, c.expected.z);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
}

const DragCase kDrags[] = {
    {"a short drag to the left moves the view right", {20, 0, -11}, {-120, 0}, {NAN, 0, -11}},
    {"far to the left stops at x 65", {60, 0, -11}, {-600, 0}, {65, 0, -11}},
    {"far to the right stops at x 4", {8, 0, -11}, {600, 0}, {4, 0, -11}},
    {"far down stops at z -8", {20, 0, -11}, {0, -600}, {20, 0, -8}},
    {"far up stops at z -14", {20, 0, -11}, {0, 600}, {20, 0, -14}},
};

INSTANTIATE_TEST_SUITE_P(Limits, TouchCameraDrag, ::testing::ValuesIn(kDrags));

TEST_F(TouchCameraTest, AfterReleaseTheLastStepCarriesOnAndFadesOutWithinASecond) {
    rig->SetPos({20, 0, -11});
    Drag(Middle(), Middle() - glm::vec2(100, 0));
    const float released = At().x;
    Frames(30);
    const float half = At().x;
    EXPECT_GT(half, released) << "still sliding the way of the drag";
    Frames(40);
    const float settled = At().x;
    EXPECT_GT(settled, half);
    Frames(30);
    EXPECT_FLOAT_EQ(At().x, settled) << "the slide has ended";
}

TEST_F(TouchCameraTest, APressThatDoesNotLandOnTheMapsGroundMovesNothing) {
    ground->SetTag("Untagged");
    rig->SetPos({20, 0, -11});
    Drag(Middle(), Middle() - glm::vec2(300, 100));
    Frames(70);
    EXPECT_EQ(At(), glm::vec3(20, 0, -11));
}

TEST_F(TouchCameraTest, AGlideReachesItsTargetInHalfASecondAndDragsWaitMeanwhile) {
    rig->SetPos({10, 0, -11});
    rig->OnCameraMove({30, 0.7f, -9});
    hands.Next(fmt::format("pointer down {} {}", Middle().x, Middle().y));
    Frames(1);
    for (int i = 0; i < 10; ++i) {
        hands.Next(fmt::format("pointer move {} {}", Middle().x - 20 * i, Middle().y));
        Frames(1);
    }
    Frames(20);
    EXPECT_EQ(At(), glm::vec3(30, 0, -9)) << "exactly at the target, not moved by the drag";
    EXPECT_FALSE(rig->bCameraMove);
    hands.Next(fmt::format("pointer up {} {}", Middle().x - 200, Middle().y));
    Frames(70);
    EXPECT_EQ(At(), glm::vec3(30, 0, -9)) << "a release after a glide slides nothing";
}

TEST_F(TouchCameraTest, ALockedRigIgnoresDrags) {
    rig->SetPos({20, 0, -11});
    rig->SetMoveLock(true);
    Drag(Middle(), Middle() - glm::vec2(300, 0));
    Frames(70);
    EXPECT_EQ(At(), glm::vec3(20, 0, -11));
}

}  // namespace
