// Decor meshes, pickups and particle bursts drawn offscreen: merged meshes keep their parts in
// place, shapes turn with their objects, bursts restart when their object is enabled.
#include "platform/animation/LegacyAnimation.hpp"
#include "platform/render/BoxRenderer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/ShapePainter.hpp"
#include "platform/render/ShapeRenderer.hpp"
#include "platform/physics/OrientedBox.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"

#include "platform/render/TestArt.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using namespace rt;

// Pixels are compared with this for exact equality, so it must stay equal to the camera's
// background colour.
constexpr Rgba8 kBack{0, 0, 0, 255};

class StageDrawables : public ::testing::Test {
protected:
    Engine engine;
    OffscreenBackend backend{{320, 180}};
    // Built from the two members above it; members are constructed in the order they are declared,
    // so this one has to come after them.
    RenderSystem renderer{engine, backend};
    Camera* camera = [] {
        auto* go = GameObject::Create("Cam");
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        // The orthographic size is half the height of the view, so 1 shows 2 units over 180 rows.
        cam->orthographicSize = 1.0f;  // 90 pixels per unit, centre at pixel (160, 90)
        cam->backgroundColor = {0, 0, 0, 1};
        return cam;
    }();

    StageDrawables() { renderer.SetBoxLooks(render_test::BoxLooks()); }

    // Hands back the backend's image by reference, so a later step can change what an earlier
    // result shows. Read the pixels before stepping again.
    const Image& Frame(double seconds = 1.0 / 60) {
        engine.Step(seconds);
        return backend.image();
    }
    // Columns holding anything but background along row y.
    int Width(int y) {
        // Counts on the latest image, so Frame has to be called first. Gaps in the row are left
        // out: the result is a number of pixels, not the distance between the outermost two.
        int n = 0;
        for (int x = 0; x < backend.image().width(); ++x) n += backend.image().At(x, y) != kBack;
        return n;
    }
};

TEST(MeshCombine, AppliesEachPartsMatrix) {
    auto a = Mesh::Box({0, 0, 0}, {1, 2, 1});
    auto b = Mesh::Box({1, 0, 0}, {1, 1, 1});
    auto merged = Mesh::Combine({{a, glm::translate(glm::mat4(1), {10, 0, 0})},
                                 {b, glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(0, 0, 1))}});
    ASSERT_EQ(merged->boxes().size(), 2u);
    // Placed applies the matrix stored with the part and then the object's matrix handed in. The
    // identity here shows the part's own move by 10 alone; the second call adds an object 5 units
    // along z.
    OrientedBox first = merged->Placed(0, glm::mat4(1));
    EXPECT_EQ(first.center, glm::vec3(10, 0, 0));
    EXPECT_NEAR(first.halfExtents.y, 1.0f, 1e-5f);
    OrientedBox second = merged->Placed(1, glm::translate(glm::mat4(1), {0, 0, 5}));
    EXPECT_NEAR(second.center.x, 0.0f, 1e-5f);  // (1, 0) turned a quarter is (0, 1)
    EXPECT_NEAR(second.center.y, 1.0f, 1e-5f);
    EXPECT_NEAR(second.center.z, 5.0f, 1e-5f);
}

TEST_F(StageDrawables, MergedMeshDrawsItsPartsAndFollowsItsObject) {
    auto* decor = GameObject::Create("Combine_Obj@0");
    auto* filter = decor->AddComponent<MeshFilter>();
    filter->SetSharedMesh(Mesh::Combine({{Mesh::Box({-1, 0, 0}, {0.4f, 0.4f, 0.4f}), glm::mat4(1)},
                                         {Mesh::Box({1, 0, 0}, {0.4f, 0.4f, 0.4f}), glm::mat4(1)}}));
    auto* mesh = decor->AddComponent<MeshRenderer>();
    mesh->material = std::make_shared<Material>(Material{"plain", {1, 0, 0, 1}});
    const Image& image = Frame();
    // At 90 pixels per unit the parts centred at x = -1 and 1 land on columns 70 and 250. Each is
    // 0.4 * 90 = 36 pixels wide, so column 160 between them stays empty.
    EXPECT_EQ(image.At(160 - 90, 90), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.At(160 + 90, 90), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.At(160, 90), kBack);
    // Half a unit is 45 pixels, and rows count downwards, so the parts go from row 90 to row 45.
    // They reach 18 pixels either way, which leaves row 90 clear.
    decor->transform()->SetPosition({0, 0.5f, 0});
    const Image& moved = Frame();
    EXPECT_EQ(moved.At(160 - 90, 90), kBack);
    EXPECT_EQ(moved.At(160 - 90, 90 - 45), (Rgba8{255, 0, 0, 255}));
    // The material is edited in place and the pointer stays the same, so the change can only be
    // noticed by its contents.
    mesh->material->color = {0, 0, 1, 1};  // a changed material repaints too
    EXPECT_EQ(Frame().At(160 - 90, 90 - 45), (Rgba8{0, 0, 255, 255}));
}

