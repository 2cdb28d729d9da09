#pragma once
// What a timed sequence can wait for: `co_await rt::WaitForSeconds{0.5f};`.

namespace rt {

// Game time: stretches with the time scale, frozen while it is 0.
struct WaitForSeconds {
    double seconds;
};

// Real time since start-up, whatever the time scale.
struct WaitForSecondsRealtime {
    double seconds;
};

// Resumes in the next frame's sequence phase.
struct NextFrame {};

// Resumes after rendering, at the end of the current frame.
struct WaitForEndOfFrame {};

// Resumes after the next fixed step (none run at time scale 0).
struct WaitForFixedUpdate {};

}  // namespace rt
