// The player's settings choose the language the game starts in: the labels of the real pause
// window, opened in the first stage, show their texts in that language.
#include "core/Entity_Language.hpp"
#include "core/InGamePause.hpp"
#include "core/LanguageSetting.hpp"
#include "core/ui_Text_Localization.hpp"
#include "platform/store/Settings.hpp"
#include "platform/ui/widgets/Label.hpp"

#include "support/GameFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Column = std::string Entity_Language::Param::*;

struct StartCase {
    const char* settings;  // the player's settings.json
    Column column;         // the language every localized label is in
    const char* title;     // the pause window's title in it
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.settings; }

const StartCase kCases[] = {
    {R"({"language": "Korea"})", &Entity_Language::Param::Korea, "일시 정지"},
    {R"({"language": "English"})", &Entity_Language::Param::English, "Paused"},
    {R"({"language": 4})", &Entity_Language::Param::Japan, "一時停止"},
    {R"({"language": 3})", &Entity_Language::Param::ChineseTraditional, "已暫停"},
    // Left to the game, or a language it does not have: simplified Chinese.
    {R"({"language": null})", &Entity_Language::Param::ChineseSimplified, "已暂停"},
    {R"({})", &Entity_Language::Param::ChineseSimplified, "已暂停"},
    {R"({"language": "Klingon"})", &Entity_Language::Param::ChineseSimplified, "已暂停"},
};

class StartLanguageLabels : public GameFixture, public ::testing::WithParamInterface<StartCase> {
protected:
    // As the program does before its first frame: the settings in the data folder are read.
    void SetUp() override {
        std::ofstream(data.path() / "settings.json") << GetParam().settings;
        LanguageSetting::Apply(rt::Settings::FromDataFolder());
        GameFixture::SetUp();
    }
    void TearDown() override { LanguageSetting::SetOverride(std::nullopt); }

    // The text table's row of a text number, in the case's language.
    const std::string& Expected(int textNum) const {
        const auto& rows = manager->Text_Language->sheets.at(0).list;
        return rows.at(static_cast<std::size_t>(std::max(textNum - 2, 0))).*GetParam().column;
    }
};

TEST_P(StartLanguageLabels, ThePauseWindowsLabelsShowTheChosenLanguage) {
    EnterStage0();
    manager->sc_InGamePause->btn_Open_Game();
    engine.Step(1.0 / 60.0);
    ASSERT_TRUE(manager->sc_InGamePause->IsOpen());

    rt::GameObject* title = rt::GameObject::Find("Label_Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<rt::ui::Label>()->text, GetParam().title);

    const std::vector<ui_Text_Localization*> labels = rt::FindObjectsOfType<ui_Text_Localization>();
    ASSERT_GE(labels.size(), 6u) << "the window's title, buttons and switch captions";
    for (const ui_Text_Localization* label : labels) {
        SCOPED_TRACE(label->gameObject()->name() + ", text number " + std::to_string(label->TextNum));
        ASSERT_TRUE(label->Label);
        EXPECT_FALSE(label->Label->text.empty());
        EXPECT_EQ(label->Label->text, Expected(label->TextNum));
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, StartLanguageLabels, ::testing::ValuesIn(kCases));

}  // namespace
