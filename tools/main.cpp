// kestrune-stage: prepares stage scenes the way the stage editor would, and checks them.
#include "app/GameTypes.hpp"
#include "platform/Log.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "tools/StageTool.hpp"

#include <iostream>

int main(int argc, char** argv) {
    rt::InitLogging(spdlog::level::warn);
    rt::TypeRegistry registry;
    RegisterGameTypes(registry);
    rt::ContentLibrary library(registry);
    return StageTool(library).Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
