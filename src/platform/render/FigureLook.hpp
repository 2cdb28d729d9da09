#pragma once
// The colours and build of one figure, as content describes it (a FigureLooks asset lists a
// kind's variants). Beyond clothes and hair, a look may show wear and decay: a torn top, a
// darker patch of skin on the head, larger eyes with a rim, a mouth that hangs open; and a body
// past the human: a swollen belly, blades grown out of the forearms.
#include "platform/Color.hpp"

namespace rt {

template <class T>
class TypeDescription;

enum class HairStyle { Short, Long, Ponytail, Bald, Cap };

struct FigureLook {
    Color skin, hair, top, bottom, shoes, accent;
    Color eyes{0.09f, 0.08f, 0.11f, 1.0f};
    Color ink{0.09f, 0.08f, 0.12f, 1.0f};
    HairStyle hairStyle = HairStyle::Short;
    float build = 1.0f;       // width of limbs and body
    float scale = 1.0f;       // of the figure's authored height (a child is smaller)
    bool shortSleeves = false;
    bool tornTop = false;     // a tear in the top shows the skin
    bool skinPatch = false;   // a darker patch of skin on the head
    float eyeSize = 0.13f;    // of the head's radius
    Color eyeRim{0.0f, 0.0f, 0.0f, 0.0f};  // around open eyes; alpha 0 for none
    bool mouthOpen = false;   // whatever the face
    float belly = 0.0f;       // 0 flat; 1 swollen round, blistered in the accent colour
    bool blades = false;      // a blade along each forearm, past the hand
    bool mask = false;        // a balaclava in the hair colour, the eyes through a slit of skin

    static void Describe(TypeDescription<FigureLook>& t);
};

}  // namespace rt
