#pragma once
// Runs the real kestrune binary (or one of the scripts around it) and collects what it printed.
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
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& workDir,
                      const std::vector<std::pair<std::string, std::string>>& env = {});
// RunProgram on the kestrune binary.
ProgramRun RunKestrune(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                       const std::vector<std::pair<std::string, std::string>>& env = {});
