#pragma once
// A template to spawn from: a template file ("enemies/runner.json", loaded once per world) or any scene
// object, live or inactive. In content a template reference is a path, or {"$ref": id} for an object of
// the same file. TemplateRef<T> also says which component the template's root carries; Instantiate with
// it returns that component of the copy. check-content verifies that the root has one.

#include "engine/core/GameObject.h"

#include <string>

namespace Tallowmere::Engine {

class TemplateSource {
public:
    TemplateSource() = default;
    // A template file, by path relative to the content root.
    explicit TemplateSource(std::string path) : m_path(std::move(path)) {}
    // A scene object used as the template.
    explicit TemplateSource(GameObject* object) : m_object(object) {}

    const std::string& Path() const { return m_path; }
    GameObject* SceneObject() const { return m_object.Get(); }
    bool IsFile() const { return !m_path.empty(); }
    // Set to a file, or to a scene object that still exists.
    bool IsSet() const { return IsFile() || m_object; }
    explicit operator bool() const { return IsSet(); }

    void SetPath(std::string path) {
        m_path = std::move(path);
        m_object = nullptr;
        m_resolved = nullptr;
    }
    void SetSceneObject(GameObject* object) {
        m_path.clear();
        m_object = object;
        m_resolved = nullptr;
    }

    // The object to copy: the template file's original in the current world (loading it the first time;
    // a ContentError when it cannot be loaded), or the scene object. Throws std::invalid_argument when
    // nothing is set or the scene object is gone.
    GameObject* Resolve() const;

    friend bool operator==(const TemplateSource& a, const TemplateSource& b) {
        return a.m_path == b.m_path && a.m_object.Get() == b.m_object.Get();
    }

private:
    std::string m_path;
    Ref<GameObject> m_object;
    mutable Ref<GameObject> m_resolved;
};

template <class T = GameObject>
class TemplateRef : public TemplateSource {
public:
    using RootType = T;
    using TemplateSource::TemplateSource;
    TemplateRef() = default;
};

} // namespace Tallowmere::Engine
