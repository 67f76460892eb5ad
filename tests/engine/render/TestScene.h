/*
 * Builds the whole level with one call to Build, which makes the materials, then the ground,
 * walls, trees, enemies, coins and player, and last the sun and sky. The smaller builders read the
 * material pointers that Build fills in, so they depend on it having set those first. Ownership
 * stays in this struct through shared pointers, while the scene objects and the render settings
 * are handed raw ones, so keep the struct alive for as long as the scene is drawn.
 */
#pragma once
// A small level built from primitives, shared by the screenshot tests: ground, walls, trees, enemies
// (a capsule body, a head, arms and a hat), coins and a player, under a sun with soft shadows and a sky.

#include "engine/core/GameObject.h"
#include "engine/core/QuaternionMath.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

#include <memory>
#include <vector>

namespace Tallowmere::Testing {

struct TestScene {
    // Owns what Lit creates. Growing the vector moves the shared pointers, not the materials, so
    // raw pointers handed out earlier stay valid.
    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::shared_ptr<Engine::Material> sky;
    // Null until Build has run. It points to a component of the Sun object, so a test can adjust
    // the light after building.
    Engine::Light* sun = nullptr;

    // The result is borrowed: the entry in materials keeps it alive.
    Engine::Material* Lit(const Engine::Color& color, float smoothness = 0.15f) {
        auto m = Engine::Material::Create(Engine::MaterialKind::Lit, color);
        m->SetFloat("_Smoothness", smoothness);
        materials.push_back(m);
        return m.get();
    }

    // Position, scale and angles are set as local values after the parent is attached, so with a
    // null parent they act as world values. Coin relies on this when it passes its place straight
    // through.
    static Engine::GameObject* Part(Engine::PrimitiveType type, Engine::Material* material,
                                    Engine::Transform* parent, const Engine::Vector3& position,
                                    const Engine::Vector3& scale,
                                    const Engine::Vector3& euler = Engine::Vector3(0.0f)) {
        Engine::GameObject* object = Engine::MeshRenderer::CreatePrimitive(type, material, "", parent);
        object->transform()->SetLocalPosition(position);
        object->transform()->SetLocalScale(scale);
        object->transform()->SetLocalEulerAngles(euler);
        return object;
    }

    // Needs skin and dark to be set already. The root stands at ground level and carries the yaw,
    // so the offsets below are heights above the feet and the whole figure turns as one.
    Engine::GameObject* Enemy(const Engine::Vector3& at, Engine::Material* body, float yaw = 0.0f) {
        using Engine::PrimitiveType;
        using Engine::Vector3;
        Engine::GameObject* root = Engine::GameObject::Create("Enemy");
        root->transform()->SetPosition(at);
        root->transform()->SetEulerAngles(Vector3(0, yaw, 0));
        Engine::Transform* t = root->transform();
        // The centre's height equals the y scale, so a capsule two units tall would rest on the
        // ground; change both together.
        Part(PrimitiveType::Capsule, body, t, {0, 0.7f, 0}, {0.8f, 0.7f, 0.8f});
        Part(PrimitiveType::Sphere, skin, t, {0, 1.55f, 0}, {0.62f, 0.62f, 0.62f});
        Part(PrimitiveType::Box, body, t, {0.5f, 0.8f, 0.1f}, {0.18f, 0.55f, 0.18f}, {0, 0, 20});
        // Mirrors the other arm: x and the roll about z both change sign.
        Part(PrimitiveType::Box, body, t, {-0.5f, 0.8f, 0.1f}, {0.18f, 0.55f, 0.18f}, {0, 0, -20});
        Part(PrimitiveType::Cone, dark, t, {0, 2.0f, 0}, {0.55f, 0.45f, 0.55f});
        return root;
    }

    Engine::GameObject* Coin(const Engine::Vector3& at) {
        // The cylinder is flattened along its own axis; the 90 degrees about x then stand the disc
        // on its edge.
        return Part(Engine::PrimitiveType::Cylinder, gold, nullptr, at, {0.55f, 0.05f, 0.55f}, {90, 30, 0});
    }

