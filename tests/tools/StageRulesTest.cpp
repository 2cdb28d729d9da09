// Each rule of a stage broken by one small stage, and the line `check` gives for it.
#include "app/GameTypes.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeDescription.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/Behaviour.hpp"
#include "tools/StageTool.hpp"

#include "support/TempDir.hpp"
#include "tools/StageFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace fx = stage_fixture;
using fx::Json;

namespace {

// Counts line ends, so an empty text gives 0 and a last line without its newline is not counted.
long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Stands for the chunk merger where this build does not register one yet: the rule finds the
// merger by its registered name.
class MergerStandIn : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<MergerStandIn>&) {}
};

// With prepareFirst set, `prepare` has to succeed first, and `check` must then print this line and
// nothing else. Without it the stage is checked as written and the line only has to appear
// somewhere, because an unprepared stage breaks further rules too.
struct Case {
    const char* name;
    Json objects;
    bool prepareFirst;  // so the broken rule is the only one left
    std::string line;   // "object: rule" as check writes it, up to where it explains itself
};

// Works on its own copy and drops every object of that name. An object with no name at all gets
// the default from value() instead of throwing.
Json Without(Json objects, const std::string& name) {
    objects.erase(std::remove_if(objects.begin(), objects.end(), [&](const Json& o) { return o.value("name", "") == name; }),
                  objects.end());
    return objects;
}

// Left edges stand at x = 2, 4, ... 2 * count. Each wall is 1.3 high from the ground, enough to
// stop all the rays of floor 0 and still end below floor 1 at 1.5. Ten is the smallest count that
// breaks the rule.
Json Walls(int count) {
    Json objects = fx::Complete({});
    for (int i = 1; i <= count; ++i)
        objects.push_back(fx::Box("Wall_" + std::to_string(i), "BG_COLL", 2.0f * static_cast<float>(i), 0.0f, 0.2f, 1.3f));
    return objects;
}

// Odd teeth cover y 0 to 0.45 and even ones 0.5 to 0.95, so no single tooth stops every ray of the
// floor and the search never meets a wall. Each probe gets one tooth farther, so 120 teeth outlast
// the 100 probes.
Json Comb() {
    Json objects = fx::Complete({});
    for (int i = 1; i <= 120; ++i)
        objects.push_back(fx::Box("Tooth_" + std::to_string(i), "BG_COLL", static_cast<float>(i), i % 2 ? 0.0f : 0.5f, 0.1f, 0.45f));
    return objects;
}

// The ids are listed in the wrong order: entry 0 points at g1, which is BG_Coll@1. Two plain
// strings in braces become a JSON array, not a key with its value.
Json ListsOutOfOrder() {
    Json objects = fx::Complete({});
    objects[0]["components"][0]["Bg_Coll_List"] = {"g1", "g0"};
    objects.push_back({{"id", "g1"}, {"name", "BG_Coll@1"}});
    objects.push_back({{"id", "g0"}, {"name", "BG_Coll@0"}});
    return objects;
}

// The wall itself has no collider, its untagged child has one. The expected line names the child
// but the wall's tag, so the rule has to look below a merged object and not only at it.
Json ColliderBelowAWall() {
    Json wall = fx::Decor("BackWall", "BG_WALL", 6.0f, 1.0f);
    wall["children"] = Json::array({fx::Box("BackWall_Edge", "Untagged", 6.0f, 0.0f, 0.1f, 0.1f)});
    return fx::Complete({wall});
}

