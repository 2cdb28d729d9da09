// Labels and objects that follow the language: the text-number label refreshed on enable, the
// label and the objects chosen by the system language.
#include "app/GameTypes.hpp"
#include "core/Manager.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/Instantiate.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/time/Engine.hpp"
#include "platform/ui/widgets/Label.hpp"
#include "core/Entity_Language.hpp"
#include "presentation/Localizing_GameObjectShow.hpp"
#include "core/ui_Text_Localization.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The system language is read from the locale; each case sets LC_ALL and puts it back.
class SystemLocale {
public:
    explicit SystemLocale(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) previous_ = old;
        setenv("LC_ALL", locale, 1);
    }
    ~SystemLocale() {
        if (previous_)
            setenv("LC_ALL", previous_->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

private:
    std::optional<std::string> previous_;
};

class LocalizedLabel : public ::testing::Test {
protected:
    void SetUp() override {
        auto table = std::make_shared<Entity_Language>();
        Entity_Language::Sheet sheet;
        for (const char* tag : {"first", "second", "third"})
            sheet.list.push_back({std::string(tag) + "-en", std::string(tag) + "-ko", std::string(tag) + "-zhs",
                                  std::string(tag) + "-zht", std::string(tag) + "-ja"});
        table->sheets = {sheet};
        Manager::Instance()->Text_Language = table;
    }

    // An inactive object with an authored label and the localizer; the caller fills it and wakes it.
    ui_Text_Localization* MakeLabel() {
        auto* go = rt::GameObject::Create("Label");
        go->SetActive(false);
        label = go->AddComponent<rt::ui::Label>();
        label->text = "authored";
        return go->AddComponent<ui_Text_Localization>();
    }

    rt::Engine engine;
    rt::ui::Label* label = nullptr;
};

TEST_F(LocalizedLabel, ChangeTextShowsItsRowInTheLanguageOfItsLastEnable) {
    Manager::Instance()->Text_LanguageNum = 0;
    ui_Text_Localization* localizer = MakeLabel();
    localizer->TextNum = 3;
    localizer->gameObject()->SetActive(true);
    EXPECT_EQ(localizer->Label.get(), label);
    EXPECT_EQ(label->text, "second-en");

    Manager::Instance()->Text_LanguageNum = 4;
    EXPECT_EQ(label->text, "second-en") << "only an enable refreshes the label";
    localizer->SetEnabled(false);
    localizer->SetEnabled(true);
    EXPECT_EQ(label->text, "second-ja");
}

// A system language that no entry names keeps the authored text and shows the fallback object;
// it never passes for an entry it is not (a German or unnamed language is not English).
TEST_F(LocalizedLabel, LoadTextFollowsTheSystemLanguage) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"ko_KR.UTF-8", "annyeong"},
        {"ja_JP.UTF-8", "konnichiwa"},
        {"en_GB.UTF-8", "hello"},
        {"C.UTF-8", "hello"},         // the C locale speaks English
        {"zh_TW.UTF-8", "authored"},  // listed without a text
        {"de_DE.UTF-8", "authored"},
        {"fr_CA.UTF-8", "authored"},
        {"kok_IN.UTF-8", "authored"},  // a language without a name
    };
    for (const auto& [locale, text] : cases) {
        SystemLocale system(locale);
        ui_Text_Localization* localizer = MakeLabel();
        localizer->Type = ui_Text_Localization::TYPE::LoadText;
        localizer->TextNum = 3;  // not consulted by LoadText
        localizer->LanguageList = {"Korean", "English", "Japanese", "ChineseTraditional"};
        localizer->TextList = {"annyeong", "hello", "konnichiwa"};
        localizer->gameObject()->SetActive(true);
        EXPECT_EQ(label->text, text) << locale;
    }
}

TEST_F(LocalizedLabel, ObjectsShowForTheirSystemLanguageAndTheFallbackForAnyOther) {
    struct Case {
        const char* locale;
        bool korean, english, fallback;
    };
    const std::vector<Case> cases = {
        {"ko_KR.UTF-8", true, false, false},
        {"en_US.UTF-8", false, true, false},
        {"POSIX", false, true, false},
        {"ja_JP.UTF-8", false, false, true},
        {"de_DE.UTF-8", false, false, true},
        {"pt_BR.UTF-8", false, false, true},
        {"xx_YY", false, false, true},
    };
    for (const Case& c : cases) {
        SystemLocale system(c.locale);
        auto* korean = rt::GameObject::Create("Korean");
        auto* english = rt::GameObject::Create("English");
        auto* fallback = rt::GameObject::Create("Etc");
        korean->SetActive(false);
        fallback->SetActive(false);
        auto* go = rt::GameObject::Create("Show");
        go->SetActive(false);
        auto* show = go->AddComponent<Localizing_GameObjectShow>();
        show->go_List = {korean, english};
        show->LanguageList = {"Korean", "English"};
        show->go_Etc = fallback;
        go->SetActive(true);
        EXPECT_EQ(korean->activeSelf(), c.korean) << c.locale;
        EXPECT_EQ(english->activeSelf(), c.english) << c.locale;
        EXPECT_EQ(fallback->activeSelf(), c.fallback) << c.locale;
    }
}

// The authored fields reach the behaviour, and the label it drives is the one on its object.
TEST_F(LocalizedLabel, AnAuthoredLabelReadsItsFieldsAndFindsItsLabel) {
    TempDir root;
    std::filesystem::create_directories(root.path() / "Prefab");
    std::ofstream(root.path() / "Prefab" / "Caption.prefab.json") << R"({
        "name": "Caption",
        "components": [
            {"component": "Label", "text": "authored"},
            {"component": "ui_Text_Localization", "Type": "ChangeText", "TextNum": 4, "LanguageNum": 0}
        ]
    })";
    rt::TypeRegistry registry;
    RegisterGameTypes(registry);
    rt::ContentLibrary library(registry, root.path());
    Manager::Instance()->Text_LanguageNum = 1;
    rt::GameObject* go = rt::Instantiate(*library.LoadTemplate("Prefab/Caption"));
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<rt::ui::Label>()->text, "third-ko");
}

}  // namespace
