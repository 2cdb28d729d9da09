#pragma once
// The front of the digest-protected preferences: every plain key the game uses, its defaults at
// start, and the ad clocks kept in "PP_VIDEO". Reads of values that are absent or fail their
// check give 0, 0 or the empty text.
#include "core/csKeyEnums.hpp"

#include <array>
#include <string>
#include <string_view>

class csKey : public csKeyEnums {
public:
    // ---- the plain keys
    static constexpr std::string_view PP_VIDEO = "PP_VIDEO";              // the five ad clocks
    static constexpr std::string_view PP_SOUNDBGM = "PP_SOUNDBGM";        // music switch 0/1
    static constexpr std::string_view PP_SOUNDEFFECT = "PP_SOUNDEFFECT";  // effects switch 0/1
    static constexpr std::string_view PP_SHIELD = "PP_SHIELD";            // the map's shield button opened the upgrades
    static constexpr std::string_view ALRAM_UPGREAD = "ALRAM_UPGREAD";    // the map's upgrade alarm
    static constexpr std::string_view PP_LanguageNum = "PP_LanguageNum";
    static constexpr std::string_view REVIEWNUM = "REVIEWNUM";
    static constexpr std::string_view STARNUM = "STARNUM";
    static constexpr std::string_view PP_FREEBOXTIME = "PP_FREEBOXTIME";
    static constexpr std::string_view PP_ADBOXTIME = "PP_ADBOXTIME";
    static constexpr std::string_view PP_ALARMSHOPLIST = "PP_ALARMSHOPLIST";

    static constexpr int kVideoClockCount = 5;
    // Clocks stop growing once past this many seconds.
    static constexpr int kVideoClockCap = 2000;
    static constexpr std::string_view kVideoClocksDefault = "900/900/0/0/0";

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    // An empty text is not stored.
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static std::string GetString(std::string_view key);
    // Whether the plain entry exists, checked or not.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Empties the whole plain store (the loading screen's Q key).
    static void DeleteAll();

    // ---- ad clocks: seconds of play since each was last zeroed
    static void VideoTime_Init();
    // Every clock at most kVideoClockCap grows by `seconds`.
    static void AddVideoTime(int seconds);
    static void ZeroVideoTime(VIDETIMELIST clock);
    static int GetVideoTime(VIDETIMELIST clock);

    // The start-up defaults, each written only when absent.
    static void PlayInfo_Init();

private:
    using Clocks = std::array<int, kVideoClockCount>;
    // The stored clocks; a text that is not five numbers (absent, or failing its check) counts
    // as the clocks of a new install.
    static Clocks LoadClocks();
    static void SaveClocks(const Clocks& clocks);
};
