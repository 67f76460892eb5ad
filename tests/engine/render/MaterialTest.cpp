// Materials and property blocks: one renderer's override leaves the shared material and the other
// renderers alone; "_Color" and "_BaseColor" name the same main colour.

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace Tallowmere::Testing {
namespace {

using namespace Tallowmere::Engine;

// Checks how a renderer arrives at its final colour, values and material: its own property block
// comes first, then the shared material, then a default. The pointer returned by Create owns the
// material, while renderers and the render settings only refer to it and must read null once it is
// gone. Cloning is checked for copied values and for independence afterwards.
class MaterialTest : public RenderFixture {};

TEST_F(MaterialTest, PropertyBlockOverridesOneRendererOnly) {
    auto shared = Material::Create(MaterialKind::Lit, Color(0.5f, 0.5f, 0.5f));
    // Both boxes use the same material, so a block that leaked into it would show up on b.
    auto* a = MeshRenderer::CreatePrimitive(PrimitiveType::Box, shared.get())->GetComponent<MeshRenderer>();
    auto* b = MeshRenderer::CreatePrimitive(PrimitiveType::Box, shared.get())->GetComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetColor("_BaseColor", Color::Red());
    block.SetColor("_Color", Color::Green()); // the same property: the last value wins
    block.SetFloat("_Arc1", 30.0f);
    a->SetPropertyBlock(block);
    // Changing the block after it was set must not reach the renderer, so the colour stays green.
    block.SetColor("_Color", Color::Blue()); // the renderer keeps its own copy
    EXPECT_EQ(a->ResolvedColor(), Color::Green());
    EXPECT_EQ(b->ResolvedColor(), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(shared->MainColor(), Color(0.5f, 0.5f, 0.5f));
    MaterialPropertyBlock read;
    a->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_BaseColor"), Color::Green());
    EXPECT_FLOAT_EQ(read.GetFloat("_Arc1"), 30.0f);
    // A property that the block doesn't hold returns the fallback passed in.
    EXPECT_FLOAT_EQ(a->ResolvedFloat(MaterialPropertyBlock::PropertyToId("_Arc2"), -1.0f), -1.0f);
    // Setting an empty block counts as removing the override, and the shared colour shows again.
    a->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(a->HasPropertyBlock());
    EXPECT_EQ(a->ResolvedColor(), Color(0.5f, 0.5f, 0.5f));
}

TEST_F(MaterialTest, DestroyedMaterialFallsBackToTheDefault) {
    auto material = Material::Create(MaterialKind::Unlit, Color::Red());
    auto* r =
        MeshRenderer::CreatePrimitive(PrimitiveType::Sphere, material.get())->GetComponent<MeshRenderer>();
    auto* sprite = Create("Sprite")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(r->EffectiveMaterial(), material.get());
    // Releases the owner while the renderer still refers to the material. SharedMaterial then
    // gives null instead of a dangling pointer.
    material.reset();
    EXPECT_EQ(r->SharedMaterial(), nullptr);
    // The fallback is the Lit default even though the lost material was Unlit. The sprite, which
    // never had a material assigned, gets one of the Sprite kind.
    EXPECT_EQ(r->EffectiveMaterial(), Material::Default(MaterialKind::Lit));
    EXPECT_EQ(sprite->EffectiveMaterial()->Kind(), MaterialKind::Sprite);
    Step(); // and the frame goes on
}

TEST_F(MaterialTest, KindsAndClone) {
    auto particle = Material::Create(MaterialKind::Particle);
    EXPECT_EQ(particle->Blend(), BlendMode::Alpha);
    // Moves away from the Alpha default, so the clone's Additive shows that the value was copied
    // and not merely defaulted.
    particle->SetBlend(BlendMode::Additive);
    particle->SetFloat("_Smoothness", 0.5f);
    auto copy = particle->Clone();
    EXPECT_NE(copy->InstanceId(), particle->InstanceId());
    EXPECT_EQ(copy->Blend(), BlendMode::Additive);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Smoothness"), 0.5f);
    // Recolouring the copy must leave the source at its default white.
    copy->SetMainColor(Color::Red());
    EXPECT_EQ(particle->MainColor(), Color::White());
    EXPECT_EQ(Material::Create(MaterialKind::Lit)->Blend(), BlendMode::Opaque);
    EXPECT_TRUE(Material::Create(MaterialKind::Transparent)->IsTransparent());
}

TEST_F(MaterialTest, CurrentSky) {
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
    auto sky = Material::CreateSky(Color::Blue(), Color::White(), Color::Gray());
    RenderSettings::SetSkybox(sky.get());
    EXPECT_EQ(RenderSettings::Skybox(), sky.get());
    EXPECT_EQ(sky->GetColor("_TopColor"), Color::Blue());
    // The settings don't keep the sky alive; once its owner lets go, Skybox reads null.
    sky.reset();
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
}

} // namespace
} // namespace Tallowmere::Testing
