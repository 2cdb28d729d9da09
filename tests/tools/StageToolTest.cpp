// The stage tool on small stages written for each case: the blocks it finds, the chunks it
// groups into, the numbers it gives, and that preparing twice changes nothing.
#include "app/GameTypes.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/time/Engine.hpp"
#include "tools/StageFile.hpp"
#include "tools/StageTool.hpp"
#include "tools/StageTree.hpp"
#include "world/MapCombineCheck.hpp"
#include "world/Star.hpp"

#include "support/Program.hpp"
#include "support/TempDir.hpp"
#include "tools/StageFixture.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace fx = stage_fixture;
using fx::Json;

namespace {

long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

class StageToolTest : public ::testing::Test {
protected:
    StageToolTest() { RegisterGameTypes(registry); }

    int Run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return StageTool(library).Run(args, out, err);
    }
    std::filesystem::path Stage(const std::string& name, const Json& objects) {
        return fx::Write(dir.path(), name, fx::Scene(objects));
    }
    // The stage as the game reads it back.
    MapCombineCheck& Load(const std::filesystem::path& file) {
        tree = std::make_unique<StageTree>(library, StageFile(file).document());
        const auto found = tree->All<MapCombineCheck>();
        if (found.size() != 1) throw std::runtime_error("no MapCombineCheck");
        return *found.front();
    }
    rt::GameObject& Object(const std::string& name) const {
        rt::GameObject* found = tree->Named(name);
        if (!found) throw std::runtime_error("no " + name);
        return *found;
    }

    rt::Engine engine;
    rt::TypeRegistry registry;
    rt::ContentLibrary library{registry};
    TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
    std::unique_ptr<StageTree> tree;
};

void ExpectBlocks(const MapCombineCheck::BlockList& blocks, const std::vector<glm::vec2>& expected, int floor) {
    ASSERT_EQ(blocks.size(), expected.size()) << "floor " << floor;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_NEAR(blocks[i].x, expected[i].x, 1e-4) << "floor " << floor << " block " << i;
        EXPECT_NEAR(blocks[i].y, expected[i].y, 1e-4) << "floor " << floor << " block " << i;
    }
}

// Floors 0-2 stand at y = 0, 1.5 and 3; the rays of floor f run at 1.5f + 0.1i (i = 0 ... 9).
// Floor slabs end 0.05 below each floor, so no ray runs along a face.
Json ThreeFloors() {
    return fx::Complete({
        fx::Box("Ground", "BG_COLL", -1.0f, -0.5f, 22.0f, 0.45f),
        fx::Box("Slab_1", "BG_COLL", 0.0f, 1.35f, 20.0f, 0.1f),
        fx::Box("Slab_2", "BG_COLL", 0.0f, 2.85f, 20.0f, 0.1f),
        fx::Box("Wall_A", "BG_COLL", 4.0f, 0.0f, 0.5f, 1.3f),     // floor 0, x 4 ... 4.5
        fx::Box("LifeObj_Door", "BG_COLL", 10.0f, 0.0f, 0.5f, 1.2f),  // floor 0, x 10 ... 10.5
        fx::Box("Wall_B", "BG_COLL", 6.0f, 1.45f, 0.5f, 1.3f),    // floor 1, x 6 ... 6.5
        fx::Box("Wall_Right", "BG_COLL", 20.0f, 0.0f, 0.5f, 4.2f),  // floors 0-2; floor 3 is open
    });
}