TEST_F(StageDrawables, MergedPartsKeepTheirColoursAndTheRestTakeTheMaterials) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    auto own = Mesh::Box({0, 0, 0}, {0.4f, 0.4f, 0.4f}, green);  // a colour of its own outlasts the part's
    auto* decor = GameObject::Create("Combine_Obj@0");
    // One part for each source of colour: the left box has none of its own and takes the part's
    // red, the middle one keeps its green over the part's red, and the right one has neither and
    // falls back to the material's blue.
    decor->AddComponent<MeshFilter>()->SetSharedMesh(
        Mesh::Combine({{Mesh::Box({0, 0, 0}, {0.4f, 0.4f, 0.4f}), glm::translate(glm::mat4(1), {-1, 0, 0}), red},
                       {own, glm::mat4(1), red},
                       {Mesh::Box({1, 0, 0}, {0.4f, 0.4f, 0.4f}), glm::mat4(1)}}));
    decor->AddComponent<MeshRenderer>()->material = std::make_shared<Material>(Material{"plain", {0, 0, 1, 1}});
    const Image& image = Frame();
    EXPECT_EQ(image.At(160 - 90, 90), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.At(160, 90), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(image.At(160 + 90, 90), (Rgba8{0, 0, 255, 255}));
}

TEST_F(StageDrawables, ShapesTurnWithTheirObjectAndUnknownShapesDrawNothing) {
    auto* coin = GameObject::Create("mesh_money0");
    auto* shape = coin->AddComponent<ShapeRenderer>();
    shape->shape = "coin";
    shape->size = 1.0f;
    Frame();
    const int face = Width(90);
    // A flat shape turned 70 degrees about y narrows to cos 70, about 0.34 of its width. A face 90
    // columns wide would leave about 31, well under the limit of half.
    coin->transform()->SetRotation(glm::angleAxis(glm::radians(70.0f), glm::vec3(0, 1, 0)));
    Frame();
    const int turned = Width(90);
    EXPECT_GT(face, 70);
    EXPECT_LT(turned, face / 2);  // seen nearly edge-on
    EXPECT_GT(turned, 0);
    // An unknown name is no error: the object lives on and nothing is painted. The new name must
    // also take effect in the next frame, or the coin would still show.
    shape->shape = "no such shape";
    Frame();
    EXPECT_EQ(Width(90), 0);
    EXPECT_FALSE(ShapePainter::Knows("no such shape"));
    for (const char* known : {"star", "coin", "heart", "medkit", "key", "bomb", "mine", "gun", "ammo", "gem", "lock",
                              "alert", "arrow", "circle", "lamp"})
        EXPECT_TRUE(ShapePainter::Knows(known)) << known;
}

TEST_F(StageDrawables, DoorShowsItsOpeningClipAndStaysOpen) {
    auto* door = GameObject::Create("LifeObj_Door01");
    auto* box = door->AddComponent<BoxRenderer>();
    box->size = {1.0f, 1.0f, 0.1f};
    box->color = {1, 0, 0, 1};
    auto* clips = door->AddComponent<LegacyAnimation>();
    // The clips get only a name and a length, no keyframes, so the swing seen below has to follow
    // from which clip is played.
    for (const char* name : {"idle01", "open01"}) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = 0.5f;
        clips->clips.push_back(clip);
    }
    clips->Play("idle01");
    // The door is 90 pixels wide and covers columns 115 to 205, so column 190 lies in its right
    // half.
    EXPECT_EQ(Frame().At(160 + 30, 90), (Rgba8{255, 0, 0, 255}));  // closed: the right half is door
    clips->Play("open01");
    // Two steps of 0.3 make 0.6 seconds against a length of 0.5; the frame after them shows that
    // the door does not spring back when the clip ends.
    Frame(0.3);
    Frame(0.3);  // past the clip's end
    const Image& open = Frame();
    EXPECT_EQ(open.At(160 + 30, 90), kBack);                  // swung aside
    EXPECT_NE(open.At(160 - 40, 90), kBack);                  // still there at its hinge
}

