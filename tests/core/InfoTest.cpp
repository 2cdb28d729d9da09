/*
 * Checks the stateless helpers of Info, mostly by walking a table of inputs and expected results
 * and printing the input of a failing row, so a new case is usually one more row. The rows sit on
 * the edges of each rule: thresholds, values outside a table, damaged text and boxes that just
 * touch. Where a helper has a counterpart, the two are run against each other as a round trip.
 * Only the transform tests at the end need live objects; their fixture holds an engine and builds
 * small trees in it.
 */
#include "core/Info.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/DateTime.hpp"
#include "platform/time/Engine.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using DIR = EnumList::DIR;

TEST(Info, FloorNumberFromHeightAtTheThresholds) {
    // A threshold belongs to the floor above it: 1.19 is still floor 0 and 1.2 is already floor 1.
    // The result is held between -1 and 5, so -50 gives -1 and 100 gives 5.
    const std::vector<std::pair<float, int>> cases = {
        {-50.f, -1}, {-0.21f, -1}, {-0.2f, 0}, {0.f, 0},  {1.19f, 0}, {1.2f, 1}, {1.5f, 1},
        {2.6f, 2},   {3.f, 2},     {4.19f, 2}, {4.2f, 3}, {5.6f, 4},  {7.19f, 4}, {7.2f, 5},
        {100.f, 5}};
    for (const auto& [y, floor] : cases) EXPECT_EQ(Info::GetFloorNum(y), floor) << "y = " << y;
}

