#include "platform/services/SystemLanguage.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace rt {
namespace {

constexpr const char* kFallback = "English";

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return out;
}

// Chinese script from the parts after the language: a script subtag wins, else the region.
std::string ChineseFrom(std::string_view rest) {
    std::optional<std::string> region;
    while (!rest.empty()) {
        const auto end = std::min(rest.find_first_of("_-"), rest.size());
        const std::string part = Upper(rest.substr(0, end));
        if (part == "HANT") return "ChineseTraditional";
        if (part == "HANS") return "ChineseSimplified";
        if (!region) region = part;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const bool traditional = region == "TW" || region == "HK" || region == "MO";
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
}

// "ll[_CC][.codeset][@modifier]", also with "-" between the parts; nullopt for a language the
// game does not have.
std::optional<std::string> FromLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    const auto split = std::min(locale.find_first_of("_-"), locale.size());
    const std::string language = Upper(locale.substr(0, split));
    const std::string_view rest = split < locale.size() ? locale.substr(split + 1) : std::string_view{};
    if (language == "EN" || language == "C" || language == "POSIX") return "English";
    if (language == "KO") return "Korean";
    if (language == "JA") return "Japanese";
    if (language == "ZH") return ChineseFrom(rest);
    return std::nullopt;
}

std::string FromPreferenceList(std::string_view list) {
    while (!list.empty()) {
        const auto end = std::min(list.find(':'), list.size());
        if (auto language = FromLocale(list.substr(0, end))) return *language;
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return kFallback;
}

}  // namespace

std::string SystemLanguage::Current() {
    return FromEnvironment([](const char* name) { return std::getenv(name); });
}

std::string SystemLanguage::FromEnvironment(const Lookup& lookup) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = lookup(name);
        if (value && *value) return FromLocale(value).value_or(kFallback);
    }
    const char* list = lookup("LANGUAGE");
    return list ? FromPreferenceList(list) : kFallback;
}

}  // namespace rt
