#pragma once
// The engine and the real content, set up as the program sets them up (types registered, the
// manager's parts wired, scenes loaded from content), without the loading screen. A benchmark
// that saves puts its BenchDataFolder before it, so the objects save while they go.
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/TypeRegistry.hpp"
#include "platform/time/Engine.hpp"

#include <memory>

struct BenchGame {
    rt::Engine engine;
    rt::TypeRegistry registry;
    std::unique_ptr<rt::ContentLibrary> library;

    BenchGame();
};
