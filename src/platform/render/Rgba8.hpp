#pragma once
// A colour in four bytes, the form vertices and images store. Laid out like SDL's vertex colour.
#include "platform/Color.hpp"

#include <algorithm>
#include <cstdint>

namespace rt {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static constexpr std::uint8_t ToByte(float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    static constexpr Rgba8 From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

}  // namespace rt
