#pragma once
// The language the game starts in: simplified Chinese (2), unless the player's settings name
// another in "language", as a language number 0-5 or a column name of the text table
// ("English", "Korea", "ChineseSimplified", "ChineseTraditional", "Japan").
#include <optional>

namespace rt {
class Settings;
}

class LanguageSetting {
public:
    static constexpr int kDefaultLanguageNum = 2;

    // The language the settings ask for; none when they leave it to the game or name nothing known.
    static std::optional<int> FromSettings(const rt::Settings& settings);
    // At start-up, before the loading screen: the settings' choice becomes the start language.
    // Settings whose language cannot be read leave the choice as it was.
    static void Apply(const rt::Settings& settings);
    // Kept for the loading screen, which sets the language at every start.
    static void SetOverride(std::optional<int> languageNum) { override_ = languageNum; }
    static int StartLanguageNum() { return override_.value_or(kDefaultLanguageNum); }

private:
    static inline std::optional<int> override_;
};
