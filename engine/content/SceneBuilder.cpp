#include "engine/content/SceneBuilder.h"

#include "engine/content/ContentPath.h"
#include "engine/content/JsonPointer.h"
#include "engine/content/LoadSession.h"
#include "engine/content/ObjectCopier.h"
#include "engine/content/TemplateStore.h"
#include "engine/content/TypeRegistry.h"
#include "engine/content/ValueCodecs.h"
#include "engine/core/GameObject.h"

namespace Tallowmere::Engine {

using namespace JsonAccess;

namespace {
// These lists serve the error messages only. Which keys are accepted is decided in BuildNode,
// BuildInstance and ReadObjectKey, so a new key has to be added in both places.
const char* kObjectKeys = "$id, name, tag, layer, active, position, rotation, scale, components, children";
const char* kInstanceKeys =
    "$template, $id, name, tag, layer, active, position, rotation, scale, overrides, components, children";
} // namespace

// The context keeps the address of m_ids, so ids registered during the first pass can be found
// through FindLocal in the second.
SceneBuilder::SceneBuilder(LoadSession& session, std::string file)
    : m_session(session), m_file(file), m_ctx(session, std::move(file), &m_ids) {}

// Asks the session to allow `count` more units and adds them to m_cost only when it agrees. An
// object costs 1 and a component costs 1, so an object with two components comes to 3; an instance
// is charged its template's stored cost in one step.
bool SceneBuilder::Charge(size_t count) {
    if (!m_session.Charge(count, m_file, m_ctx.Pointer())) return false;
    m_cost += count;
    return true;
}

GameObject* SceneBuilder::BuildTemplate(const Json& node, Transform* holder) {
    ReadScope scope(m_ctx, "template");
    // The holder has to be set before BuildNode runs: a node whose parent is the holder is
    // recognized as a root and handed to the session.
    m_holder = holder;
    return BuildNode(node, holder, ContentPath::Stem(m_file));
}

std::vector<GameObject*> SceneBuilder::BuildScene(const Json& list, Transform* holder) {
    std::vector<GameObject*> roots;
    m_holder = holder;
    ReadScope scope(m_ctx, "scene");
    if (!IsArray(list)) {
        m_ctx.Expected("a list of root objects", list);
        return roots;
    }
    for (size_t i = 0; i < SizeOf(list); ++i) {
        ReadScope item(m_ctx, i);
        // Entries that give no object are left out, so the result can be shorter than the list and
        // its positions need not match the JSON indices.
        if (GameObject* root = BuildNode(ElementAt(list, i), holder, "GameObject")) roots.push_back(root);
    }
    return roots;
}

// Checks a local id and enters it in m_ids. `id` may be filled in even when the result is false,
// so callers may use it only after true.
bool SceneBuilder::RegisterId(const Json& value, Object* object, std::string& id) {
    ReadScope scope(m_ctx, "$id");
    if (!IsString(value) || StringOf(value).empty())
        return m_ctx.Expected("a local id (a non-empty string)", value);
    id = StringOf(value);
    // The slash is reserved for ids inside template instances, which BuildInstance joins as
    // "door/handle". A plain id containing one could clash with those.
    if (id.find('/') != std::string::npos) {
        m_ctx.Error("a local id cannot contain '/'");
        return false;
    }
    if (!m_ids.Add(id, object)) {
        m_ctx.Error("the id '" + JsonPointer::Shorten(id) + "' is used twice in this file");
        return false;
    }
    return true;
}

// Handles the keys shared by plain objects, template instances and object overrides. The result
// says whether the key is known, not whether its value was good: a bad value is reported by its
// reader, leaves the object as it was and still returns true. On false nothing has been reported,
// so the caller adds its own message with the keys valid there.
bool SceneBuilder::ReadObjectKey(GameObject* object, const std::string& key, const Json& value) {
    ReadScope scope(m_ctx, key);
    Transform* t = object->transform();
    if (key == "name") {
        std::string name;
        if (Detail::ReadString(value, name, m_ctx)) object->SetName(std::move(name));
    } else if (key == "tag") {
        std::string tag;
        if (Detail::TagValueType().read(value, &tag, m_ctx)) object->SetTag(std::move(tag));
    } else if (key == "layer") {
        int layer = 0;
        if (Detail::LayerValueType().read(value, &layer, m_ctx)) object->SetLayer(layer);
    } else if (key == "active") {
        bool active = true;
        if (Detail::ReadBool(value, active, m_ctx)) object->SetActive(active);
    } else if (key == "position") {
        Vector3 p;
        if (Codec<Vector3>::Read(value, p, m_ctx)) t->SetLocalPosition(p);
    } else if (key == "rotation") {
        Quaternion q;
        if (Codec<Quaternion>::Read(value, q, m_ctx)) t->SetLocalRotation(q);
    } else if (key == "scale") {
        Vector3 s;
        if (Codec<Vector3>::Read(value, s, m_ctx)) t->SetLocalScale(s);
    } else {
        return false;
    }
    return true;
}

GameObject* SceneBuilder::BuildNode(const Json& node, Transform* parent, const std::string& defaultName) {
    if (!IsObject(node)) {
        m_ctx.Expected("an object {\"name\", \"components\", \"children\", ...} or a template instance "
                       "{\"$template\": path, ...}",
                       node);
        return nullptr;
    }
    // An instance takes its name from the copied template unless the node gives one, so
    // `defaultName` plays no part in it.
    if (FindMember(node, "$template")) return BuildInstance(node, parent);
    // The charge comes before the creation, so a refusal leaves no half-built object behind.
    if (!Charge(1)) return nullptr;
    // Every object starts inactive under an inactive holder: nothing runs until the load activates it.
    GameObject* object = GameObject::Create(defaultName, parent, false);
    if (parent == m_holder) m_session.AddCreatedRoot(object);
    // The flag is kept aside and applied last, so components and children are attached while the
    // object is still inactive. A node without "active", or with an unreadable value, ends up
    // active.
    bool active = true;
    // Remembered here and built after the loop, so the order of keys in the JSON does not matter:
    // components come before children in either case.
    const Json* components = nullptr;
    const Json* children = nullptr;
    for (size_t i = 0; i < SizeOf(node); ++i) {
        const std::string& key = MemberKey(node, i);
        const Json& value = MemberValue(node, i);
        if (key == "$id") {
            std::string id;
            // The result is ignored on purpose of control flow: a bad id is reported, yet the
            // object is still built so that problems further down are found too.
            RegisterId(value, object, id);
        } else if (key == "components") {
            components = &value;
        } else if (key == "children") {
            children = &value;
        } else if (key == "active") {
            ReadScope scope(m_ctx, key);
            Detail::ReadBool(value, active, m_ctx);
        } else if (!ReadObjectKey(object, key, value)) {
            ReadScope scope(m_ctx, key);
            m_ctx.Error("unknown key '" + JsonPointer::Shorten(key) + "' of an object (expected " +
                        kObjectKeys + ")");
        }
    }
    if (components) {
        ReadScope scope(m_ctx, "components");
        BuildComponents(object, *components);
    }
    if (children) {
        ReadScope scope(m_ctx, "children");
        BuildChildren(object, *children);
    }
    object->SetActive(active);
    return object;
}

void SceneBuilder::BuildChildren(GameObject* object, const Json& list) {
    if (!IsArray(list)) {
        m_ctx.Expected("a list of child objects", list);
        return;
    }
    for (size_t i = 0; i < SizeOf(list); ++i) {
        ReadScope scope(m_ctx, i);
        // The child is already attached through its parent transform, so the returned pointer is
        // not needed. A null result just means the next child is tried.
        BuildNode(ElementAt(list, i), object->transform(), "GameObject");
    }
}

// Creates and attaches the components of a list but reads none of their fields; those wait in
// m_components for ReadValues. An unusable entry is reported and skipped.
void SceneBuilder::BuildComponents(GameObject* object, const Json& list) {
    if (!IsArray(list)) {
        m_ctx.Expected("a list of components {\"$type\": name, ...}", list);
        return;
    }
    const TypeRegistry& types = m_session.Types();
    for (size_t i = 0; i < SizeOf(list); ++i) {
        ReadScope scope(m_ctx, i);
        const Json& node = ElementAt(list, i);
        if (!IsObject(node)) {
            m_ctx.Expected("a component {\"$type\": name, ...}", node);
            continue;
        }
        const Json* typeName = FindMember(node, "$type");
        if (!typeName) {
            m_ctx.Error("a component needs \"$type\"");
            continue;
        }
        const TypeInfo* type = nullptr;
        std::unique_ptr<Component> made;
        {
            // This scope closes before the entry is queued, so errors about the type point at
            // "$type" while the stored pointer is that of the component itself.
            ReadScope typeScope(m_ctx, "$type");
            type = IsString(*typeName) ? types.Find(StringOf(*typeName)) : nullptr;
            if (!IsString(*typeName)) {
                m_ctx.Expected("a component type name", *typeName);
            } else if (!type) {
                m_ctx.Error("unknown type '" + JsonPointer::Shorten(StringOf(*typeName)) + "'");
            } else if (!type->IsComponent()) {
                m_ctx.Error("the type " + type->Name() + " is not a component");
            } else if (type->Name() == "Transform") {
                m_ctx.Error("every object has its Transform; give its pose with the object's position, "
                            "rotation and scale");
            } else {
                // Creation may throw. Catching it here ties the failure to this entry, and `made`
                // stays null, so the loop moves on to the next one.
                try {
                    made = type->CreateComponent();
                    if (!made)
                        m_ctx.Error("the type " + type->Name() +
                                    " is abstract; name a concrete component type");
                } catch (const std::exception& e) {
                    m_ctx.Error("a " + type->Name() + " cannot be made: " + e.what());
                }
            }
        }
        if (!made) continue;
        // A refused charge ends the whole list, not just this entry. The component is not attached
        // yet, so its unique_ptr destroys it.
        if (!Charge(1)) return;
        Component* component = object->AddComponent(std::move(made));
        if (const Json* id = FindMember(node, "$id")) {
            std::string text;
            RegisterId(*id, component, text);
        }
        // Keeps the address of the JSON node and a copy of the pointer text, since the scopes that
        // built that text are gone by the time ReadValues runs.
        m_components.push_back({component, type, &node, m_ctx.Pointer()});
    }
}

GameObject* SceneBuilder::BuildInstance(const Json& node, Transform* parent) {
    const Json& pathValue = *FindMember(node, "$template");
    std::string path;
    {
        ReadScope scope(m_ctx, "$template");
        if (!IsString(pathValue)) {
            m_ctx.Expected("a path to a template file", pathValue);
            return nullptr;
        }
        std::string error;
        auto normalized = ContentPath::Normalize(StringOf(pathValue), error);
        if (!normalized) {
            m_ctx.Error("the template path '" + JsonPointer::Shorten(StringOf(pathValue)) +
                        "' is refused: " + error);
            return nullptr;
        }
        path = *normalized;
        const TemplatePrototype* prototype = m_session.RequestTemplate(path, error);
        if (!prototype) {
            if (m_session.IsTemplateOverBudget(path)) {
                // What this file would take from the instance is not there: the rest would be false errors.
                m_ctx.Error("the template '" + path + "' cannot be used: " + error +
                            " (the rest of this file is not checked)");
                m_session.StopReporting(m_file);
            } else if (!error.empty()) {
                m_ctx.Error("the template '" + path + "' cannot be used: " + error);
            }
            return nullptr;
        }
        if (!Charge(prototype->cost)) return nullptr;
        ObjectCopier copier(m_session.Types());
        GameObject* root = nullptr;
        try {
            root = copier.Copy(prototype->root.Get(), parent);
        } catch (const std::exception& e) {
            m_ctx.Error(std::string("the template '") + path + "' cannot be copied: " + e.what());
            return nullptr;
        }
        if (parent == m_holder) m_session.AddCreatedRoot(root);
        root->SetActive(prototype->root->IsActiveSelf());
        PendingInstance instance{root, IdTable(), nullptr, std::string()};
        for (const auto& [id, object] : prototype->ids.Entries())
            instance.inner.Add(id, copier.Redirect(object.Get()));
        m_instances.push_back(std::move(instance));
    }
    size_t index = m_instances.size() - 1;
    GameObject* root = m_instances[index].root;
    const Json* components = nullptr;
    const Json* children = nullptr;
    for (size_t i = 0; i < SizeOf(node); ++i) {
        const std::string& key = MemberKey(node, i);
        const Json& value = MemberValue(node, i);
        if (key == "$template") continue;
        if (key == "$id") {
            std::string id;
            if (RegisterId(value, root, id)) {
                for (const auto& [inner, object] : m_instances[index].inner.Entries())
                    m_ids.Add(id + "/" + inner, object.Get());
            }
        } else if (key == "overrides") {
            ReadScope scope(m_ctx, key);
            m_instances[index].overrides = &value;
            m_instances[index].pointer = m_ctx.Pointer();
        } else if (key == "components") {
            components = &value;
        } else if (key == "children") {
            children = &value;
        } else if (!ReadObjectKey(root, key, value)) {
            ReadScope scope(m_ctx, key);
            m_ctx.Error("unknown key '" + JsonPointer::Shorten(key) + "' of a template instance (expected " +
                        kInstanceKeys + ")");
        }
    }
    if (components) {
        ReadScope scope(m_ctx, "components");
        BuildComponents(root, *components);
    }
    if (children) {
        ReadScope scope(m_ctx, "children");
        BuildChildren(root, *children);
    }
    return root;
}

// Runs the second pass, once the trees are complete and their ids are known. Each queued entry
// restores its own pointer first, so errors name the place in the file where the value stands.
void SceneBuilder::ReadValues() {
    for (const PendingComponent& pending : m_components) {
        m_ctx.SetPointer(pending.pointer);
        m_ctx.SetMode(FieldsMode::Full);
        void* self = pending.type->FromObject(pending.component);
        // "$type" and "$id" were dealt with in BuildComponents but are still members of the entry,
        // so they are named here apart from the fields.
        pending.type->ReadFields(self, *pending.json, m_ctx, FieldsMode::Full, {"$type", "$id"});
    }
    // Overrides must come after the full reads. They can also reach a component that the instance
    // itself added, and reading its fields afterwards could undo the override.
    for (PendingInstance& instance : m_instances)
        if (instance.overrides) ApplyOverrides(instance);
    // Clears the place so that a later error does not carry the pointer of the last value read.
    m_ctx.SetPointer(std::string());
}

void SceneBuilder::ApplyOverrides(PendingInstance& instance) {
    m_ctx.SetPointer(instance.pointer);
    const Json& list = *instance.overrides;
    if (!IsArray(list)) {
        m_ctx.Expected("a list of overrides {\"target\" or \"object\", \"component\", \"fields\"}", list);
        return;
    }
    for (size_t i = 0; i < SizeOf(list); ++i) {
        ReadScope scope(m_ctx, i);
        ApplyOverride(instance, ElementAt(list, i));
    }
}

void SceneBuilder::ApplyOverride(PendingInstance& instance, const Json& entry) {
    if (!IsObject(entry)) {
        m_ctx.Expected("an override {\"target\" or \"object\", \"component\", \"fields\"}", entry);
        return;
    }
    OverrideKeys keys;
    const bool good = ReadOverrideKeys(entry, keys);
    if (!keys.fields) {
        m_ctx.Error("an override needs \"fields\"");
        return;
    }
    if (keys.target && keys.object) {
        m_ctx.Error("an override names its target either by \"target\" (an id of the template) or by "
                    "\"object\" (a path), not both");
        return;
    }
    GameObject* object = instance.root;
    Component* targetComponent = nullptr;
    if (!FindOverrideTarget(instance, keys, object, targetComponent) || !object) return;
    if (keys.component && !PickOverrideComponent(*keys.component, *object, targetComponent)) return;
    if (!good) return;
    ReadScope inner(m_ctx, "fields");
    if (targetComponent) {
        const TypeInfo* type = m_session.Types().TypeOf(*targetComponent);
        m_ctx.SetMode(FieldsMode::Merge);
        type->ReadFields(type->FromObject(targetComponent), *keys.fields, m_ctx, FieldsMode::Merge);
        m_ctx.SetMode(FieldsMode::Full);
    } else {
        OverrideObjectKeys(*object, *keys.fields);
    }
}

bool SceneBuilder::ReadOverrideKeys(const Json& entry, OverrideKeys& keys) {
    bool good = true;
    for (size_t k = 0; k < SizeOf(entry); ++k) {
        const std::string& key = MemberKey(entry, k);
        const Json* value = &MemberValue(entry, k);
        if (key == "target") {
            keys.target = value;
        } else if (key == "object") {
            keys.object = value;
        } else if (key == "component") {
            keys.component = value;
        } else if (key == "fields") {
            keys.fields = value;
        } else {
            ReadScope inner(m_ctx, key);
            m_ctx.Error("unknown key '" + JsonPointer::Shorten(key) +
                        "' of an override (expected target, object, component, fields)");
            good = false;
        }
    }
    return good;
}

bool SceneBuilder::FindOverrideTarget(PendingInstance& instance, const OverrideKeys& keys,
                                      GameObject*& object, Component*& targetComponent) {
    if (keys.target) {
        ReadScope inner(m_ctx, "target");
        Object* found = IsString(*keys.target) ? instance.inner.Find(StringOf(*keys.target)) : nullptr;
        if (!IsString(*keys.target)) {
            m_ctx.Expected("an id of the template", *keys.target);
            return false;
        }
        if (!found) {
            m_ctx.Error("the template has no id '" + JsonPointer::Shorten(StringOf(*keys.target)) + "'");
            return false;
        }
        if (auto* c = dynamic_cast<Component*>(found)) {
            targetComponent = c;
            object = c->gameObject();
        } else {
            object = dynamic_cast<GameObject*>(found);
        }
    } else if (keys.object) {
        ReadScope inner(m_ctx, "object");
        if (!IsString(*keys.object)) {
            m_ctx.Expected("a path of object names below the template's root (\"\" for the root)",
                           *keys.object);
            return false;
        }
        if (!StringOf(*keys.object).empty()) {
            Transform* t = instance.root->transform()->Find(StringOf(*keys.object));
            if (!t) {
                m_ctx.Error("the template has no object at '" + JsonPointer::Shorten(StringOf(*keys.object)) +
                            "'");
                return false;
            }
            object = t->gameObject();
        }
    }
    return true;
}

bool SceneBuilder::PickOverrideComponent(const Json& component, GameObject& object,
                                         Component*& targetComponent) {
    ReadScope inner(m_ctx, "component");
    if (targetComponent) {
        m_ctx.Error("the target is a component already; \"component\" names a component of a target object");
        return false;
    }
    const TypeRegistry& types = m_session.Types();
    const TypeInfo* type = IsString(component) ? types.Find(StringOf(component)) : nullptr;
    if (!type || !type->IsComponent()) {
        m_ctx.Expected("a component type name", component);
        return false;
    }
    for (const auto& candidate : object.Components()) {
        const TypeInfo* t = types.TypeOf(*candidate);
        if (t && t->IsA(*type) && candidate.get() != object.transform()) {
            targetComponent = candidate.get();
            break;
        }
    }
    if (!targetComponent) {
        m_ctx.Error("the object '" + object.Name() + "' of the template has no " + type->Name());
        return false;
    }
    return true;
}

void SceneBuilder::OverrideObjectKeys(GameObject& object, const Json& fields) {
    if (!IsObject(fields)) {
        m_ctx.Expected("an object of the object's keys (name, tag, layer, active, position, rotation, scale)",
                       fields);
        return;
    }
    for (size_t k = 0; k < SizeOf(fields); ++k) {
        const std::string& key = MemberKey(fields, k);
        if (!ReadObjectKey(&object, key, MemberValue(fields, k))) {
            ReadScope keyScope(m_ctx, key);
            m_ctx.Error("unknown key '" + JsonPointer::Shorten(key) +
                        "' of an object (expected name, tag, layer, active, position, rotation, scale; "
                        "name a \"component\" to override its fields)");
        }
    }
}

} // namespace Tallowmere::Engine
