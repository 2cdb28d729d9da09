#pragma once
// Registers the render components content may name: Camera, BoxRenderer, FigureRenderer,
// ShapeRenderer, ParticleBurst, MeshFilter, MeshRenderer, and the Material data asset.
namespace rt {

class TypeRegistry;

class RenderTypes {
public:
    static void Register(TypeRegistry& registry);
};

}  // namespace rt
