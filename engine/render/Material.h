#pragma once
// How a surface looks: a shading kind, a main colour ("_BaseColor", also named "_Color"), other named
// colours and floats, and an optional texture. A material is shared by every renderer that uses it;
// to change one renderer only, give that renderer a MaterialPropertyBlock. Whoever creates a material
// owns it (code, or the content's asset database for an authored one); renderers hold references that
// read as absent once it is gone, and then draw with the default material of their kind. Authored:
//   {"asset": {"$type": "Material", "kind": "Lit", "color": "#E64D47", "floats": {"_Smoothness": 0.3},
//              "texture": "textures/wood.png"}}
//   {"asset": {"$type": "Material", "kind": "Sky",
//              "colors": {"_TopColor": "#3D7FE6", "_HorizonColor": "#D9E6F2", "_BottomColor": "#8C8C99"}}}
//
// Properties read by the shaders:
//   all kinds      "_BaseColor" / "_Color"  main colour (white)
//   Lit            "_Smoothness"            0 (matte) to 1 (a tight highlight), default 0.2
//   Sprite         "_FlashAmount"           0 (default) to 1: how far the drawn colour goes to white,
//                                           keeping the sprite's alpha (a hit flash: a material with 1)
//   RadialCone     "_Angle", "_Arc1", "_Arc2": degrees; the part of the sprite whose angle a about its
//                  centre (counter-clockwise from the sprite's +x) satisfies
//                  Arc1 <= (a - Angle) mod 360 <= 360 - Arc2 is drawn
//   Sky            "_TopColor", "_HorizonColor", "_BottomColor", "_Exponent" (sharpness of the horizon)

#include "engine/content/DataAsset.h"
#include "engine/core/MathTypes.h"
#include "engine/render/Image.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tallowmere::Engine {

enum class MaterialKind {
    Lit,         // opaque, lit by the light and ambient, casts and receives shadows
    Unlit,       // opaque, flat colour
    Transparent, // lit, alpha blended, sorted back to front
    Sprite,      // unlit textured quads of sprite renderers, alpha blended
    RadialCone,  // a sprite cut to a cone by "_Angle", "_Arc1", "_Arc2"
    Particle,    // soft round (or textured) billboards of particle systems and trails
    Sky,         // a vertical gradient behind everything (see RenderSettings::SetSkybox)
};

enum class BlendMode { Opaque, Alpha, Additive };

template <class T>
class TypeBuilder;

class Material final : public DataAsset {
public:
    explicit Material(MaterialKind kind = MaterialKind::Lit, const Color& color = Color::White(),
                      std::string name = "Material");

    static std::shared_ptr<Material> Create(MaterialKind kind, const Color& color = Color::White(),
                                            std::string name = "Material");
    // A sky gradient from the top colour through the horizon to the bottom colour.
    static std::shared_ptr<Material> CreateSky(const Color& top, const Color& horizon, const Color& bottom,
                                               float exponent = 1.0f);
    // The built-in material a renderer of this kind draws with when it has none (never destroyed).
    static Material* Default(MaterialKind kind);

    // A copy with the same kind, properties and texture (a new identity).
    std::shared_ptr<Material> Clone() const;

    MaterialKind Kind() const { return m_kind; }
    void SetKind(MaterialKind kind);
    // Opaque for Lit and Unlit, alpha otherwise; particles may be additive.
    BlendMode Blend() const { return m_blend; }
    void SetBlend(BlendMode blend) { m_blend = blend; }
    bool IsTransparent() const { return m_blend != BlendMode::Opaque; }

    Color MainColor() const {
        return m_properties.GetColor(MaterialPropertyBlock::MainColorId(), Color::White());
    }
    void SetMainColor(const Color& color) {
        m_properties.SetColor(MaterialPropertyBlock::MainColorId(), color);
    }
    Color GetColor(std::string_view name) const { return m_properties.GetColor(name); }
    void SetColor(std::string_view name, const Color& value) {
        Remember(name);
        m_properties.SetColor(name, value);
    }
    bool HasColor(std::string_view name) const { return m_properties.HasColor(name); }
    float GetFloat(std::string_view name, float fallback = 0.0f) const {
        return m_properties.GetFloat(name, fallback);
    }
    void SetFloat(std::string_view name, float value) {
        Remember(name);
        m_properties.SetFloat(name, value);
    }
    bool HasFloat(std::string_view name) const { return m_properties.HasFloat(name); }
    const MaterialPropertyBlock& Properties() const { return m_properties; }

    // Sprites take their texture from the sprite; other kinds from here (may be empty).
    const ImagePtr& Texture() const { return m_texture; }
    void SetTexture(ImagePtr texture) { m_texture = std::move(texture); }

    static void Reflect(TypeBuilder<Material>& t);

private:
    // The named colours and floats besides the main colour, by the names they were set with (content's
    // "colors" and "floats"); setting one replaces all of them.
    std::map<std::string, Color> NamedColors() const;
    void SetNamedColors(std::map<std::string, Color> colors);
    std::map<std::string, float> NamedFloats() const;
    void SetNamedFloats(std::map<std::string, float> floats);
    void Remember(std::string_view name);
    const std::string* NameOf(uint32_t id) const;

    MaterialKind m_kind;
    BlendMode m_blend;
    MaterialPropertyBlock m_properties;
    ImagePtr m_texture;
    std::vector<std::pair<uint32_t, std::string>> m_names;
};

} // namespace Tallowmere::Engine
