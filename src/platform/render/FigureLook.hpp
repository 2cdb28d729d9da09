#pragma once
// The colours and build of a figure: the hero, survivors (by their number) and zombies (by
// their template number). One palette with the stage's: warm people, sickly zombies.
#include "platform/Color.hpp"

namespace rt {

// Stored as these integers in content.
enum class FigureKind { Hero = 0, Zombie = 1, Survivor = 2 };

enum class HairStyle { Short, Long, Ponytail, Bald, Cap };

struct FigureLook {
    Color skin, hair, top, bottom, shoes, accent;
    Color eyes{0.09f, 0.08f, 0.11f, 1.0f};
    Color ink{0.09f, 0.08f, 0.12f, 1.0f};
    HairStyle hairStyle = HairStyle::Short;
    float build = 1.0f;       // width of limbs and body
    float scale = 1.0f;       // of the figure's authored height (a child is smaller)
    bool shortSleeves = false;
    bool zombie = false;

    static FigureLook For(FigureKind kind, int variant);
};

}  // namespace rt
