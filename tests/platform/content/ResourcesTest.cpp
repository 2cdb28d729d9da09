/*
 * Checks rt::Resources::Load, which is given a path but no library and so answers from the current
 * one. The fixture's library becomes current when it is built, and one created later takes over
 * until it is destroyed. The tests cover sharing by path, null for a missing or mismatched asset,
 * and a check of the whole fixture folder.
 */
#include "platform/content/ContentTypes.hpp"

#include "platform/content/Instantiate.hpp"
#include "platform/content/Resources.hpp"

#include <gtest/gtest.h>

using content_test::Other;
using content_test::Probe;
using content_test::Table;

namespace {

class ResourcesTest : public content_test::ContentFixture {};

TEST_F(ResourcesTest, APathGivesTheSameSharedRecordEveryTime) {
    auto table = rt::Resources::Load<Table>("Info/Table");
    ASSERT_TRUE(table);
    EXPECT_EQ(rt::Resources::Load<Table>("Info/Table"), table);
    EXPECT_EQ(table->Hp, (std::vector<int>{10, 20}));
    EXPECT_EQ(table->kind, content_test::Kind::Zombie);
    EXPECT_EQ(table->Next, rt::Resources::Load<Table>("Info/Table2"));

    auto linked = rt::Resources::Load<rt::Prefab>("Prefab/Linked");
    ASSERT_TRUE(linked);
    EXPECT_EQ(rt::Resources::Load<rt::Prefab>("Prefab/Linked"), linked);
    rt::GameObject* a = rt::Instantiate(*linked);
    rt::GameObject* b = rt::Instantiate(*linked);
    // Comparing shared pointers compares addresses, so this shows that both copies hold the very
    // record loaded above and not an equal one.
    EXPECT_EQ(a->GetComponent<Probe>()->Info, table);
    EXPECT_EQ(b->GetComponent<Probe>()->Info, table);
}

TEST_F(ResourcesTest, MissingPathsAndOtherTypesGiveNull) {
    EXPECT_EQ(rt::Resources::Load<Table>("Info/Nowhere"), nullptr);
    EXPECT_EQ(rt::Resources::Load<rt::Prefab>("Prefab/Nowhere"), nullptr);
    // The path exists here, but its record is an Other; the request by the right type below
    // succeeds.
    EXPECT_EQ(rt::Resources::Load<Table>("Info/Other"), nullptr);
    EXPECT_EQ(rt::Resources::Load<Table>("Prefab/Linked"), nullptr);
    EXPECT_EQ(rt::Resources::Load<rt::Prefab>("Info/Table"), nullptr);
    ASSERT_TRUE(rt::Resources::Load<Other>("Info/Other"));
    EXPECT_EQ(rt::Resources::Load<Other>("Info/Other")->Value, 7);
}

TEST_F(ResourcesTest, TheCurrentLibraryAnswersAndTheOuterOneReturns) {
    {
        // Uses the registry that the fixture has already filled, so only the folder differs.
        rt::ContentLibrary inner(registry, content_test::FixtureRoot("broken-content"));
        EXPECT_EQ(rt::ContentLibrary::Current(), &inner);
        EXPECT_EQ(rt::Resources::Load<Other>("Info/Other"), nullptr);
    }
    EXPECT_EQ(rt::ContentLibrary::Current(), &library);
    EXPECT_NE(rt::Resources::Load<Other>("Info/Other"), nullptr);
}

TEST_F(ResourcesTest, EveryFileOfAGoodContentFolderChecks) {
    // The total depends on what lies in fixtures/content.
    EXPECT_EQ(library.CheckAll(), 7);
}

}  // namespace
