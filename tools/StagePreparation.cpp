/*
 * Runs the preparation steps in a fixed order on one in-memory stage tree, with the stage's
 * MapCombineCheck shared between them, and then writes the tree out as text. check_ is looked up
 * in stage_, so stage_ must stay declared before it in the class.
 */
#include "tools/StagePreparation.hpp"

#include "platform/content/ContentLibrary.hpp"
#include "platform/content/ContentWriter.hpp"
#include "tools/CashBoxCollection.hpp"
#include "tools/ChunkGrouping.hpp"
#include "tools/ProbeWorld.hpp"
#include "tools/StageFile.hpp"
#include "tools/StarNumbering.hpp"
#include "tools/ZombieTally.hpp"
#include "world/MapCombineCheck.hpp"

namespace {
MapCombineCheck* OnlyCheck(const StageTree& stage) {
    const std::vector<MapCombineCheck*> found = stage.All<MapCombineCheck>();
    return found.size() == 1 ? found.front() : nullptr;
}
}  // namespace

StagePreparation::StagePreparation(rt::ContentLibrary& library, const StageFile& file)
    : library_(library),
      file_(file),
      stage_(library, file.document()),
      check_(OnlyCheck(stage_)) {}

MapCombineCheck* StagePreparation::check() const { return check_; }

std::string StagePreparation::Prepare() {
    if (!check_) throw Refused("a stage needs exactly one MapCombineCheck to be prepared");
    ZombieTally zombies(stage_, *check_);
    // Grouping is handed this tally, so the counts have to be zero before it runs; clearing later
    // would wipe what it counted.
    zombies.Clear();
    ChunkGrouping grouping(stage_, *check_, zombies);
    grouping.CreateParentGo(grouping.LastChunk());
    grouping.Check();
    {
        // Written after grouping, so the rays meet the grouped stage. The braces end the probe
        // world, and its hold on the current engine, before the later steps go on with the stage
        // itself.
        const ProbeWorld world(library_, Written(), file_.path().string());
        blocks_.emplace(*check_).OnBlockCheck();
    }
    stars_ = StarNumbering(stage_, *check_).Star_Check();
    cashBoxes_ = CashBoxCollection(stage_, *check_).CashBox_Check();
    zombies.ShowLog_ZombieCount();
    return file_.TextOf(Written());
}

nlohmann::json StagePreparation::Written() const {
    return rt::ContentWriter(library_.registry(), &library_).WriteScene(stage_.Roots());
}
