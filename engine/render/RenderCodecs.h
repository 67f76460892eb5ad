#pragma once
// How content reads the render values that are neither plain fields nor records:
//   ImagePtr               the path of a PNG file in the content tree ("textures/wood.png"), or null
//   shared_ptr<const Mesh> a primitive name ("Box") or a ProceduralMesh ({"primitive": "Sphere", ...})
//   FontPtr                the path of a TrueType file in the content tree, or null (the default font)
//   ParticleSystem::Range  a number (a constant), [min, max] or {"min": a, "max": b}
//   MaterialPropertyBlock  {"colors": {"_Color": "#FF0000"}, "floats": {"_Angle": 90}}
// Images and fonts of one content library are loaded once per path and shared; a copy (instantiate,
// clone) shares them too. Include this header where a field of these types is registered (their own
// headers declare the codecs, so nothing reads them another way).

#include "engine/content/ValueCodecs.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Engine {

namespace RenderDetail {
bool ReadImage(const Json& j, ImagePtr& out, ReadContext& ctx);
void WriteImage(const ImagePtr& image, Json& j);
bool ReadMesh(const Json& j, std::shared_ptr<const Mesh>& out, ReadContext& ctx);
void WriteMesh(const std::shared_ptr<const Mesh>& mesh, Json& j, WriteContext& ctx);
bool ReadFont(const Json& j, FontPtr& out, ReadContext& ctx);
void WriteFont(const FontPtr& font, Json& j);
bool ReadRange(const Json& j, ParticleSystem::Range& out, ReadContext& ctx);
void WriteRange(const ParticleSystem::Range& range, Json& j);
bool ReadBlock(const Json& j, MaterialPropertyBlock& out, ReadContext& ctx);
void WriteBlock(const MaterialPropertyBlock& block, Json& j);
} // namespace RenderDetail

template <>
struct Codec<ImagePtr, void> {
    static std::string Describe(const TypeRegistry&) { return "the path of a PNG file, or null"; }
    static bool Read(const Json& j, ImagePtr& v, ReadContext& ctx) {
        return RenderDetail::ReadImage(j, v, ctx);
    }
    static void Write(const ImagePtr& v, Json& j, WriteContext&) { RenderDetail::WriteImage(v, j); }
    static void Copy(const ImagePtr& from, ImagePtr& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};

template <>
struct Codec<std::shared_ptr<const Mesh>, void> {
    static std::string Describe(const TypeRegistry&) {
        return "a primitive (Box, Sphere, Capsule, Cylinder, Plane, Cone, Quad), a ProceduralMesh, or null";
    }
    static bool Read(const Json& j, std::shared_ptr<const Mesh>& v, ReadContext& ctx) {
        return RenderDetail::ReadMesh(j, v, ctx);
    }
    static void Write(const std::shared_ptr<const Mesh>& v, Json& j, WriteContext& ctx) {
        RenderDetail::WriteMesh(v, j, ctx);
    }
    // Shared: renderers of one mesh batch together.
    static void Copy(const std::shared_ptr<const Mesh>& from, std::shared_ptr<const Mesh>& to, CopyContext&) {
        to = from;
    }
    static void Needs(std::vector<TypeNeed>& out) {
        out.push_back({typeid(ProceduralMesh), false});
        out.push_back({typeid(PrimitiveType), true});
    }
};

template <>
struct Codec<FontPtr, void> {
    static std::string Describe(const TypeRegistry&) { return "the path of a TrueType font file, or null"; }
    static bool Read(const Json& j, FontPtr& v, ReadContext& ctx) {
        return RenderDetail::ReadFont(j, v, ctx);
    }
    static void Write(const FontPtr& v, Json& j, WriteContext&) { RenderDetail::WriteFont(v, j); }
    static void Copy(const FontPtr& from, FontPtr& to, CopyContext&) { to = from; }
    static void Needs(std::vector<TypeNeed>&) {}
};

template <>
struct Codec<ParticleSystem::Range, void> {
    static std::string Describe(const TypeRegistry&) {
        return "a number, [min, max] or {\"min\": a, \"max\": b}";
    }
    static bool Read(const Json& j, ParticleSystem::Range& v, ReadContext& ctx) {
        return RenderDetail::ReadRange(j, v, ctx);
    }
    static void Write(const ParticleSystem::Range& v, Json& j, WriteContext&) {
        RenderDetail::WriteRange(v, j);
    }
    static void Copy(const ParticleSystem::Range& from, ParticleSystem::Range& to, CopyContext&) {
        to = from;
    }
    static void Needs(std::vector<TypeNeed>&) {}
};

template <>
struct Codec<MaterialPropertyBlock, void> {
    static std::string Describe(const TypeRegistry&) {
        return "an object {\"colors\": {name: colour}, \"floats\": {name: number}}";
    }
    static bool Read(const Json& j, MaterialPropertyBlock& v, ReadContext& ctx) {
        return RenderDetail::ReadBlock(j, v, ctx);
    }
    static void Write(const MaterialPropertyBlock& v, Json& j, WriteContext&) {
        RenderDetail::WriteBlock(v, j);
    }
    static void Copy(const MaterialPropertyBlock& from, MaterialPropertyBlock& to, CopyContext&) {
        to = from;
    }
    static void Needs(std::vector<TypeNeed>&) {}
};

} // namespace Tallowmere::Engine
