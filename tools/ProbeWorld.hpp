#pragma once
// A stage as play loads it, in an engine of its own, for the block search's ray casts: built from
// the stage's written content, so the rays meet exactly the walls the game will stand up. The
// engine is current while the world lives.
#include "platform/time/Engine.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace rt {
class ContentLibrary;
}

class ProbeWorld {
public:
    // Throws rt::ContentError.
    ProbeWorld(rt::ContentLibrary& library, nlohmann::json scene, const std::string& file);

private:
    rt::Engine engine_;
};
