/*
 * Swaps spdlog's default logger for one that writes into a string stream and puts the earlier one
 * back on destruction. Nested captures must end in reverse order, since each restores the logger
 * it found.
 */
#pragma once
// Captures what is logged at warning level and above while it lives.
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

class WarningLog {
public:
    WarningLog() : previous_(spdlog::default_logger()) {
        auto logger = std::make_shared<spdlog::logger>(
            "captured", std::make_shared<spdlog::sinks::ostream_sink_st>(stream_));
        logger->set_pattern("%l %v");
        logger->set_level(spdlog::level::warn);
        spdlog::set_default_logger(logger);
    }
    // Runs before stream_ is destroyed, so the default logger is not left writing to a dead
    // stream.
    ~WarningLog() { spdlog::set_default_logger(previous_); }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    std::string Text() const { return stream_.str(); }
    long Lines() const {
        const std::string text = Text();
        return std::count(text.begin(), text.end(), '\n');
    }

private:
    std::shared_ptr<spdlog::logger> previous_;
    std::ostringstream stream_;
};
