/*
 * Binds the render library's C++ members to the names that content uses. A type's Reflect fills a
 * TypeBuilder: t.Field ties a name to a data member, t.Property to a getter and setter pair,
 * t.Method to a callable, and A::Field to a member that can also be animated. RegisterRenderTypes
 * is the entry point: enumerations first, then plain records with their binding lambdas, then the
 * data assets and components, whose own Reflect functions hold the bindings. The strings are what
 * content files refer to, so changing one breaks files that use it, while renaming a C++ member
 * does not.
 */
#include "engine/render/RenderTypes.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/content/DataAsset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderCodecs.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace Tallowmere::Engine {

using A = AnimatedFields;

// Every binding here is a getter and setter pair, so a loaded value passes through Material's own
// setters. With a plain field the kind could not set the default blending that the next binding
// relies on.
void Material::Reflect(TypeBuilder<Material>& t) {
    // The kind first: it sets the default blending, which "blend" may then change.
    t.Property("kind", &Material::Kind, &Material::SetKind);
    t.Property("blend", &Material::Blend, &Material::SetBlend);
    t.Property("colors", &Material::NamedColors, &Material::SetNamedColors);
    t.Property("floats", &Material::NamedFloats, &Material::SetNamedFloats);
    t.Property("color", &Material::MainColor, &Material::SetMainColor);
    t.Property("texture", &Material::Texture, &Material::SetTexture);
}

void Sprite::Reflect(TypeBuilder<Sprite>& t) {
    t.Field("shape", &Sprite::shape);
    t.Field("texture", &Sprite::texture);
    t.Field("rect", &Sprite::rect);
    t.Field("pivot", &Sprite::pivot);
    t.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    t.Field("border", &Sprite::border);
    // Shape, texture and rect above are plain fields with no setter to react to them, so work that
    // needs several of them together belongs in this one hook.
    t.OnLoaded(&Sprite::CompleteLoaded);
}

// These bindings are shared by the types that are registered with Renderer as their base;
// MeshRenderer::Reflect and its siblings therefore list just what they add.
void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Property("sharedMaterial", &Renderer::MaterialRef, &Renderer::SetMaterialRef);
    t.Field("castShadows", &Renderer::castShadows);
    t.Field("receiveShadows", &Renderer::receiveShadows);
    t.Field("sortingOrder", &Renderer::sortingOrder);
    // The setter copies the whole block, so a block given here replaces the earlier one and does
    // not merge with it.
    t.Property("propertyBlock", &Renderer::PropertyBlock, &Renderer::SetPropertyBlock);
}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    t.Property("mesh", &MeshRenderer::SharedMesh, &MeshRenderer::SetSharedMesh);
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite);
    // Multiplied with the resolved material colour when the quad is built: 0.5 here and 0.5 in the
    // material draw as 0.25.
    A::Field(t, "color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
    A::Field(t, "size", &SpriteRenderer::size);
}

