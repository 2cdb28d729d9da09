#pragma once
// The riding star of tests/fixtures/spawn-star, read by a content library of its own. A test
// fixture lists it as a base before StageRig, so the rig's library (made after) is the one the
// game's loads go to.
#include "app/GameTypes.hpp"
#include "platform/content/ContentLibrary.hpp"
#include "platform/content/Prefab.hpp"
#include "platform/content/TypeRegistry.hpp"

#include <memory>

struct SpawnStarTemplate {
    struct GameTypeRegistry : rt::TypeRegistry {
        GameTypeRegistry() { RegisterGameTypes(*this); }
    };

    GameTypeRegistry starTypes;
    rt::ContentLibrary starLibrary{starTypes, KESTRUNE_TEST_DIR "/fixtures/spawn-star"};
    std::shared_ptr<rt::Prefab> spawnStar = starLibrary.Load<rt::Prefab>("Prefab/SpawnStar");
};
