/*
 * Passes single values on to the encrypted preferences with zero or empty defaults, and keeps the
 * five ad clocks as one text under PP_VIDEO. A clock change loads all five, edits the array and
 * writes the whole text back.
 */
#include "core/csKey.hpp"

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/Info.hpp"
#include "platform/store/Prefs.hpp"

#include <algorithm>
#include <utility>
#include <vector>

void csKey::SetInt(std::string_view key, int value) { EncryptedPlayerPrefs::SetInt(key, value); }

void csKey::SetFloat(std::string_view key, float value) { EncryptedPlayerPrefs::SetFloat(key, value); }

void csKey::SetString(std::string_view key, std::string_view value) {
    // After an empty text, whatever was stored under the key stays.
    if (!value.empty()) EncryptedPlayerPrefs::SetString(key, value);
}

int csKey::GetInt(std::string_view key) { return EncryptedPlayerPrefs::GetInt(key, 0); }

float csKey::GetFloat(std::string_view key) { return EncryptedPlayerPrefs::GetFloat(key, 0.0f); }

std::string csKey::GetString(std::string_view key) { return EncryptedPlayerPrefs::GetString(key, {}); }

bool csKey::HasKey(std::string_view key) { return EncryptedPlayerPrefs::HasKey(key); }

void csKey::DeleteKey(std::string_view key) { EncryptedPlayerPrefs::DeleteKey(key); }

void csKey::DeleteAll() { rt::Prefs::Plain().DeleteAll(); }

void csKey::VideoTime_Init() {
    // Tests presence alone; an entry that exists but cannot be read is left for LoadClocks to
    // replace.
    if (!HasKey(PP_VIDEO)) SetString(PP_VIDEO, kVideoClocksDefault);
}

csKey::Clocks csKey::LoadClocks() {
    std::vector<int> numbers = Info::GetStringToArray(GetString(PP_VIDEO));
    // Also protects the copy below, since more than five numbers would run past the end of the
    // array.
    if (numbers.size() != kVideoClockCount) numbers = Info::GetStringToArray(kVideoClocksDefault);
    Clocks clocks{};
    std::copy(numbers.begin(), numbers.end(), clocks.begin());
    return clocks;
}

void csKey::SaveClocks(const Clocks& clocks) { SetString(PP_VIDEO, Info::GetArrayToString(clocks)); }

void csKey::AddVideoTime(int seconds) {
    Clocks clocks = LoadClocks();
    // The limit is tested before adding, so a clock can overshoot once: 1990 plus 60 becomes 2050
    // and then stays.
    for (int& clock : clocks)
        if (clock <= kVideoClockCap) clock += seconds;
    SaveClocks(clocks);
}

void csKey::ZeroVideoTime(VIDETIMELIST clock) {
    Clocks clocks = LoadClocks();
    // The enum value is the clock's position in the text, so it must be below kVideoClockCount.
    clocks[static_cast<std::size_t>(clock)] = 0;
    SaveClocks(clocks);
}

int csKey::GetVideoTime(VIDETIMELIST clock) { return LoadClocks()[static_cast<std::size_t>(clock)]; }

void csKey::PlayInfo_Init() {
    const std::pair<std::string_view, int> defaults[] = {
        {STARNUM, 0}, {PP_FREEBOXTIME, 300}, {PP_ADBOXTIME, 0}, {PP_ALARMSHOPLIST, 0}};
    for (const auto& [key, value] : defaults)
        if (!HasKey(key)) SetInt(key, value);
}
