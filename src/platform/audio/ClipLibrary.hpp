#pragma once
// The game's clips by name: "Jump" is the folder's Jump.clip.json. A clip's file is read the
// first time it is asked for; its samples are synthesized only when something needs them (a
// sound device, on its worker thread), so a clip that is only recorded or never plays is never
// made. Main thread only; the clips themselves may be used from any thread.
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SoundDefinition.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class ClipLibrary {
public:
    // The folder clip files are read from; by default the content folder's "Audio". Forgets
    // every clip made so far.
    static void SetFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& Folder();

    // The clip, empty for an empty name (an unfilled slot of a clip table). Throws ContentError
    // naming the file when the clip is missing or malformed.
    static ClipPtr Get(std::string_view name);
    // Every clip of the folder by name, the largest file first (the tunes, longest to make);
    // none when the folder cannot be read.
    static std::vector<std::string> Names();

private:
    static std::filesystem::path FileOf(std::string_view name);
    static ClipDefinition Read(std::string_view name);
};

}  // namespace rt
