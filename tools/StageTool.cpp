/*
 * Runs one command over a list of files and turns the outcome into an exit code: 2 for wrong
 * usage, 1 when a file failed or had findings, 0 otherwise. Both commands load a StageFile and
 * build a StagePreparation from it; they differ in whether the prepared text is written back or
 * the rules' findings are printed. The faults caught in the loop cost one file, and the remaining
 * files are still handled.
 */
#include "tools/StageTool.hpp"

#include "platform/content/ContentError.hpp"
#include "platform/files/FileError.hpp"
#include "platform/time/Engine.hpp"
#include "tools/StageFile.hpp"
#include "tools/StagePreparation.hpp"
#include "tools/StageRules.hpp"

#include <ostream>

namespace {
constexpr const char* kUsage = "usage: kestrune-stage prepare|check FILE...\n";
}

int StageTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() < 2 || (args[0] != "prepare" && args[0] != "check")) {
        err << kUsage;
        return 2;
    }
    const bool prepare = args[0] == "prepare";
    bool clean = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::filesystem::path file = args[i];
        try {
            // A fresh engine a file: nothing of one stage is left for the next.
            const rt::Engine engine;
            // The call stands before "&& clean" on purpose: the other way round, one bad file
            // would short-circuit the test and the files after it would not be handled.
            clean = (prepare ? Prepare(file) : Check(file, out)) && clean;
        } catch (const rt::ContentError& e) {
            err << e.what() << '\n';
            clean = false;
        } catch (const StagePreparation::Refused& e) {
            err << file.string() << ": " << e.what() << '\n';
            clean = false;
        } catch (const rt::FileError& e) {
            err << file.string() << ": cannot be written: " << e.what() << '\n';
            clean = false;
        }
    }
    return clean ? 0 : 1;
}

bool StageTool::Prepare(const std::filesystem::path& path) {
    const StageFile file(path);
    StagePreparation stage(library_, file);
    const std::string text = stage.Prepare();
    // The full text is ready before the file is touched, so a stage that Prepare refuses stays on
    // disk as it was.
    if (text != file.bytes()) file.Replace(text);
    return true;
}

bool StageTool::Check(const std::filesystem::path& path, std::ostream& out) {
    const StageFile file(path);
    StagePreparation stage(library_, file);
    const std::vector<StageRules::Finding> findings = StageRules::Check(stage, file);
    for (const auto& finding : findings) out << path.string() << ": " << finding.object << ": " << finding.rule << '\n';
    return findings.empty();
}
