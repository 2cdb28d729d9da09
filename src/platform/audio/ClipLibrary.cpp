/*
 * Finds clip files in one folder and hands out shared clips, cached by name in a single static
 * Library. Get looks in the cache, then has Read parse the file and wraps the definition in a clip
 * that synthesizes on demand. Names lists the folder directly and leaves the cache alone.
 */
#include "platform/audio/ClipLibrary.hpp"

#include "platform/audio/ClipReader.hpp"
#include "platform/audio/Synthesizer.hpp"
#include "platform/content/ContentError.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

namespace rt {
namespace {

constexpr std::string_view kSuffix = ".clip.json";

struct Library {
    std::filesystem::path folder = std::filesystem::path(KESTRUNE_CONTENT_DIR) / "Audio";
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, ClipPtr, std::less<>> clips;
};

Library& Clips() {
    static Library library;
    return library;
}

}  // namespace

void ClipLibrary::SetFolder(const std::filesystem::path& folder) {
    Clips().folder = folder;
    // Cached clips belong to the old folder; those still held elsewhere live on through their
    // shared pointers.
    Clips().clips.clear();
}

const std::filesystem::path& ClipLibrary::Folder() { return Clips().folder; }

std::vector<std::string> ClipLibrary::Names() {
    std::vector<std::pair<std::uintmax_t, std::string>> files;
    std::error_code unreadable;  // no folder, no clips: the content check says what is wrong
    for (const auto& entry : std::filesystem::directory_iterator(Clips().folder, unreadable)) {
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && file.ends_with(kSuffix))
            files.emplace_back(entry.file_size(), file.substr(0, file.size() - kSuffix.size()));
    }
    // Pairs compare by size first; files of equal size come in descending name order.
    std::ranges::sort(files, std::ranges::greater{});
    std::vector<std::string> names;
    for (auto& [size, name] : files) names.push_back(std::move(name));
    return names;
}

std::filesystem::path ClipLibrary::FileOf(std::string_view name) {
    std::string file(name);
    file += kSuffix;
    return Clips().folder / file;
}

ClipDefinition ClipLibrary::Read(std::string_view name) {
    const std::filesystem::path file = FileOf(name);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "", "no such clip file");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return ClipReader::Parse(text.str());
    } catch (const ClipFormatError& e) {
        throw ContentError(file.string(), "", e.what());
    }
}

ClipPtr ClipLibrary::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& clips = Clips().clips;
    if (const auto found = clips.find(name); found != clips.end()) return found->second;
    // Read runs here, while the lambda is built, so a bad file throws to the caller of Get and not
    // later during rendering. Nothing is cached on failure, so the next Get reads the file again.
    ClipPtr clip = std::make_shared<const AudioClip>(
        std::string(name), [definition = Read(name)] { return Synthesizer::RenderPcm(definition); });
    clips.emplace(std::string(name), clip);
    return clip;
}

}  // namespace rt