TEST_F(StageToolTest, BlocksOfThreeFloorsWithWallsAndADoorAreTheHandWorkedOnes) {
    const auto file = Stage("Stage_blocks", ThreeFloors());
    ASSERT_EQ(Run({"prepare", file.string()}), 0) << err.str();
    const MapCombineCheck& check = Load(file);
    // A probe from s casts from s - 0.05; the farthest first hit is the point. A point within
    // (s - 0.05, s + 0.2) is the block's wall w: the block is (s, w + 0.2) and the next starts at
    // w + 0.1, inside that wall, so its rays meet the next wall instead. Nothing hit: (s, 100.2).
    // Floor 0: from 0 the point is 4 (wall A), probe again from 4: 4 is within reach -> (0, 4.2);
    // from 4.1 the point is 10 (the door), again from 10 -> (4.1, 10.2); from 10.1 it is 20 (the
    // right wall) -> (10.1, 20.2); from 20.1 nothing -> (20.1, 100.2).
    ExpectBlocks(check.FloorBlockList_0, {{0.0f, 4.2f}, {4.1f, 10.2f}, {10.1f, 20.2f}, {20.1f, 100.2f}}, 0);
    // Floor 1: wall B at 6 -> (0, 6.2); from 6.1 the right wall -> (6.1, 20.2); then open.
    ExpectBlocks(check.FloorBlockList_1, {{0.0f, 6.2f}, {6.1f, 20.2f}, {20.1f, 100.2f}}, 1);
    // Floor 2 has the right wall only; floor 3 has no wall at all: one block (0, 100.2).
    ExpectBlocks(check.FloorBlockList_2, {{0.0f, 20.2f}, {20.1f, 100.2f}}, 2);
    ExpectBlocks(check.FloorBlockList_3, {{0.0f, 100.2f}}, 3);
}

// Low and high boxes in turn, one unit apart: every probe gets one box farther and none finds a
// wall, so the first block of floor 0 spends the whole budget shared by all floors.
Json Comb(int teeth) {
    Json objects = fx::Complete({});
    for (int i = 1; i <= teeth; ++i)
        objects.push_back(fx::Box("Tooth_" + std::to_string(i), "BG_COLL", static_cast<float>(i), i % 2 ? 0.0f : 0.5f, 0.1f, 0.45f));
    return objects;
}

TEST_F(StageToolTest, ABlockSearchOutOfProbesKeepsEveryLaterBlockAHairWideAndIsReported) {
    const auto file = Stage("Stage_comb", Comb(120));
    ASSERT_EQ(Run({"prepare", file.string()}), 0) << err.str();
    const MapCombineCheck& check = Load(file);
    ASSERT_FALSE(check.FloorBlockList_0.empty());
    // The first probe, from 0, meets teeth 1 (low) and 2 (high) and goes on from 2; each next one
    // gets a tooth farther, so the 100th goes on from 101. The refused 101st puts the wall 0.1
    // past that start: the block is (0, 101.1 + 0.2).
    EXPECT_NEAR(check.FloorBlockList_0[0].y, 101.0f + 0.1f + 0.2f, 1e-3);
    // Floor 3 has no probe left: ten blocks, each its start + 0.1 + 0.2.
    ASSERT_EQ(check.FloorBlockList_3.size(), 10u);
    EXPECT_NEAR(check.FloorBlockList_3[0].y - check.FloorBlockList_3[0].x, 0.3f, 1e-4);

    EXPECT_EQ(Run({"check", file.string()}), 1);
    EXPECT_NE(out.str().find(file.string() + ": MapCombineCheck: the block search ran out of its 100 probes"), std::string::npos)
        << out.str();
}

TEST_F(StageToolTest, PreparingAPreparedStageChangesNoByteAndItThenPassesTheCheck) {
    Json objects = ThreeFloors();
    for (const Json& more : {fx::Decor("Window_0", "BG_OBJ", 3.0f, 1.0f), fx::Decor("Window_1", "BG_OBJ", 2.0f, 1.0f),
                             fx::Decor("Back", "BG_BACK", 10.0f, 2.0f), fx::Decor("BackWall", "BG_WALL", 9.0f, 1.0f),
                             fx::ZombiePoint("ZombiePoint_0", 0, 7.0f, 0.0f), fx::ZombiePoint("ZombiePoint_1", 3, 14.0f, 1.5f)})
        objects.push_back(more);
    Json coin = fx::Star("Coin_money0", 8.0f, 0.5f);
    coin.erase("components");
    coin["children"] = Json::array({{{"name", "Mesh"}}, {{"name", "Sparkle"}}});
    objects.push_back(coin);
    const auto file = Stage("Stage_twice", objects);
    ASSERT_EQ(Run({"prepare", file.string()}), 0) << err.str();
    const std::string once = fx::Read(file);
    Load(file);
    EXPECT_EQ(Object("Coin_money0").transform()->GetChild(0)->gameObject()->name(), "mesh_money0") << "a coin spins its first child";
    EXPECT_EQ(Object("Coin_money0").transform()->GetChild(1)->gameObject()->name(), "Sparkle");
    ASSERT_EQ(Run({"prepare", file.string()}), 0) << err.str();
    EXPECT_EQ(fx::Read(file), once);

    EXPECT_EQ(Run({"check", file.string()}), 0) << out.str();
    EXPECT_EQ(out.str(), "");
}

