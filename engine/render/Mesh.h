#pragma once
// Triangle geometry: vertices with position, normal and texture coordinate, and a triangle list.
// Meshes are shared (std::shared_ptr) by the renderers that draw them; the procedural primitives are
// made once and shared by everyone. The renderer uploads a mesh again when its version changes.

#include "engine/core/Bounds.h"
#include "engine/core/MathTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

struct MeshVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector2 uv{0.0f};
};

// Unit sizes as a level designer expects them: box 1 x 1 x 1, sphere diameter 1, capsule and cylinder
// 2 high and 1 wide, cone 1 high and 1 wide, plane 10 x 10 facing up, quad 1 x 1 facing -z. All are
// centred on the origin.
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Cone, Quad };

// A primitive of chosen dimensions and resolution, as content describes one:
//   {"primitive": "Sphere", "radius": 0.5, "segments": 8, "rings": 6}
// Values of 0 or less take the primitive's own default. Equal descriptions share one mesh.
struct ProceduralMesh {
    PrimitiveType primitive = PrimitiveType::Box;
    Vector3 size{0.0f}; // box; plane and quad use x
    float radius = 0.0f;
    float height = 0.0f;
    int segments = 0;
    int rings = 0; // sphere rings, capsule cap rings
    int cells = 0; // plane
    friend bool operator==(const ProceduralMesh&, const ProceduralMesh&) = default;

    static void Reflect(TypeBuilder<ProceduralMesh>& t);
};

class Mesh {
public:
    Mesh();

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices; // three per triangle

    // Call after changing the vertices or indices: recomputes the bounds and bumps the version.
    void MarkChanged();
    const Engine::Bounds& Bounds() const { return m_bounds; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    // Unique for the process and changed by every MarkChanged, so that uploaded copies know when
    // they are stale.
    uint64_t Version() const { return m_version; }

    // The shared primitive of a type (made on first use).
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

    // Primitives with a chosen resolution (low-poly looks come from few segments).
    static std::shared_ptr<Mesh> CreateBox(const Vector3& size = Vector3(1.0f));
    static std::shared_ptr<Mesh> CreateSphere(float radius = 0.5f, int segments = 16, int rings = 10);
    static std::shared_ptr<Mesh> CreateCapsule(float radius = 0.5f, float height = 2.0f, int segments = 16,
                                               int capRings = 4);
    static std::shared_ptr<Mesh> CreateCylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
    static std::shared_ptr<Mesh> CreateCone(float radius = 0.5f, float height = 1.0f, int segments = 16);
    static std::shared_ptr<Mesh> CreatePlane(float size = 10.0f, int cells = 1);
    static std::shared_ptr<Mesh> CreateQuad(float size = 1.0f);
    // The mesh of a description; the same one for equal descriptions while it is in use.
    static std::shared_ptr<const Mesh> Create(const ProceduralMesh& description);
    // The description a mesh was made from (a shared primitive or Create); false for other meshes.
    static bool DescriptionOf(const Mesh* mesh, ProceduralMesh& out, bool& isPrimitive);

private:
    Engine::Bounds m_bounds;
    uint64_t m_version = 0;
};

// Content reads a mesh as a primitive name ("Box") or a ProceduralMesh (engine/render/RenderCodecs.h).
template <class T, class Enable>
struct Codec;
template <>
struct Codec<std::shared_ptr<const Mesh>, void>;

} // namespace Tallowmere::Engine
