#pragma once
// The account of one run for --summary FILE: every stage entered, how it ended (won, died or
// left) and what it brought, and the progress at exit. It listens to the game flow while it
// lives and replaces the file in one step when the run ends.
#include "core/StageListener.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

class RunSummary : public StageListener {
public:
    // Throws rt::FileError when the file cannot be written (no such folder, a folder in its
    // place, no permission), so a run that could not report ends before it starts.
    explicit RunSummary(std::filesystem::path file);
    ~RunSummary() override;
    RunSummary(const RunSummary&) = delete;
    RunSummary& operator=(const RunSummary&) = delete;

    void StageEntered(Manager& manager) override;
    void StageEnded(Manager& manager, Outcome outcome) override;

    // The run is ending while the game still stands (the engine quitting): a stage still being
    // played counts as left, and the progress is taken. Later stages and changes are not counted.
    void Close();
    // Closes the record if that has not been done, and replaces the file with it. Throws
    // rt::FileError when it cannot be written.
    void Write();
    nlohmann::ordered_json Record() const;

private:
    struct Stage {
        int number = 0;
        int difficulty = 0;
        Outcome result = Outcome::Left;
        int stars = 0;
        int money = 0;
        int cash = 0;
        int kills = 0;
        std::uint64_t firstFrame = 0;
        std::uint64_t frames = 0;
    };

    std::filesystem::path file_;
    std::vector<Stage> stages_;
    std::optional<Stage> playing_;  // entered and not yet ended
    bool closed_ = false;
    std::uint64_t frames_ = 0;           // of the whole run, when closed
    nlohmann::ordered_json progress_;            // when closed; null without a manager
};
