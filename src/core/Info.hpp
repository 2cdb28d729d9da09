#pragma once
// Fixed numbers and small stateless helpers of the game.
#include "core/InfoEnums.hpp"

#include <string_view>
#include <vector>

class Info : public InfoEnums {
public:
    // Floor f stands at height 1.5 f; a unit belongs to a floor from a little below it until
    // a little below the next. Below the ground floor it is -1; everything high up is 5.
    static int GetFloorNum(float y);

    // A stored number list: decimal integers joined by "/". Reading stops, with a warning, at
    // the first piece that is not a number, so a damaged save gives the numbers before it.
    static std::vector<int> GetStringToArray(std::string_view text);
};
