/*
 * Runs a table of object names through AtNumber and compares the optional int it returns: a name
 * without a readable number must give an empty optional, which is distinct from a real 0.
 */
#include "platform/ui/AtNumber.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

struct AtCase {
    std::string_view name;
    std::optional<int> expected;
};

const AtCase kAtCases[] = {
    {"btn_SelectLevel@2", 2},
    {"Stage@12 (Clone)", 12},  // a copy's suffix is not part of the number
    {"img_btn_Language@0", 0},
    {"Lock@-1", -1},
    {"Tuto@+3", 3},
    {"Reset@1@0", 1},          // the first "@" counts
    {"btn@007", 7},
    {"NoNumber", std::nullopt},
    {"Empty@", std::nullopt},
    {"Word@lv", std::nullopt},
    {"Sign@-", std::nullopt},
    {"Twice@+-3", std::nullopt},
    {"Huge@99999999999", std::nullopt},
    {"@5", 5},
};

class AtNumberTest : public ::testing::TestWithParam<AtCase> {};

TEST_P(AtNumberTest, ReadsTheNumberAfterTheFirstAt) {
    // The name is streamed so a failing row can be told from the others.
    EXPECT_EQ(rt::ui::AtNumber(GetParam().name), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, AtNumberTest, ::testing::ValuesIn(kAtCases));

}  // namespace
