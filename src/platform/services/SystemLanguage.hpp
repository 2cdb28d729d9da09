#pragma once
// The player's language as the game names it: "English", "Korean", "ChineseSimplified",
// "ChineseTraditional" or "Japanese". Any other language reads as "English".
#include <functional>
#include <string>
#include <string_view>

namespace rt {

class SystemLanguage {
public:
    // Returns the value of an environment variable, or null when it is not set.
    using Lookup = std::function<const char*(const char*)>;

    // From this process's environment.
    static std::string Current();
    // The first of LC_ALL, LC_MESSAGES, LANG and LANGUAGE that is set and not empty decides.
    // LANGUAGE is a colon-separated list of preferences: its first entry the game has wins.
    static std::string FromEnvironment(const Lookup& lookup);
};

}  // namespace rt
