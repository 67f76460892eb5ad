#pragma once
// Draws a mesh (a procedural primitive or any shared Mesh) with the object's transform. Models are
// object hierarchies with one mesh renderer per part.

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class GameObject;
class Transform;

class MeshRenderer final : public Renderer {
public:
    MeshRenderer() : Renderer(RendererKind::Mesh) {}

    const std::shared_ptr<const Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
    void SetPrimitive(PrimitiveType type) { SetSharedMesh(Mesh::Primitive(type)); }

    Engine::Bounds Bounds() const override;

    // A new object with a mesh renderer showing the primitive.
    static GameObject* CreatePrimitive(PrimitiveType type, Material* material = nullptr,
                                       std::string name = "", Transform* parent = nullptr);

    static void Reflect(TypeBuilder<MeshRenderer>& t);

private:
    std::shared_ptr<const Mesh> m_mesh;
    mutable Engine::Bounds m_worldBounds;
    mutable uint32_t m_boundsVersion = 0;
    mutable uint64_t m_boundsMeshVersion = 0;
};

} // namespace Tallowmere::Engine
