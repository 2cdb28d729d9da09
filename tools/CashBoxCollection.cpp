/*
 * Refills the shared cash box list from the stage tree, clearing it first so a repeat adds no
 * doubles, and logs too low a count.
 */
#include "tools/CashBoxCollection.hpp"

#include "tools/StageTree.hpp"
#include "world/MapCombineCheck.hpp"
#include "world/Trigger_CashBox.hpp"

#include <spdlog/spdlog.h>

int CashBoxCollection::CashBox_Check() {
    check_.CashBoxList.clear();
    for (Trigger_CashBox* box : stage_.All<Trigger_CashBox>()) check_.CashBoxList.emplace_back(box);
    const int count = static_cast<int>(check_.CashBoxList.size());
    if (count < kFewest) spdlog::error("CashBox Count : {}", count);
    return count;
}
