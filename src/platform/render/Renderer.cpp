#include "platform/render/Renderer.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/scene/Transform.hpp"

namespace rt {

void Renderer::Describe(TypeDescription<Renderer>& t) { t.Field("sortingOrder", &Renderer::sortingOrder); }

glm::vec3 Renderer::SortPoint() const { return transform()->position(); }

}  // namespace rt
