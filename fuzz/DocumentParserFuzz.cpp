// Any bytes as the text of a content file: a document or a ContentError, never a crash.
#include "platform/content/ContentError.hpp"
#include "platform/content/DocumentParser.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        rt::DocumentParser::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const rt::ContentError&) {
    }
    return 0;
}
