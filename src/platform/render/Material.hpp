#pragma once
// How a mesh is drawn (a data asset): a box style by name and, optionally, its own fill colour.
#include "platform/Color.hpp"

#include <string>

namespace rt {

template <class T>
class TypeDescription;

struct Material {
    std::string style;  // not one of the box looks' styles: their fallback
    Color color{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0 keeps the style's fill

    static void Describe(TypeDescription<Material>& t);
};

}  // namespace rt