void TextRenderer::Reflect(TypeBuilder<TextRenderer>& t) {
    t.Field("text", &TextRenderer::text);
    A::Field(t, "color", &TextRenderer::color);
    A::Field(t, "size", &TextRenderer::size);
    t.Field("alignment", &TextRenderer::alignment);
    t.Field("facing", &TextRenderer::facing);
    // When false, the text leaves the transparent sort of the scene and is drawn after it, ordered
    // among other such texts by sortingOrder and then depth.
    t.Field("depthTest", &TextRenderer::depthTest);
    t.Field("bold", &TextRenderer::bold);
    t.Field("font", &TextRenderer::font);
    A::Field(t, "lineSpacing", &TextRenderer::lineSpacing);
    // A fraction of the glyph pixel size, not a width in pixels: 0.05 at 60 pixels gives 3, and a
    // value above zero gives at least 1.
    A::Field(t, "outlineWidth", &TextRenderer::outlineWidth);
    // Its alpha is multiplied by the alpha of the text, so fading the text fades the outline with
    // it.
    A::Field(t, "outlineColor", &TextRenderer::outlineColor);
}

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
    // Also the divisor that turns a point's age into its texture coordinate when the ribbon is
    // built; 0 is handled there and gives coordinate 0.
    A::Field(t, "time", &TrailRenderer::time);
    A::Field(t, "startWidth", &TrailRenderer::startWidth);
    A::Field(t, "endWidth", &TrailRenderer::endWidth);
    A::Field(t, "startColor", &TrailRenderer::startColor);
    A::Field(t, "endColor", &TrailRenderer::endColor);
    t.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    // Turning this off also drops the extra point drawn at the object's present position, so the
    // ribbon then ends at its last recorded point.
    t.Field("emitting", &TrailRenderer::emitting);
    t.Field("useUnscaledTime", &TrailRenderer::useUnscaledTime);
    t.Method("Clear", &TrailRenderer::Clear);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    // Main
    t.Field("duration", &ParticleSystem::duration);
    t.Field("looping", &ParticleSystem::looping);
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("startLifetime", &ParticleSystem::startLifetime);
    t.Field("startSpeed", &ParticleSystem::startSpeed);
    t.Field("startSize", &ParticleSystem::startSize);
    A::Field(t, "startColor", &ParticleSystem::startColor);
    t.Field("randomStartColor", &ParticleSystem::randomStartColor);
    A::Field(t, "startColor2", &ParticleSystem::startColor2);
    A::Field(t, "gravityModifier", &ParticleSystem::gravityModifier);
    A::Field(t, "drag", &ParticleSystem::drag);
    t.Field("simulationSpace", &ParticleSystem::simulationSpace);
    // Chosen per system: the simulation step is then fed unscaledDeltaTime in place of deltaTime,
    // so the effect keeps its pace when game time is slowed.
    t.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    t.Field("maxParticles", &ParticleSystem::maxParticles);
    // Emission
    t.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
    A::Field(t, "rateOverTime", &ParticleSystem::rateOverTime);
    t.Field("bursts", &ParticleSystem::bursts);
    // Shape
    t.Field("shape", &ParticleSystem::shape);
    t.Field("shapeRadius", &ParticleSystem::shapeRadius);
    t.Field("shapeAngle", &ParticleSystem::shapeAngle);
    t.Field("shapeBoxSize", &ParticleSystem::shapeBoxSize);
    // Over the particle's life
    t.Field("sizeOverLifetimeEnabled", &ParticleSystem::sizeOverLifetimeEnabled);
    t.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    t.Field("colorOverLifetimeEnabled", &ParticleSystem::colorOverLifetimeEnabled);
    t.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    // Randomness
    t.Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed);
    t.Field("randomSeed", &ParticleSystem::randomSeed);

    // Content sees shorter names than C++ here: "Play" runs PlayAll, "Stop" runs StopAll and
    // "Clear" runs ClearAll, while "Emit" binds the method of the same name.
    t.Method("Play", &ParticleSystem::PlayAll);
    t.Method("Stop", &ParticleSystem::StopAll);
    t.Method("Clear", &ParticleSystem::ClearAll);
    t.Method("Emit", &ParticleSystem::Emit);
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographic", &Camera::orthographic);
    A::Field(t, "fieldOfView", &Camera::fieldOfView);
    A::Field(t, "orthographicSize", &Camera::orthographicSize);
    // The clip planes are plain fields; fieldOfView, orthographicSize and backgroundColor are the
    // three camera settings bound through A::Field.
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("clearFlags", &Camera::clearFlags);
    A::Field(t, "backgroundColor", &Camera::backgroundColor);
    // Cameras draw in ascending depth, and equal depths keep the order in which the cameras
    // registered.
    t.Field("depth", &Camera::depth);
    // Tested against the object's layer in the visibility pass, so a layer left out here is not
    // drawn by this camera and does not count as seen by it.
    t.Field("cullingMask", &Camera::cullingMask);
}

void Light::Reflect(TypeBuilder<Light>& t) {
    t.Field("type", &Light::type);
    A::Field(t, "color", &Light::color);
    A::Field(t, "intensity", &Light::intensity);
    t.Field("shadows", &Light::shadows);
    // Clamped to 0..1 when the shadow pass is planned, so an animation that overshoots does no
    // more than full strength.
    A::Field(t, "shadowStrength", &Light::shadowStrength);
    t.Field("shadowBias", &Light::shadowBias);
}

// The nested record needs RenderSettings to be registered as a type of its own. Apply copies the
// whole struct, so a scene that names just a skybox still replaces the current fog, ambient and
// shadow values with those of its own settings.
void SceneRenderSettings::Reflect(TypeBuilder<SceneRenderSettings>& t) {
    t.Field("settings", &SceneRenderSettings::settings);
    t.Method("Apply", &SceneRenderSettings::Apply);
}

