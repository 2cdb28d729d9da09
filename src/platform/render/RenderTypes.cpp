/*
 * Fills the caller's registry with the names by which content refers to render types. Enumerations
 * go in first, then the component classes, then the data assets, and each call ties one C++ type
 * to one piece of text. Register keeps no state of its own, so whatever it sets up lives in the
 * registry passed in.
 */
#include "platform/render/RenderTypes.hpp"

#include "platform/content/TypeRegistry.hpp"
#include "platform/render/BoxLooks.hpp"
#include "platform/render/BoxRenderer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/FigureLooks.hpp"
#include "platform/render/FigureRenderer.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/MeshFilter.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/ParticleBurst.hpp"
#include "platform/render/ShapeRenderer.hpp"

namespace rt {

void RenderTypes::Register(TypeRegistry& registry) {
    // The text and the enumerator are written separately in each pair. Renaming a C++ enumerator
    // therefore leaves the content spelling alone, while editing the text changes what content has
    // to write. A new enumerator has no name here until a pair is added to its list.
    registry.Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                         {"SolidColor", CameraClearFlags::SolidColor},
                                                         {"Depth", CameraClearFlags::Depth},
                                                         {"Nothing", CameraClearFlags::Nothing}});
    registry.Enum<HairStyle>("HairStyle", {{"Short", HairStyle::Short},
                                           {"Long", HairStyle::Long},
                                           {"Ponytail", HairStyle::Ponytail},
                                           {"Bald", HairStyle::Bald},
                                           {"Cap", HairStyle::Cap}});
    registry.Enum<BoxPattern>("BoxPattern", {{"Plain", BoxPattern::Plain},
                                             {"Wallpaper", BoxPattern::Wallpaper},
                                             {"Bricks", BoxPattern::Bricks},
                                             {"Furniture", BoxPattern::Furniture},
                                             {"Slab", BoxPattern::Slab},
                                             {"Ladder", BoxPattern::Ladder},
                                             {"Crate", BoxPattern::Crate},
                                             {"Water", BoxPattern::Water},
                                             {"Electric", BoxPattern::Electric},
                                             {"Door", BoxPattern::Door},
                                             {"Glass", BoxPattern::Glass}});
    registry.Enum<BoxMotion>("BoxMotion", {{"SwingAside", BoxMotion::SwingAside}, {"Shake", BoxMotion::Shake}, {"Break", BoxMotion::Break}});
    registry.Enum<Prop>("Prop", {{"None", Prop::None}, {"Pistol", Prop::Pistol}, {"Rifle", Prop::Rifle}, {"Hammer", Prop::Hammer}});
    // The string, not the class name, is what the registry is given. A class can be renamed in C++
    // without touching content as long as its literal stays.
    registry.Component<Camera>("Camera");
    registry.Component<BoxRenderer>("BoxRenderer");
    registry.Component<FigureRenderer>("FigureRenderer");
    registry.Component<ShapeRenderer>("ShapeRenderer");
    registry.Component<ParticleBurst>("ParticleBurst");
    registry.Component<MeshFilter>("MeshFilter");
    registry.Component<MeshRenderer>("MeshRenderer");
    // Data assets go through Asset rather than Component, so a new type needs the call that fits
    // its kind.
    registry.Asset<Material>("Material");
    registry.Asset<BoxLooks>("BoxLooks");
    registry.Asset<FigureLooks>("FigureLooks");
}

}  // namespace rt
