/*
 * Loads authored content through the content library and checks what arrives: a scene, the game's
 * control map and icon atlas, and a deliberately bad atlas. The fixture first registers the UI
 * types, a small screen component and its button method, since the scene refers to them by name.
 * The scene test then goes the whole way from loaded fields through drawn pixels to a pointer
 * click that reaches the component.
 */
#include "platform/ui/UiFixture.hpp"

#include "platform/content/ContentError.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/Resources.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/ui/UiMethods.hpp"
#include "platform/ui/UiTypes.hpp"
#include "platform/ui/controls/ControlMap.hpp"
#include "platform/ui/icons/IconAtlas.hpp"
#include "platform/ui/tween/TweenScale.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "platform/ui/widgets/Panel.hpp"
#include "platform/ui/widgets/ProgressBar.hpp"

#include <algorithm>

namespace {

// Receives the authored button's call and keeps each argument, so a test can tell both how often
// it was called and with what.
class ShopScreen : public rt::Behaviour {
public:
    void btn_Buy(int item) { bought.push_back(item); }
    std::vector<int> bought;
};

class UiContentTest : public testing_ui::UiTest {
protected:
    // GoogleTest builds a fixture for each test, so the method is added again under the same name
    // each time, while the registry starts fresh.
    UiContentTest() {
        rt::ui::RegisterUiTypes(registry);
        registry.Component<ShopScreen>("ShopScreen");
        rt::ui::UiMethods::Add<ShopScreen>("ShopScreen", "btn_Buy", &ShopScreen::btn_Buy);
    }

    // Outlives the libraries, which are locals of the test bodies and hold on to nothing after
    // them.
    rt::TypeRegistry registry;
};

TEST_F(UiContentTest, AnAuthoredScreenLoadsDrawsAndRoutesItsButton) {
    rt::ContentLibrary library(registry, KESTRUNE_TEST_DIR "/fixtures/ui-content");
    // Has to come before the load below, which names the scene but not the library.
    library.UseForSceneLoads();
    engine.LoadSceneNow("Shop");

    auto* window = rt::GameObject::Find("Window");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetComponent<rt::ui::Panel>()->clipSize, glm::vec2(600, 400));
    // Compared exactly, so the expected channels are written as bytes over 255 rather than as
    // rounded decimals.
    EXPECT_EQ(window->GetComponent<rt::ui::Sprite>()->color, (rt::Color{0x20 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f, 1}));
    EXPECT_EQ(rt::GameObject::Find("Title")->GetComponent<rt::ui::Label>()->pivot, rt::ui::Pivot::Top);
    EXPECT_FLOAT_EQ(rt::GameObject::Find("Fill")->GetComponent<rt::ui::Sprite>()->fillAmount, 0.4f);
    EXPECT_EQ(rt::GameObject::Find("Coin")->GetComponent<rt::ui::TweenScale>()->curve.size(), 3u);

    const rt::Rgba8 buy = At(Render(), {0, -100});  // orange, seen through the window's 0.9 alpha
    EXPECT_GT(buy.r, 200);
    // 0x9A is 154, and 154 * 0.9 is 138.6; the tolerance accepts about 119 to 158.
    EXPECT_NEAR(buy.g, 0x9A * 0.9, 20);
    EXPECT_LT(buy.b, 80);

    // The buy button sits at UI (0, -100): screen pixel (640, 260).
    Frame([](rt::Input& in) {
        // The pointer moves first so that the press lands on the button; press and release within
        // one frame still count as a click.
        in.pointer().MoveTo({640, 260});
        in.pointer().Press(0);
        in.pointer().Release(0);
    });
    // The 2 comes from the authored scene, and comparing the whole list also catches a second
    // call.
    EXPECT_EQ(rt::FindObjectOfType<ShopScreen>()->bought, std::vector<int>{2});
}

TEST_F(UiContentTest, ControlMapAndIconAtlasOfTheGameLoad) {
    rt::ContentLibrary library(registry);
    auto map = rt::Resources::Load<rt::ui::ControlMap>("Input/Controls");
    ASSERT_TRUE(map);
    // Returns null for a missing control so the caller can name it in the failure. The pointer
    // refers into the map's own list and is good while the map is held.
    auto find = [&](const std::string& name) {
        auto it = std::find_if(map->bindings.begin(), map->bindings.end(), [&](auto& b) { return b.control == name; });
        return it == map->bindings.end() ? nullptr : &*it;
    };
    // Key lists are compared as vectors, so order and count matter: Jump bound to W before UpArrow
    // would fail. Bindings not listed here are not checked.
    const struct {
        const char* control;
        std::vector<rt::KeyCode> keys;
    } expected[] = {
        {"MoveLeft", {rt::KeyCode::LeftArrow, rt::KeyCode::A}},
        {"MoveRight", {rt::KeyCode::RightArrow, rt::KeyCode::D}},
        {"Jump", {rt::KeyCode::UpArrow, rt::KeyCode::W, rt::KeyCode::Space}},
        {"Gun0", {rt::KeyCode::J, rt::KeyCode::Alpha2}},
        {"Gun1", {rt::KeyCode::K, rt::KeyCode::Alpha3}},
        {"Hammer", {rt::KeyCode::L, rt::KeyCode::Alpha1}},
        {"Item", {rt::KeyCode::I, rt::KeyCode::Alpha4}},
        {"Key", {rt::KeyCode::E}},
        {"Pause", {rt::KeyCode::Escape, rt::KeyCode::P}},
        {"SlowTime", {rt::KeyCode::Z}},
        {"NormalTime", {rt::KeyCode::X}},
        {"GoToMap", {rt::KeyCode::Alpha0}},
        {"HeroToOrigin", {rt::KeyCode::Alpha9}},
        {"HeroDies", {rt::KeyCode::Alpha8}},
        {"DeletePrefs", {rt::KeyCode::Q}},
    };
    for (const auto& e : expected) {
        const rt::ui::ControlBinding* b = find(e.control);
        // Stops the test before the null binding would be read on the next line.
        ASSERT_NE(b, nullptr) << e.control;
        EXPECT_EQ(b->keys, e.keys) << e.control;
    }

    auto atlas = rt::Resources::Load<rt::ui::IconAtlas>("UI/Icons");
    ASSERT_TRUE(atlas);
    // The icons have to be added to the UI system's set before the lookups below can find them.
    atlas->AddTo(ui.icons());
    for (int i = 0; i <= 6; ++i) EXPECT_TRUE(ui.icons().Has("img_gun" + std::to_string(i)));
    for (const char* name : {"img_armor4", "img_hammer4", "img_item2", "img_up_stun", "common_25_exit", "79", "ui_lock01"})
        EXPECT_TRUE(ui.icons().Has(name)) << name;
}

TEST_F(UiContentTest, AnUnknownIconPainterIsAContentErrorNamingTheEntry) {
    rt::ContentLibrary library(registry, KESTRUNE_TEST_DIR "/fixtures/ui-content");
    // Caught by hand because the message itself is checked: it must name the file, the entry's
    // path and the unknown painter. FAIL covers a load that succeeds.
    try {
        library.Load<rt::ui::IconAtlas>("UI/BadIcons");
        FAIL() << "loaded";
    } catch (const rt::ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("BadIcons.asset.json"), std::string::npos) << message;
        EXPECT_NE(message.find("/icons/1"), std::string::npos) << message;
        EXPECT_NE(message.find("unknown icon painter 'laser'"), std::string::npos) << message;
    }
}

}  // namespace
