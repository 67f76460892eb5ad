#include "engine/render/MeshRenderer.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderCodecs.h"

namespace Tallowmere::Engine {

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    t.Property("mesh", &MeshRenderer::SharedMesh, &MeshRenderer::SetSharedMesh);
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    m_mesh = std::move(mesh);
    // Mesh versions start at 1, so 0 forces the next Bounds() to recompute.
    m_boundsMeshVersion = 0;
}

Bounds MeshRenderer::Bounds() const {
    Transform* t = transform();
    // Without a mesh the result is a zero-size box at the object, or at the origin without a
    // transform.
    if (!m_mesh || !t) return Engine::Bounds(t ? t->Position() : Vector3(0.0f), Vector3(0.0f));
    uint32_t version = t->WorldVersion();
    if (version != m_boundsVersion || m_mesh->Version() != m_boundsMeshVersion) {
        m_worldBounds = m_mesh->Bounds().Transformed(t->LocalToWorldMatrix());
        m_boundsVersion = version;
        m_boundsMeshVersion = m_mesh->Version();
    }
    return m_worldBounds;
}

GameObject* MeshRenderer::CreatePrimitive(PrimitiveType type, Material* material, std::string name,
                                          Transform* parent) {
    // Must stay in the order of PrimitiveType, whose value is the index.
    static const char* names[] = {"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Cone", "Quad"};
    if (name.empty()) name = names[static_cast<int>(type)];
    GameObject* object = GameObject::Create(std::move(name), parent);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetPrimitive(type);
    renderer->SetSharedMaterial(material);
    return object;
}

} // namespace Tallowmere::Engine
