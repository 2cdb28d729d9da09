/*
 * Gathers broken rules into one list, where each check appends its findings and none stops the
 * others. The first four checks look at the stage as it was stored, so they must run before
 * Prepared: that one calls Prepare, which regroups objects and renumbers stars in the same tree.
 * Prepared is skipped when there is no single MapCombineCheck, because Prepare would throw
 * Refused; Mandatory has by then reported the count.
 */
#include "tools/StageRules.hpp"

#include "core/StageEnd.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/scene/Transform.hpp"
#include "tools/BlockSearch.hpp"
#include "tools/CashBoxCollection.hpp"
#include "tools/ChunkGrouping.hpp"
#include "tools/StageFile.hpp"
#include "tools/StagePreparation.hpp"
#include "world/MapCombineCheck.hpp"
#include "world/PlayerStartPoint.hpp"

#include <fmt/format.h>

#include <functional>

namespace {

// Goes into inactive children as well, unlike StageTree::Visit. The child count is read again on
// each round, so visit must not move children while this walks them.
void EachBelow(rt::GameObject& object, const std::function<void(rt::GameObject&)>& visit) {
    visit(object);
    for (int i = 0; i < object.transform()->childCount(); ++i) EachBelow(*object.transform()->GetChild(i)->gameObject(), visit);
}

std::string StageName(const StagePreparation& stage) {
    const MapCombineCheck* check = stage.check();
    return check ? check->gameObject()->name() : "stage";
}

}  // namespace

std::vector<StageRules::Finding> StageRules::Check(StagePreparation& stage, const StageFile& file) {
    std::vector<Finding> out;
    MergedColliders(stage, out);
    GroupMergers(stage, out);
    ChunkOrder(stage, out);
    Mandatory(stage, out);
    if (stage.check()) Prepared(stage, file, out);
    return out;
}

void StageRules::MergedColliders(const StagePreparation& stage, std::vector<Finding>& out) {
    // Tagged finds active objects, but EachBelow then covers everything under them, so a collider
    // on a switched-off child is reported too.
    for (const char* tag : {"BG_OBJ", "BG_WALL", "BG_BACK"})
        for (rt::GameObject* merged : stage.stage().Tagged(tag))
            EachBelow(*merged, [&](rt::GameObject& object) {
                if (object.GetComponent<rt::BoxCollider>())
                    out.push_back({object.name(), fmt::format("a collider on a merged {} object: merging at play start destroys it", tag)});
            });
}

void StageRules::GroupMergers(const StagePreparation& stage, std::vector<Finding>& out) {
    stage.stage().Visit([&](rt::GameObject& object) {
        // The names are matched as parts, so a name with a suffix such as "BG_Coll_3" counts as a
        // group. Carries answers false while no component is registered as MapCombine, and then
        // this rule finds nothing.
        const bool group = StageTree::NameHas(object, "BG_Coll") || StageTree::NameHas(object, "BG_None");
        if (group && stage.stage().Carries(object, "MapCombine"))
            out.push_back({object.name(), "a MapCombine on a collision or always-present group: merging would take its objects"});
    });
}

// Slot i of a list has to hold the object that ChunkGrouping::NumberOf numbers i, and an empty
// slot breaks the rule as well. With chunks 0, 2, 1 in a list, entry 0 passes while entries 1 and
// 2 are reported. An empty list gives no finding, as the lengths are not compared.
void StageRules::ChunkOrder(const StagePreparation& stage, std::vector<Finding>& out) {
    const MapCombineCheck* check = stage.check();
    if (!check) return;
    const std::pair<const char*, const MapCombineCheck::ChunkList*> lists[] = {
        {"Combine_Back_List", &check->Combine_Back_List},
        {"Combine_Wall_List", &check->Combine_Wall_List},
        {"Combine_Obj_List", &check->Combine_Obj_List},
        {"Bg_Coll_List", &check->Bg_Coll_List}};
    for (const auto& [field, list] : lists)
        for (std::size_t i = 0; i < list->size(); ++i) {
            const rt::GameObject* entry = (*list)[i].get();
            const std::string name = entry ? entry->name() : "nothing";
            if (!entry || ChunkGrouping::NumberOf(*entry) != static_cast<int>(i))
                out.push_back({check->gameObject()->name(), fmt::format("{} entry {} is {}, not chunk {}", field, i, name, i)});
        }
}

// These counts come from StageTree::All, which skips inactive objects, so a PlayerStartPoint that
// is switched off counts as missing.
void StageRules::Mandatory(const StagePreparation& stage, std::vector<Finding>& out) {
    const StageTree& tree = stage.stage();
    if (const auto n = tree.All<MapCombineCheck>().size(); n != 1)
        out.push_back({"stage", fmt::format("has {} MapCombineCheck, a stage needs exactly one", n)});
    if (const auto n = tree.All<PlayerStartPoint>().size(); n != 1)
        out.push_back({"stage", fmt::format("has {} PlayerStartPoint, a stage needs exactly one", n)});
    bool finish = false;
    // One StageEnd with a box collider is enough; others without one are not reported.
    for (const StageEnd* end : tree.All<StageEnd>()) finish = finish || end->GetComponent<rt::BoxCollider>();
    if (!finish) out.push_back({"stage", "has no StageEnd with a box collider: the stage cannot be won"});
}

void StageRules::Prepared(StagePreparation& stage, const StageFile& file, std::vector<Finding>& out) {
    // Must come first: the blocks, stars and cash boxes read below are filled in by Prepare, and
    // blocks() is null until then, so the dereference relies on this call.
    const std::string prepared = stage.Prepare();
    const std::string owner = StageName(stage);
    const BlockSearch& blocks = *stage.blocks();
    for (int f = 0; f < MapCombineCheck::kFloorCount; ++f)
        if (blocks.FloorFull(f))
            out.push_back({owner, fmt::format("floor {} has ten walls or more: past its tenth block every place answers block 0", f)});
    if (blocks.budgetSpent())
        out.push_back({owner, fmt::format("the block search ran out of its {} probes: the blocks it kept are wrong", BlockSearch::kProbeBudget)});
    if (stage.stars() != MapCombineCheck::kStarCount)
        out.push_back({"stage", fmt::format("has {} stars, a stage needs exactly {}", stage.stars(), MapCombineCheck::kStarCount)});
    if (stage.cashBoxes() < CashBoxCollection::kFewest)
        out.push_back({"stage", fmt::format("has {} cash boxes, a stage needs at least {}", stage.cashBoxes(), CashBoxCollection::kFewest)});
    // Compares bytes, not content, so a file that differs only in spacing, or has a comment below
    // its header, counts as unprepared. StageTool::Prepare uses the same test to decide whether to
    // write.
    if (prepared != file.bytes()) out.push_back({"stage", "is not prepared: preparing it would change it (run kestrune-stage prepare)"});
}
