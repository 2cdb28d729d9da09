// Save records as a damaged or hostile file may hold them: the reader refuses or decodes, and
// what it decodes is written back to the same text.
#include "platform/files/StringRecord.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text;
    try {
        text = rt::StringRecord::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const rt::RecordError&) {
        return 0;
    }
    if (rt::StringRecord::Decode(rt::StringRecord::Encode(text)) != text) std::abort();
    return 0;
}
