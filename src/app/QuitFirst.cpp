/*
 * Ties an engine quit to the end of a scope.
 */
#include "app/QuitFirst.hpp"

#include "platform/time/Engine.hpp"

#include <spdlog/spdlog.h>

#include <exception>

QuitFirst::~QuitFirst() {
    // Destructors are noexcept by default, so an exception leaving this one would terminate the
    // program.
    try {
        engine_.Quit();
    } catch (const std::exception& e) {
        spdlog::error("quitting: {}", e.what());
    }
}
