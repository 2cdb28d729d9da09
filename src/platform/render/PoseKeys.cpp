/*
 * Finds the two keys around a time and hands them to Pose::Lerp with an eased weight; the other
 * functions fill in a pose's angles from degrees and return the changed copy.
 */
#include "platform/render/PoseKeys.hpp"

#include <iterator>

namespace rt {

// Needs at least one key, since the first is read unchecked.
Pose PoseKeys::Sample(std::initializer_list<Key> keys, float t) {
    const Key* prev = keys.begin();
    if (t <= prev->first) return prev->second;
    for (const Key* k = keys.begin() + 1; k != keys.end(); prev = k, ++k) {
        if (t <= k->first) {
            // Here t is past the previous key, so the divisor is above zero even when keys share a
            // time. With keys at 0 and 2, t = 0.5 gives u = 0.25, eased to about 0.156.
            float u = (t - prev->first) / (k->first - prev->first);
            return Pose::Lerp(prev->second, k->second, u * u * (3.0f - 2.0f * u));
        }
    }
    return std::prev(keys.end())->second;
}

Pose PoseKeys::Limbs(Pose p, float hip0, float hip1, float knee0, float knee1, float shoulder0, float shoulder1,
                     float elbow0, float elbow1) {
    p.hip = {Deg(hip0), Deg(hip1)};
    p.knee = {Deg(knee0), Deg(knee1)};
    p.shoulder = {Deg(shoulder0), Deg(shoulder1)};
    p.elbow = {Deg(elbow0), Deg(elbow1)};
    return p;
}

Pose PoseKeys::Spined(Pose p, float spine, float neck) {
    p.spine = Deg(spine);
    p.neck = Deg(neck);
    return p;
}

}  // namespace rt
