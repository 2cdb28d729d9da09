#pragma once
// Reads clip definitions from JSON (comments allowed). An error names the wrong field as a path
// from the top of the file ("voices[1].envelope.attack") and says what was expected, so a
// designer can fix the file without reading code.
#include "platform/audio/ClipFormatError.hpp"
#include "platform/audio/SoundDefinition.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace rt {

class ClipReader {
public:
    // The longest clip the synthesizer makes, in seconds: a typo must not ask for hours of PCM.
    static constexpr float kMaxSeconds = 600.0f;

    static ClipDefinition Read(const nlohmann::json& root);
    static ClipDefinition Parse(std::string_view text);
    // Errors start with the file's path.
    static ClipDefinition ReadFile(const std::filesystem::path& file);
};

}  // namespace rt