TEST(Info, NumberListsReadUpToTheFirstBadPiece) {
    // Reading stops at the first piece that is not a whole number and keeps what came before, so
    // "3/x/4" gives {3}. A leading slash makes the first piece empty and yields nothing, a space
    // before a digit spoils the piece, and a number too large for an int counts as bad too.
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

TEST(Info, NumberListsWriteWithoutATrailingSlashAndReadBack) {
    // The smallest int is written as a subtraction because 2147483648 on its own does not fit a
    // 32-bit int.
    const std::vector<std::pair<std::vector<int>, std::string>> cases = {
        {{0, -1, 0, 0, -1}, "0/-1/0/0/-1"},
        {{3000}, "3000"},
        {{}, ""},
        {{-2147483647 - 1, 2147483647}, "-2147483648/2147483647"},
    };
    for (const auto& [values, text] : cases) {
        EXPECT_EQ(Info::GetArrayToString(values), text);
        EXPECT_EQ(Info::GetStringToArray(text), values) << text;
    }
}

TEST(Info, DifficultyTablesAndTheirUnknownLevels) {
    struct Case {
        const char* name;
        // Each row binds the second argument itself, so helpers with one and with two arguments
        // fit the same loop.
        std::function<int(int)> at;  // of the level
        std::vector<int> levels0to4;
        int belowZero;
    };
    // The tables differ in length and in what an unknown level gives. Level 4 is already unknown
    // for zombie power and yields 0, while least damage still has an entry there, 7, and falls
    // back to 5 only outside its table.
    const std::vector<Case> cases = {
        {"zombie power of 10", [](int lv) { return Info::GetZombieLvPower(lv, 10); }, {10, 22, 33, 51, 0}, 0},
        {"zombie hp of 10", [](int lv) { return Info::GetZombieLvHp(lv, 10); }, {10, 30, 100, 200, 0}, 0},
        {"npc defence at stage 4", [](int lv) { return Info::GetNpcLvDef(lv, 4); }, {4, 12, 28, 60, 0}, 0},
        {"least damage", [](int lv) { return Info::GetDamageMin(lv); }, {3, 4, 5, 5, 7}, 5},
        {"items per type", [](int type) { return Info::GetInvenItemCount(type); }, {7, 7, 5, 5, 3}, 3},
    };
    for (const auto& c : cases) {
        for (int lv = 0; lv <= 4; ++lv) EXPECT_EQ(c.at(lv), c.levels0to4[lv]) << c.name << " at " << lv;
        EXPECT_EQ(c.at(-1), c.belowZero) << c.name;
    }
    EXPECT_EQ(Info::GetDamageMin(9), 5);
    EXPECT_EQ(Info::GetInvenItemCount(10), 3) << "EQUIPWEAPON.None";
}

TEST(Info, StarCodesToFlagsCountsAndBack) {
    struct Case {
        int code;
        std::array<bool, 3> flags;
        int count;
        int back;
    };
    // The codes are not bit masks: 3 is the third star alone, 4 the first two, 5 the last two, 6
    // the outer two. Code 8 reads as all three stars but is written back as 7, so the round trip
    // does not preserve it; 9 and -1 read as no stars and come back as 0.
    const std::vector<Case> cases = {
        {0, {false, false, false}, 0, 0}, {1, {true, false, false}, 1, 1},  {2, {false, true, false}, 1, 2},
        {3, {false, false, true}, 1, 3},  {4, {true, true, false}, 2, 4},   {5, {false, true, true}, 2, 5},
        {6, {true, false, true}, 2, 6},   {7, {true, true, true}, 3, 7},    {8, {true, true, true}, 3, 7},
        {9, {false, false, false}, 0, 0}, {-1, {false, false, false}, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Info::GetStar_bool(c.code), c.flags) << "code " << c.code;
        EXPECT_EQ(Info::GetStar_int_Count(c.code), c.count) << "code " << c.code;
        EXPECT_EQ(Info::GetStar_Int(Info::GetStar_bool(c.code)), c.back) << "code " << c.code;
    }
}

TEST(Info, BoxesThatTouchOverlapAndBoxesApartDoNot) {
    const glm::vec2 a0{0, 0}, a1{1, 1};
    struct Case {
        glm::vec2 b0, b1;
        bool overlap;
        const char* what;
    };
    const std::vector<Case> cases = {
        {{1, 0}, {2, 1}, true, "touching on the right"},
        {{-1, 0}, {0, 1}, true, "touching on the left"},
        {{0, 1}, {1, 2}, true, "touching on top"},
        {{0, -1}, {1, 0}, true, "touching below"},
        {{1, 1}, {2, 2}, true, "touching at a corner"},
        {{0.25f, 0.25f}, {0.5f, 0.5f}, true, "inside"},
        {{-1, -1}, {2, 2}, true, "around"},
        {{1.01f, 0}, {2, 1}, false, "right of it"},
        {{-1, 0}, {-0.01f, 1}, false, "left of it"},
        {{0, 1.01f}, {1, 2}, false, "above it"},
        {{0, -1}, {1, -0.01f}, false, "below it"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Info::GetBoxColl(a0, a1, c.b0, c.b1), c.overlap) << c.what;
        // Overlap must not depend on the order of the boxes. The swap also turns the "inside" row
        // into an "around" row and the other way round.
        EXPECT_EQ(Info::GetBoxColl(c.b0, c.b1, a0, a1), c.overlap) << c.what << ", swapped";
    }
}

TEST(Info, DirectionsGiveRaySignsAndFacings) {
    // The vector is where the direction turns the +X axis. None and Follow leave it unturned, and
    // only Left and Right have a ray sign.
    const std::vector<std::tuple<DIR, int, glm::vec3>> cases = {
        {DIR::Left, -1, {-1, 0, 0}}, {DIR::Right, 1, {1, 0, 0}}, {DIR::Up, 0, {0, 0, 1}},
        {DIR::Down, 0, {0, 0, -1}},  {DIR::None, 0, {1, 0, 0}},  {DIR::Follow, 0, {1, 0, 0}},
    };
    for (const auto& [dir, sign, facing] : cases) {
        EXPECT_EQ(Info::GetRaydirInt(dir), sign) << EnumName(dir);
        EXPECT_EQ(Info::GetRaydirInt(dir, true), -sign) << EnumName(dir);
        // Normalised first because the stored quaternions need not have unit length: for Up it is
        // the root of 0.49 + 0.49, about 0.99, which would bend the turned vector past the
        // tolerance.
        const glm::vec3 turned = glm::normalize(Info::GetRotationDir(dir)) * glm::vec3(1, 0, 0);
        EXPECT_NEAR(glm::distance(turned, facing), 0.0f, 1e-5f) << EnumName(dir);
    }
    // glm takes w first, so this is about -90 degrees around Y, which carries +X to +Z. The
    // comparison is exact, so replacing 0.7 with 0.7071 would fail here.
    const glm::quat up = Info::GetRotationDir(DIR::Up);
    EXPECT_EQ(up, glm::quat(0.7f, 0.0f, -0.7f, 0.0f)) << "the table's own values, not renormalised";
}

TEST(Info, DistancesAreAbsoluteAndManhattan) {
    EXPECT_FLOAT_EQ(Info::Distance(-2.0f, 3.5f), 5.5f);
    EXPECT_FLOAT_EQ(Info::Distance(3.5f, -2.0f), 5.5f);
    // The sum of the differences per axis, 2 + 2 + 0.5 = 4.5; the straight-line length would be
    // about 2.87.
    EXPECT_FLOAT_EQ(Info::FastDistance({1, 2, 3}, {-1, 4, 2.5f}), 4.5f);
}

TEST(Info, ColoursFromBytesAndItemFrames) {
    const rt::Color white = Info::GetColor(255, 255, 255);
    EXPECT_NEAR(white.r, 1.0f, 1e-5f);
    EXPECT_NEAR(Info::GetColor(133, 94, 174).g, 94.0f / 255.0f, 1e-5f);
    EXPECT_EQ(white.a, 1.0f);
    EXPECT_EQ(Info::GetItemColor(0), (rt::Color{1, 0, 0, 1}));
    EXPECT_EQ(Info::GetItemColor(4), (rt::Color{0, 0, 1, 1}));
    // An index without a colour of its own, negative or too large, gives this one opaque grey.
    const rt::Color grey{0.5294106f, 0.5294106f, 0.5294106f, 1};
    for (int unknown : {-1, 7, 100}) EXPECT_EQ(Info::GetItemColor(unknown), grey) << unknown;
}

TEST(Info, ItemSpriteNames) {
    // The item number is appended to the item sprite's prefix, and types 0 and 1 share the gun
    // names. Type 4 uses unlike words for its two sprites, so one name cannot be derived from the
    // other. Unknown types give empty names.
    const std::vector<std::tuple<int, int, std::string, std::string>> cases = {
        // type, item, item sprite, type sprite
        {0, 3, "img_gun3", "item_gun"},    {1, 6, "img_gun6", "item_gun"},      {2, 0, "img_armor0", "item_armor"},
        {3, 4, "img_hammer4", "item_hammer"}, {4, 2, "img_item2", "item_etc"}, {5, 0, "", ""},
        {-1, 0, "", ""},
    };
    for (const auto& [type, item, sprite, typeSprite] : cases) {
        EXPECT_EQ(Info::GetItemImgName(type, item), sprite) << type;
        EXPECT_EQ(Info::GetItemTypeImgName(type), typeSprite) << type;
    }
}

TEST(Info, UpgradeStatSprites) {
    // For type 4 the item matters as well as the stat: stat 0 gives "79" for item 0 but
    // "img_up_attack1" for item 2. Item 4 of that type has no sprite for either stat.
    const std::vector<std::tuple<int, int, int, std::string>> cases = {
        // type, stat, item
        {0, 0, 5, "img_up_attack0"}, {1, 1, 2, "img_up_bullet"}, {2, 0, 1, "img_up_hp"},
        {2, 1, 1, "img_up_def"},     {3, 0, 0, "img_up_attack1"}, {3, 1, 4, "common_25_exit"},
        {4, 0, 0, "79"},             {4, 1, 1, "img_up_bullet"}, {4, 0, 2, "img_up_attack1"},
        {4, 1, 3, "item_gun"},       {4, 0, 4, ""},              {4, 1, 4, ""},
        {5, 0, 0, ""},
    };
    for (const auto& [type, stat, item, sprite] : cases)
        EXPECT_EQ(Info::GetItemTypeImgName(type, stat, item), sprite) << type << "/" << stat << "/" << item;
}

TEST(Info, CollisionMasksAreTheNamedLayers) {
    EXPECT_EQ(Info::CollType_Bg(), 1 << 9);
    EXPECT_EQ(Info::CollType_Zombie(), 1 << 8);
    EXPECT_EQ(Info::CollType_IgnoreRay(), 1 << 2);
    // Asked again after the other masks, so a value remembered from the first call must not have
    // been overwritten by theirs.
    EXPECT_EQ(Info::CollType_Bg(), 1 << 9) << "kept";
}

TEST(Info, DateIsYearMonthDayWithoutLeadingZeros) {
    // Single digits stay single, and the time of day leaves no trace: one second before midnight
    // still prints the 31st.
    EXPECT_EQ(Info::GetDate(rt::DateTime(2024, 3, 7)), "2024 - 3 - 7");
    EXPECT_EQ(Info::GetDate(rt::DateTime(1999, 12, 31, 23, 59, 59)), "1999 - 12 - 31");
}

class InfoTransforms : public ::testing::Test {
protected:
    // A null parent leaves the new object at the top level. The tests use the returned pointer
    // without ever deleting it.
    rt::Transform* Make(const std::string& name, rt::Transform* parent) {
        auto* go = rt::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent);
        return go->transform();
    }

    rt::Engine engine;
};

