#include "platform/render/RenderTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "platform/render/BoxRenderer.hpp"
#include "platform/render/Camera.hpp"

namespace rt {

void RenderTypes::Register(TypeRegistry& registry) {
    registry.Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                         {"SolidColor", CameraClearFlags::SolidColor},
                                                         {"Depth", CameraClearFlags::Depth},
                                                         {"Nothing", CameraClearFlags::Nothing}});
    registry.Component<Camera>("Camera");
    registry.Component<BoxRenderer>("BoxRenderer");
}

}  // namespace rt
