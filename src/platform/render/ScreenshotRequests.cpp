/*
 * Parses screenshot arguments and, frame by frame, writes the pending requests that have come due.
 * AnyDue and TakeDue both decide through Due, so they agree on what a frame owes. A request leaves
 * the list once it has been tried.
 */
#include "platform/render/ScreenshotRequests.hpp"

#include "platform/Log.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/PngFile.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace rt {

ScreenshotRequest ScreenshotRequests::Parse(std::string_view argument) {
    std::string_view file = argument;
    std::optional<std::uint64_t> frame;
    if (auto at = argument.rfind('@'); at != std::string_view::npos) {
        std::string_view number = argument.substr(at + 1);
        std::uint64_t value = 0;
        auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // from_chars stops at the first non-digit, so "12x" is caught by the end check; a number
        // too large for 64 bits sets the error.
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || value == 0)
            throw std::invalid_argument("--screenshot " + std::string(argument) +
                                        ": the frame after '@' must be a whole number from 1");
        file = argument.substr(0, at);
        frame = value;
    }
    if (file.empty()) throw std::invalid_argument("--screenshot " + std::string(argument) + ": no file name");
    return {std::filesystem::path(file), frame};
}

bool ScreenshotRequests::Due(const ScreenshotRequest& r, std::uint64_t frame, bool quitting) const {
    // A request's own frame wins; quitting counts only when no final frame was set.
    if (r.frame) return *r.frame == frame;
    return finalFrame_ ? *finalFrame_ == frame : quitting;
}

bool ScreenshotRequests::AnyDue(std::uint64_t frame, bool quitting) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const auto& r) { return Due(r, frame, quitting); });
}

std::vector<std::filesystem::path> ScreenshotRequests::TakeDue(std::uint64_t frame, bool quitting,
                                                               const std::function<Image()>& capture) {
    std::vector<std::filesystem::path> written;
    if (!AnyDue(frame, quitting)) return written;
    Image shot = capture();
    std::string failed;
    std::erase_if(pending_, [&](const ScreenshotRequest& r) {
        if (!Due(r, frame, quitting)) return false;
        try {
            PngFile::Write(r.file, shot);
            spdlog::info("Screenshot of frame {} written to {}", frame, r.file.string());
            written.push_back(r.file);
        } catch (const std::exception& e) {
            failed += (failed.empty() ? "" : "; ") + std::string(e.what());
        }
        // A failed request is dropped too, so it is not tried again next frame.
        return true;
    });
    // Thrown after the erase, so the list is already consistent; the caller gets no list of
    // written files in this case.
    if (!failed.empty()) throw std::runtime_error("screenshot not written: " + failed);
    return written;
}

}  // namespace rt
