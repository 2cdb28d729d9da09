#pragma once
// The clock a timer or a timed stream counts on.

namespace rt {

enum class TimeBase {
    Real,  // wall-clock seconds: runs on at time scale 0
    Game,  // scaled seconds: stretches with the time scale, frozen at 0
};

}  // namespace rt
