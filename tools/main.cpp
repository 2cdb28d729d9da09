// kestrune-stage: prepares stage scenes the way the stage editor would, and checks them.
#include "app/GameTypes.hpp"
#include "platform/Log.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "tools/StageTool.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Preparing shows the stage's zombie counts; checking keeps to its findings and faults.
    rt::InitLogging(!args.empty() && args[0] == "prepare" ? spdlog::level::info : spdlog::level::warn);
    rt::TypeRegistry registry;
    RegisterGameTypes(registry);
    rt::ContentLibrary library(registry);
    return StageTool(library).Run(args, std::cout, std::cerr);
}
