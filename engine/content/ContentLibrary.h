#pragma once
// One content tree: where its files come from, the types it may name, its project settings (layers and
// tags) and its asset database. The program's library reads Application::ContentRoot() from disk; tests
// set an in-memory one with SetMain.

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentIssue.h"
#include "engine/content/ProjectSettings.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tallowmere::Engine {

class AssetDatabase;
class TypeRegistry;

class ContentLibrary {
public:
    explicit ContentLibrary(std::shared_ptr<ContentFiles> files);
    ContentLibrary(std::shared_ptr<ContentFiles> files, TypeRegistry& types);
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    // The program's library: the one given to SetMain, else one over Application::ContentRoot() (made
    // anew when that root changes). Problems of its project.json are logged as errors.
    static ContentLibrary& Main();
    // Replaces the program's library (null: back to Application::ContentRoot()). Assets of the previous
    // one are released and read as absent.
    static void SetMain(std::shared_ptr<ContentLibrary> library);

    ContentFiles& Files() { return *m_files; }
    const ContentFiles& Files() const { return *m_files; }
    TypeRegistry& Types() { return m_types; }
    const TypeRegistry& Types() const { return m_types; }
    const ProjectSettings& Settings() const { return m_settings; }
    ProjectSettings& Settings() { return m_settings; }
    AssetDatabase& Assets() { return *m_assets; }
    // Problems found in project.json when the library was made.
    const std::vector<ContentIssue>& SettingsIssues() const { return m_settingsIssues; }
    // Unique for the process; template stores use it to notice a library change.
    uint64_t Id() const { return m_id; }

private:
    void ReadSettings();

    std::shared_ptr<ContentFiles> m_files;
    TypeRegistry& m_types;
    ProjectSettings m_settings;
    std::vector<ContentIssue> m_settingsIssues;
    std::unique_ptr<AssetDatabase> m_assets;
    uint64_t m_id;
};

} // namespace Tallowmere::Engine
