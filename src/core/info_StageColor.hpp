#pragma once
// Backdrop colours of a stage: the upper and lower ends of its gradients.
#include "platform/Color.hpp"

#include <vector>

namespace rt {
template <class T>
class TypeDescription;
}

struct info_StageColor {
    static void Describe(rt::TypeDescription<info_StageColor>& t);

    std::vector<rt::Color> Color_Up;
    std::vector<rt::Color> Color_Down;
};
