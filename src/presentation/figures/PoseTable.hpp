#pragma once
// The poses of one kind of the game's figures, clip by clip, under the clip names the units
// play: the clip's time is folded into one pass when the clip is a cycle, an empty name is the
// first idle, and a clip the kind does not have stands the figure as that idle begins. The
// tables are written in degrees, with a pose's four limb pairs before the pose they go on.
#include "platform/render/ClipName.hpp"
#include "platform/render/FigurePoses.hpp"
#include "platform/render/PoseKeys.hpp"

#include <glm/gtc/constants.hpp>

#include <optional>
#include <string>
#include <string_view>

class PoseTable : public rt::FigurePoses {
public:
    rt::Pose Evaluate(std::string_view clip, float normalizedTime, rt::Prop carry) const final;
    // Whether the kind has its own pose for the clip (the rest stand idle).
    bool Knows(std::string_view clip) const;
    // Cycles (idles, runs, walks, falls, hangs, climbs, pushes, the hammer stance, the kneel of
    // a finishing window, event shows) repeat; everything else plays once and holds.
    static bool Loops(std::string_view clip);

protected:
    // Null for a clip the kind does not have. `phase` is the place in one pass of the clip, 0..1;
    // `carry` is what the figure holds when the clip itself holds nothing.
    virtual std::optional<rt::Pose> Find(const rt::ClipName& clip, float phase, rt::Prop carry) const = 0;

    static constexpr float kTurn = glm::two_pi<float>();
    static constexpr float kPi = glm::pi<float>();
    static float D(float degrees) { return rt::PoseKeys::Deg(degrees); }
    static rt::Pose L(float hip0, float hip1, float knee0, float knee1, float shoulder0, float shoulder1, float elbow0,
                      float elbow1, rt::Pose p = {}) {
        return rt::PoseKeys::Limbs(p, hip0, hip1, knee0, knee1, shoulder0, shoulder1, elbow0, elbow1);
    }

private:
    static bool Cycles(const std::string& stem);
};
