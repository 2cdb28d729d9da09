#include "platform/render/Renderer.hpp"

#include "platform/content/TypeDescription.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/Transform.hpp"

namespace rt {

// Normally gone at its disable; this covers objects torn down without their callbacks.
Renderer::~Renderer() { Renderer::Delist(); }

void Renderer::Enlist() {
    if (RenderSystem* system = RenderSystem::Find(gameObject()->engine())) system->Enlist(*this);
}

void Renderer::Delist() {
    if (RenderSystem* system = RenderSystem::Find(gameObject()->engine())) system->Delist(*this);
}

void Renderer::Describe(TypeDescription<Renderer>& t) { t.Field("sortingOrder", &Renderer::sortingOrder); }

glm::vec3 Renderer::SortPoint() const { return transform()->position(); }

}  // namespace rt