// The edits by index rely on the order of the mandatory objects: 0 is the MapCombineCheck, 1 the
// start point, 2 the finish. Another order would break a different rule than the case names.
std::vector<Case> Cases() {
    Json twoStarts = fx::Complete({});
    twoStarts.push_back(twoStarts[1]);
    Json endWithoutBox = fx::Complete({});
    // Takes the second component, the box collider, and leaves the finish itself in place.
    endWithoutBox[2]["components"].erase(1);
    // Far_Left at x = -24.5 falls into chunk (int)(-3.0625) + 2 = -1. The lists already hold
    // chunks 0 to 11, so the group for -1 lands at entry 12, which is what the line reports.
    return {
        {"collider on decor", fx::Complete({fx::Box("Shelf", "BG_OBJ", 6.0f, 0.0f, 1.0f, 1.0f)}), true,
         "Shelf: a collider on a merged BG_OBJ object"},
        {"collider below a wall", ColliderBelowAWall(), true, "BackWall_Edge: a collider on a merged BG_WALL object"},
        {"merger on a collision group",
         fx::Complete({{{"name", "BG_Coll@3"}, {"components", Json::array({{{"component", "MapCombine"}}})}}}), true,
         "BG_Coll@3: a MapCombine on a collision or always-present group"},
        {"merger on the always-present group",
         fx::Complete({{{"name", "BG_None@0"}, {"components", Json::array({{{"component", "MapCombine"}}})}}}), true,
         "BG_None@0: a MapCombine on a collision or always-present group"},
        {"ten walls", Walls(10), true, "MapCombineCheck: floor 0 has ten walls or more"},
        {"probes run out", Comb(), true, "MapCombineCheck: the block search ran out of its 100 probes"},
        {"two stars", Without(fx::Complete({}), "Star_1"), true, "stage: has 2 stars, a stage needs exactly 3"},
        {"four stars", fx::Complete({fx::Star("Star_3", 30.0f, 0.5f)}), true, "stage: has 4 stars, a stage needs exactly 3"},
        {"one cash box", Without(fx::Complete({}), "CashBox_0"), true, "stage: has 1 cash boxes, a stage needs at least 2"},
        {"two start points", twoStarts, true, "stage: has 2 PlayerStartPoint, a stage needs exactly one"},
        {"finish without a box", endWithoutBox, true, "stage: has no StageEnd with a box collider"},
        {"no MapCombineCheck", Without(fx::Complete({}), "MapCombineCheck"), false, "stage: has 0 MapCombineCheck, a stage needs exactly one"},
        {"left of the first chunk",
         fx::Complete({{{"name", "Far_Left"}, {"tag", "CLIMB"}, {"transform", {{"position", {-24.5f, 0.0f, 0.0f}}}}}}), true,
         "MapCombineCheck: Bg_Coll_List entry 12 is BG_Coll@-1, not chunk 12"},
        {"chunk list out of order", ListsOutOfOrder(), false, "MapCombineCheck: Bg_Coll_List entry 0 is BG_Coll@1, not chunk 0"},
        {"not prepared", fx::Complete({}), false, "stage: is not prepared"},
    };
}

class StageRulesTest : public ::testing::Test {
protected:
    StageRulesTest() {
        RegisterGameTypes(registry);
        if (!registry.FindComponent("MapCombine")) registry.Component<MergerStandIn>("MapCombine");
    }
    // Both streams are emptied first, so a test reads only the output of its latest run.
    int Run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return StageTool(library).Run(args, out, err);
    }

    // Must stay above library, which is constructed from it; members are built in the order they
    // are declared.
    rt::TypeRegistry registry;
    rt::ContentLibrary library{registry};
    TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(StageRulesTest, EachBrokenRuleIsOneLineNamingFileAndObject) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const auto file = fx::Write(dir.path(), "Stage_case", fx::Scene(c.objects));
        if (c.prepareFirst) {
            // A failed ASSERT leaves the whole test, so the cases after it do not run.
            ASSERT_EQ(Run({"prepare", file.string()}), 0) << err.str();
        }
        // Read after `prepare`, which may rewrite the file, so the comparison below covers `check`
        // alone.
        const std::string before = fx::Read(file);
        EXPECT_EQ(Run({"check", file.string()}), 1);
        const std::string expected = file.string() + ": " + c.line;
        if (c.prepareFirst) {
            // rfind with position 0 matches only at the very start of the output.
            EXPECT_EQ(out.str().rfind(expected, 0), 0u) << out.str();
            EXPECT_EQ(Lines(out.str()), 1) << out.str();
        } else {
            EXPECT_NE(out.str().find(expected), std::string::npos) << out.str();
        }
        EXPECT_EQ(fx::Read(file), before) << "check writes nothing";
    }
}

TEST_F(StageRulesTest, AStageWithoutItsMapCombineCheckIsNotPreparedAndNotWritten) {
    const auto file = fx::Write(dir.path(), "Stage_none", fx::Scene(Without(fx::Complete({}), "MapCombineCheck")));
    const std::string before = fx::Read(file);
    EXPECT_EQ(Run({"prepare", file.string()}), 1);
    // `prepare` gives its refusal on err, while the broken rules found by `check` come on out.
    EXPECT_NE(err.str().find(file.string() + ": a stage needs exactly one MapCombineCheck"), std::string::npos) << err.str();
    EXPECT_EQ(fx::Read(file), before);
}

}  // namespace
