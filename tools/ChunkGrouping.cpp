/*
 * Sorts the tagged objects of a stage under one grouping object per chunk and kind. CreateParentGo
 * makes or finds the groups and fills the four lists of the shared MapCombineCheck; Check then
 * sends each object through Join, which picks the group from the object's x and hands it to
 * AddParentTm. Groups are found again by name, so a second run reuses them. GoListLineUp comes
 * last, because Join may have added groups to the lists.
 */
#include "tools/ChunkGrouping.hpp"

#include "core/Info.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "tools/StageTree.hpp"
#include "tools/ZombieTally.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <tuple>

// Everything after the first "@" must be a number: "BG_Coll@12" gives 12, while "BG_Coll@12b",
// "BG_Coll@" and a name without "@" give nothing.
std::optional<int> ChunkGrouping::NumberOf(const rt::GameObject& object) {
    const std::string& name = object.name();
    const std::size_t at = name.find('@');
    if (at == std::string::npos) return std::nullopt;
    int number = 0;
    const char* end = name.data() + name.size();
    const auto [ptr, error] = std::from_chars(name.data() + at + 1, end, number);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return number;
}

// An x of 20 gives chunk 4. Because of the truncation, x = -4 and x = 4 both give chunk 2.
int ChunkGrouping::GetParentNum(float x) { return Info::GetChunkNum(x) + 2; }

void ChunkGrouping::CreateParentGo(int lastChunk) {
    check_.Combine_Obj_List.clear();
    check_.Combine_Wall_List.clear();
    check_.Bg_Coll_List.clear();
    check_.Combine_Back_List.clear();
    for (int n = 0; n <= lastChunk; ++n) {
        check_.Combine_Obj_List.emplace_back(&GetParent("Combine_Obj@", n));
        check_.Combine_Wall_List.emplace_back(&GetParent("Combine_Wall@", n));
        check_.Bg_Coll_List.emplace_back(&GetParent("BG_Coll@", n));
        check_.Combine_Back_List.emplace_back(&GetParent("Combine_Back@", n));
    }
}

int ChunkGrouping::LastChunk() const {
    // Starts at 11, so an empty or short stage still gets all its authored chunks.
    int last = kAuthoredChunks - 1;
    for (const char* tag : {"BG_OBJ", "BG_WALL", "BG_BACK", "BG_COLL", "BG_COLL_PUSH", "CLIMB"})
        for (const rt::GameObject* object : stage_.Tagged(tag))
            last = std::max(last, GetParentNum(object->transform()->position().x));
    return last;
}

rt::GameObject& ChunkGrouping::GetParent(const std::string& parentName, int num) {
    const std::string name = parentName + std::to_string(num);
    rt::GameObject* parent = stage_.Named(name);
    if (!parent) {
        // Created inactive and switched on only once it hangs under the holder at its chunk's
        // place, so it does not become active at the wrong spot.
        parent = rt::GameObject::Create(name, *stage_.holder().scene(), false);
        parent->transform()->SetParent(check_.gameObject()->transform(), false);
        parent->transform()->SetPosition({Info::ChunkWidth * static_cast<float>(num), 0.0f, 0.0f});
        parent->SetActive(true);
    }
    // Collider and always-present groups must not carry MapCombine: one that does is logged and
    // left as it is. The other kinds get the component if they lack it.
    if (StageTree::NameHas(*parent, "BG_Coll") || StageTree::NameHas(*parent, "BG_None")) {
        if (stage_.Carries(*parent, "MapCombine")) spdlog::error("MapCombine : Error {}", parent->name());
    } else if (!stage_.Carries(*parent, "MapCombine")) {
        stage_.AddNamed(*parent, "MapCombine");
    }
    return *parent;
}

