#include "platform/render/RenderTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "platform/render/BoxRenderer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/ShapeRenderer.hpp"

namespace rt {

void RenderTypes::Register(TypeRegistry& registry) {
    registry.Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                         {"SolidColor", CameraClearFlags::SolidColor},
                                                         {"Depth", CameraClearFlags::Depth},
                                                         {"Nothing", CameraClearFlags::Nothing}});
    registry.Enum<FigureKind>("FigureKind",
                              {{"Hero", FigureKind::Hero}, {"Zombie", FigureKind::Zombie}, {"Survivor", FigureKind::Survivor}});
    registry.Enum<Prop>("Prop", {{"None", Prop::None}, {"Pistol", Prop::Pistol}, {"Rifle", Prop::Rifle}, {"Hammer", Prop::Hammer}});
    registry.Component<Camera>("Camera");
    registry.Component<BoxRenderer>("BoxRenderer");
    registry.Component<FigureRenderer>("FigureRenderer");
    registry.Component<ShapeRenderer>("ShapeRenderer");
    registry.Component<ParticleBurst>("ParticleBurst");
    registry.Component<MeshFilter>("MeshFilter");
    registry.Component<MeshRenderer>("MeshRenderer");
    registry.Asset<Material>("Material");
}

}  // namespace rt
