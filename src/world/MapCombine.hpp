#pragma once
// One chunk of a stage's decor, walls or backdrop. When play begins its decor parts become one
// merged mesh drawn with one material, so the chunk is drawn as one batch; each part keeps its
// colour in the merged mesh, the material gives the look.
#include "platform/scene/Behaviour.hpp"

#include <memory>

namespace rt {
struct Material;
template <class T>
class TypeDescription;
}  // namespace rt

class MapCombine : public rt::Behaviour {
public:
    static void Describe(rt::TypeDescription<MapCombine>& t);

    std::shared_ptr<rt::Material> Mtl;

    // The material the chunk's name calls for ("Obj" before "Wall" before "Back"); any other
    // name keeps the material it has.
    void TypeCheck();
    // Merges the parts (the direct children with a mesh filter) into one new child, which
    // replaces every former child.
    void CreateCombineMesh();

protected:
    void Start() override;
};
