// A chunk of decor merged as play begins: the material its name calls for, one mesh in place of
// its parts, drawn as it was drawn before, parts' colours and styles and all.
#include "world/MapCombine.hpp"

#include "platform/content/Resources.hpp"
#include "platform/physics/OrientedBox.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/OffscreenBackend.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "presentation/GameArt.hpp"

#include "support/StageRig.hpp"

#include <glm/geometric.hpp>

#include <memory>
#include <string>

namespace {

// Builds small chunks out of box parts, lets the merging component replace them with one mesh, and
// compares the result with what was there before, down to the pixels of an offscreen picture. The
// renderer is given the game's art so that style names have their fills, and one camera looks at
// the parts. Parts are made before the component is added, and a frame has to run before the
// merged child can be looked at.
class MapCombineTest : public StageRig {
protected:
    MapCombineTest() {
        GameArt::HandTo(renderer);
        auto* cam = rt::GameObject::Create("Cam");
        cam->transform()->SetPosition({0.0f, 0.3f, -10.0f});
        auto* camera = cam->AddComponent<rt::Camera>();
        camera->orthographicSize = 1.5f;
        // Opaque black is the colour that the picture test counts as "nothing drawn here".
        camera->backgroundColor = {0, 0, 0, 1};
    }

    // A decor part of the chunk: a box drawn in its own material.
    rt::GameObject* Part(rt::GameObject& chunk, const std::string& name, glm::vec3 at, glm::vec3 size,
                         std::shared_ptr<rt::Material> material) {
        auto* go = rt::GameObject::Create(name);
        go->transform()->SetParent(chunk.transform());
        go->transform()->SetPosition(at);
        go->AddComponent<rt::MeshFilter>()->size = size;
        // A null material is accepted; the last test uses a part without one.
        go->AddComponent<rt::MeshRenderer>()->material = std::move(material);
        return go;
    }
    static std::shared_ptr<rt::Material> Obj() { return rt::Resources::Load<rt::Material>("FBX/Materials/Color_bg_Obj"); }

