#pragma once
// The timed reveal of a result screen: step n runs once ShowTime[n] real seconds have passed since
// the step before it (or since the screen opened), and the reveal ends after the last step.
#include <optional>
#include <vector>

class RevealSteps {
public:
    // Back to the start: no step run yet.
    static void Reset(int& showNum, float& openTime, bool& stop);
    // Adds dt to the time since the last step; the step that is due now, if any.
    static std::optional<int> Advance(const std::vector<float>& showTime, float dt, int& showNum, float& openTime,
                                      bool& stop);
};
