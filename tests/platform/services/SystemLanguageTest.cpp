/*
 * Feeds made-up environments to the language lookup through a function, so the process's own
 * variables play no part. One table holds the variables and the expected language name, and a
 * single loop runs through it. The rows cover the script and region of Chinese, other languages,
 * and which variable wins when several are set.
 */
#include "platform/services/SystemLanguage.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Case {
    // A missing key stands for an unset variable, an empty value for one that is set but empty.
    std::map<std::string, std::string> environment;
    const char* language;
};

TEST(SystemLanguage, NamesTheLanguageOfTheEnvironment) {
    // A script tag outweighs the region: zh_Hans_HK is simplified although zh_HK is traditional.
    // The language code is compared whole, so kok_IN is not taken for ko.
    const Case cases[] = {
        {{}, "English"},
        {{{"LANG", "C"}}, "English"},
        {{{"LANG", "POSIX"}}, "English"},
        {{{"LANG", "C.UTF-8"}}, "English"},
        {{{"LANG", "en_US.UTF-8"}}, "English"},
        {{{"LANG", "ko_KR.UTF-8"}}, "Korean"},
        {{{"LANG", "ja_JP.eucJP"}}, "Japanese"},
        {{{"LANG", "zh_CN.UTF-8"}}, "ChineseSimplified"},
        {{{"LANG", "zh_SG"}}, "ChineseSimplified"},
        {{{"LANG", "zh"}}, "ChineseSimplified"},
        {{{"LANG", "zh_TW.UTF-8"}}, "ChineseTraditional"},
        {{{"LANG", "zh_HK.Big5-HKSCS"}}, "ChineseTraditional"},
        {{{"LANG", "zh-Hant"}}, "ChineseTraditional"},
        {{{"LANG", "zh_Hans_HK"}}, "ChineseSimplified"},
        // Every other language under its own name, never as one of the game's.
        {{{"LANG", "fr_FR.UTF-8"}}, "French"},
        {{{"LANG", "de_AT.UTF-8"}}, "German"},
        {{{"LANG", "pt_BR"}}, "Portuguese"},
        {{{"LANG", "nb_NO.UTF-8"}}, "Norwegian"},
        {{{"LANG", "sr_RS@latin"}}, "SerboCroatian"},
        {{{"LANG", "kok_IN"}}, "Unknown"},
        {{{"LANG", "xx"}}, "Unknown"},
        // Precedence: LC_ALL, then LC_MESSAGES, then LANG; an empty value does not count.
        {{{"LC_ALL", "ja_JP.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "zh_TW"}}, "Japanese"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ko_KR"}, {"LANG", "zh_TW"}}, "Korean"},
        {{{"LANG", "zh_TW"}, {"LANGUAGE", "ja"}}, "ChineseTraditional"},
        // LANGUAGE only when nothing else is set: its first entry.
        {{{"LANGUAGE", "fr:de:ko_KR:ja"}}, "French"},
        {{{"LANGUAGE", "zh_TW:en"}}, "ChineseTraditional"},
        {{{"LANGUAGE", ":ko"}}, "Korean"},
        {{{"LANGUAGE", ""}}, "English"},
        {{{"LANG", ""}, {"LANGUAGE", "ja"}}, "Japanese"},
    };
    for (const auto& c : cases) {
        const auto language = rt::SystemLanguage::FromEnvironment([&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            // Null for an unset name, as getenv does. The pointer is into the map of the row,
            // which outlives the call.
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        std::string shown;
        // The rows share one test, so the message has to say which environment failed.
        for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
        EXPECT_EQ(language, c.language) << shown;
    }
}

}  // namespace
