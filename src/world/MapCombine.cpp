/*
 * Bakes a chunk's direct children into one object with one mesh and one material. Start first
 * settles the material, then merges once: the children's meshes, matrices, colours and styles are
 * gathered, the new object is built from them, the former children are switched off and destroyed,
 * and the result is hung under the chunk.
 */
#include "world/MapCombine.hpp"

#include "platform/content/Resources.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/render/BoxLooks.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace {

// `name` is a piece of text looked for anywhere in the chunk's name, case included; `path` is the
// material loaded for it.
struct KindMaterial {
    std::string_view name;
    const char* path;
};

// In this order: a name with both "Obj" and "Wall" is decor.
constexpr std::array<KindMaterial, 3> kKindMaterials{{{"Obj", "FBX/Materials/Color_bg_Obj"},
                                                      {"Wall", "FBX/Materials/Color_bg_Wall"},
                                                      {"Back", "FBX/Materials/Color_bg_Back"}}};

// The looks the parts are drawn in, to keep their colours; without a renderer nothing is drawn
// and the default looks do.
const rt::BoxLooks& DrawnLooks(const rt::GameObject& go) {
    // Static, so the reference handed back stays valid after the function returns.
    static const rt::BoxLooks kDefault;
    const rt::RenderSystem* renderer = rt::RenderSystem::Find(go.engine());
    return renderer ? renderer->boxLooks() : kDefault;
}

}  // namespace

void MapCombine::Start() {
    // A material already set wins over the one the name would call for.
    if (!Mtl) TypeCheck();
    CreateCombineMesh();
}

void MapCombine::TypeCheck() {
    for (const KindMaterial& kind : kKindMaterials) {
        if (name().find(kind.name) == std::string::npos) continue;
        Mtl = rt::Resources::Load<rt::Material>(kind.path);
        return;
    }
}

void MapCombine::CreateCombineMesh() {
    const rt::BoxLooks& looks = DrawnLooks(*gameObject());
    std::vector<rt::Mesh::Part> parts;
    std::vector<rt::GameObject*> former;
    int layer = gameObject()->layer();
    for (int i = 0; i < transform()->childCount(); ++i) {
        rt::GameObject* child = transform()->GetChild(i)->gameObject();
        // Children without a mesh filter are noted too: they add nothing to the mesh but are
        // removed with the rest.
        former.push_back(child);
        const auto* filter = child->GetComponent<rt::MeshFilter>();
        if (!filter) continue;
        // The first child with a mesh filter decides the layer; without one the chunk's own layer
        // stays.
        if (parts.empty()) layer = child->layer();
        const auto* look = child->GetComponent<rt::MeshRenderer>();
        parts.push_back({filter->sharedMesh(), child->transform()->localToWorldMatrix(),
                         look ? look->Fill(looks) : rt::Mesh::kNoColor, look ? look->Look().style : ""});
    }
    auto* merged = rt::GameObject::Create(name() + "_Combine");
    merged->SetLayer(layer);
    merged->SetTag(gameObject()->tag());
    merged->AddComponent<rt::MeshFilter>()->SetSharedMesh(rt::Mesh::Combine(parts));
    merged->AddComponent<rt::MeshRenderer>()->material = Mtl;
    // Off at once, so no part is drawn beside the merged mesh before it goes.
    for (rt::GameObject* child : former) {
        child->SetActive(false);
        rt::Destroy(child);
    }
    // Joins the chunk only after the former children were listed, so it is never among those
    // destroyed.
    merged->transform()->SetParent(transform());
}

void MapCombine::Describe(rt::TypeDescription<MapCombine>& t) { t.Field("Mtl", &MapCombine::Mtl); }
