#pragma once
// Curves in content: a list of keys, each [time, value] (flat tangents) or
// [time, value, inTangent, outTangent], times strictly increasing:
//   "JumpCurve": [[0, 0, 0, 7.3], [0.3, 1.1], [0.6, 0, -7.3, 0]]
#include "platform/animation/AnimationCurve.hpp"
#include "platform/content/Codec.hpp"

namespace rt {

namespace codec {
AnimationCurve ReadCurve(const nlohmann::json& value, ReadContext& ctx);
nlohmann::json WriteCurve(const AnimationCurve& curve);
}  // namespace codec

template <>
struct Codec<AnimationCurve> {
    static void Read(const nlohmann::json& j, AnimationCurve& out, ReadContext& ctx) { out = codec::ReadCurve(j, ctx); }
    static nlohmann::json Write(const AnimationCurve& curve, WriteContext&) { return codec::WriteCurve(curve); }
};

}  // namespace rt
