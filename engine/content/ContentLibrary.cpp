/*
 * Ties files, types, settings and an asset database together, and keeps the program-wide library
 * in a function-local static. Main builds that library on first use and again when the content
 * root changes, unless SetMain supplied one.
 */
#include "engine/content/ContentLibrary.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/DiskContentFiles.h"
#include "engine/content/JsonParser.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Tallowmere::Engine {

namespace {
// Incremented before use, so the first library gets 1 and no library gets 0 as its id.
uint64_t g_nextLibraryId = 0;

struct MainState {
    std::shared_ptr<ContentLibrary> library;
    std::string root;
    bool explicitlySet = false;
};
MainState& Main() {
    static MainState state;
    return state;
}
} // namespace

ContentLibrary::ContentLibrary(std::shared_ptr<ContentFiles> files)
    : ContentLibrary(std::move(files), TypeRegistry::Global()) {}

// The AssetDatabase constructor calls Types() on this half-built library, so m_types must stay
// declared before m_assets.
ContentLibrary::ContentLibrary(std::shared_ptr<ContentFiles> files, TypeRegistry& types)
    : m_files(std::move(files)), m_types(types), m_assets(std::make_unique<AssetDatabase>(*this)),
      m_id(++g_nextLibraryId) {
    ReadSettings();
}

ContentLibrary::~ContentLibrary() = default;

void ContentLibrary::ReadSettings() {
    const std::string file = ProjectSettings::kFileName;
    // Project settings are optional: without the file the defaults stay and no issue is recorded.
    if (!m_files->Exists(file)) return;
    std::string error;
    auto bytes = m_files->Read(file, error);
    if (!bytes) {
        m_settingsIssues.push_back({file, "", error});
        return;
    }
    std::string pointer;
    auto document = JsonParser::Parse(*bytes, error, pointer);
    if (!document) {
        m_settingsIssues.push_back({file, pointer, error});
        return;
    }
    m_settings.Read(*document, file, m_settingsIssues);
}

ContentLibrary& ContentLibrary::Main() {
    // Fully qualified, because a plain Main() here would name this member function and recurse.
    MainState& state = ::Tallowmere::Engine::Main();
    if (!state.library || (!state.explicitlySet && state.root != Application::ContentRoot())) {
        state.root = Application::ContentRoot();
        state.library = std::make_shared<ContentLibrary>(std::make_shared<DiskContentFiles>(state.root));
        state.explicitlySet = false;
        for (const ContentIssue& issue : state.library->SettingsIssues())
            Log::Error(issue.ToString());
    }
    return *state.library;
}

void ContentLibrary::SetMain(std::shared_ptr<ContentLibrary> library) {
    MainState& state = ::Tallowmere::Engine::Main();
    state.library = std::move(library);
    // Null clears the flag, and the empty library pointer makes the next Main() call build one
    // from the content root.
    state.explicitlySet = state.library != nullptr;
    state.root.clear();
}

} // namespace Tallowmere::Engine
