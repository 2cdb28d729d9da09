#pragma once
// The game's clips by name: "Jump" is the folder's Jump.clip.json. A clip is synthesized the
// first time it is asked for and kept, so start-up pays only for checking the files and a
// clip that never plays is never made. Main thread only.
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SoundDefinition.hpp"

#include <filesystem>
#include <string_view>

namespace rt {

class ClipLibrary {
public:
    // The folder clip files are read from; by default the content folder's "Audio". Forgets
    // every clip made so far.
    static void SetFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& Folder();

    // Throws ContentError naming the file when the clip is missing or malformed. An empty name
    // (an unfilled slot of a clip table) is fine.
    static void Check(std::string_view name);
    // The clip, made on first use; empty for an empty name. Throws as Check does.
    static ClipPtr Get(std::string_view name);

private:
    static std::filesystem::path FileOf(std::string_view name);
    static ClipDefinition Read(std::string_view name);
};

}  // namespace rt
