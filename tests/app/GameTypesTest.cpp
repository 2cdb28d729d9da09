// The game's types as content files name them.
#include "app/GameTypes.hpp"
#include "core/IngameEventList.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/time/Engine.hpp"
#include "support/EnumPrint.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using EVENTLIST = EnumList::EVENTLIST;
using SOUNDMENU = SoundEnums::SOUNDMENU;

// GoogleTest builds a new object of this class for each test, so registered types and written
// files do not carry over from one test to the next.
class GameTypes : public ::testing::Test {
protected:
    // Runs before each test body, so the types are known by the time a test makes its
    // ContentLibrary from the registry.
    void SetUp() override { RegisterGameTypes(registry); }

    void Write(const std::string& path, const std::string& text) {
        const auto file = dir.path() / path;
        // Opening a file for writing does not create missing folders, so "Info" has to exist
        // first.
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that is closed at the end of this statement, so the text is on
        // disk before a library reads it.
        std::ofstream(file) << text;
    }

    rt::Engine engine;
    rt::TypeRegistry registry;
    TempDir dir;
};

TEST_F(GameTypes, EventListReadsEnumerationsByNameOrNumber) {
    Write("Info/Box.asset.json", R"({"asset": "IngameEventList", "HitTime": [0, 0.5, 1],
        "EventList": ["ItemKey_Key", 5, "StageComplete"], "SoundList": ["UnLock", 39]})");
    rt::ContentLibrary library(registry, dir.path());
    const auto list = library.Load<IngameEventList>("Info/Box");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->HitTime, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(list->EventList, (std::vector<EVENTLIST>{EVENTLIST::ItemKey_Key, EVENTLIST::CashBox, EVENTLIST::StageComplete}));
    EXPECT_EQ(list->SoundList, (std::vector<SOUNDMENU>{SOUNDMENU::UnLock, SOUNDMENU::Heal}));
    EXPECT_EQ(library.Load<IngameEventList>("Info/Box"), list) << "one shared record";
}

TEST_F(GameTypes, ANewEventListHoldsOneImmediateStepThatDoesNothing) {
    // Gives no lists at all, so what comes back are the values a new IngameEventList starts with.
    Write("Info/New.asset.json", R"({"asset": "IngameEventList"})");
    rt::ContentLibrary library(registry, dir.path());
    const auto list = library.Load<IngameEventList>("Info/New");
    EXPECT_EQ(list->HitTime, std::vector<float>{0.0f});
    EXPECT_EQ(list->EventList, std::vector<EVENTLIST>{EVENTLIST::None});
}

TEST_F(GameTypes, EventListNeedsAStepForEveryDelay) {
    struct Case {
        std::string text;
        bool loads;
    };
    // Two delays need two events. The second case leaves EventList out, so its one default entry
    // stays and is too few as well. Events beyond the last delay are accepted, and so are two
    // empty lists.
    const std::vector<Case> cases = {
        {R"("HitTime": [0, 0.5], "EventList": ["NpcOn"])", false},
        {R"("HitTime": [0, 0.5])", false},
        {R"("HitTime": [], "EventList": [])", true},
        {R"("HitTime": [0], "EventList": ["NpcOn", "NpcOff"])", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        const std::string path = "Info/List" + std::to_string(i);
        Write(path + ".asset.json", R"({"asset": "IngameEventList", )" + cases[i].text + "}");
        rt::ContentLibrary library(registry, dir.path());
        try {
            library.Load<IngameEventList>(path);
            // Reached only when nothing was thrown, so each case passes through exactly one of the
            // two expectations on loads.
            EXPECT_TRUE(cases[i].loads);
        } catch (const rt::ContentError& e) {
            EXPECT_FALSE(cases[i].loads) << e.what();
            EXPECT_EQ(e.file(), (dir.path() / (path + ".asset.json")).string());
            EXPECT_EQ(e.location(), "/EventList");
            // Both failing cases have two delays, so one fixed text fits them.
            EXPECT_NE(e.problem().find("for 2 delays"), std::string::npos) << e.problem();
        }
    }
}

TEST_F(GameTypes, AnUnknownMemberNameIsAContentErrorListingTheMembers) {
    Write("Info/Bad.asset.json", R"({"asset": "IngameEventList", "EventList": ["NpcOn", "Explode"]})");
    rt::ContentLibrary library(registry, dir.path());
    try {
        library.Load<IngameEventList>("Info/Bad");
        FAIL() << "no error";
    } catch (const rt::ContentError& e) {
        const std::string message = e.what();
        // Positions count from 0: "NpcOn" at 0 is valid, and the error must point at the second
        // entry.
        EXPECT_NE(message.find("/EventList/1"), std::string::npos) << message;
        EXPECT_NE(message.find("Explode"), std::string::npos) << message;
        // NpcOff does not occur in the file, so it can be in the message only as one of the listed
        // members.
        EXPECT_NE(message.find("NpcOff"), std::string::npos) << message;
    }
}

}  // namespace