    Engine::GameObject* Tree(const Engine::Vector3& at, float height) {
        using Engine::PrimitiveType;
        Engine::GameObject* root = Engine::GameObject::Create("Tree");
        root->transform()->SetPosition(at);
        // The trunk's centre height and y scale are the same value, 0.6 for a tree of height 3.
        Part(PrimitiveType::Cylinder, bark, root->transform(), {0, 0.5f * height * 0.4f, 0},
             {0.3f, 0.5f * height * 0.4f, 0.3f});
        // With a one-unit cone centred on its origin, a height of 3 gives a crown from 0.9 to 3.0,
        // since 0.65 plus half of 0.7 is 1.
        Part(PrimitiveType::Cone, leaves, root->transform(), {0, height * 0.65f, 0},
             {1.6f, height * 0.7f, 1.6f});
        return root;
    }

    void Build() {
        using Engine::Color;
        using Engine::PrimitiveType;
        using Engine::Vector3;
        // The shared materials come first because Tree, Enemy and Coin read these members when
        // called below.
        skin = Lit(Color(0.98f, 0.8f, 0.66f));
        dark = Lit(Color(0.25f, 0.22f, 0.3f));
        gold = Lit(Color(1.0f, 0.78f, 0.2f), 0.7f);
        bark = Lit(Color(0.55f, 0.38f, 0.25f));
        leaves = Lit(Color(0.36f, 0.68f, 0.35f));
        Engine::Material* ground = Lit(Color(0.56f, 0.78f, 0.45f), 0.05f);
        Engine::Material* stone = Lit(Color(0.78f, 0.76f, 0.72f));
        Engine::Material* red = Lit(Color(0.9f, 0.3f, 0.28f));
        Engine::Material* purple = Lit(Color(0.58f, 0.4f, 0.85f));
        Engine::Material* blue = Lit(Color(0.25f, 0.55f, 0.95f), 0.3f);

        Part(PrimitiveType::Plane, ground, nullptr, {0, 0, 6}, {3, 1, 4});
        // Walls along the sides of the lane.
        Part(PrimitiveType::Box, stone, nullptr, {-6.5f, 0.5f, 6}, {1, 1, 30});
        // With one-unit boxes the inner faces lie at x = -6 and 6, and the walls run from z = -9
        // to 21.
        Part(PrimitiveType::Box, stone, nullptr, {6.5f, 0.5f, 6}, {1, 1, 30});
        Tree({-4.5f, 0, 12}, 3.0f);
        Tree({4.6f, 0, 9}, 2.6f);
        Tree({-4.2f, 0, 3}, 2.2f);

        Enemy({-2.0f, 0, 8}, red, 180);
        Enemy({1.8f, 0, 10}, purple, 200);
        Enemy({0.2f, 0, 13}, red, 170);
        // The coins stand in a row at x = -1.5, -0.5, 0.5 and 1.5.
        for (int i = 0; i < 4; ++i)
            Coin({-1.5f + i * 1.0f, 0.7f, 4.5f});

        // The player: a blue capsule with a head.
        Engine::GameObject* player = Engine::GameObject::Create("Player");
        player->transform()->SetPosition({0, 0, 0});
        Part(PrimitiveType::Capsule, blue, player->transform(), {0, 0.75f, 0}, {0.9f, 0.75f, 0.9f});
        Part(PrimitiveType::Sphere, skin, player->transform(), {0, 1.7f, 0}, {0.65f, 0.65f, 0.65f});

        Engine::GameObject* sunObject = Engine::GameObject::Create("Sun");
        // Only the direction is chosen here; the other light settings stay at the component's
        // defaults.
        sunObject->transform()->SetEulerAngles(Vector3(50, -35, 0));
        sun = sunObject->AddComponent<Engine::Light>();

        sky = Engine::Material::CreateSky(Color(0.35f, 0.6f, 0.92f), Color(0.86f, 0.92f, 0.97f),
                                          Color(0.6f, 0.7f, 0.6f), 1.5f);
        Engine::RenderSettings::SetSkybox(sky.get());
    }

    // Borrowed from materials and null until Build assigns them.
    Engine::Material* skin = nullptr;
    Engine::Material* dark = nullptr;
    Engine::Material* gold = nullptr;
    Engine::Material* bark = nullptr;
    Engine::Material* leaves = nullptr;
};

} // namespace Tallowmere::Testing
