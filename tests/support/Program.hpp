#pragma once
// Runs the real kestrune binary (or one of the scripts around it) and collects what it printed.
#include "support/LoadingFrames.hpp"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// A new player's base information once the prologue has played: his first map without it.
constexpr const char* kPrologueSeenBaseInfo = "0/0/0/0/3000/0/0/0/1/0";

struct ProgramRun {
    int exitCode = -1;  // -1 when a signal ended it
    bool killed = false;  // ended by SIGKILL (RunKestruneKilledAfter only)
    std::string out;
    std::string err;
};

// `env` entries are NAME=VALUE pairs set for the child only; `workDir` receives the captured
// output files.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& workDir,
                      const std::vector<std::pair<std::string, std::string>>& env = {});
// RunProgram on the kestrune binary.
ProgramRun RunKestrune(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                       const std::vector<std::pair<std::string, std::string>>& env = {});
// RunKestrune ended by SIGKILL (or `signalNumber`) once `after` has passed (unless it ended by itself
// before), counted from the start or, with a `mark`, from the moment the log first shows that text.
ProgramRun RunKestruneKilledAfter(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                                  std::chrono::microseconds after,
                                  const std::vector<std::pair<std::string, std::string>>& env = {},
                                  const std::string& mark = {}, int signalNumber = SIGKILL);