TEST_F(StageToolTest, PreparingAgainCountsTheZombiesOnceNotTwice) {
    const auto file = Stage("Stage_zombies", fx::Complete({fx::ZombiePoint("ZombiePoint_0", 0, 7.0f, 0.0f),
                                                           fx::ZombiePoint("ZombiePoint_1", 3, 14.0f, 1.5f),
                                                           fx::ZombiePoint("ZombiePoint_2", 3, 30.0f, 0.0f)}));
    for (int run = 0; run < 2; ++run) ASSERT_EQ(Run({"prepare", file.string()}), 0) << err.str();
    const MapCombineCheck& check = Load(file);
    EXPECT_EQ(check.ZombieCount, 3);
    EXPECT_EQ(check.ZombieCountList, (std::vector<int>{1, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
}

TEST_F(StageToolTest, AZombiePointOfAKindPastTheCountByKindOrWithoutItsPointIsCountedOnlyWhereItCan) {
    Json nameOnly = fx::ZombiePoint("ZombiePoint_Bare", 0, 9.0f, 0.0f);
    nameOnly.erase("components");
    const auto file = Stage("Stage_kinds", fx::Complete({fx::ZombiePoint("ZombiePoint_0", 12, 7.0f, 0.0f),
                                                         fx::ZombiePoint("ZombiePoint_1", -1, 8.0f, 0.0f), nameOnly}));
    ASSERT_EQ(Run({"prepare", file.string()}), 0) << err.str();
    const MapCombineCheck& check = Load(file);
    EXPECT_EQ(check.ZombieCount, 2) << "the points count, the bare name does not";
    EXPECT_EQ(check.ZombieCountList, std::vector<int>(10, 0));
}

TEST_F(StageToolTest, ObjectsGoToTheirChunksWhichTheListsHoldInOrderAndKeepTheirWorldPlaces) {
    const std::vector<std::pair<std::string, glm::vec3>> placed = {
        {"Crate_Left", {-9.0f, 0.5f, 0.0f}},   // (int)(-1.125) + 2 = 1
        {"Crate_Near", {-3.0f, 0.5f, 0.0f}},   // (int)(-0.375) + 2 = 2: chunk 2 also takes (-8, 0)
        {"Crate_Mid", {9.5f, 1.25f, 0.3f}},    // 3
        {"Crate_Far", {85.0f, 0.5f, 0.0f}},    // 12: past the authored twelve, the lists grow
    };
    Json objects = fx::Complete({});
    for (const auto& [name, at] : placed)
        objects.push_back({{"name", name}, {"tag", "CLIMB"}, {"transform", {{"position", {at.x, at.y, at.z}}}}});
    const auto file = Stage("Stage_chunks", objects);
    ASSERT_EQ(Run({"prepare", file.string()}), 0) << err.str();
    const MapCombineCheck& check = Load(file);

    const std::pair<const char*, const MapCombineCheck::ChunkList*> lists[] = {
        {"Combine_Obj@", &check.Combine_Obj_List}, {"Combine_Wall@", &check.Combine_Wall_List},
        {"Combine_Back@", &check.Combine_Back_List}, {"BG_Coll@", &check.Bg_Coll_List}};
    for (const auto& [prefix, list] : lists) {
        ASSERT_EQ(list->size(), 13u) << prefix;
        for (std::size_t i = 0; i < list->size(); ++i) {
            ASSERT_TRUE((*list)[i]) << prefix << i;
            EXPECT_EQ((*list)[i]->name(), prefix + std::to_string(i));
            EXPECT_EQ((*list)[i]->transform()->position(), glm::vec3(8.0f * static_cast<float>(i), 0.0f, 0.0f));
            EXPECT_EQ((*list)[i]->transform()->parent(), check.transform()) << "the chunks are the check's children";
        }
    }
    const std::pair<const char*, int> chunkOf[] = {{"Crate_Left", 1}, {"Crate_Near", 2}, {"Crate_Mid", 3}, {"Crate_Far", 12}};
    for (const auto& [name, chunk] : chunkOf)
        EXPECT_EQ(Object(name).transform()->parent()->gameObject()->name(), "BG_Coll@" + std::to_string(chunk)) << name;
    for (const auto& [name, at] : placed) {
        const glm::vec3 now = Object(name).transform()->position();
        EXPECT_NEAR(now.x, at.x, 1e-5) << name;
        EXPECT_NEAR(now.y, at.y, 1e-5) << name;
        EXPECT_NEAR(now.z, at.z, 1e-5) << name;
    }
    EXPECT_EQ(Object("PlayerStartPoint").transform()->parent()->gameObject()->name(), "BG_None@0");
}

TEST_F(StageToolTest, StarsAreNumberedByXAndEqualXGetEqualNumbers) {
    Json objects = fx::Mandatory();
    for (const Json& more : {fx::Star("Star_Right", 12.0f, 0.5f), fx::Star("Star_Left", 2.0f, 3.5f),
                             fx::Star("Star_Above", 12.0f, 2.0f), fx::CashBox("CashBox_0", 5.0f), fx::CashBox("CashBox_1", 6.0f)})
        objects.push_back(more);
    const auto file = Stage("Stage_stars", objects);
    ASSERT_EQ(Run({"prepare", file.string()}), 0) << err.str();
    const MapCombineCheck& check = Load(file);
    EXPECT_EQ(Object("Star_Left").GetComponent<Star>()->StarNum, 0);
    EXPECT_EQ(Object("Star_Right").GetComponent<Star>()->StarNum, 1);
    EXPECT_EQ(Object("Star_Above").GetComponent<Star>()->StarNum, 1);
    ASSERT_EQ(check.StarList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(check.StarList[i]) << i;
        EXPECT_EQ(check.StarNumList[i], check.StarList[i]->StarNum) << i;
    }
    EXPECT_EQ(check.CashBoxList.size(), 2u);
}

TEST_F(StageToolTest, AFileThatCannotBeReadIsOneLineAndIsLeftAsItWas) {
    const auto broken = dir.path() / "Stage_broken.scene.json";
    std::ofstream(broken) << "{\"objects\": [ {\"name\": ";
    const auto unknown = Stage("Stage_unknown", fx::Complete({{{"name", "Odd"}, {"components", Json::array({{{"component", "NoSuchThing"}}})}}}));
    const std::string unknownBytes = fx::Read(unknown);
    const auto missing = dir.path() / "Stage_missing.scene.json";
    for (const char* command : {"prepare", "check"}) {
        for (const auto& file : {broken, unknown, missing}) {
            EXPECT_EQ(Run({command, file.string()}), 1) << command << " " << file;
            EXPECT_EQ(Lines(err.str()), 1) << err.str();
            EXPECT_EQ(err.str().rfind(file.string() + ": ", 0), 0u) << err.str();
        }
    }
    EXPECT_EQ(fx::Read(broken), "{\"objects\": [ {\"name\": ");
    EXPECT_EQ(fx::Read(unknown), unknownBytes);
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(StageToolTest, TheProgramAnswersNonZeroForABrokenStageAndZeroForAPreparedOne) {
    const auto good = Stage("Stage_good", ThreeFloors());
    const auto broken = dir.path() / "Stage_broken.scene.json";
    std::ofstream(broken) << "not content";
    EXPECT_EQ(RunProgram(KESTRUNE_STAGE_TOOL, {"prepare", good.string()}, dir.path()).exitCode, 0);
    EXPECT_EQ(RunProgram(KESTRUNE_STAGE_TOOL, {"check", good.string()}, dir.path()).exitCode, 0);
    const ProgramRun run = RunProgram(KESTRUNE_STAGE_TOOL, {"check", good.string(), broken.string()}, dir.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(broken.string() + ": "), std::string::npos) << run.err;
    EXPECT_NE(RunProgram(KESTRUNE_STAGE_TOOL, {"fold", good.string()}, dir.path()).exitCode, 0);
}

}  // namespace
