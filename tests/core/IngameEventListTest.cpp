// In-game event lists under the global time scale: their delays are game time, so they stretch
// when time runs slow and wait while it stands still (the pause window sets it to 0). Only the
// manager's public operations are used: it is the front every stage object talks to.
#include "core/IngameEventList.hpp"
#include "core/Manager.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"

#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

namespace {

using EVENTLIST = EnumList::EVENTLIST;
using KEY = EnumList::TRIGGERITEMKEY;

constexpr double kFrame = 1.0 / 60.0;

class IngameEventListTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = Manager::Instance();
        box = rt::GameObject::Create("EventBox");
        engine.Step(kFrame);
        start = rt::Time::realtimeSinceStartup();
    }

    static std::shared_ptr<IngameEventList> List(std::vector<float> hitTime, std::vector<EVENTLIST> steps) {
        auto list = std::make_shared<IngameEventList>();
        list->HitTime = std::move(hitTime);
        list->EventList = std::move(steps);
        return list;
    }

    // Steps frames until `seconds` of real time have passed since the set-up.
    void RunUntilReal(double seconds) {
        while (rt::Time::realtimeSinceStartup() - start < seconds - kFrame / 2) engine.Step(kFrame);
    }
    void RunFor(double seconds) {
        for (long n = std::lround(seconds / kFrame); n > 0; --n) engine.Step(kFrame);
    }

    TempDataFolder data;  // before the engine: its objects save while they go
    rt::Engine engine;
    Manager* manager = nullptr;
    rt::GameObject* box = nullptr;
    double start = 0.0;
};

// What the two steps have done by a moment of real time.
struct Checkpoint {
    double realSeconds;
    int healKeys, electricKeys;
};

struct ScaleCase {
    float timeScale;
    std::vector<Checkpoint> checkpoints;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << "time scale " << c.timeScale; }

// A heal key after 0.2 s of game time, then an electric key 0.3 s later.
const ScaleCase kScaleCases[] = {
    {1.0f, {{0.15, 0, 0}, {0.25, 1, 0}, {0.45, 1, 0}, {0.55, 1, 1}}},
    {0.5f, {{0.35, 0, 0}, {0.45, 1, 0}, {0.95, 1, 0}, {1.05, 1, 1}}},
    {0.0f, {{0.5, 0, 0}, {5.0, 0, 0}}},
};

class EventListTimeScale : public IngameEventListTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(EventListTimeScale, DelaysAreGameTime) {
    rt::Time::SetTimeScale(GetParam().timeScale);
    manager->OnIngameEvent(box, List({0.2f, 0.3f}, {EVENTLIST::ItemKey_Heal, EVENTLIST::ItemKey_Electric}), 0);
    for (const Checkpoint& c : GetParam().checkpoints) {
        RunUntilReal(c.realSeconds);
        EXPECT_EQ(manager->GetItemKey(KEY::Heal), c.healKeys) << "at " << c.realSeconds << " s";
        EXPECT_EQ(manager->GetItemKey(KEY::Electric), c.electricKeys) << "at " << c.realSeconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, EventListTimeScale, ::testing::ValuesIn(kScaleCases));

// A pause in the middle of a delay: the list waits as long as time stands still and then runs
// only what was left of the delay, and the following steps keep their own delays.
TEST_F(IngameEventListTest, AListFrozenMidDelayResumesWithWhatWasLeft) {
    manager->OnIngameEvent(box, List({0.4f, 0.2f}, {EVENTLIST::ItemKey_Key, EVENTLIST::NpcOn}), 0);
    RunFor(0.2);
    rt::Time::SetTimeScale(0.0f);
    RunFor(3.0);
    EXPECT_EQ(manager->GetItemKey(KEY::Key), 0) << "the delay ran on while time stood still";

    rt::Time::SetTimeScale(1.0f);
    RunFor(0.15);
    EXPECT_EQ(manager->GetItemKey(KEY::Key), 0) << "the list lost what it had waited before the pause";
    RunFor(0.1);
    EXPECT_EQ(manager->GetItemKey(KEY::Key), 1);
    EXPECT_FALSE(manager->GetNpcActive());

    RunFor(0.1);
    EXPECT_FALSE(manager->GetNpcActive()) << "the next step waits its own delay from the key on";
    RunFor(0.1);
    EXPECT_TRUE(manager->GetNpcActive());
}

}  // namespace
