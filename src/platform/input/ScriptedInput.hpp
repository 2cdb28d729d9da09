#pragma once
// Timed presses and releases for headless runs and replays, read from a small text file (the
// program's --input FILE; the format is in README.md, "Scripted input").
//
// Each frame, right after Input::BeginFrame(), Play(input, now) applies every event whose time
// has come, where now is the run's unscaled clock at the start of that frame (so a script
// replays the same way whatever the game does with the time scale). An event at time t lands
// in the first frame whose clock reads t or later; a tapped key is let go one frame later.
#include "platform/input/Input.hpp"
#include "platform/input/InputScriptError.hpp"
#include "platform/input/ScriptEvent.hpp"

#include <filesystem>
#include <string_view>
#include <vector>

namespace rt {

class ScriptedInput {
public:
    // Throw InputScriptError.
    static ScriptedInput Load(const std::filesystem::path& file);
    static ScriptedInput Parse(std::string_view text, std::string_view fileName);

    void Play(Input& input, double now);
    // Plays every event again from the first, each `shift` seconds later than its written time.
    void Restart(double shift);
    // Every event applied and every tap let go.
    bool finished() const { return next_ == events_.size() && tapped_.empty(); }
    std::size_t eventCount() const { return events_.size(); }

private:
    explicit ScriptedInput(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
    void Apply(const ScriptEvent& event, Input& input);

    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
    double shift_ = 0.0;
    std::vector<KeyCode> tapped_;  // let go at the next frame
};

}  // namespace rt
