#include "support/Program.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

ProgramRun RunKestrune(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                       const std::vector<std::pair<std::string, std::string>>& env) {
    const auto outFile = workDir / "stdout.txt";
    const auto errFile = workDir / "stderr.txt";
    std::string cmd = "env";
    for (const auto& [name, value] : env) cmd += " " + Quote(name + "=" + value);
    cmd += " " + Quote(KESTRUNE_BINARY);
    for (const auto& a : args) cmd += " " + Quote(a);
    cmd += " >" + Quote(outFile.string()) + " 2>" + Quote(errFile.string()) + " </dev/null";
    const int status = std::system(cmd.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(outFile);
    run.err = Slurp(errFile);
    return run;
}
