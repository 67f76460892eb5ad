#include "engine/render/RenderRegistration.h"

#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Tallowmere::Engine {

void RegisterRenderTypes(TypeRegistry& types) {
    types.RegisterEnum<MaterialKind>("MaterialKind", {{"Lit", MaterialKind::Lit},
                                                      {"Unlit", MaterialKind::Unlit},
                                                      {"Transparent", MaterialKind::Transparent},
                                                      {"Sprite", MaterialKind::Sprite},
                                                      {"RadialCone", MaterialKind::RadialCone},
                                                      {"Particle", MaterialKind::Particle},
                                                      {"Sky", MaterialKind::Sky}});
    types.RegisterEnum<BlendMode>(
        "BlendMode",
        {{"Opaque", BlendMode::Opaque}, {"Alpha", BlendMode::Alpha}, {"Additive", BlendMode::Additive}});
    types.RegisterEnum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                              {"SolidColor", CameraClearFlags::SolidColor},
                                                              {"Depth", CameraClearFlags::Depth},
                                                              {"Nothing", CameraClearFlags::Nothing}});
    types.RegisterEnum<LightType>("LightType", {{"Directional", LightType::Directional}});
    types.RegisterEnum<LightShadows>(
        "LightShadows",
        {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
    types.RegisterEnum<PrimitiveType>("PrimitiveType", {{"Box", PrimitiveType::Box},
                                                        {"Sphere", PrimitiveType::Sphere},
                                                        {"Capsule", PrimitiveType::Capsule},
                                                        {"Cylinder", PrimitiveType::Cylinder},
                                                        {"Plane", PrimitiveType::Plane},
                                                        {"Cone", PrimitiveType::Cone},
                                                        {"Quad", PrimitiveType::Quad}});
    types.RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                  {"UpperCenter", TextAnchor::UpperCenter},
                                                  {"UpperRight", TextAnchor::UpperRight},
                                                  {"MiddleLeft", TextAnchor::MiddleLeft},
                                                  {"MiddleCenter", TextAnchor::MiddleCenter},
                                                  {"MiddleRight", TextAnchor::MiddleRight},
                                                  {"LowerLeft", TextAnchor::LowerLeft},
                                                  {"LowerCenter", TextAnchor::LowerCenter},
                                                  {"LowerRight", TextAnchor::LowerRight}});
    types.RegisterEnum<TextFacing>("TextFacing",
                                   {{"Billboard", TextFacing::Billboard}, {"Fixed", TextFacing::Fixed}});
    types.RegisterEnum<ParticleSystem::SimulationSpace>("ParticleSystemSimulationSpace",
                                                        {{"Local", ParticleSystem::SimulationSpace::Local},
                                                         {"World", ParticleSystem::SimulationSpace::World}});
    types.RegisterEnum<ParticleSystem::Shape>("ParticleSystemShapeType",
                                              {{"Point", ParticleSystem::Shape::Point},
                                               {"Sphere", ParticleSystem::Shape::Sphere},
                                               {"Hemisphere", ParticleSystem::Shape::Hemisphere},
                                               {"Cone", ParticleSystem::Shape::Cone},
                                               {"Circle", ParticleSystem::Shape::Circle},
                                               {"Box", ParticleSystem::Shape::Box}});
    types.RegisterEnum<SpriteShapeKind>("SpriteShapeKind",
                                        {{"None", SpriteShapeKind::None},
                                         {"Circle", SpriteShapeKind::Circle},
                                         {"RoundedRectangle", SpriteShapeKind::RoundedRectangle},
                                         {"Ring", SpriteShapeKind::Ring},
                                         {"Arrow", SpriteShapeKind::Arrow}});

    types.Register<ProceduralMesh>();
    types.Register<PixelRect>();
    types.Register<SpriteShape>();
    types.Register<GradientKey>();
    types.Register<Gradient>();
    types.Register<ParticleSystem::Burst>("ParticleSystemBurst");
    types.Register<RenderSettings>();

    types.Register<Material, DataAsset>();
    types.Register<Sprite, DataAsset>();

    types.Register<Camera, Component>();
    types.Register<Light, Component>();
    types.Register<Renderer, Component>();
    types.Register<MeshRenderer, Renderer>();
    types.Register<SpriteRenderer, Renderer>();
    types.Register<TextRenderer, Renderer>();
    types.Register<TrailRenderer, Renderer>();
    types.Register<ParticleSystem, Renderer>();
    types.Register<SceneRenderSettings, Component>();
}

} // namespace Tallowmere::Engine
