/*
 * Picks the Chinese or English form of a dialog text by language number; any number other than 2,
 * 3 and 5 gets English.
 */
#include "rewards/DialogTexts.hpp"

#include "core/LanguageSetting.hpp"
#include "core/Manager.hpp"

std::string DialogTexts::Get(const Text& text) {
    const Manager* manager = Manager::Find();
    const int languageNum = manager ? manager->Text_LanguageNum : LanguageSetting::kDefaultLanguageNum;
    return std::string(ReadsChinese(languageNum) ? text.chinese : text.english);
}

bool DialogTexts::ReadsChinese(int languageNum) { return languageNum == 2 || languageNum == 3 || languageNum == 5; }
