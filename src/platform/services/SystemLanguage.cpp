/*
 * Turns the locale settings of the environment into an English language name. FromEnvironment
 * picks the variable that decides and hands its text to FromLocale, or to FromPreferenceList for a
 * colon-separated list, which passes its first real entry on to FromLocale. FromLocale cuts the
 * text down to its language code and looks that up in a table. Chinese takes a path of its own,
 * because its name also depends on the script or region.
 */
#include "platform/services/SystemLanguage.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

namespace rt {
namespace {

// Serves both the "C" and "POSIX" table entries and the case where no variable names a language,
// so the two agree.
constexpr const char* kCLocale = "English";

// ISO 639 language codes (with the older ones some systems still use) and their names.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"AF", "Afrikaans"},  {"AR", "Arabic"},     {"EU", "Basque"},     {"BE", "Belarusian"},
    {"BG", "Bulgarian"},  {"CA", "Catalan"},    {"CS", "Czech"},      {"DA", "Danish"},
    {"NL", "Dutch"},      {"EN", "English"},    {"ET", "Estonian"},   {"FO", "Faroese"},
    {"FI", "Finnish"},    {"FR", "French"},     {"DE", "German"},     {"EL", "Greek"},
    {"HE", "Hebrew"},     {"IW", "Hebrew"},     {"HU", "Hungarian"},  {"IS", "Icelandic"},
    {"ID", "Indonesian"}, {"IN", "Indonesian"}, {"IT", "Italian"},    {"JA", "Japanese"},
    {"KO", "Korean"},     {"LV", "Latvian"},    {"LT", "Lithuanian"}, {"NB", "Norwegian"},
    {"NN", "Norwegian"},  {"NO", "Norwegian"},  {"PL", "Polish"},     {"PT", "Portuguese"},
    {"RO", "Romanian"},   {"RU", "Russian"},    {"SH", "SerboCroatian"}, {"HR", "SerboCroatian"},
    {"SR", "SerboCroatian"}, {"BS", "SerboCroatian"}, {"SK", "Slovak"}, {"SL", "Slovenian"},
    {"ES", "Spanish"},    {"SV", "Swedish"},    {"TH", "Thai"},       {"TR", "Turkish"},
    {"UK", "Ukrainian"},  {"VI", "Vietnamese"}, {"HI", "Hindi"},      {"C", kCLocale},
    {"POSIX", kCLocale},
};

// Changes ASCII letters only, so the result does not depend on the process's C locale as
// std::toupper would.
std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return out;
}

// Chinese script from the parts after the language: a script subtag wins, else the region.
std::string ChineseFrom(std::string_view rest) {
    // The first part that is not a script. It is only a candidate until the loop ends, since a
    // script may still follow: "TW-Hans" gives simplified.
    std::optional<std::string> region;
    while (!rest.empty()) {
        const auto end = std::min(rest.find_first_of("_-"), rest.size());
        const std::string part = Upper(rest.substr(0, end));
        if (part == "HANT") return "ChineseTraditional";
        if (part == "HANS") return "ChineseSimplified";
        if (!region) region = part;
        // Skips the part and its separator. The last part has no separator, so the step is capped:
        // for "TW", end is 2 and 2 characters are removed, not 3.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // An empty region equals none of these, so a bare "zh" is simplified, as is "zh_SG".
    const bool traditional = region == "TW" || region == "HK" || region == "MO";
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
}

// "ll[_CC][.codeset][@modifier]", also with "-" between the parts.
std::string FromLocale(std::string_view locale) {
    // The codeset has to go before the split, as it may hold a "-" itself: "C.UTF-8" becomes "C"
    // and reads as English, while splitting first would look up "C.UTF".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const auto split = std::min(locale.find_first_of("_-"), locale.size());
    const std::string language = Upper(locale.substr(0, split));
    if (language == "ZH") return ChineseFrom(split < locale.size() ? locale.substr(split + 1) : std::string_view{});
    // The whole code must match: "de_AT" is looked up as "DE" and gives German, and a code without
    // an entry gives kUnknown.
    const auto named = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                    [&](const auto& entry) { return entry.first == language; });
    return std::string(named != std::end(kLanguages) ? named->second : SystemLanguage::kUnknown);
}

// Its first entry; empty entries do not count.
std::string FromPreferenceList(std::string_view list) {
    while (!list.empty()) {
        const auto end = std::min(list.find(':'), list.size());
        // For ":de:en" the first pass finds end 0 and drops the colon; the second passes "de" on,
        // and "en" is not looked at.
        if (end > 0) return FromLocale(list.substr(0, end));
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return kCLocale;
}

}  // namespace

std::string SystemLanguage::Current() {
    return FromEnvironment([](const char* name) { return std::getenv(name); });
}

std::string SystemLanguage::FromEnvironment(const Lookup& lookup) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        // An empty value counts as unset and the search goes on. A set one ends it even if its
        // language is unknown, so LANG=C gives English whatever LANGUAGE holds.
        if (value && *value) return FromLocale(value);
    }
    const char* list = lookup("LANGUAGE");
    return list ? FromPreferenceList(list) : kCLocale;
}

}  // namespace rt
