/*
 * Does the reading and writing work that needs no template parameter, for the codecs declared in
 * the header. Each reader checks the JSON type and the accepted shape or range, then converts, and
 * reports a mismatch through the ReadContext. The readers build on each other: ReadFloat uses
 * ReadNumber, and rotations and colour arrays use ReadFloat for each element inside a Step, so an
 * error names the element.
 */
#include "platform/content/Codec.hpp"

#include "platform/scene/EulerAngles.hpp"

#include <glm/gtc/quaternion.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace rt::codec {

std::int64_t ReadInteger(const nlohmann::json& value, ReadContext& ctx, std::int64_t min, std::int64_t max) {
    auto outOfRange = [&] {
        ctx.Fail("expected an integer from " + std::to_string(min) + " to " + std::to_string(max) + ", got " + value.dump());
    };
    if (!value.is_number()) ctx.Expected("an integer", value);
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Whole numbers written with a decimal point are accepted: 3.0 reads as 3, while 2.5 is
        // refused.
        if (std::trunc(d) != d) ctx.Fail("expected an integer, got " + value.dump());
        if (d < static_cast<double>(min) || d > static_cast<double>(max)) outOfRange();
        return static_cast<std::int64_t>(d);
    }
    // Compared while still unsigned, because conversion to a signed 64-bit value would turn
    // 18446744073709551615 into -1, which could pass the range test below. This relies on max not
    // being negative.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) outOfRange();
    const std::int64_t v = value.get<std::int64_t>();
    if (v < min || v > max) outOfRange();
    return v;
}

double ReadNumber(const nlohmann::json& value, ReadContext& ctx) {
    if (!value.is_number()) ctx.Expected("a number", value);
    return value.get<double>();
}

float ReadFloat(const nlohmann::json& value, ReadContext& ctx) {
    const double number = ReadNumber(value, ctx);
    // Tested as a double, before narrowing: 1e39 is a fine double but does not fit a float.
    if (std::fabs(number) > std::numeric_limits<float>::max())
        ctx.Fail("expected a number of at most 3.4e38 either way, got " + value.dump());
    return static_cast<float>(number);
}

nlohmann::json WriteFloat(float value) {
    // Infinities and NaN have no decimal form to shorten, so they skip the text conversion.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    // Widening 0.3f directly would give 0.30000001192092896. Going through the shortest float text
    // "0.3" gives the double that prints as 0.3, and narrowing it returns the same float.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::stod(std::string(text, end));
}

glm::quat ReadRotation(const nlohmann::json& value, ReadContext& ctx) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        ctx.Expected("a quaternion [x, y, z, w] or Euler angles in degrees [x, y, z]", value);
    float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        ReadContext::Step step(ctx, i);
        v[i] = ReadFloat(value[i], ctx);
    }
    // Content stores w last, but glm's constructor takes it first. The four values are used as
    // given, without normalising.
    if (value.size() == 4) return glm::quat(v[3], v[0], v[1], v[2]);
    return QuatFromEuler({v[0], v[1], v[2]});
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ReadHexColor(const std::string& text, ReadContext& ctx) {
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    // Pair c starts at character 1 + 2c. For "#FF8000" the loop reads FF, 80 and 00, giving 1.0,
    // 128/255 (about 0.502) and 0.0, and alpha stays at 1. A bad digit clears ok, which ends the
    // loop and leads to the error below.
    for (std::size_t c = 0; ok && 1 + 2 * c < text.size(); ++c) {
        const int high = HexDigit(text[1 + 2 * c]);
        const int low = HexDigit(text[2 + 2 * c]);
        ok = high >= 0 && low >= 0;
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!ok) ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got '" + text + "'");
    return Color{channels[0], channels[1], channels[2], channels[3]};
}
}  // namespace

Color ReadColor(const nlohmann::json& value, ReadContext& ctx) {
    if (value.is_string()) return ReadHexColor(value.get<std::string>(), ctx);
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        ctx.Expected("a colour \"#RRGGBB[AA]\" or [r, g, b(, a)]", value);
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        ReadContext::Step step(ctx, i);
        // Array channels pass through ReadFloat alone, so values above 1 are kept. A missing
        // fourth channel leaves alpha at 1.
        channels[i] = ReadFloat(value[i], ctx);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void CheckArray(const nlohmann::json& value, ReadContext& ctx, std::size_t maxSize) {
    // The type is tested first because size() also answers for other JSON values, such as 1 for a
    // string.
    if (!value.is_array()) ctx.Expected("an array", value);
    if (value.size() > maxSize)
        ctx.Fail("expected at most " + std::to_string(maxSize) + " elements, got " + std::to_string(value.size()));
}

}  // namespace rt::codec
