// The auto-hide on its own: off at creation or not, when its clock runs, on which clock, and
// whether it switches off or goes for good.
#include "presentation/Hide.hpp"

#include "platform/scene/GameObject.hpp"
#include "platform/scene/Ref.hpp"
#include "platform/time/Engine.hpp"
#include "platform/time/Time.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows of kCases fill these fields by position, so a new field has to go in at the same place in
// each row. The three flags at the end are what the object should look like at the two checks.
struct HideCase {
    std::string name;
    bool bStart, bPhone, bTime, bRealTime, bDestroy;
    float timeScale;
    // Whether the object is there and on after 0.9 s and after 1.1 s (HideTime 1).
    bool onEarly, onLate;
    bool goneLate;  // destroyed rather than switched off
};

const HideCase kCases[] = {
    {"off at creation", true, false, true, false, false, 1.0f, false, false, false},
    {"off at creation on a phone", false, true, true, false, false, 1.0f, false, false, false},
    {"no clock stays on", false, false, false, false, false, 1.0f, true, true, false},
    {"game clock", false, false, true, false, false, 1.0f, true, false, false},
    {"game clock stands still", false, false, true, false, false, 0.0f, true, true, false},
    {"real clock runs on", false, false, true, true, false, 0.0f, true, false, false},
    {"goes for good", false, false, true, false, true, 1.0f, true, false, true},
};

class HideTest : public ::testing::TestWithParam<HideCase> {
protected:
    // The scale is static and outlives the test's engine; the row that sets 0 would otherwise
    // freeze the game clock of the tests after it.
    void TearDown() override { rt::Time::SetTimeScale(1.0f); }

    rt::GameObject* Made(const HideCase& c) {
        // The flags are written while the object is still off, so they are already in place when
        // SetActive(true) brings Hide to life.
        rt::GameObject* go = rt::GameObject::Create("fx", engine.activeScene(), false);
        auto* hide = go->AddComponent<Hide>();
        hide->HideTime = 1.0f;
        hide->bStart = c.bStart;
        hide->bPhone = c.bPhone;
        hide->bTime = c.bTime;
        hide->bRealTime = c.bRealTime;
        hide->bDestroy = c.bDestroy;
        go->SetActive(true);
        return go;
    }
    void Seconds(double seconds) {
        // Adding 0.5 rounds to whole frames: 0.9 s gives 54 steps and 0.2 s gives 12, so the late
        // check falls at 66 frames, 1.1 s.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Step(1.0 / 60.0);
    }

    rt::Engine engine;
};

// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const HideCase& c, std::ostream* os) { *os << c.name; }

TEST_P(HideTest, SwitchesOffAsItsFlagsSay) {
    const HideCase& c = GetParam();
    rt::Time::SetTimeScale(c.timeScale);
    // Held by Ref because one row destroys the object; the Ref then tests false, where a raw
    // pointer would dangle.
    const rt::Ref<rt::GameObject> go = Made(c);
    Seconds(0.9);
    EXPECT_EQ(go && go->activeSelf(), c.onEarly);
    Seconds(0.2);
    EXPECT_EQ(go && go->activeSelf(), c.onLate);
    EXPECT_EQ(!go, c.goneLate);
}

INSTANTIATE_TEST_SUITE_P(Flags, HideTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in a parameter's name.
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

TEST(HideClock, SwitchingOnAgainStartsTheClockOver) {
    rt::Engine engine;
    rt::GameObject* go = rt::GameObject::Create("fx", engine.activeScene(), false);
    auto* hide = go->AddComponent<Hide>();
    hide->bStart = false;
    hide->bTime = true;
    hide->HideTime = 1.0f;
    go->SetActive(true);
    for (int i = 0; i < 48; ++i) engine.Step(1.0 / 60.0);  // 0.8 s
    // Had the clock kept running, the object would go off 0.2 s from here. The 18 steps further
    // down bring the new count to 66 frames, 1.1 s.
    go->Restart();
    for (int i = 0; i < 48; ++i) engine.Step(1.0 / 60.0);  // 1.6 s in all, 0.8 s since
    EXPECT_TRUE(go->activeSelf());
    for (int i = 0; i < 18; ++i) engine.Step(1.0 / 60.0);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
