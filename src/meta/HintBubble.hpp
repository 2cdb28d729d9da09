#pragma once
// A hint in a speech bubble: shown afresh (its opening plays again) with the bubble's sound.
#include "platform/scene/Ref.hpp"

namespace rt {
class GameObject;
}

class HintBubble {
public:
    static void Show(const rt::Ref<rt::GameObject>& hint);
};
