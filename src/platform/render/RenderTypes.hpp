#pragma once
// Registers the render types content may name: the components "Camera", "BoxRenderer",
// "FigureRenderer", "ShapeRenderer", "ParticleBurst", "MeshFilter" and "MeshRenderer", the
// data assets "Material", "BoxLooks" and "FigureLooks", and the enumerations they use (the
// game names its own figure kinds).
namespace rt {

class TypeRegistry;

class RenderTypes {
public:
    static void Register(TypeRegistry& registry);
};

}  // namespace rt
