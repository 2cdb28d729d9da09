#pragma once
// The base of every component that draws: figures, shapes, meshes, particle bursts and the UI
// toolkit's widgets. A camera draws the enabled renderers on active objects whose layer is in
// its culling mask: they enlist with the render system while enabled. Renderers at the same
// depth and order draw in hierarchy order (parents before children, siblings in order), so a
// widget tree draws as it is laid out.
#include "platform/render/Drawable.hpp"
#include "platform/scene/Behaviour.hpp"

namespace rt {

template <class T>
class TypeDescription;

class Renderer : public Behaviour, public Drawable {
public:
    ~Renderer() override;

    static void Describe(TypeDescription<Renderer>& t);

    int sortingOrder = 0;

    int SortOrder() const override { return sortingOrder; }
    // The object's position.
    glm::vec3 SortPoint() const override;

private:
    void Enlist() override;
    void Delist() override;
};

}  // namespace rt
