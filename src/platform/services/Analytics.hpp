#pragma once
// Custom analytics events, kept on the player's machine: one JSON line per event in
// "analytics.jsonl" inside the data folder. A link or a folder in its place is kept aside as
// analytics.jsonl.corrupt and a new file started: events never go outside the folder.
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace rt {

class Analytics {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The folder the event file lives in (created on the first event). Until one is set, or after
    // an empty path, events are dropped with a warning.
    static void SetFolder(std::filesystem::path folder);
    // Stamps the events; the system clock unless a test or a replay sets another.
    static void SetClock(Clock clock);

    // Appends {"time": UTC ISO-8601 text, "event": name, "fields": {...}} as one line.
    // Text that is not valid UTF-8 is written with replacement characters. False when the line
    // could not be written (logged).
    static bool CustomEvent(const std::string& name, const nlohmann::json::object_t& fields = {});

    static constexpr const char* kFileName = "analytics.jsonl";
};

}  // namespace rt
