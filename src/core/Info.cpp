#include "core/Info.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <algorithm>
#include <charconv>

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

std::vector<int> Info::GetStringToArray(std::string_view text) {
    std::vector<int> values;
    if (text.empty()) return values;
    for (std::size_t start = 0;;) {
        const std::size_t slash = std::min(text.find('/', start), text.size());
        const std::string_view piece = text.substr(start, slash - start);
        int value = 0;
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (ec != std::errc{} || end != piece.data() + piece.size() || piece.empty()) {
            spdlog::warn("number list '{}': piece {} ('{}') is not a number", text, values.size(), piece);
            return values;
        }
        values.push_back(value);
        if (slash == text.size()) return values;
        start = slash + 1;
    }
}
