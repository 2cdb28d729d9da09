/*
 * Forwards each static call to the FrameClock of whichever engine is current at that moment,
 * narrowing the clock's times, deltas and scale to float. No reading is kept here, so a change of
 * current engine shows at the next call.
 */
#include "platform/time/Time.hpp"

#include "platform/time/Engine.hpp"

namespace rt {

namespace {
const FrameClock& Clock() { return Engine::Current().clock(); }
}  // namespace

float Time::deltaTime() { return static_cast<float>(Clock().deltaTime()); }
float Time::unscaledDeltaTime() { return static_cast<float>(Clock().unscaledDeltaTime()); }
float Time::fixedDeltaTime() { return static_cast<float>(Clock().fixedDeltaTime()); }
float Time::timeScale() { return static_cast<float>(Clock().timeScale()); }
// Reaches the clock through the engine, because Clock() returns a const reference and this call
// changes it.
void Time::SetTimeScale(float scale) { Engine::Current().clock().SetTimeScale(scale); }
float Time::time() { return static_cast<float>(Clock().time()); }
float Time::fixedTime() { return static_cast<float>(Clock().fixedTime()); }
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime()); }
float Time::realtimeSinceStartup() { return static_cast<float>(Clock().realtimeSinceStartup()); }
std::uint64_t Time::frameCount() { return Clock().frameCount(); }
bool Time::inFixedTimeStep() { return Clock().inFixedTimeStep(); }

}  // namespace rt
