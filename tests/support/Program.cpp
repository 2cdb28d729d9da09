#include "support/Program.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// One shell word in single quotes (built by appending: GCC 12 misreports literal + string here).
std::string Quote(const std::string& s) {
    std::string q(1, '\'');
    for (char c : s) {
        if (c == '\'') q.append("'\\''");
        else q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

void AddWord(std::string& cmd, const std::string& word) {
    cmd.push_back(' ');
    cmd.append(Quote(word));
}

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::filesystem::path& workDir,
                      const std::vector<std::pair<std::string, std::string>>& env) {
    const auto outFile = workDir / "stdout.txt";
    const auto errFile = workDir / "stderr.txt";
    std::string cmd = "env";
    for (const auto& [name, value] : env) AddWord(cmd, name + "=" + value);
    AddWord(cmd, program);
    for (const auto& a : args) AddWord(cmd, a);
    cmd.append(" >").append(Quote(outFile.string())).append(" 2>").append(Quote(errFile.string()));
    cmd.append(" </dev/null");
    const int status = std::system(cmd.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(outFile);
    run.err = Slurp(errFile);
    return run;
}

ProgramRun RunKestrune(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                       const std::vector<std::pair<std::string, std::string>>& env) {
    return RunProgram(KESTRUNE_BINARY, args, workDir, env);
}
