/*
 * Numbers the stars from their current x positions and rebuilds both star lists from nothing. The
 * lists follow hierarchy order, not x: stars met at x 5, -2 and 5 get the numbers 1, 0 and 1, in
 * that order.
 */
#include "tools/StarNumbering.hpp"

#include "platform/scene/Transform.hpp"
#include "tools/StageTree.hpp"
#include "world/MapCombineCheck.hpp"
#include "world/Star.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

int StarNumbering::Star_Check() {
    const std::vector<Star*> stars = stage_.All<Star>();
    const int count = static_cast<int>(stars.size());
    if (count != MapCombineCheck::kStarCount) spdlog::error("Star Count : {}", count);
    // Resetting to the full length drops entries of an earlier run; with too few stars the slots
    // left over stay null with number 0.
    check_.StarList.assign(MapCombineCheck::kStarCount, nullptr);
    check_.StarNumList.assign(MapCombineCheck::kStarCount, 0);
    auto x = [](const Star* star) { return star->transform()->position().x; };
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const float own = x(stars[i]);
        const int number = static_cast<int>(std::count_if(stars.begin(), stars.end(), [&](const Star* other) { return x(other) < own; }));
        stars[i]->StarNum = number;
        // A fourth star and on has no slot in the lists; the count above is the fault.
        if (i < check_.StarList.size()) {
            check_.StarList[i] = stars[i];
            check_.StarNumList[i] = number;
        }
    }
    return count;
}
