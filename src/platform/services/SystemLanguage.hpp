#pragma once
// The player's language under the English name a runtime gives it ("English", "Korean",
// "Japanese", "German", "French", ...; Chinese as "ChineseSimplified" or "ChineseTraditional"),
// or "Unknown" for a language without such a name. The C locale, and no locale at all, read as
// English, the language of its messages.
#include <functional>
#include <string>
#include <string_view>

namespace rt {

class SystemLanguage {
public:
    // Returns the value of an environment variable, or null when it is not set.
    using Lookup = std::function<const char*(const char*)>;

    static constexpr std::string_view kUnknown = "Unknown";

    // From this process's environment.
    static std::string Current();
    // The first of LC_ALL, LC_MESSAGES, LANG and LANGUAGE that is set and not empty decides.
    // LANGUAGE is a colon-separated list of preferences: its first entry is the language.
    static std::string FromEnvironment(const Lookup& lookup);
};

}  // namespace rt
