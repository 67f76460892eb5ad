#pragma once
// Builds the object trees of one scene or template file, in two passes: first every object, component
// and nested template instance in file order (so that every local id exists), then every component's
// field values and the instances' overrides (so that references resolve). Everything is built under an
// inactive holder, so no handler runs while building. Internal to the content library.
//
// An object:   {"$id", "name", "tag", "layer", "active", "position", "rotation", "scale",
//               "components": [{"$type": "Health", "$id": "hp", "max": 10}], "children": [...]}
// An instance: {"$template": "enemies/runner.json", "$id", "name", "position", ... (the root's keys),
//               "overrides": [{"target": "hp", "fields": {"max": 20}},
//                             {"object": "Body/Arm", "component": "Health", "fields": {...}}],
//               "components": [...added...], "children": [...added...]}

#include "engine/content/IdTable.h"
#include "engine/content/ReadContext.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {

class Component;
class GameObject;
class LoadSession;
class Transform;
class TypeInfo;

class SceneBuilder {
public:
    SceneBuilder(LoadSession& session, std::string file);

    // Pass one for a template file: its root object under `holder` (null when it could not be made).
    GameObject* BuildTemplate(const Json& node, Transform* holder);
    // Pass one for a scene file: its root objects under `holder`, in file order.
    std::vector<GameObject*> BuildScene(const Json& list, Transform* holder);
    // Pass two.
    void ReadValues();

    IdTable& Ids() { return m_ids; }
    // Objects and components made.
    size_t Cost() const { return m_cost; }

private:
    struct PendingComponent {
        Component* component;
        const TypeInfo* type;
        const Json* json;
        std::string pointer;
    };
    struct PendingInstance {
        GameObject* root;
        IdTable inner;
        const Json* overrides;
        std::string pointer;
    };
    // The keys of one override of an instance.
    struct OverrideKeys {
        const Json* target = nullptr;
        const Json* object = nullptr;
        const Json* component = nullptr;
        const Json* fields = nullptr;
    };

    GameObject* BuildNode(const Json& node, Transform* parent, const std::string& defaultName);
    GameObject* BuildInstance(const Json& node, Transform* parent);
    bool ReadObjectKey(GameObject* object, const std::string& key, const Json& value);
    void BuildComponents(GameObject* object, const Json& list);
    void BuildChildren(GameObject* object, const Json& list);
    bool RegisterId(const Json& value, Object* object, std::string& id);
    void ApplyOverrides(PendingInstance& instance);
    void ApplyOverride(PendingInstance& instance, const Json& entry);
    // Unknown keys are reported; false when there was one.
    bool ReadOverrideKeys(const Json& entry, OverrideKeys& keys);
    // The object (or component) that "target" or "object" names; false after reporting why there is none.
    bool FindOverrideTarget(PendingInstance& instance, const OverrideKeys& keys, GameObject*& object,
                            Component*& targetComponent);
    bool PickOverrideComponent(const Json& component, GameObject& object, Component*& targetComponent);
    void OverrideObjectKeys(GameObject& object, const Json& fields);
    bool Charge(size_t count);

    LoadSession& m_session;
    std::string m_file;
    IdTable m_ids;
    ReadContext m_ctx;
    // The holder the roots are built under; roots are handed to the session at once, so that a load that
    // fails (or throws) leaves nothing behind.
    Transform* m_holder = nullptr;
    std::vector<PendingComponent> m_components;
    std::vector<PendingInstance> m_instances;
    size_t m_cost = 0;
};

} // namespace Tallowmere::Engine
