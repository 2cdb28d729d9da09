/*
 * Drives a Button with pointer and touch events and checks which bound handlers run and which
 * events reach the object. Handlers are registered once under "Type.method" names, Bound builds a
 * button whose click list refers to them on one screen object, and Tap sends a whole click within
 * one frame. Two records are compared afterwards: the screen's calls show what the handlers
 * received, and the fixture's log shows the press, release and click that PressLog saw.
 */
#include "platform/ui/UiFixture.hpp"

#include "platform/scene/Journal.hpp"
#include "platform/ui/UiHandler.hpp"
#include "platform/ui/UiMethods.hpp"

namespace {

using Log = std::vector<std::string>;
using testing_ui::UiTest;

// A screen behaviour with the three handler shapes content can bind.
class LevelScreen : public rt::Behaviour {
public:
    void btn_Back() { calls.push_back("back"); }
    void btn_Pressed(rt::GameObject* go) { calls.push_back("pressed " + go->name()); }
    void btn_SelectLevel(int level) { calls.push_back("level " + std::to_string(level)); }
    std::vector<std::string> calls;
};

class ButtonHandlerTest : public UiTest {
protected:
    // Registration runs once for the suite, so the table is filled before the first screen object
    // exists.
    static void SetUpTestSuite() {
        rt::ui::UiMethods::Add<LevelScreen>("LevelScreen", "btn_Back", &LevelScreen::btn_Back);
        rt::ui::UiMethods::Add<LevelScreen>("LevelScreen", "btn_Pressed", &LevelScreen::btn_Pressed);
        rt::ui::UiMethods::Add<LevelScreen>("LevelScreen", "btn_SelectLevel", &LevelScreen::btn_SelectLevel);
    }

    // Built anew with each test's fixture, so calls starts empty.
    LevelScreen* screen = rt::GameObject::Create("Screen")->AddComponent<LevelScreen>();

    // The UI fields a content file would fill, set by hand.
    rt::ui::Button* Bound(const std::string& name, glm::vec2 at, std::vector<std::string> methods) {
        rt::GameObject* go = Place(name, at);
        AddSprite(go, 100, 60);
        go->AddComponent<testing_ui::PressLog>(log);
        go->SetActive(false);  // fields are filled before the object wakes
        auto* button = go->AddComponent<rt::ui::Button>();
        std::vector<rt::ui::UiHandler> handlers;
        for (auto& m : methods) handlers.push_back({screen->gameObject(), m});
        // onClick() hands out a const reference, so the list is filled through a cast, while the
        // object is still inactive.
        const_cast<std::vector<rt::ui::UiHandler>&>(button->onClick()) = handlers;
        go->SetActive(true);
        return button;
    }

    void Tap(glm::vec2 pixel) {
        Frame([pixel](rt::Input& in) {
            in.pointer().MoveTo(pixel);
            in.pointer().Press(0);
            in.pointer().Release(0);
        });
    }
};

TEST_F(ButtonHandlerTest, ClickCallsTheBoundHandlersWithThePressedObjectAndItsAtNumber) {
    Bound("btn_SelectLevel@3", {0, 0}, {"LevelScreen.btn_SelectLevel", "LevelScreen.btn_Pressed", "LevelScreen.btn_Back"});
    Tap({640, 360});
    // The handlers run in list order; the 3 comes from the button's own name, not from the
    // binding.
    EXPECT_EQ(screen->calls, (Log{"level 3", "pressed btn_SelectLevel@3", "back"}));
    EXPECT_EQ(TakeLog(), (Log{"btn_SelectLevel@3.press", "btn_SelectLevel@3.release", "btn_SelectLevel@3.click"}));
}

TEST_F(ButtonHandlerTest, DisabledButtonDeliversNothingAndLetsThePressThrough) {
    rt::GameObject* under = Place("Under", {0, 0});
    // Under has no Button of its own and is marked as a hit target, so the press refused by the
    // disabled button in the same place has somewhere to go.
    AddSprite(under, 400, 400)->hitTarget = true;
    under->AddComponent<testing_ui::PressLog>(log);
    rt::ui::Button* button = Bound("Locked@1", {0, 0}, {"LevelScreen.btn_SelectLevel"});
    button->SetIsEnabled(false);

    Tap({640, 360});
    EXPECT_TRUE(screen->calls.empty());
    EXPECT_EQ(TakeLog(), (Log{"Under.press", "Under.release", "Under.click"}));

    // Disabled between press and release: the release and the click are dropped too.
    button->SetIsEnabled(true);
    Frame([](rt::Input& in) { in.touches().Down(1, {640, 360}); });
    button->SetIsEnabled(false);
    Frame([](rt::Input& in) { in.touches().Up(1, {640, 360}); });
    EXPECT_TRUE(screen->calls.empty());
    EXPECT_EQ(TakeLog(), Log{"Locked@1.press"});
}

TEST_F(ButtonHandlerTest, UnknownHandlersAndNamesWithoutNumberAreLoggedNotCalled) {
    testing_rt::CapturedLog captured;
    Bound("NoNumber", {0, 0}, {"LevelScreen.btn_SelectLevel", "LevelScreen.btn_Missing"});
    Tap({640, 360});
    EXPECT_TRUE(screen->calls.empty());
    // The first handler's failure does not stop the second from being looked up: one tap yields
    // both messages.
    EXPECT_NE(captured.text().find("needs a number after '@'"), std::string::npos) << captured.text();
    EXPECT_NE(captured.text().find("no UI handler named 'LevelScreen.btn_Missing'"), std::string::npos);
}

TEST_F(ButtonHandlerTest, ObjectDeactivatedWhilePressedGetsNoRelease) {
    rt::ui::Button* button = Bound("Gone", {0, 0}, {"LevelScreen.btn_Back"});
    Frame([](rt::Input& in) { in.touches().Down(1, {640, 360}); });
    button->gameObject()->SetActive(false);
    // The finger lifts at the same place, but with its object inactive the press ends without a
    // release or a click.
    Frame([](rt::Input& in) { in.touches().Up(1, {640, 360}); });
    EXPECT_EQ(TakeLog(), Log{"Gone.press"});
    EXPECT_TRUE(screen->calls.empty());
}

}  // namespace
