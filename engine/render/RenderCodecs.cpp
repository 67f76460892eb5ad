/*
 * Converts images, meshes, fonts, ranges and property blocks between JSON and engine values.
 * Readers report problems through the context, return false and set the caller's value only on
 * success. Images and fonts pass through a path check, a lookup among files already loaded and
 * only then a read from the library; the writers search the same list to turn a pointer back into
 * its path. Property blocks hold ids, so a table of names lets them be written readably. These
 * lists are process-wide statics without a lock, so use them from one thread at a time.
 */
#include "engine/render/RenderCodecs.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPath.h"
#include "engine/content/JsonPointer.h"
#include "engine/content/LoadSession.h"

#include <cfloat>
#include <optional>

namespace Tallowmere::Engine::RenderDetail {

using namespace JsonAccess;

namespace {

// Files of a content tree that values name by path, loaded once per library and path while in use.
template <class T>
struct LoadedFile {
    uint64_t library = 0;
    std::string path;
    // Weak, so the list itself keeps nothing alive: once the last owner lets go, the entry expires
    // and the next read loads the file again.
    std::weak_ptr<T> value;
};

template <class T>
std::vector<LoadedFile<T>>& Loaded() {
    static std::vector<LoadedFile<T>> loaded;
    return loaded;
}

template <class T>
std::shared_ptr<T> FindLoaded(uint64_t library, const std::string& path) {
    auto& loaded = Loaded<T>();
    // Dead entries are removed on each lookup, which keeps the list from growing with files no
    // longer used.
    std::erase_if(loaded, [](const LoadedFile<T>& f) { return f.value.expired(); });
    for (const LoadedFile<T>& f : loaded)
        if (f.library == library && f.path == path)
            if (auto value = f.value.lock()) return value;
    return nullptr;
}

// Finds the path by object identity, so an equal image made elsewhere gives null. The result
// points into the list and holds only until an entry is added or removed; callers copy it at once.
template <class T>
const std::string* PathOf(const T* value) {
    for (const LoadedFile<T>& f : Loaded<T>())
        if (!f.value.expired() && f.value.lock().get() == value) return &f.path;
    return nullptr;
}

// The normalized path a value names, checked against the content root; reports and gives nullopt.
std::optional<std::string> ContentFilePath(const Json& j, const char* what, ReadContext& ctx) {
    if (!IsString(j)) {
        ctx.Expected(std::string("the path of a ") + what + " file in the content tree, or null", j);
        return std::nullopt;
    }
    std::string error;
    auto path = ContentPath::Normalize(StringOf(j), error);
    if (!path) ctx.Error("the path '" + JsonPointer::Shorten(StringOf(j)) + "' is refused: " + error);
    return path;
}

std::optional<std::string> ReadContentFile(const std::string& path, const char* what, ReadContext& ctx) {
    std::string error;
    auto bytes = ctx.Session().Library().Files().Read(path, error);
    if (!bytes) ctx.Error(std::string("the ") + what + " '" + path + "' cannot be read: " + error);
    return bytes;
}

} // namespace

bool ReadImage(const Json& j, ImagePtr& out, ReadContext& ctx) {
    if (IsNull(j)) {
        out.reset();
        return true;
    }
    auto path = ContentFilePath(j, "PNG", ctx);
    if (!path) return false;
    // The id is part of the lookup because two libraries can hold different files under one path.
    const uint64_t library = ctx.Session().Library().Id();
    if (auto image = FindLoaded<Image>(library, *path)) {
        out = image;
        return true;
    }
    auto bytes = ReadContentFile(*path, "image", ctx);
    if (!bytes) return false;
    auto image = std::make_shared<Image>();
    std::string error;
    if (!Image::DecodePng(*bytes, *path, *image, &error)) {
        ctx.Error(error);
        return false;
    }
    // Listed only after decoding succeeded, so a broken file is read and reported again for each
    // value that names it.
    Loaded<Image>().push_back({library, *path, image});
    out = std::move(image);
    return true;
}

void WriteImage(const ImagePtr& image, Json& j) {
    const std::string* path = image ? PathOf(image.get()) : nullptr;
    if (path) {
        SetString(j, *path);
    } else {
        SetNull(j); // no image, or one made in code
    }
}

// The JSON kind picks the source: a string names a primitive, an object describes a procedural
// mesh. Neither goes through the loaded-file list, as no file is named.
bool ReadMesh(const Json& j, std::shared_ptr<const Mesh>& out, ReadContext& ctx) {
    if (IsNull(j)) {
        out.reset();
        return true;
    }
    if (IsString(j)) {
        PrimitiveType type = PrimitiveType::Box;
        if (!Codec<PrimitiveType>::Read(j, type, ctx)) return false;
        out = Mesh::Primitive(type);
        return true;
    }
    if (IsObject(j)) {
        ProceduralMesh description;
        if (!Detail::ReadRecord(j, typeid(ProceduralMesh), &description, ctx)) return false;
        out = Mesh::Create(description);
        return true;
    }
    return ctx.Expected(Codec<std::shared_ptr<const Mesh>>::Describe(ctx.Types()), j);
}

// Asks Mesh for the description behind the pointer and writes the form ReadMesh takes back: a bare
// name for a primitive, an object for other described meshes.
void WriteMesh(const std::shared_ptr<const Mesh>& mesh, Json& j, WriteContext& ctx) {
    ProceduralMesh description;
    bool isPrimitive = false;
    if (!Mesh::DescriptionOf(mesh.get(), description, isPrimitive)) {
        SetNull(j); // no mesh, or one built in code
    } else if (isPrimitive) {
        Codec<PrimitiveType>::Write(description.primitive, j, ctx);
    } else {
        Detail::WriteRecord(&description, typeid(ProceduralMesh), j, ctx);
    }
}

// Follows the same steps as ReadImage, but hands the bytes over to Font with a key: library 3 and
// fonts/a.ttf give content:3:fonts/a.ttf.
bool ReadFont(const Json& j, FontPtr& out, ReadContext& ctx) {
    if (IsNull(j)) {
        out.reset();
        return true;
    }
    auto path = ContentFilePath(j, "TrueType font", ctx);
    if (!path) return false;
    const uint64_t library = ctx.Session().Library().Id();
    if (auto font = FindLoaded<Font>(library, *path)) {
        out = font;
        return true;
    }
    auto bytes = ReadContentFile(*path, "font", ctx);
    if (!bytes) return false;
    // Fonts are kept for the process under their key; the library's id keeps two trees apart.
    FontPtr font =
        Font::LoadFromMemory("content:" + std::to_string(library) + ":" + *path, std::move(*bytes));
    if (!font) {
        ctx.Error("the font '" + *path + "' cannot be read as a TrueType font");
        return false;
    }
    Loaded<Font>().push_back({library, *path, font});
    out = std::move(font);
    return true;
}

// Writes null both for an empty pointer and for a font that did not come from content, so the
// second kind is not restored on reading.
void WriteFont(const FontPtr& font, Json& j) {
    const std::string* path = font ? PathOf(font.get()) : nullptr;
    if (path) {
        SetString(j, *path);
    } else {
        SetNull(j);
    }
}

bool ReadRange(const Json& j, ParticleSystem::Range& out, ReadContext& ctx) {
    if (IsNumber(j)) {
        double value = 0.0;
        if (!Detail::ReadFloating(j, value, FLT_MAX, ctx)) return false;
        out = ParticleSystem::Range(static_cast<float>(value));
        return true;
    }
    if (IsArray(j)) {
        float values[2] = {0.0f, 0.0f};
        if (!Detail::ReadFloats(j, values, 2, nullptr, ctx)) return false;
        // The pair is taken in the order given; [3, 1] is not swapped.
        out = ParticleSystem::Range(values[0], values[1]);
        return true;
    }
    if (IsObject(j)) {
        // Starts from the current value, so an object may name just one limit: a min of 2 read
        // onto a range of 1 to 5 gives 2 to 5. out changes only if every member was good.
        ParticleSystem::Range range = out;
        bool ok = true;
        for (size_t i = 0; i < SizeOf(j); ++i) {
            const std::string& key = MemberKey(j, i);
            ReadScope scope(ctx, key);
            double value = 0.0;
            if (key != "min" && key != "max") {
                ctx.Error("unknown field '" + JsonPointer::Shorten(key) +
                          "' of a range (expected min or max)");
                // The loop goes on after an error so that one read reports all bad members.
                ok = false;
            } else if (!Detail::ReadFloating(MemberValue(j, i), value, FLT_MAX, ctx)) {
                ok = false;
            } else {
                (key == "min" ? range.min : range.max) = static_cast<float>(value);
            }
        }
        if (ok) out = range;
        return ok;
    }
    return ctx.Expected(Codec<ParticleSystem::Range>::Describe(ctx.Types()), j);
}

// Equal limits become a single number, which ReadRange turns back into the same constant; 1 to 3
// becomes [1, 3].
void WriteRange(const ParticleSystem::Range& range, Json& j) {
    if (range.min == range.max) {
        SetDouble(j, range.min);
        return;
    }
    float values[2] = {range.min, range.max};
    Detail::WriteFloats(values, 2, j);
}

namespace {

// Names of block properties, for writing blocks back: the ones the shaders read and those content named.
std::vector<std::pair<uint32_t, std::string>>& PropertyNames() {
    static std::vector<std::pair<uint32_t, std::string>> names = [] {
        std::vector<std::pair<uint32_t, std::string>> known;
        for (const char* name : {"_Color", "_Smoothness", "_Angle", "_Arc1", "_Arc2", "_TopColor",
                                 "_HorizonColor", "_BottomColor", "_Exponent"})
            known.emplace_back(MaterialPropertyBlock::PropertyToId(name), name);
        return known;
    }();
    return names;
}

// Keeps the first name seen for an id; later calls with that id change nothing.
void RememberName(uint32_t id, const std::string& name) {
    auto& names = PropertyNames();
    for (const auto& [known, _] : names)
        if (known == id) return;
    names.emplace_back(id, name);
}

std::string NameOf(uint32_t id) {
    for (const auto& [known, name] : PropertyNames())
        if (known == id) return name;
    return "#" + std::to_string(id); // read back as this id
}

// The id of a property name, or of "#<id>" as written for a property whose name is unknown.
bool PropertyId(const std::string& name, uint32_t& id) {
    if (name.size() > 1 && name[0] == '#') {
        // stoul throws when there is no number or it is too large; both mean the name is refused.
        try {
            size_t used = 0;
            unsigned long value = std::stoul(name.substr(1), &used);
            // used must cover all characters after the #, so #12 gives id 12 and #12x is refused.
            // The range test matters where unsigned long has 64 bits.
            if (used != name.size() - 1 || value > 0xFFFFFFFFul) return false;
            id = static_cast<uint32_t>(value);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    if (name.empty()) return false;
    id = MaterialPropertyBlock::PropertyToId(name);
    RememberName(id, name);
    return true;
}

} // namespace

// Builds a new block instead of changing out, so a successful read replaces the old properties
// rather than merging with them. Errors do not end the loops, so one read reports each bad entry;
// a single one leaves out untouched.
bool ReadBlock(const Json& j, MaterialPropertyBlock& out, ReadContext& ctx) {
    if (!IsObject(j)) return ctx.Expected(Codec<MaterialPropertyBlock>::Describe(ctx.Types()), j);
    MaterialPropertyBlock block;
    bool ok = true;
    for (size_t i = 0; i < SizeOf(j); ++i) {
        const std::string& key = MemberKey(j, i);
        const Json& values = MemberValue(j, i);
        ReadScope scope(ctx, key);
        const bool colors = key == "colors";
        if (!colors && key != "floats") {
            ctx.Error("unknown field '" + JsonPointer::Shorten(key) +
                      "' of a property block (expected colors or floats)");
            ok = false;
            continue;
        }
        if (!IsObject(values)) {
            ctx.Expected(colors ? "an object of property names to colours"
                                : "an object of property names to numbers",
                         values);
            ok = false;
            continue;
        }
        for (size_t k = 0; k < SizeOf(values); ++k) {
            const std::string& name = MemberKey(values, k);
            ReadScope nameScope(ctx, name);
            uint32_t id = 0;
            if (!PropertyId(name, id)) {
                ctx.Error("'" + JsonPointer::Shorten(name) + "' is not a property name");
                ok = false;
                continue;
            }
            if (colors) {
                Color c;
                if (Detail::ReadColor(MemberValue(values, k), c, ctx)) {
                    block.SetColor(id, c);
                } else {
                    ok = false;
                }
            } else {
                double value = 0.0;
                if (Detail::ReadFloating(MemberValue(values, k), value, FLT_MAX, ctx)) {
                    block.SetFloat(id, static_cast<float>(value));
                } else {
                    ok = false;
                }
            }
        }
    }
    if (ok) out = block;
    return ok;
}

// Leaves out empty groups, so an empty block becomes {}, which ReadBlock reads back as an empty
// block. NameOf gives a known name or the # form, and PropertyId accepts both.
void WriteBlock(const MaterialPropertyBlock& block, Json& j) {
    MakeObject(j);
    if (!block.Colors().empty()) {
        Json& colors = Member(j, "colors");
        MakeObject(colors);
        for (const auto& [id, value] : block.Colors())
            Detail::WriteColor(value, Member(colors, NameOf(id)));
    }
    if (!block.Floats().empty()) {
        Json& floats = Member(j, "floats");
        MakeObject(floats);
        for (const auto& [id, value] : block.Floats())
            SetDouble(Member(floats, NameOf(id)), value);
    }
}

} // namespace Tallowmere::Engine::RenderDetail
