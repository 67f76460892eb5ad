#include "engine/render/Mesh.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Mathf.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

namespace Tallowmere::Engine {

void ProceduralMesh::Reflect(TypeBuilder<ProceduralMesh>& t) {
    t.Field("primitive", &ProceduralMesh::primitive).Required();
    t.Field("size", &ProceduralMesh::size);
    t.Field("radius", &ProceduralMesh::radius);
    t.Field("height", &ProceduralMesh::height);
    t.Field("segments", &ProceduralMesh::segments);
    t.Field("rings", &ProceduralMesh::rings);
    t.Field("cells", &ProceduralMesh::cells);
}

namespace {

// Incremented before use, so the first version is 1 and 0 can stand for "no mesh seen yet". Atomic
// because meshes may be made on several threads.
std::atomic<uint64_t> g_meshVersion{0};

uint32_t Add(Mesh& m, const Vector3& p, const Vector3& n, const Vector2& uv) {
    m.vertices.push_back({p, n, uv});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

void Triangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    m.indices.push_back(a);
    m.indices.push_back(b);
    m.indices.push_back(c);
}

// Front faces wind counter-clockwise on screen when seen from outside.
void Quad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // The quad is split along a-c, so the corners must be given in order around its edge. In these
    // coordinates (b - a) x (c - a) points against the outward normal.
    Triangle(m, a, b, c);
    Triangle(m, a, c, d);
}

// A ring of a surface of revolution about y: the point at angle i of n, radius r, height y.
Vector3 RingPoint(int i, int n, float r, float y) {
    // Angle 0 lies on +z and turns towards +x: with n = 4, i = 1 gives (r, y, 0). i = n lands back
    // on the start, which callers use to close the ring.
    float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
    return {std::sin(a) * r, y, std::cos(a) * r};
}

// A flat disc facing up (normalY 1) or down (-1).
void Disc(Mesh& m, float radius, float y, int segments, float normalY) {
    // The disc has its own vertices, so its flat normal doesn't blend with the side it caps. The
    // radius must not be zero, as the texture coordinates divide by the diameter.
    uint32_t centre = Add(m, {0, y, 0}, {0, normalY, 0}, {0.5f, 0.5f});
    uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        Vector3 p = RingPoint(i, segments, radius, y);
        Add(m, p, {0, normalY, 0}, {0.5f + p.x / (2 * radius), 0.5f + p.z / (2 * radius)});
    }
    for (int i = 0; i < segments; ++i) {
        uint32_t a = first + static_cast<uint32_t>(i), b = a + 1;
        if (normalY > 0)
            Triangle(m, centre, b, a);
        else
            Triangle(m, centre, a, b);
    }
}

} // namespace

Mesh::Mesh() : m_version(++g_meshVersion) {}

