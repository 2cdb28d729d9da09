#pragma once
// The stage tool's commands: "prepare FILE..." writes each stage back prepared (in one step, and
// only when preparing changes it); "check FILE..." writes nothing and reports each broken rule as
// one line "file: object: rule". A file that cannot be read or built is one line "file: reason".
// Either command answers 0 only when every file went through clean.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace rt {
class ContentLibrary;
}

class StageTool {
public:
    explicit StageTool(rt::ContentLibrary& library) : library_(library) {}

    // args: the command and its files. Findings go to out, faults and usage to err.
    int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

private:
    // Each answers whether the file went through clean.
    bool Prepare(const std::filesystem::path& file);
    bool Check(const std::filesystem::path& file, std::ostream& out);

    rt::ContentLibrary& library_;
};
