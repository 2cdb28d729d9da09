/*
 * Appends each analytics event as a line of JSON to a file in a folder set at run time. The folder
 * and the clock sit in one process-wide settings object, so a folder has to be set before an event
 * can be kept. CustomEvent stamps the event, turns it into a line and appends it, setting a
 * damaged file aside and trying once more.
 */
#include "platform/services/Analytics.hpp"

#include "platform/files/AtomicFile.hpp"
#include "platform/files/DamagedFile.hpp"

#include <spdlog/spdlog.h>

#include <ctime>
#include <system_error>

namespace rt {
namespace {

struct Settings {
    std::filesystem::path folder;
    Analytics::Clock clock = [] { return std::chrono::system_clock::now(); };
};

Settings& State() {
    static Settings settings;
    return settings;
}

// "2024-03-05T07:08:09.123Z"
std::string UtcText(std::chrono::system_clock::time_point when) {
    // Floor rounds toward the past, so the remainder stays within 0 to 999 ms even for times
    // before 1970.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(when);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(when - seconds).count();
    const std::time_t time = std::chrono::system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    const auto length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // Adding 1000 and dropping the first digit pads to three places: 7 ms gives "1007", then
    // "007".
    return std::string(text, length) + "." + std::to_string(1000 + millis).substr(1) + "Z";
}

std::string EventLine(const std::string& time, const std::string& name, const nlohmann::json::object_t& fields) {
    // The ordered variant writes the keys in the order they are set here; the default one would
    // sort them.
    nlohmann::ordered_json line;
    line["time"] = time;
    line["event"] = name;
    line["fields"] = nlohmann::json(fields);
    // Indent -1 keeps the JSON on one line, and line breaks inside strings come out escaped, so an
    // event cannot span two lines.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void Analytics::SetFolder(std::filesystem::path folder) { State().folder = std::move(folder); }

void Analytics::SetClock(Clock clock) { State().clock = std::move(clock); }

bool Analytics::CustomEvent(const std::string& name, const nlohmann::json::object_t& fields) {
    const auto& settings = State();
    if (settings.folder.empty()) {
        spdlog::warn("analytics event '{}' dropped: no data folder", name);
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(settings.folder, error);
    const auto path = settings.folder / kFileName;
    // One write of a whole line in append mode: an interrupted run loses at most its last event.
    const std::string line = EventLine(UtcText(settings.clock()), name, fields) + '\n';
    try {
        try {
            AtomicFile::Append(path, line);
        } catch (const DamagedFile& e) {
            // A FileError from the quarantine or from the second append ends in the outer catch,
            // so there is no third try.
            AtomicFile::Quarantine(path, e.fault(), "a new event file is started");
            AtomicFile::Append(path, line);
        }
    } catch (const FileError& e) {
        spdlog::error("analytics event '{}' not written: {}", name, e.what());
        return false;
    }
    return true;
}

}  // namespace rt
