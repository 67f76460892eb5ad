#include "engine/render/Material.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/RenderCodecs.h"

namespace Tallowmere::Engine {

void Material::Reflect(TypeBuilder<Material>& t) {
    // The kind first: it sets the default blending, which "blend" may then change.
    t.Property("kind", &Material::Kind, &Material::SetKind);
    t.Property("blend", &Material::Blend, &Material::SetBlend);
    t.Property("colors", &Material::NamedColors, &Material::SetNamedColors);
    t.Property("floats", &Material::NamedFloats, &Material::SetNamedFloats);
    t.Property("color", &Material::MainColor, &Material::SetMainColor);
    t.Property("texture", &Material::Texture, &Material::SetTexture);
}

namespace {
BlendMode BlendOf(MaterialKind kind) {
    return (kind == MaterialKind::Lit || kind == MaterialKind::Unlit || kind == MaterialKind::Sky)
               ? BlendMode::Opaque
               : BlendMode::Alpha;
}
} // namespace

Material::Material(MaterialKind kind, const Color& color, std::string name)
    : m_kind(kind), m_blend(BlendOf(kind)) {
    SetName(std::move(name));
    SetMainColor(color);
}

std::shared_ptr<Material> Material::Create(MaterialKind kind, const Color& color, std::string name) {
    return std::make_shared<Material>(kind, color, std::move(name));
}

std::shared_ptr<Material> Material::CreateSky(const Color& top, const Color& horizon, const Color& bottom,
                                              float exponent) {
    auto sky = Create(MaterialKind::Sky, Color::White(), "Sky");
    sky->SetColor("_TopColor", top);
    sky->SetColor("_HorizonColor", horizon);
    sky->SetColor("_BottomColor", bottom);
    sky->SetFloat("_Exponent", exponent);
    return sky;
}

// Builds each kind's material on first request; later callers share that object, so an edit to it
// shows everywhere. The enum value is the index and must stay below 7.
Material* Material::Default(MaterialKind kind) {
    // Made once and kept for the whole process: renderers fall back to them at any time.
    static Material* defaults[7] = {};
    Material*& slot = defaults[static_cast<int>(kind)];
    if (!slot) {
        slot = new Material(kind, Color::White(), "Default");
        if (kind == MaterialKind::Sky) {
            slot->SetColor("_TopColor", Color(0.38f, 0.62f, 0.9f));
            slot->SetColor("_HorizonColor", Color(0.85f, 0.9f, 0.95f));
            slot->SetColor("_BottomColor", Color(0.55f, 0.55f, 0.6f));
            slot->SetFloat("_Exponent", 1.0f);
        }
    }
    return slot;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(m_kind, Color::White(), Name());
    // The constructor derived the blend from the kind; this takes the source's actual one.
    copy->m_blend = m_blend;
    // Also replaces the white main colour passed above.
    copy->m_properties = m_properties;
    copy->m_texture = m_texture;
    copy->m_names = m_names;
    return copy;
}

void Material::Remember(std::string_view name) {
    uint32_t id = MaterialPropertyBlock::PropertyToId(name);
    // The main colour is not recorded, which keeps it out of NamedColors; a known id is not listed
    // twice.
    if (id == MaterialPropertyBlock::MainColorId() || NameOf(id)) return;
    m_names.emplace_back(id, std::string(name));
}

const std::string* Material::NameOf(uint32_t id) const {
    for (const auto& [known, name] : m_names)
        if (known == id) return &name;
    return nullptr;
}

std::map<std::string, Color> Material::NamedColors() const {
    std::map<std::string, Color> out;
    for (const auto& [id, value] : m_properties.Colors())
        if (const std::string* name = NameOf(id)) out[*name] = value;
    return out;
}

// Colours missing from the map are dropped: with A and B set, a map holding B and C leaves B and
// C. The main colour and the floats survive.
void Material::SetNamedColors(std::map<std::string, Color> colors) {
    MaterialPropertyBlock kept;
    kept.SetColor(MaterialPropertyBlock::MainColorId(), MainColor());
    for (const auto& [id, value] : m_properties.Floats())
        kept.SetFloat(id, value);
    m_properties = kept;
    for (const auto& [name, value] : colors)
        SetColor(name, value);
}

std::map<std::string, float> Material::NamedFloats() const {
    std::map<std::string, float> out;
    for (const auto& [id, value] : m_properties.Floats())
        if (const std::string* name = NameOf(id)) out[*name] = value;
    return out;
}

// Every colour is kept, the main one included, so the two setters can run in either order.
void Material::SetNamedFloats(std::map<std::string, float> floats) {
    MaterialPropertyBlock kept;
    for (const auto& [id, value] : m_properties.Colors())
        kept.SetColor(id, value);
    m_properties = kept;
    for (const auto& [name, value] : floats)
        SetFloat(name, value);
}

// Overwrites the blend with the new kind's default, so a different blend must be set afterwards.
void Material::SetKind(MaterialKind kind) {
    m_kind = kind;
    m_blend = BlendOf(kind);
}

} // namespace Tallowmere::Engine
