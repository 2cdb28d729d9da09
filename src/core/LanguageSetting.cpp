/*
 * Turns the player's "language" setting into the override that the loading screen reads as its
 * start language. Apply hands on whatever FromSettings answers, so an empty answer clears an
 * earlier override, while an exception leaves it standing. The value is tried as a number first
 * and as a text column name second.
 */
#include "core/LanguageSetting.hpp"

#include "platform/store/Settings.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <exception>
#include <string>
#include <string_view>

std::optional<int> LanguageSetting::FromSettings(const rt::Settings& settings) {
    static constexpr std::array<std::string_view, 5> kColumns{"English", "Korea", "ChineseSimplified",
                                                              "ChineseTraditional", "Japan"};
    constexpr int kNone = -1;
    constexpr int kLanguageCount = 6;  // 5 reads simplified Chinese as well
    const int number = settings.GetInt("language", kNone);
    if (number >= 0 && number < kLanguageCount) return number;
    // Both a missing number (-1) and one out of range, such as 6, come through here. "Japan"
    // matches at index 4 and so gives language 4.
    const std::string name = settings.GetString("language", "");
    for (std::size_t i = 0; i < kColumns.size(); ++i)
        if (name == kColumns[i]) return static_cast<int>(i);
    if (number != kNone || !name.empty())
        spdlog::warn("settings: language {} is not one the game has; it starts in language {}",
                     number != kNone ? std::to_string(number) : "'" + name + "'", kDefaultLanguageNum);
    return std::nullopt;
}

void LanguageSetting::Apply(const rt::Settings& settings) {
    try {
        const auto languageNum = FromSettings(settings);
        if (languageNum) spdlog::info("settings: the game starts in language {}", *languageNum);
        SetOverride(languageNum);
    } catch (const std::exception& e) {
        spdlog::warn("settings: {}; the game chooses the language", e.what());
    }
}
