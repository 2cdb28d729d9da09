/*
 * Registers a material's style and colour as fields, so that authored data can name them.
 */
#include "platform/render/Material.hpp"

#include "platform/content/TypeDescription.hpp"

namespace rt {

void Material::Describe(TypeDescription<Material>& t) {
    t.Field("style", &Material::style);
    t.Field("color", &Material::color);
}

}  // namespace rt