    // The renderer is built on the backend and so must be declared after it; it is also destroyed
    // first.
    rt::OffscreenBackend backend{{320, 180}};
    rt::RenderSystem renderer{engine, backend};
};

TEST_F(MapCombineTest, TheChunksNameChoosesTheMaterialDecorFirst) {
    struct Case {
        const char* name;
        const char* style;
    };
    // Words are looked for anywhere in the name, Obj before Wall before Back: "Combine_Wall_Obj@1"
    // gives BG_OBJ and "Back_Wall" gives BG_WALL. A name with none of them leaves the material as
    // it was.
    const Case cases[] = {{"Combine_Obj@3", "BG_OBJ"},       {"Combine_Wall@0", "BG_WALL"},
                          {"Combine_Back@11", "BG_BACK"},    {"Combine_Wall_Obj@1", "BG_OBJ"},
                          {"Back_Wall", "BG_WALL"},          {"BG_Coll@2", "kept"}};
    for (const Case& c : cases) {
        auto* go = rt::GameObject::Create(c.name);
        // Kept switched off so that no merging starts and TypeCheck can be called alone.
        go->SetActive(false);
        auto* merge = go->AddComponent<MapCombine>();
        // A style that no name leads to, so finding it afterwards proves that the material was not
        // replaced.
        merge->Mtl = std::make_shared<rt::Material>(rt::Material{"kept"});
        merge->TypeCheck();
        ASSERT_NE(merge->Mtl, nullptr) << c.name;
        EXPECT_EQ(merge->Mtl->style, c.style) << c.name;
    }
    EXPECT_EQ(Obj()->style, "BG_OBJ") << "content has the decor material";
}

TEST_F(MapCombineTest, PlayMergesTheChunkIntoOneMeshThatLooksAsThePartsDid) {
    auto* chunk = rt::GameObject::Create("Combine_Obj@2");
    Part(*chunk, "Shelf", {-1.6f, 0.0f, 1.0f}, {0.9f, 1.0f, 0.4f},
         std::make_shared<rt::Material>(rt::Material{"BG_OBJ", {0.8f, 0.1f, 0.1f, 1.0f}}));
    Part(*chunk, "Table", {0.0f, 0.2f, 1.0f}, {1.2f, 0.6f, 0.4f}, Obj());
    Part(*chunk, "Cupboard", {1.6f, 0.4f, 1.5f}, {0.8f, 1.4f, 0.4f},
         std::make_shared<rt::Material>(rt::Material{"door", {0.2f, 0.7f, 0.3f, 1.0f}}));
    rt::GameObject::Create("Marker")->transform()->SetParent(chunk->transform());  // no mesh: dropped
    Frames(1);
    // Copied, because the next frame draws over the backend's picture.
    const rt::Image before = backend.image();

    chunk->AddComponent<MapCombine>();
    Frames(1);
    // The three parts and the marker are gone, and the merged object is the only child.
    ASSERT_EQ(chunk->transform()->childCount(), 1);
    rt::GameObject* merged = chunk->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(chunk->GetComponentsInChildren<rt::MeshRenderer>(true).size(), 1u) << "one batch";
    // Compares pointers, so it also relies on Load giving the same shared material for the same
    // path.
    EXPECT_EQ(merged->GetComponent<rt::MeshRenderer>()->material, Obj()) << "the name's material";
    auto mesh = merged->GetComponent<rt::MeshFilter>()->sharedMesh();
    // Boxes keep the order in which the parts were added: 0 is the shelf, 1 the table, 2 the
    // cupboard.
    ASSERT_EQ(mesh->boxes().size(), 3u);
    EXPECT_EQ(mesh->ColorOf(0), (rt::Color{0.8f, 0.1f, 0.1f, 1.0f}));
    // The table's material brings no colour of its own, so the fill of its style is written into
    // the mesh.
    EXPECT_EQ(mesh->ColorOf(1), renderer.boxLooks().StyleFor("BG_OBJ").fill) << "the material's style fill";
    EXPECT_EQ(mesh->ColorOf(2), (rt::Color{0.2f, 0.7f, 0.3f, 1.0f}));
    EXPECT_EQ(mesh->StyleOf(2), "door") << "a door keeps its panels in the merged mesh";
    EXPECT_EQ(mesh->StyleOf(1), "BG_OBJ");
    const glm::vec3 placed = mesh->Placed(2, merged->transform()->localToWorldMatrix()).center;
    EXPECT_LT(glm::distance(placed, glm::vec3(1.6f, 0.4f, 1.5f)), 1e-5f) << "in place, in world space";

    const rt::Image& after = backend.image();
    int differing = 0, lit = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            differing += after.At(x, y) != before.At(x, y);
            lit += after.At(x, y) != rt::Rgba8{0, 0, 0, 255};
        }
    // Not one pixel may differ, since the same boxes go through the same renderer in both frames.
    EXPECT_EQ(differing, 0);
    // Guards the check above: two black pictures would also be equal. The picture has 320 * 180 =
    // 57600 pixels.
    EXPECT_GT(lit, 5000) << "the parts are in the picture";
}

TEST_F(MapCombineTest, AChunkWithAMaterialOfItsOwnKeepsIt) {
    auto* chunk = rt::GameObject::Create("Combine_Back@0");
    Part(*chunk, "Sky", {0.0f, 0.0f, 3.0f}, {4.0f, 2.0f, 0.2f}, nullptr);
    auto* merge = chunk->AddComponent<MapCombine>();
    auto own = std::make_shared<rt::Material>(rt::Material{"BG_WALL"});
    // Still in time, because merging waits for the next frame. The name alone would lead to
    // BG_BACK, so BG_WALL on the merged object shows that a material already set wins when play
    // begins.
    merge->Mtl = own;
    Frames(1);
    ASSERT_EQ(chunk->transform()->childCount(), 1);
    EXPECT_EQ(chunk->transform()->GetChild(0)->gameObject()->GetComponent<rt::MeshRenderer>()->material, own);
}

}  // namespace
