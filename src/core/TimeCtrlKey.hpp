#pragma once
// Keys of the time controller's daily values and countdowns. The member names are part of the
// contract: they are the keys of the remote configuration and go into the saved timer keys.
// 9 and 10 name no timer.
#include "core/EnumNames.hpp"

KESTRUNE_FREE_ENUM(TimeCtrlKey, ResetStar = 0, VideoGachaCount = 1, VideoMoneyCount = 2,
                   VideoMoneySeconds = 3, VideoCashCount = 4, VideoCashSeconds = 5,
                   VideoStarCount = 6, LowerUser = 7, EveryDayRateCount = 8,
                   RecoverHealthTime = 11, VideoAddHealthCount = 12, DailyVideoMoney = 13)
