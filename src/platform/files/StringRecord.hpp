#pragma once
// The save-file format: one text value in the binary serializer's single-string message
// (header record, string record with a 7-bit variable-length UTF-8 byte count, end record).
#include "platform/files/RecordError.hpp"

#include <string>
#include <string_view>

namespace rt {

class StringRecord {
public:
    // The text must be UTF-8; its byte count is what the length prefix holds.
    static std::string Encode(std::string_view text);
    // The text of a whole message; throws RecordError naming the fault and its byte offset.
    static std::string Decode(std::string_view bytes);
};

}  // namespace rt