void Mesh::MarkChanged() {
    if (vertices.empty()) {
        m_bounds = {};
    } else {
        // Starting from a real vertex keeps the origin out of the box when the mesh lies away from
        // it.
        Vector3 lo = vertices[0].position, hi = lo;
        for (const MeshVertex& v : vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        // Qualified because inside Mesh the plain name Bounds means the member function.
        m_bounds = Engine::Bounds::FromMinMax(lo, hi);
    }
    m_version = ++g_meshVersion;
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    static std::mutex mutex;
    // Indexed by the enum's value, so the size must cover every PrimitiveType. The strong
    // references keep these meshes alive until the process ends.
    static std::shared_ptr<const Mesh> cache[7];
    std::lock_guard lock(mutex);
    auto& slot = cache[static_cast<int>(type)];
    if (slot) return slot;
    switch (type) {
    case PrimitiveType::Box:
        slot = CreateBox();
        break;
    case PrimitiveType::Sphere:
        slot = CreateSphere();
        break;
    case PrimitiveType::Capsule:
        slot = CreateCapsule();
        break;
    case PrimitiveType::Cylinder:
        slot = CreateCylinder();
        break;
    case PrimitiveType::Plane:
        slot = CreatePlane();
        break;
    case PrimitiveType::Cone:
        slot = CreateCone();
        break;
    case PrimitiveType::Quad:
        slot = CreateQuad();
        break;
    }
    return slot;
}

namespace {

// NaN also takes the fallback, since it fails the comparison.
float Or(float value, float fallback) {
    return value > 0.0f ? value : fallback;
}
int Or(int value, int fallback) {
    return value > 0 ? value : fallback;
}

struct MadeMesh {
    ProceduralMesh description;
    // Weak, so the table can find a mesh in use without keeping it alive.
    std::weak_ptr<const Mesh> mesh;
};

std::vector<MadeMesh>& MadeMeshes() {
    static std::vector<MadeMesh> made;
    return made;
}

std::mutex& MadeMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

// The lock is held through both search and build, so two threads asking for the same description
// can't each make a mesh. Descriptions are compared as given, before defaults are filled in: a
// sphere of radius 0 and one of radius 0.5 have the same shape but are two meshes.
std::shared_ptr<const Mesh> Mesh::Create(const ProceduralMesh& d) {
    std::lock_guard lock(MadeMutex());
    std::vector<MadeMesh>& made = MadeMeshes();
    made.erase(std::remove_if(made.begin(), made.end(), [](const MadeMesh& m) { return m.mesh.expired(); }),
               made.end());
    // The last owner may let go on another thread after the sweep above; lock() then returns null
    // and a new mesh is built.
    for (const MadeMesh& m : made)
        if (m.description == d)
            if (auto mesh = m.mesh.lock()) return mesh;
    std::shared_ptr<const Mesh> mesh;
    switch (d.primitive) {
    case PrimitiveType::Box:
        mesh = CreateBox(Vector3(Or(d.size.x, 1.0f), Or(d.size.y, 1.0f), Or(d.size.z, 1.0f)));
        break;
    case PrimitiveType::Sphere:
        mesh = CreateSphere(Or(d.radius, 0.5f), Or(d.segments, 16), Or(d.rings, 10));
        break;
    case PrimitiveType::Capsule:
        mesh = CreateCapsule(Or(d.radius, 0.5f), Or(d.height, 2.0f), Or(d.segments, 16), Or(d.rings, 4));
        break;
    case PrimitiveType::Cylinder:
        mesh = CreateCylinder(Or(d.radius, 0.5f), Or(d.height, 2.0f), Or(d.segments, 16));
        break;
    case PrimitiveType::Plane:
        mesh = CreatePlane(Or(d.size.x, 10.0f), Or(d.cells, 1));
        break;
    case PrimitiveType::Cone:
        mesh = CreateCone(Or(d.radius, 0.5f), Or(d.height, 1.0f), Or(d.segments, 16));
        break;
    case PrimitiveType::Quad:
        mesh = CreateQuad(Or(d.size.x, 1.0f));
        break;
    }
    made.push_back({d, mesh});
    return mesh;
}

// Finds the mesh by address, and leaves both outputs untouched when it returns false. The first
// loop builds primitives not yet made, and relies on Quad being the last enumerator.
bool Mesh::DescriptionOf(const Mesh* mesh, ProceduralMesh& out, bool& isPrimitive) {
    if (!mesh) return false;
    for (int t = 0; t <= static_cast<int>(PrimitiveType::Quad); ++t) {
        if (Primitive(static_cast<PrimitiveType>(t)).get() == mesh) {
            // The sizes stay 0, which Create reads as the primitive's defaults.
            out = ProceduralMesh{};
            out.primitive = static_cast<PrimitiveType>(t);
            isPrimitive = true;
            return true;
        }
    }
    std::lock_guard lock(MadeMutex());
    for (const MadeMesh& m : MadeMeshes()) {
        // An expired entry gives null and can't match, so a new mesh at a reused address isn't
        // mistaken for the old one.
        auto live = m.mesh.lock();
        if (live.get() == mesh) {
            out = m.description;
            isPrimitive = false;
            return true;
        }
    }
    return false;
}

// Each face has four vertices of its own, 24 in all, because a corner shared between faces could
// hold only one normal.
std::shared_ptr<Mesh> Mesh::CreateBox(const Vector3& size) {
    auto m = std::make_shared<Mesh>();
    Vector3 h = size * 0.5f;
    // Each face: its normal and two axes spanning it.
    const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& n : normals) {
        // For the top and bottom the normal is parallel to y and the cross product would be zero,
        // so x serves as the axis there.
        Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : glm::cross(Vector3(0, 1, 0), n);
        Vector3 v = glm::cross(n, u);
        // Products are per component: size (2, 4, 6) gives h = (1, 2, 3), so the top face is
        // centred at (0, 2, 0) and its corner a is (-1, 2, 3).
        Vector3 c = n * h;
        Vector3 du = u * h, dv = v * h;
        uint32_t a = Add(*m, c - du - dv, n, {0, 0});
        uint32_t b = Add(*m, c + du - dv, n, {1, 0});
        uint32_t cc = Add(*m, c + du + dv, n, {1, 1});
        uint32_t d = Add(*m, c - du + dv, n, {0, 1});
        // u x v equals n here, so a, b, cc, d would face inwards; the reversed order faces out.
        Quad(*m, a, d, cc, b);
    }
    m->MarkChanged();
    return m;
}

// Makes rings + 1 rows from the top pole down, each of segments + 1 vertices. The last column
// repeats the first position with u = 1, so the texture doesn't run backwards across the seam. The
// defaults give 11 x 17 = 187 vertices.
std::shared_ptr<Mesh> Mesh::CreateSphere(float radius, int segments, int rings) {
    auto m = std::make_shared<Mesh>();
    // Fewer than 3 segments or 2 rings would enclose no volume.
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    for (int r = 0; r <= rings; ++r) {
        float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        float y = std::cos(polar), ringRadius = std::sin(polar);
        for (int s = 0; s <= segments; ++s) {
            Vector3 n = RingPoint(s, segments, ringRadius, y);
            // n has length 1 by construction, so it serves as the normal and, scaled, as the
            // position.
            Add(*m, n * radius, n, {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
        }
    }
    uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            uint32_t a = static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            uint32_t b = a + stride;
            // b is the vertex straight below a. In the pole rows one triangle of each quad
            // collapses to almost no area, because that row's vertices coincide.
            Quad(*m, a, a + 1, b + 1, b);
        }
    }
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::CreateCapsule(float radius, float height, int segments, int capRings) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height below the
    // diameter gives 0, leaving a sphere of that radius, taller than asked.
    float half = std::max(height * 0.5f - radius, 0.0f);
    // Rings from the top pole to the bottom pole; the two cap equators sit at +half and -half.
    struct CapRing {
        float y, r, ny, nr;
    };
    std::vector<CapRing> rings;
    for (int i = 0; i <= capRings; ++i) {
        float a = 0.5f * Mathf::PI * static_cast<float>(i) / capRings;
        rings.push_back({half + std::cos(a) * radius, std::sin(a) * radius, std::cos(a), std::sin(a)});
    }
    // The equator is added a second time at -half; the band between the two equators is the
    // straight side. With 4 cap rings that makes 10 rings and 9 bands.
    for (int i = 0; i <= capRings; ++i) {
        float a = 0.5f * Mathf::PI + 0.5f * Mathf::PI * static_cast<float>(i) / capRings;
        rings.push_back({-half + std::cos(a) * radius, std::sin(a) * radius, std::cos(a), std::sin(a)});
    }
    float total = height > 0 ? height : 1.0f;
    for (const CapRing& ring : rings) {
        for (int s = 0; s <= segments; ++s) {
            Vector3 p = RingPoint(s, segments, ring.r, ring.y);
            // The normal is built from the cap's own direction, since the position is shifted by
            // half and no longer points along it.
            Vector3 n = RingPoint(s, segments, ring.nr, ring.ny);
            Add(*m, p, n, {static_cast<float>(s) / segments, 0.5f + ring.y / total});
        }
    }
    uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int s = 0; s < segments; ++s) {
            uint32_t a = static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            uint32_t b = a + stride;
            Quad(*m, a, a + 1, b + 1, b);
        }
    }
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::CreateCylinder(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    uint32_t first = static_cast<uint32_t>(m->vertices.size());
    for (int s = 0; s <= segments; ++s) {
        Vector3 n = RingPoint(s, segments, 1.0f, 0.0f);
        float u = static_cast<float>(s) / segments;
        Add(*m, n * radius + Vector3(0, h, 0), n, {u, 1});
        Add(*m, n * radius - Vector3(0, h, 0), n, {u, 0});
    }
    for (int s = 0; s < segments; ++s) {
        // Side vertices alternate top and bottom, so column 3 is vertices 6 and 7 and its
        // neighbour 8 and 9.
        uint32_t top = first + static_cast<uint32_t>(s) * 2, bottom = top + 1;
        Quad(*m, top, top + 2, bottom + 2, bottom);
    }
    Disc(*m, radius, h, segments, 1.0f);
    Disc(*m, radius, -h, segments, -1.0f);
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::CreateCone(float radius, float height, int segments) {
    auto m = std::make_shared<Mesh>();
    segments = std::max(segments, 3);
    float h = height * 0.5f;
    // Side normals lean up by the slope; each segment gets its own apex vertex for a clean tip.
    float slope = height > 0 ? radius / height : 0.0f;
    for (int s = 0; s < segments; ++s) {
        // A side edge runs inwards by radius while rising by height, so (1, radius / height) is
        // perpendicular to it. Radius 0.5 and height 1 give a rise of 0.5 before normalising.
        Vector3 n0 = glm::normalize(RingPoint(s, segments, 1.0f, slope));
        Vector3 n1 = glm::normalize(RingPoint(s + 1, segments, 1.0f, slope));
        // With at least 3 segments the two normals never point opposite ways, so the sum has a
        // direction.
        Vector3 nMid = glm::normalize(n0 + n1);
        float u0 = static_cast<float>(s) / segments, u1 = static_cast<float>(s + 1) / segments;
        uint32_t a = Add(*m, RingPoint(s, segments, radius, -h), n0, {u0, 0});
        uint32_t b = Add(*m, RingPoint(s + 1, segments, radius, -h), n1, {u1, 0});
        uint32_t apex = Add(*m, {0, h, 0}, nMid, {(u0 + u1) * 0.5f, 1});
        Triangle(*m, a, apex, b);
    }
    Disc(*m, radius, -h, segments, -1.0f);
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::CreatePlane(float size, int cells) {
    auto m = std::make_shared<Mesh>();
    cells = std::max(cells, 1);
    // Size 10 with 4 cells gives a step of 2.5 from -5 to 5, and 5 x 5 vertices.
    float step = size / cells, start = -size * 0.5f;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            Add(*m, {start + x * step, 0, start + z * step}, {0, 1, 0},
                {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
        }
    }
    uint32_t stride = static_cast<uint32_t>(cells + 1);
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            uint32_t a = static_cast<uint32_t>(z) * stride + static_cast<uint32_t>(x);
            Quad(*m, a, a + 1, a + stride + 1, a + stride);
        }
    }
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::CreateQuad(float size) {
    auto m = std::make_shared<Mesh>();
    float h = size * 0.5f;
    Vector3 n(0, 0, -1);
    uint32_t a = Add(*m, {-h, -h, 0}, n, {0, 0});
    uint32_t b = Add(*m, {h, -h, 0}, n, {1, 0});
    uint32_t c = Add(*m, {h, h, 0}, n, {1, 1});
    uint32_t d = Add(*m, {-h, h, 0}, n, {0, 1});
    // Unlike the box's faces, x x y points against this normal, so the plain corner order already
    // faces -z. The back has no triangles.
    Quad(*m, a, b, c, d);
    m->MarkChanged();
    return m;
}

} // namespace Tallowmere::Engine
