/*
 * Sets up a simulated world for physics tests and records what the simulation reports. Helpers
 * build objects with a collider, and a body where wanted, and return the component a test needs. A
 * test may add a recorder to an object, advance the world with Steps, and then read the recorded
 * entries. The 3D physics settings are static state shared by all tests in the process, so the
 * fixture resets them before and after each one.
 */
#pragma once
// A headless world for physics tests: fresh physics settings, and helpers that build bodies, colliders
// and message recorders.

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

namespace Tallowmere::Testing {

// Writes down every contact and trigger message its object receives.
class MessageRecorder : public Engine::Component {
public:
    struct Entry {
        std::string kind; // "CollisionEnter", "TriggerExit", ...
        Engine::Collider* other = nullptr;
        Engine::Rigidbody* otherBody = nullptr;
        int contactCount = 0;
        Engine::Vector3 firstNormal{0.0f};
        // Stays zero when the message carried no contact points.
        float firstSeparation = 0.0f;
        // True as well for triggers and for collisions without contacts, so it says something only
        // when contactCount is above zero.
        bool deepestFirst = true;
        Engine::Vector3 relativeVelocity{0.0f};
    };

    void OnCollisionEnter(const Engine::Collision& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay(const Engine::Collision& c) override { Add("CollisionStay", c); }
    void OnCollisionExit(const Engine::Collision& c) override { Add("CollisionExit", c); }
    // Only the kind and the collider are given; the other fields keep their defaults.
    void OnTriggerEnter(Engine::Collider* other) override { entries.push_back({"TriggerEnter", other}); }
    void OnTriggerStay(Engine::Collider* other) override { entries.push_back({"TriggerStay", other}); }
    void OnTriggerExit(Engine::Collider* other) override { entries.push_back({"TriggerExit", other}); }

    int Count(const std::string& kind) const {
        int n = 0;
        for (const Entry& e : entries)
            if (e.kind == kind) ++n;
        return n;
    }
    // Gives null if no such message came. A later message may reallocate the vector, so do not
    // keep the pointer across steps.
    const Entry* First(const std::string& kind) const {
        for (const Entry& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }

    std::vector<Entry> entries;

private:
    void Add(const char* kind, const Engine::Collision& c) {
        Entry e;
        e.kind = kind;
        e.other = c.collider;
        e.otherBody = c.rigidbody;
        e.contactCount = c.ContactCount();
        e.relativeVelocity = c.relativeVelocity;
        if (!c.contacts.empty()) {
            e.firstNormal = c.contacts.front().normal;
            e.firstSeparation = c.contacts.front().separation;
            // A smaller separation means a deeper contact. Separations of -0.01 and then -0.03
            // clear the flag, while -0.03 and then -0.01, or two equal ones, leave it set.
            for (const auto& p : c.contacts)
                if (p.separation < e.firstSeparation) e.deepestFirst = false;
        }
        entries.push_back(e);
    }
};

class PhysicsFixture : public WorldFixture {
protected:
    PhysicsFixture() {
        Engine::Physics::ResetSettings();
        // Physics steps of 0.02 s under frames of 0.02 s: one step per frame.
        host->SetFixedDelta(0.02);
    }
    ~PhysicsFixture() override { Engine::Physics::ResetSettings(); }

    // A static box whose top face is at y = top.
    Engine::BoxCollider* Ground(float top = 0.0f, Engine::Vector3 size = {40.0f, 1.0f, 40.0f}) {
        Engine::GameObject* g = Create("Ground");
        // The transform holds the centre, so half the height is taken off: top 0 and height 1 give
        // y = -0.5.
        g->transform()->SetPosition({0.0f, top - size.y * 0.5f, 0.0f});
        auto* box = g->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    Engine::Rigidbody* DynamicBox(const char* name, Engine::Vector3 position,
                                  Engine::Vector3 size = {1, 1, 1}) {
        Engine::GameObject* g = Create(name);
        g->transform()->SetPosition(position);
        g->AddComponent<Engine::BoxCollider>()->SetSize(size);
        // The body is returned, not the collider; a test that needs the collider gets it through
        // GetComponent.
        return g->AddComponent<Engine::Rigidbody>();
    }

    // Without a Rigidbody the box stays put. As a trigger it reports overlaps but stops nothing.
    Engine::BoxCollider* StaticBox(const char* name, Engine::Vector3 position,
                                   Engine::Vector3 size = {1, 1, 1}, bool trigger = false) {
        Engine::GameObject* g = Create(name);
        g->transform()->SetPosition(position);
        auto* box = g->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    // Frames of 0.02 s, one physics step each.
    void Steps(int count) { Step(count); }
};

} // namespace Tallowmere::Testing
