#pragma once
// A clip name split into its stem and trailing number ("walk2" is walk and 2, "hit01" is hit
// and 1, "step01_in" has no number).
#include <string>
#include <string_view>

namespace rt {

struct ClipName {
    std::string stem;
    int number = 0;

    static ClipName Parse(std::string_view clip);
};

}  // namespace rt
