// Number, time-span and composite formats with any value and any format text: text or a
// FormatError. The first eight bytes are the value (a double, and the same bits as an integer).
#include "platform/text/Format.hpp"
#include "platform/text/TimeSpanFormat.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {
template <class Make>
void Try(Make make) {
    try {
        make();
    } catch (const rt::FormatError&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    double real = 0.0;
    std::int64_t whole = 0;
    std::memcpy(&real, data, 8);
    std::memcpy(&whole, data, 8);
    const std::string_view format(reinterpret_cast<const char*>(data) + 8, size - 8);
    Try([&] { return rt::FormatNumber(real, format); });
    Try([&] { return rt::FormatNumber(whole, format); });
    Try([&] { return rt::FormatNumber(static_cast<float>(real), format); });
    Try([&] { return rt::FormatTimeSpan(real, format); });
    Try([&] { return rt::Format(format, whole, real, "text", true); });
    return 0;
}
