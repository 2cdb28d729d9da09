#pragma once
// The screenshots a run was asked for ("--screenshot FILE@FRAME", any number of times). FRAME
// counts from 1, the first frame drawn. A request without a frame is taken at the run's last
// frame: the one given by SetFinalFrame, else the frame in which the program is told to quit.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace rt {

class Image;

struct ScreenshotRequest {
    std::filesystem::path file;
    std::optional<std::uint64_t> frame;
    friend bool operator==(const ScreenshotRequest&, const ScreenshotRequest&) = default;
};

class ScreenshotRequests {
public:
    // Throws std::invalid_argument with a one-line reason for a malformed argument.
    static ScreenshotRequest Parse(std::string_view argument);

    void Add(ScreenshotRequest request) { pending_.push_back(std::move(request)); }
    void SetFinalFrame(std::uint64_t frame) { finalFrame_ = frame; }

    bool AnyDue(std::uint64_t frame, bool quitting) const;
    // Writes every request due at this frame from one capture (made only if one is due) and
    // returns the files written. When any of them cannot be written, throws std::runtime_error
    // naming each such file in one line, once the others are written: the run asked for a
    // picture it cannot have.
    std::vector<std::filesystem::path> TakeDue(std::uint64_t frame, bool quitting, const std::function<Image()>& capture);

    const std::vector<ScreenshotRequest>& pending() const { return pending_; }

private:
    bool Due(const ScreenshotRequest& r, std::uint64_t frame, bool quitting) const;

    std::vector<ScreenshotRequest> pending_;
    std::optional<std::uint64_t> finalFrame_;
};

}  // namespace rt
