#include "engine/content/SceneLoader.h"

#include "engine/content/ContentFileKind.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPath.h"
#include "engine/content/LoadSession.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/TemplateStore.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Tallowmere::Engine {

std::vector<GameObject*> LoadScene(std::string_view path, LoadSceneMode mode) {
    return LoadScene(ContentLibrary::Main(), path, mode);
}

std::vector<GameObject*> LoadScene(ContentLibrary& library, std::string_view path, LoadSceneMode mode) {
    World* world = World::Current();
    if (!world) throw std::logic_error("LoadScene needs a world");
    std::string error;
    auto normalized = ContentPath::Normalize(path, error);
    if (!normalized)
        throw std::invalid_argument("The scene path '" + std::string(path) + "' is refused: " + error);

    std::vector<GameObject*> roots;
    {
        LoadSession session(library, LoadSession::Mode::Load);
        std::shared_ptr<const Json> document = session.Parse(*normalized, error);
        if (!document) {
            if (!error.empty()) session.Report(*normalized, "", error);
        } else if (ClassifyContent(*document) != ContentFileKind::Scene) {
            session.ReportTopLevel(*normalized, *document);
            session.Report(*normalized, "", "expected a scene file: an object with the single key \"scene\"");
        } else {
            TemplateStore& store = TemplateStore::For(*world, library);
            SceneBuilder builder(session, *normalized);
            roots = builder.BuildScene(JsonAccess::MemberValue(*document, 0), store.Holder());
            builder.ReadValues();
        }
        session.Finish();
    }
    if (mode == LoadSceneMode::Single) {
        world->UnloadScene();
    }
    // Out of the inactive holder, in file order: each root's tree wakes as it arrives.
    for (GameObject* root : roots)
        if (root->IsAlive()) root->transform()->SetParent(nullptr, false);
    return roots;
}

} // namespace Tallowmere::Engine