TEST_F(InfoTransforms, FindSearchesEachChildsDescendantsBeforeTheNextChild) {
    rt::Transform* root = Make("root", nullptr);
    rt::Transform* first = Make("first", root);
    // This match lies three levels down under the first child, the other one directly under root.
    // A search level by level would return the shallow one, so the expected result pins the
    // depth-first order.
    rt::Transform* deep = Make("target", Make("middle", first));
    Make("target", root);  // a later sibling of the same name
    rt::Transform* hidden = Make("hidden", root);
    hidden->gameObject()->SetActive(false);

    EXPECT_EQ(Info::GetFindTm("target", root), deep);
    EXPECT_EQ(Info::GetFindTm("hidden", root), hidden) << "inactive objects are searched too";
    EXPECT_EQ(Info::GetFindTm("root", root), nullptr) << "only below the root";
    EXPECT_EQ(Info::GetFindTm("nobody", root), nullptr);
    EXPECT_EQ(Info::GetFindTm("target", nullptr), nullptr);
}

TEST_F(InfoTransforms, LocalResetClearsPositionRotationAndScale) {
    rt::Transform* parent = Make("parent", nullptr);
    // The parent stands away from the origin so that local and world resets differ: a local reset
    // leaves the child at (5, 5, 5) in the world, a world reset would leave it at a local -5.
    parent->SetPosition({5, 5, 5});
    rt::Transform* tm = Make("tm", parent);
    tm->SetLocalPosition({1, 2, 3});
    tm->SetLocalEulerAngles({0, 90, 0});
    tm->SetLocalScale({2, 2, 2});
    Info::TransformLocalReset(tm);
    EXPECT_EQ(tm->localPosition(), glm::vec3(0));
    EXPECT_EQ(tm->localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(tm->localScale(), glm::vec3(1));
    EXPECT_EQ(tm->position(), glm::vec3(5)) << "on its parent";
}

}  // namespace