void ChunkGrouping::AddParentTm(rt::GameObject& parentGo, rt::GameObject& currentGo, int num) {
    rt::Transform& parent = *parentGo.transform();
    std::vector<rt::GameObject*> children;
    // The children come off before the group is moved, or they would move with it. Joining again,
    // the new object goes first and the others follow in their old order. If it was already a
    // child it is left out of the saved ones, so it is not attached twice.
    while (parent.childCount() > 0) {
        rt::GameObject* child = parent.GetChild(0)->gameObject();
        if (child != &currentGo) children.push_back(child);
        stage_.Detach(*child);
    }
    parent.SetPosition({Info::ChunkWidth * static_cast<float>(num), 0.0f, 0.0f});
    currentGo.transform()->SetParent(&parent, true);
    for (rt::GameObject* child : children) child->transform()->SetParent(&parent, true);
}

void ChunkGrouping::Check() {
    Gather("BG_OBJ", "Combine_Obj@", check_.Combine_Obj_List);
    Gather("BG_WALL", "Combine_Wall@", check_.Combine_Wall_List);
    Gather("BG_BACK", "Combine_Back@", check_.Combine_Back_List);
    // Colliders have their own loop because each one is also checked as a coin and counted in the
    // zombie tally before it joins.
    for (rt::GameObject* object : InJoiningOrder("BG_COLL")) {
        MarkCoin(*object);
        zombies_.ZombieCount_Check(*object);
        Join(*object, "BG_Coll@", check_.Bg_Coll_List);
    }
    // These share the collider groups. As each object joins in front, climbable ones end up before
    // pushable ones, and both before the plain colliders.
    Gather("BG_COLL_PUSH", "BG_Coll@", check_.Bg_Coll_List);
    Gather("CLIMB", "BG_Coll@", check_.Bg_Coll_List);
    for (rt::GameObject* object : InJoiningOrder("BG_NONE")) AddParentTm(GetParent("BG_None@", 0), *object, 0);
    GoListLineUp(check_.Combine_Obj_List);
    GoListLineUp(check_.Combine_Wall_List);
    GoListLineUp(check_.Combine_Back_List);
    GoListLineUp(check_.Bg_Coll_List);
}

void ChunkGrouping::GoListLineUp(MapCombineCheck::ChunkList& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::optional<int> number = list[i] ? NumberOf(*list[i]) : std::nullopt;
        // A number with no place in the list stays put; checking the stage reports it.
        if (number && *number >= 0 && static_cast<std::size_t>(*number) < list.size())
            std::swap(list[i], list[static_cast<std::size_t>(*number)]);
    }
    // All entries come off before the first goes back, so their order under the holder follows the
    // list and not the order they hung in before.
    for (const auto& entry : list)
        if (entry) stage_.Detach(*entry);
    for (const auto& entry : list)
        if (entry) entry->transform()->SetParent(check_.gameObject()->transform(), true);
}

std::vector<rt::GameObject*> ChunkGrouping::InJoiningOrder(const char* tag) const {
    std::vector<rt::GameObject*> objects = stage_.Tagged(tag);
    // The operands are swapped to sort from last to first: A, B, C are taken as C, B, A, and
    // joining in front turns them round again.
    std::stable_sort(objects.begin(), objects.end(), [](const rt::GameObject* a, const rt::GameObject* b) {
        const glm::vec3 pa = a->transform()->position();
        const glm::vec3 pb = b->transform()->position();
        return std::tie(b->name(), pb.x, pb.y, pb.z) < std::tie(a->name(), pa.x, pa.y, pa.z);
    });
    return objects;
}

void ChunkGrouping::Gather(const char* tag, const char* parentName, MapCombineCheck::ChunkList& list) {
    for (rt::GameObject* object : InJoiningOrder(tag)) Join(*object, parentName, list);
}

void ChunkGrouping::Join(rt::GameObject& object, const char* parentName, MapCombineCheck::ChunkList& list) {
    const int n = GetParentNum(object.transform()->position().x);
    rt::GameObject& parent = GetParent(parentName, n);
    // Chunks up to lastChunk are listed already if CreateParentGo ran, so this adds a group only
    // for a number outside that range, and only once.
    if (std::none_of(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &parent; }))
        list.emplace_back(&parent);
    AddParentTm(parent, object, n);
}

void ChunkGrouping::MarkCoin(rt::GameObject& object) {
    if (!StageTree::NameHas(object, "money0") || object.transform()->childCount() == 0) return;
    object.transform()->GetChild(0)->gameObject()->SetName("mesh_money0");
}
