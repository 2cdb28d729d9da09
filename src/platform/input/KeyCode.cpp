/*
 * Names are generated from the same macro list as the enum, so a key's value is its index in
 * kNames and a found index casts back to the key.
 */
#include "platform/input/KeyCode.hpp"

#include "platform/input/NameLookup.hpp"

#include <array>

namespace rt {

namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames{
#define RT_KEY_NAME(name) #name,
    RT_KEY_CODES(RT_KEY_NAME)
#undef RT_KEY_NAME
};

}  // namespace

std::string_view KeyCodeName(KeyCode key) { return kNames[static_cast<std::size_t>(key)]; }

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // "7" gives Alpha0 + 7, which is Alpha7 because the ten keys are declared in a row.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    if (auto i = FindNameIgnoringCase(kNames, name)) return static_cast<KeyCode>(*i);
    return std::nullopt;
}

}  // namespace rt
