#pragma once
// Registers the render types content may name: the components "Camera", "BoxRenderer",
// "FigureRenderer", "ShapeRenderer", "ParticleBurst", "MeshFilter" and "MeshRenderer", the
// data asset "Material", and the enumerations they use.
namespace rt {

class TypeRegistry;

class RenderTypes {
public:
    static void Register(TypeRegistry& registry);
};

}  // namespace rt
