/*
 * Runs a program in a child process, sends its output to two files in the work folder and reads
 * them back once the child has ended. RunProgram goes through a shell command line and waits as
 * long as the program takes. RunKestruneKilledAfter forks by itself and so has the child's own
 * process id to poll and to signal. Each run overwrites the output files of an earlier one in the
 * same folder.
 */
#include "support/Program.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// One shell word in single quotes (built by appending: GCC 12 misreports literal + string here).
std::string Quote(const std::string& s) {
    std::string q(1, '\'');
    for (char c : s) {
        // A single quote cannot stand inside single quotes, so the word is closed, an escaped
        // quote added and the word opened again: it's becomes 'it'\''s'.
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

// A file that cannot be opened reads as empty text.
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
    // env takes the leading NAME=VALUE words as settings and runs the first word without an equals
    // sign, so the settings must come before the program.
    std::string cmd = "env";
    for (const auto& [name, value] : env) AddWord(cmd, name + "=" + value);
    AddWord(cmd, program);
    for (const auto& a : args) AddWord(cmd, a);
    cmd.append(" >").append(Quote(outFile.string())).append(" 2>").append(Quote(errFile.string()));
    // A program that reads its standard input meets the end at once instead of waiting for a
    // keyboard.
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

ProgramRun RunKestruneKilledAfter(const std::vector<std::string>& args, const std::filesystem::path& workDir,
                                  std::chrono::microseconds after,
                                  const std::vector<std::pair<std::string, std::string>>& env,
                                  const std::string& mark, int signalNumber) {
    const auto outFile = workDir / "stdout.txt";
    const auto errFile = workDir / "stderr.txt";
    std::vector<std::string> words = {KESTRUNE_BINARY};
    words.insert(words.end(), args.begin(), args.end());
    // execv wants a null-ended array of writable strings. The pointers lead into words, which must
    // not change from here on.
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        execv(argv[0], argv.data());
        // Reached only when execv failed. _exit skips the exit handlers and buffered output copied
        // from the test process, which must not run twice.
        _exit(127);
    }
    ProgramRun run;
    // Without a child the defaults stand: exit code -1 and no output.
    if (child < 0) return run;
    int status = 0;
    bool marked = mark.empty();
    auto deadline = std::chrono::steady_clock::now() + after;
    pid_t ended = 0;
    // waitpid gives 0 while the child runs, so a child that ends by itself leaves the loop early
    // and gets no signal. The deadline counts only once the mark has been seen, or from the start
    // when there is none.
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && (!marked || std::chrono::steady_clock::now() < deadline)) {
        if (!marked && Slurp(errFile).find(mark) != std::string::npos) {
            marked = true;
            // With `after` at 5000 microseconds and the mark seen at 300000, the signal goes out
            // at about 305000.
            deadline = std::chrono::steady_clock::now() + after;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (ended == 0) {
        kill(child, signalNumber);
        // This wait blocks, so status is filled in before it is read below and the dead child is
        // collected.
        waitpid(child, &status, 0);
    }
    // Another signalNumber leaves killed false: the exit code is -1 if the child died of it, or
    // the child's own if it caught the signal and exited.
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(outFile);
    run.err = Slurp(errFile);
    return run;
}