// The same opening clip breaks a box whose style has its own motion and swings any other aside.
TEST_F(StageDrawables, AnOpeningClipBreaksABoxOfItsOwnStyle) {
    // A copy, because the looks are shared and a motion added to them directly could show in other
    // tests.
    auto looks = std::make_shared<BoxLooks>(*render_test::BoxLooks());
    // The entry says "open" while the clip is called "open01", so the match does not ask for the
    // whole name. The last field limits it to boxes in that style.
    looks->clipMotions.push_back({"open", BoxMotion::Break, "Slab"});
    renderer.SetBoxLooks(looks);
    struct Case {
        const char* style;
        bool topLeft, rightHalf, bottomMiddle;  // still drawn once open: upper left, right half, bottom
    };
    // The broken box keeps only its bottom. The one that swings keeps its upper left, near the
    // hinge, and clears both the right half and the bottom middle.
    const Case cases[] = {{"Slab", false, false, true}, {"plain", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto* prop = GameObject::Create("LifeObj_Box01");
        auto* box = prop->AddComponent<BoxRenderer>();
        box->style = c.style;
        box->size = {1.0f, 1.0f, 0.1f};
        auto* clips = prop->AddComponent<LegacyAnimation>();
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "open01";
        clip->length = 0.5f;
        clips->clips.push_back(clip);
        // The closed box covers columns 115 to 205 and rows 45 to 135, so the three points checked
        // after opening, (120, 50), (200, 60) and (160, 130), all start inside it.
        EXPECT_NE(Frame().At(160 - 40, 50), kBack);  // before: the whole box
        clips->Play("open01");
        Frame(0.3);
        Frame(0.3);
        const Image& open = Frame();
        EXPECT_EQ(open.At(160 - 40, 50) != kBack, c.topLeft);
        EXPECT_EQ(open.At(160 + 40, 60) != kBack, c.rightHalf);
        EXPECT_EQ(open.At(160, 130) != kBack, c.bottomMiddle);
        // Put away so that this box does not show in the next case's pictures, which look at the
        // same pixels.
        prop->SetActive(false);
    }
}

TEST_F(StageDrawables, BurstPlaysOnEnableAndEnds) {
    auto* fx = GameObject::Create("fx_death01");
    auto* burst = fx->AddComponent<ParticleBurst>();
    burst->preset = "explosion";
    Frame();
    int drawn = 0;
    // Every fourth row is enough to tell whether anything was drawn.
    for (int y = 0; y < 180; y += 4) drawn += Width(y);
    EXPECT_GT(drawn, 0);
    Frame(0.3);
    Frame(0.3);
    Frame(0.3);  // the blast is over
    EXPECT_FALSE(burst->Alive(engine.clock().frameTime()));
    for (int y = 0; y < 180; y += 4) EXPECT_EQ(Width(y), 0) << y;
    fx->SetActive(false);  // taken from the pool again
    // Enabling alone restarts the burst: it must be alive again before any further step, and drawn
    // in the next frame.
    fx->SetActive(true);
    EXPECT_TRUE(burst->Alive(engine.clock().frameTime()));
    Frame();
    drawn = 0;
    for (int y = 0; y < 180; y += 4) drawn += Width(y);
    EXPECT_GT(drawn, 0);
}

// A shot carried by a unit flies the way the unit faces, and turned back, the other way; a burst
// turned up flies up. Counts what is drawn left and right of the origin, above and below it.
TEST_F(StageDrawables, AFacingBurstFliesTheWayItsObjectFaces) {
    struct Case {
        const char* name;
        float yaw, turn;  // degrees
        int leftShare, rightShare, upShare;  // percent of what is drawn, at least
    };
    // Each case asks for 80 percent on one side; a share of 0 asks nothing of the others. A yaw of
    // 180 turns +x into -x, and a turn of 90 points the shot up.
    const Case cases[] = {{"facing right", 0, 0, 0, 80, 0}, {"facing left", 180, 0, 80, 0, 0}, {"turned up", 0, 90, 0, 0, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* fx = GameObject::Create("fx_shot");
        fx->transform()->SetRotation(glm::angleAxis(glm::radians(c.yaw), glm::vec3(0, 1, 0)));
        auto* burst = fx->AddComponent<ParticleBurst>();
        burst->preset = "tracer";
        burst->facing = true;
        burst->turn = c.turn;
        // Two short steps let the shot get clear of the origin while it is still being drawn.
        Frame(0.02);
        const Image& image = Frame(0.02);
        int left = 0, right = 0, up = 0, all = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (image.At(x, y) == kBack) continue;
                ++all;
                // Columns 155 to 165 count towards the total but to neither side, so pixels left
                // near the origin lower both shares. Up means smaller row numbers.
                left += x < 155;
                right += x > 165;
                up += y < 85;
            }
        // Without a minimum, an empty picture would pass the share checks, as 0 >= 0 holds.
        ASSERT_GT(all, 20);
        // Multiplied out to stay in whole numbers: with 200 pixels drawn and a share of 80, at
        // least 160 must lie on that side.
        EXPECT_GE(left * 100, c.leftShare * all);
        EXPECT_GE(right * 100, c.rightShare * all);
        EXPECT_GE(up * 100, c.upShare * all);
        // A shot left over from this case would be counted in the next one.
        Destroy(fx);
        Frame();
    }
}

}  // namespace
