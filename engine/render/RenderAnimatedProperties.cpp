#include "engine/render/RenderAnimatedProperties.h"

#include "engine/animation/AnimatedPropertyRegistry.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Tallowmere::Engine {

namespace {

using Registry = AnimatedPropertyRegistry;

Color DrawnMainColor(const Renderer& renderer) {
    return renderer.ResolvedColor();
}

// Reads the block, changes one colour and puts the block back, so the renderer's other block
// properties survive. The scratch block is shared by all renderers, so calls must not overlap.
void SetBlockMainColor(Renderer& renderer, const Color& color) {
    // Reused so that an animated renderer costs no allocation per frame.
    static MaterialPropertyBlock scratch;
    renderer.GetPropertyBlock(scratch);
    scratch.SetColor(MaterialPropertyBlock::MainColorId(), color);
    renderer.SetPropertyBlock(scratch);
}

template <class T>
void RegisterMaterialColor(const char* typeName) {
    Registry::RegisterColor<T>(typeName, "material._BaseColor", &DrawnMainColor, &SetBlockMainColor);
    Registry::RegisterAlias(typeName, "material._Color", typeName, "material._BaseColor");
}

template <class T>
void RegisterOwnColor(const char* typeName) {
    Registry::RegisterColor<T>(
        typeName, "color", [](const T& r) { return r.color; }, [](T& r, const Color& c) { r.color = c; });
    Registry::RegisterAlias(typeName, "m_Color", typeName, "color");
}

} // namespace

void RegisterRenderAnimatedProperties() {
    RegisterMaterialColor<Renderer>("Renderer");
    RegisterMaterialColor<MeshRenderer>("MeshRenderer");
    RegisterMaterialColor<SpriteRenderer>("SpriteRenderer");
    RegisterMaterialColor<TrailRenderer>("TrailRenderer");
    RegisterMaterialColor<TextRenderer>("TextRenderer");
    // These two types get both colours: the registrations above write the property block, these
    // write the color field.
    RegisterOwnColor<SpriteRenderer>("SpriteRenderer");
    RegisterOwnColor<TextRenderer>("TextRenderer");
}

} // namespace Tallowmere::Engine
