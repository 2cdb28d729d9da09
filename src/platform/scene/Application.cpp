/*
 * Passes a quit request on to the engine that is current.
 */
#include "platform/scene/Application.hpp"

#include "platform/time/Engine.hpp"

namespace rt {

void Application::Quit() { Engine::Current().Quit(); }

}  // namespace rt
