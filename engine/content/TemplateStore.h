#pragma once
// The template files loaded into one world: each file's object tree is built once, as an original that
// never runs (it sits under an inactive holder object, "[Templates]", kept across scene changes), and
// Instantiate copies it. A world module, so the originals go with their world.

#include "engine/content/ContentIssue.h"
#include "engine/content/IdTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldModule.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tallowmere::Engine {

class ContentLibrary;
class World;

struct TemplatePrototype {
    std::string path;
    Ref<GameObject> root;
    // The file's local ids, those inside nested instances as "instanceId/innerId".
    IdTable ids;
    // Objects and components in the tree.
    size_t cost = 0;
    // False when the file had problems (kept only while checking content).
    bool complete = true;
    // The file went over its object budget: nothing may use it (kept only while checking content).
    bool overBudget = false;
};

class TemplateStore final : public WorldModule {
public:
    static constexpr const char* kHolderName = "[Templates]";

    explicit TemplateStore(World& world);
    ~TemplateStore() override;

    // The store of `world` for `library`; it forgets its templates when asked for another library.
    static TemplateStore& For(World& world, const ContentLibrary& library);

    const TemplatePrototype* Find(const std::string& path) const;
    TemplatePrototype& Add(std::string path, GameObject* root, IdTable ids, size_t cost, bool complete);
    // Destroys the original of a template.
    void Remove(const std::string& path);
    void Clear();

    // A template that could not be loaded on its own. Content does not change while its library lives, so
    // asked for again (a retry, a key held down) it fails at once with the same problems, instead of
    // being built again, which a large template would make a long freeze each time.
    struct Failure {
        std::vector<ContentIssue> issues;
        std::string error;
    };
    void AddFailure(const std::string& path, Failure failure);
    const Failure* FindFailure(const std::string& path) const;
    size_t Count() const { return m_prototypes.size(); }

    // The inactive holder the originals (and scenes being loaded) sit under.
    Transform* Holder();
    // Whether an object belongs to a template original.
    bool IsOriginal(const GameObject* object) const;

    void Shutdown(World& world) override;

private:
    World& m_world;
    uint64_t m_libraryId = 0;
    std::map<std::string, std::unique_ptr<TemplatePrototype>> m_prototypes;
    std::map<std::string, Failure> m_failures;
    Ref<GameObject> m_holder;
};

} // namespace Tallowmere::Engine
