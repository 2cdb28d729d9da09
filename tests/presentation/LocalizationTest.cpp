// Localized texts: the row rule, the language columns, and the start language from settings.
#include "core/Info.hpp"
#include "core/Manager.hpp"
#include "platform/store/Settings.hpp"
#include "platform/time/Engine.hpp"
#include "core/Entity_Language.hpp"
#include "core/LanguageSetting.hpp"
#include "core/ui_Text_Localization.hpp"

#include "platform/WarningLog.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The five texts go in column order: English, Korean, simplified Chinese, traditional Chinese,
// Japanese. Row("second") holds "second-ko" in its second column, so a text found by a test tells
// both the row and the column it came from.
Entity_Language::Param Row(const std::string& tag) {
    return {tag + "-en", tag + "-ko", tag + "-zhs", tag + "-zht", tag + "-ja"};
}

// Every test here starts from a three-row table installed on the shared manager, which the lookups
// read along with the manager's current language number.
class Localization : public ::testing::Test {
protected:
    void SetUp() override {
        manager = Manager::Instance();
        auto table = std::make_shared<Entity_Language>();
        Entity_Language::Sheet sheet;
        sheet.name = "Language";
        for (const char* tag : {"first", "second", "third"}) sheet.list.push_back(Row(tag));
        // Were the second sheet's row joined on after the third, text number 5 would give
        // "other-en" instead of the empty text expected below.
        table->sheets = {sheet, Entity_Language::Sheet{"unread", {Row("other")}}};
        manager->Text_Language = table;
    }

    // The lookup takes only the text number; the language reaches it through the manager, where it
    // stays set after the call.
    std::string Text(int textNum, int language) {
        manager->Text_LanguageNum = language;
        return ui_Text_Localization::GetLocalizationText(textNum);
    }

    rt::Engine engine;
    Manager* manager = nullptr;
};

TEST_F(Localization, TextNumbersStartAtTwoAndBeyondTheTableAreEmpty) {
    // The row index is the text number less 2, and lower numbers fall back to the first row: 4
    // gives index 2, "third", while 5 gives index 3, past the three rows.
    const std::vector<std::pair<int, std::string>> cases = {
        {-3, "first-en"}, {0, "first-en"}, {1, "first-en"}, {2, "first-en"},
        {3, "second-en"}, {4, "third-en"}, {5, ""},         {100, ""},
    };
    for (const auto& [textNum, text] : cases) EXPECT_EQ(Text(textNum, 0), text) << textNum;
}

TEST_F(Localization, LanguageNumbersPickTheColumns) {
    // Number 5 shares the simplified Chinese column with 2; numbers outside 0 to 5 give the empty
    // text rather than a default language.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "second-en"}, {1, "second-ko"}, {2, "second-zhs"}, {3, "second-zht"},
        {4, "second-ja"}, {5, "second-zhs"}, {6, ""},           {-1, ""},
    };
    for (const auto& [language, text] : cases) EXPECT_EQ(Text(3, language), text) << language;
}

TEST_F(Localization, NoTableOrNoSheetGivesTheEmptyText) {
    // The sheets go first because clearing them needs the table that the reset then drops.
    manager->Text_Language->sheets.clear();
    EXPECT_EQ(Text(2, 0), "");
    manager->Text_Language.reset();
    EXPECT_EQ(Text(2, 0), "");
}

TEST_F(Localization, UpgradeStatNamesComeFromTheirTextNumbers) {
    Entity_Language::Sheet sheet;
    // Text number 2 is the first row, so starting the tags at 2 makes each row carry its own text
    // number: "16-ja" means that text 16 was looked up.
    for (int textNum = 2; textNum <= 20; ++textNum) sheet.list.push_back(Row(std::to_string(textNum)));
    manager->Text_Language->sheets = {sheet};
    manager->Text_LanguageNum = 4;
    // For type 4 the item decides too: stat 0 gives text 19 for item 0, text 12 for item 2 and
    // nothing for item 4. Types outside 0 to 4 give the empty text.
    const std::vector<std::tuple<int, int, int, std::string>> cases = {
        // type, stat, item
        {0, 0, 3, "12-ja"}, {1, 1, 0, "16-ja"}, {2, 0, 0, "17-ja"}, {2, 1, 4, "13-ja"}, {3, 0, 2, "12-ja"},
        {3, 1, 2, "18-ja"}, {4, 0, 0, "19-ja"}, {4, 1, 1, "20-ja"}, {4, 0, 2, "12-ja"}, {4, 1, 3, "12-ja"},
        {4, 0, 4, ""},      {4, 1, 4, ""},      {5, 0, 0, ""},      {-1, 0, 0, ""},
    };
    for (const auto& [type, stat, item, text] : cases)
        EXPECT_EQ(Info::GetItemTypeName(type, stat, item), text) << type << "/" << stat << "/" << item;
}

class StartLanguage : public ::testing::Test {
protected:
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before the settings read them, and each call overwrites the files of the call
    // before.
    std::optional<int> FromUserSettings(const std::string& user) {
        std::ofstream(dir.path() / "defaults.json") << R"({"language": null})";
        std::ofstream(dir.path() / "settings.json") << user;
        return LanguageSetting::FromSettings(rt::Settings(dir.path() / "defaults.json", dir.path() / "settings.json"));
    }

    TempDir dir;
};

TEST_F(StartLanguage, SettingsMayNameALanguageByNumberOrColumn) {
    // No value and 0 are different answers: 0 chooses English, while an empty optional means that
    // the settings choose nothing.
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {R"({})", std::nullopt},
        {R"({"language": null})", std::nullopt},
        {R"({"language": 0})", 0},
        {R"({"language": 5})", 5},
        {R"({"language": "English"})", 0},
        {R"({"language": "Japan"})", 4},
        {R"({"language": "ChineseTraditional"})", 3},
    };
    for (const auto& [user, expected] : cases) EXPECT_EQ(FromUserSettings(user), expected) << user;
}

TEST_F(StartLanguage, AnUnknownLanguageIsReportedAndLeftToTheGame) {
    for (const char* user : {R"({"language": 6})", R"({"language": "Klingon"})", R"({"language": -2})"}) {
        // A log for each case, so that the warning of one case cannot satisfy the check of the
        // next.
        WarningLog log;
        EXPECT_EQ(FromUserSettings(user), std::nullopt) << user;
        EXPECT_NE(log.Text().find("language"), std::string::npos) << user;
    }
}

TEST(StartLanguageOverride, TheGameStartsInSimplifiedChineseUnlessOverridden) {
    EXPECT_EQ(LanguageSetting::StartLanguageNum(), 2);
    LanguageSetting::SetOverride(0);
    EXPECT_EQ(LanguageSetting::StartLanguageNum(), 0);
    // The override outlives the test, being static state, so it is cleared here; 0 was a real
    // override, and only the empty optional removes it.
    LanguageSetting::SetOverride(std::nullopt);
    EXPECT_EQ(LanguageSetting::StartLanguageNum(), 2);
}

}  // namespace
