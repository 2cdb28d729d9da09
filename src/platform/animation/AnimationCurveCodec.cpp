/*
 * Converts curves to and from JSON. Reading checks the shape and order of the keys before a curve
 * is built, and writing uses the four-number form throughout, so tangents survive the round trip.
 */
#include "platform/animation/AnimationCurveCodec.hpp"

#include <string>

namespace rt::codec {

namespace {

Keyframe ReadKey(const nlohmann::json& value, ReadContext& ctx) {
    if (!value.is_array() || (value.size() != 2 && value.size() != 4))
        ctx.Expected("a key [time, value] or [time, value, inTangent, outTangent]", value);
    // Zeros stand in for what a short key leaves out: [0.3, 1.1] becomes time 0.3, value 1.1 and
    // two flat tangents.
    float numbers[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < value.size(); ++i) {
        ReadContext::Step step(ctx, i);
        numbers[i] = ReadFloat(value[i], ctx);
    }
    return Keyframe{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

AnimationCurve ReadCurve(const nlohmann::json& value, ReadContext& ctx) {
    if (!value.is_array()) ctx.Expected("a list of curve keys", value);
    // Order is checked against this list while reading, because AddKey would silently sort the
    // keys and let a later one replace an earlier one at the same time.
    std::vector<Keyframe> keys;
    keys.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        ReadContext::Step step(ctx, i);
        const Keyframe key = ReadKey(value[i], ctx);
        // Two keys at one time, or keys out of order, are an authoring slip worth naming.
        if (!keys.empty() && key.time <= keys.back().time)
            ctx.Fail("key times must increase: " + std::to_string(key.time) + " follows " +
                     std::to_string(keys.back().time));
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

nlohmann::json WriteCurve(const AnimationCurve& curve) {
    // Made an array up front so that a curve without keys is written as [] and not as null, which
    // ReadCurve does not accept.
    nlohmann::json out = nlohmann::json::array();
    for (const Keyframe& key : curve.keys())
        out.push_back({WriteFloat(key.time), WriteFloat(key.value), WriteFloat(key.inTangent), WriteFloat(key.outTangent)});
    return out;
}

}  // namespace rt::codec
