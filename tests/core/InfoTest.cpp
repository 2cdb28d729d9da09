#include "core/Info.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace {

TEST(Info, FloorNumberFromHeightAtTheThresholds) {
    const std::vector<std::pair<float, int>> cases = {
        {-50.f, -1}, {-0.21f, -1}, {-0.2f, 0}, {0.f, 0},  {1.19f, 0}, {1.2f, 1}, {1.5f, 1},
        {2.6f, 2},   {3.f, 2},     {4.19f, 2}, {4.2f, 3}, {5.6f, 4},  {7.19f, 4}, {7.2f, 5},
        {100.f, 5}};
    for (const auto& [y, floor] : cases) EXPECT_EQ(Info::GetFloorNum(y), floor) << "y = " << y;
}

}  // namespace

namespace {

TEST(Info, NumberListsReadUpToTheFirstBadPiece) {
    const std::vector<std::pair<std::string_view, std::vector<int>>> cases = {
        {"0/-1/0/0/-1", {0, -1, 0, 0, -1}},
        {"12", {12}},
        {"", {}},
        {"3/x/4", {3}},
        {"5/", {5}},
        {"/5", {}},
        {"7/ 8", {7}},
        {"99999999999/1", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Info::GetStringToArray(text), expected) << text;
}

}  // namespace
