/*
 * Makes new object trees from scene objects and templates. The overloads reduce their arguments to
 * an InstantiateOptions and meet in InstantiateTree, which copies through an ObjectCopier, sets
 * the pose and activates the copy last. A template source is resolved before that: Resolve hands
 * back the prototype it remembers for the current world, or loads the file through a LoadSession
 * and remembers the result. Copying needs a current world and throws without one.
 */
#include "engine/content/Instantiate.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPath.h"
#include "engine/content/LoadSession.h"
#include "engine/content/ObjectCopier.h"
#include "engine/content/TemplateStore.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

#include <stdexcept>

namespace Tallowmere::Engine {

namespace Detail {

void ThrowNoOriginal() {
    throw std::invalid_argument("The object you want to instantiate is absent");
}

void ThrowNoRootComponent(GameObject* original, const char* typeName) {
    throw std::invalid_argument("The template '" + original->Name() + "' has no " + ShortTypeName(typeName) +
                                " on its root");
}

GameObject* InstantiateTree(GameObject* original, const InstantiateOptions& options, const Object* find,
                            Object** counterpart) {
    if (!original || !original->IsAlive()) ThrowNoOriginal();
    if (!World::Current()) throw std::logic_error("Instantiate needs a world");
    Transform* source = original->transform();
    const bool keepWorldPose = options.parent == nullptr;
    // With a parent these two values are placeholders that are not applied: the copy keeps the
    // template's local pose, so a template at local (1, 0, 0) sits at (1, 0, 0) below its new
    // parent.
    Vector3 worldPosition = keepWorldPose ? source->Position() : Vector3(0.0f);
    Quaternion worldRotation = keepWorldPose ? source->Rotation() : Quaternion(1, 0, 0, 0);

    ObjectCopier copier(TypeRegistry::Global());
    GameObject* copy = copier.Copy(original, options.parent);
    Transform* t = copy->transform();
    // The original may have a parent of its own, so its local pose alone could put a root copy
    // somewhere else.
    if (keepWorldPose) t->SetPositionAndRotation(worldPosition, worldRotation);
    // An option replaces just its own part of the pose: a position given alone leaves the rotation
    // as it was.
    if (options.position && options.rotation) {
        t->SetPositionAndRotation(*options.position, *options.rotation);
    } else if (options.position) {
        t->SetPosition(*options.position);
    } else if (options.rotation) {
        t->SetRotation(*options.rotation);
    }
    // Looked up before activation, because the handlers that activation runs may change or destroy
    // parts of the tree.
    if (counterpart) *counterpart = copier.Redirect(const_cast<Object*>(find));
    // Comes last so that handlers see the final parent and pose. An original whose own flag is off
    // gives an inactive copy, whatever the options say.
    if (!options.inactive && original->IsActiveSelf()) copy->SetActive(true);
    return copy;
}

} // namespace Detail

GameObject* Instantiate(GameObject* original, const InstantiateOptions& options) {
    return Detail::InstantiateTree(original, options, nullptr, nullptr);
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    return Detail::InstantiateTree(original, InstantiateOptions{parent, {}, {}, false}, nullptr, nullptr);
}

GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Detail::InstantiateTree(original, InstantiateOptions{parent, position, rotation, false}, nullptr,
                                   nullptr);
}

GameObject* Instantiate(const TemplateSource& source, const InstantiateOptions& options) {
    return Detail::InstantiateTree(source.Resolve(), options, nullptr, nullptr);
}

GameObject* InstantiateTemplate(std::string_view path, const InstantiateOptions& options) {
    TemplateSource source{std::string(path)};
    return Instantiate(source, options);
}

// --- Template sources
// ---------------------------------------------------------------------------------------

GameObject* TemplateSource::Resolve() const {
    // A path takes precedence over a directly set object.
    if (!m_path.empty()) {
        World* world = World::Current();
        if (!world) throw std::logic_error("Templates load into a world");
        // A prototype belongs to one world, so after a change of world the remembered one is
        // passed over and the file is requested again.
        if (GameObject* cached = m_resolved.Get(); cached && cached->GetWorld() == world) return cached;
        std::string error;
        auto path = ContentPath::Normalize(m_path, error);
        if (!path) throw std::invalid_argument("The template path '" + m_path + "' is refused: " + error);
        ContentLibrary& library = ContentLibrary::Main();
        LoadSession session(library, LoadSession::Mode::Load);
        const TemplatePrototype* prototype = session.RequestTemplate(*path, error);
        // Problems inside the file are reported already; say why only when nothing else did.
        if (!prototype && session.IssueCount() == 0)
            session.Report(*path, "", "the template cannot be loaded: " + error);
        // Throws ContentError with the collected problems if there are any, after undoing what the
        // session created.
        session.Finish();
        if (!prototype) throw ContentError({{*path, "", "the template cannot be loaded"}});
        m_resolved = prototype->root.Get();
        return prototype->root.Get();
    }
    if (GameObject* object = m_object.Get()) return object;
    // Tells a reference that once pointed at an object from one that was never filled in.
    if (m_object.WasSet()) throw std::invalid_argument("The template object has been destroyed");
    throw std::invalid_argument("No template is set");
}

} // namespace Tallowmere::Engine
