#pragma once
// The upgrade levels kept in the items' saved records (fields 2 and 3 of each record), which the
// stars spent on them pay for.
#include <functional>
#include <string>
#include <utility>
#include <vector>

class UpgradeLevels {
public:
    using Records = std::vector<std::pair<std::string, std::string>>;

    // The saved record of every item of each character, for the inventory types `takes`
    // accepts, with both upgrade levels at 0; item levels and experience stay. Ready to be
    // saved together.
    static Records Cleared(const std::function<bool(int type)>& takes);
};
