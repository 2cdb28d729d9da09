#pragma once
// Runs the real kestrune binary and collects what it printed.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// `env` entries are NAME=VALUE pairs set for the child only; `workDir` receives the captured
// output files.
ProgramRun RunKestrune(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                       const std::vector<std::pair<std::string, std::string>>& env = {});
