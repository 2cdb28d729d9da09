#include "core/Info.hpp"

#include <array>

int Info::GetFloorNum(float y) {
    // Upper bound (exclusive) of floors -1 to 4.
    static constexpr std::array<float, 6> kFloorTop{-0.2f, 1.2f, 2.6f, 4.2f, 5.6f, 7.2f};
    int floor = -1;
    for (float top : kFloorTop) {
        if (y < top) return floor;
        ++floor;
    }
    return floor;
}
