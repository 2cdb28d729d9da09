/*
 * Turns the callbacks of loading and showing a rewarded video into short strings in one log, in
 * order of arrival. The listeners from Load() and Interaction() capture this object's address, so
 * it must neither move nor die while an SDK may still call them. Take() empties the log as it
 * returns it, so each comparison covers only what came since the last.
 */
#pragma once
// Listeners that write every callback into one log, so tests compare whole sequences.
#include "platform/ads/AdsSdk.hpp"

#include <optional>
#include <utility>
#include <string>
#include <vector>

struct AdEvents {
    std::vector<std::string> log;
    std::optional<rt::RewardVideo> kept;  // the video of the last "cached video"

    rt::RewardVideoLoadListener Load() {
        return {
            [this](int code, const std::string& message) {
                log.push_back("error " + std::to_string(code) + " " + message);
            },
            [this](rt::RewardVideo) { log.push_back("loaded"); },
            [this] { log.push_back("cached"); },
            [this](rt::RewardVideo video) {
                log.push_back("cached video");
                kept = video;
            },
        };
    }

    rt::RewardInteractionListener Interaction() {
        // Filled by position: several callbacks share a signature, so two swapped lambdas would
        // still compile and log the wrong names.
        return {
            [this] { log.push_back("shown"); },
            [this] { log.push_back("bar clicked"); },
            [this] { log.push_back("completed"); },
            [this] { log.push_back("skipped"); },
            [this] { log.push_back("video error"); },
            [this](bool verified) { log.push_back(verified ? "reward verified" : "reward refused"); },
            [this](bool verified) { log.push_back(verified ? "reward arrived" : "reward lost"); },
            [this] { log.push_back("closed"); },
        };
    }

    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

inline const std::vector<std::string> kLoadedEvents{"loaded", "cached", "cached video"};
// Leaves out "shown", which may arrive in an earlier drain than the ending.
inline const std::vector<std::string> kCompletedEvents{"completed", "reward verified", "reward arrived", "closed"};
