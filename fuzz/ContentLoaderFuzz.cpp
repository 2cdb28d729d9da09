// Any bytes as a template and as a data asset beside the game's own content, read with the
// game's registry: a checked record or a ContentError, never a crash. The real content is linked
// into a folder under TMPDIR (scripts/fuzz.sh gives one it removes afterwards: the fuzzer ends
// without running exit handlers), so the input may place the game's templates and name its assets.
#include "app/GameTypes.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path& Root() {
    static const fs::path root = [] {
        spdlog::set_level(spdlog::level::off);
        const fs::path dir = fs::temp_directory_path() / ("kestrune-fuzz-content-" + std::to_string(getpid()));
        fs::create_directories(dir / "Fuzz");
        for (const auto& entry : fs::directory_iterator(KESTRUNE_CONTENT_DIR))
            fs::create_directory_symlink(entry.path(), dir / entry.path().filename());
        return dir;
    }();
    return root;
}

struct GameRegistry {
    GameRegistry() { RegisterGameTypes(types); }
    rt::TypeRegistry types;
};

const rt::TypeRegistry& Registry() {
    static const GameRegistry registry;
    return registry.types;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& root = Root();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const char* suffix : {".prefab.json", ".asset.json"}) std::ofstream(root / "Fuzz" / ("Input" + std::string(suffix))) << text;
    rt::ContentLibrary library(Registry(), root);
    try {
        library.LoadTemplate("Fuzz/Input");
    } catch (const rt::ContentError&) {
    }
    try {
        // Read as the type it names; the type asked for only decides what is handed back.
        library.LoadAsset(*Registry().FindAsset("ChrInfo"), "Fuzz/Input");
    } catch (const rt::ContentError&) {
    }
    return 0;
}