// Goes from the parts to the wholes: enumerations before the records that hold them, records
// before the assets and components that contain them, and Renderer before the five types derived
// from it. An enumerator added in C++ has no name in content until it gets an entry here.
void RegisterRenderTypes(TypeRegistry& types) {
    // The kind steers how things are planned: Lit and Transparent count as lit, RadialCone makes a
    // sprite pass its angle and arcs along, and a skybox is drawn just when its material is of
    // kind Sky.
    types.RegisterEnum<MaterialKind>("MaterialKind", {{"Lit", MaterialKind::Lit},
                                                      {"Unlit", MaterialKind::Unlit},
                                                      {"Transparent", MaterialKind::Transparent},
                                                      {"Sprite", MaterialKind::Sprite},
                                                      {"RadialCone", MaterialKind::RadialCone},
                                                      {"Particle", MaterialKind::Particle},
                                                      {"Sky", MaterialKind::Sky}});
    // Alpha makes a particle system sort its particles back to front; with the other two they stay
    // in stored order.
    types.RegisterEnum<BlendMode>(
        "BlendMode",
        {{"Opaque", BlendMode::Opaque}, {"Alpha", BlendMode::Alpha}, {"Additive", BlendMode::Additive}});
    // Skybox turns into SolidColor while planning a camera when there is no current sky material
    // or its kind is not Sky.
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
    // Billboard takes the camera's right and up axes and so ignores the object's rotation; Fixed
    // takes the axes of the object's matrix.
    types.RegisterEnum<TextFacing>("TextFacing",
                                   {{"Billboard", TextFacing::Billboard}, {"Fixed", TextFacing::Fixed}});
    // Nested types are registered under one joined name. ParticleSystem::Shape below follows the
    // same pattern but ends in "ShapeType", so the content name cannot be derived from the C++
    // name alone.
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

    // The primitive is the one required field, since it decides what is built; the dimensions may
    // be left out.
    types.Register<ProceduralMesh>("ProceduralMesh", [](TypeBuilder<ProceduralMesh>& t) {
        t.Field("primitive", &ProceduralMesh::primitive).Required();
        t.Field("size", &ProceduralMesh::size);
        t.Field("radius", &ProceduralMesh::radius);
        t.Field("height", &ProceduralMesh::height);
        t.Field("segments", &ProceduralMesh::segments);
        t.Field("rings", &ProceduralMesh::rings);
        t.Field("cells", &ProceduralMesh::cells);
    });
    types.Register<PixelRect>("PixelRect", [](TypeBuilder<PixelRect>& t) {
        t.Field("x", &PixelRect::x);
        t.Field("y", &PixelRect::y);
        t.Field("width", &PixelRect::width);
        t.Field("height", &PixelRect::height);
    });
    types.Register<SpriteShape>("SpriteShape", [](TypeBuilder<SpriteShape>& t) {
        t.Field("kind", &SpriteShape::kind).Required();
        t.Field("size", &SpriteShape::size);
        t.Field("height", &SpriteShape::height);
        t.Field("radius", &SpriteShape::radius);
        t.Field("thickness", &SpriteShape::thickness);
    });
    // Both parts are required: a key without a time has no place in the gradient, and one without
    // a colour has nothing to give there.
    types.Register<GradientKey>("GradientKey", [](TypeBuilder<GradientKey>& t) {
        t.Field("time", &GradientKey::time).Required();
        t.Field("color", &GradientKey::color).Required();
    });
    // The keys go in as a whole list through SetKeys, so Gradient receives them in one call and
    // not key by key.
    types.Register<Gradient>("Gradient", [](TypeBuilder<Gradient>& t) {
        t.Property("keys", &Gradient::Keys, &Gradient::SetKeys);
    });
    types.Register<ParticleSystem::Burst>("ParticleSystemBurst", [](TypeBuilder<ParticleSystem::Burst>& t) {
        t.Field("time", &ParticleSystem::Burst::time);
        t.Field("count", &ParticleSystem::Burst::count);
        t.Field("cycles", &ParticleSystem::Burst::cycles);
        t.Field("interval", &ParticleSystem::Burst::interval);
    });
    // None of these is marked Required, so a file may give just the ones it changes.
    types.Register<RenderSettings>("RenderSettings", [](TypeBuilder<RenderSettings>& t) {
        t.Field("ambientSkyColor", &RenderSettings::ambientSkyColor);
        t.Field("ambientGroundColor", &RenderSettings::ambientGroundColor);
        t.Field("ambientIntensity", &RenderSettings::ambientIntensity);
        t.Field("fog", &RenderSettings::fog);
        t.Field("fogColor", &RenderSettings::fogColor);
        t.Field("fogStart", &RenderSettings::fogStart);
        t.Field("fogEnd", &RenderSettings::fogEnd);
        t.Field("shadowDistance", &RenderSettings::shadowDistance);
        t.Field("shadowMapSize", &RenderSettings::shadowMapSize);
        t.Field("skybox", &RenderSettings::skybox);
    });

    types.Register<Material, DataAsset>();
    types.Register<Sprite, DataAsset>();

    types.Register<Camera, Component>();
    types.Register<Light, Component>();
    // Renderer has a pure virtual Bounds and cannot be created itself; it is registered so that
    // the types below can name it as their base.
    types.Register<Renderer, Component>();
    types.Register<MeshRenderer, Renderer>();
    types.Register<SpriteRenderer, Renderer>();
    types.Register<TextRenderer, Renderer>();
    types.Register<TrailRenderer, Renderer>();
    types.Register<ParticleSystem, Renderer>();
    types.Register<SceneRenderSettings, Component>();
}

} // namespace Tallowmere::Engine
