// In-game event lists under the global time scale: their delays are game time, so they stretch
// when time runs slow and wait while it stands still (the pause window sets it to 0). Only the
// manager's public operations are used: it is the front every stage object talks to.
#include "core/FloatingIcons.hpp"
#include "core/IngameEventList.hpp"
#include "core/Manager.hpp"
#include "core/StageHud.hpp"
#include "platform/scene/Transform.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"

#include "support/TempDataFolder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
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

// The markers and the HUD as the steps reach them, each call written down.
class RecordedIcons : public FloatingIcons {
public:
    void ShowIconCash(const glm::vec3& pos, int count) override {
        calls.push_back("cash " + std::to_string(count) + " at " + std::to_string(static_cast<int>(pos.x)));
    }
    void ShowIconItemKey(EnumList::TRIGGERITEMKEY key, rt::Transform* tm) override {
        calls.push_back(std::string("key icon ") + std::string(EnumName(key)) + " on " + tm->gameObject()->name());
    }
    std::vector<std::string> calls;
};

class RecordedHud : public StageHud {
public:
    void ShowBtnKey() override { icons->calls.push_back("key button"); }
    RecordedIcons* icons = nullptr;
};

// Each step shows its marker at the object that runs the list.
TEST_F(IngameEventListTest, StepsShowTheirMarkersAtTheObjectRunningTheList) {
    auto* ui = rt::GameObject::Create("Markers");
    auto* icons = ui->AddComponent<RecordedIcons>();
    auto* hud = ui->AddComponent<RecordedHud>();
    hud->icons = icons;
    manager->sc_IconList = icons;
    manager->sc_Ui_InGameInfo = hud;
    box->transform()->SetPosition({7.0f, 1.0f, 0.0f});
    struct Case {
        EVENTLIST step;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {EVENTLIST::CashBox, {"cash 8 at 7"}},
        {EVENTLIST::ItemKey_Key, {"key button", "key icon Key on EventBox"}},
        {EVENTLIST::ItemKey_Heal, {"key icon Heal on EventBox"}},
        {EVENTLIST::ItemKey_Electric, {}},
        {EVENTLIST::NpcOn, {}},
    };
    for (const Case& c : cases) {
        icons->calls.clear();
        manager->OnIngameEvent(box, List({0.1f}, {c.step}), 0);
        RunFor(0.2);
        EXPECT_EQ(icons->calls, c.calls) << EnumName(c.step);
    }
}

}  // namespace
