#pragma once
// One load in progress (a scene, a template, an asset, or a whole check): the problems found so far, the
// asset files whose fields are still to be read, the template files being built (to catch cycles) and
// what the load created. A load either completes with no problem, or undoes everything it made and
// throws ContentError with every problem; a check keeps going and only collects. Internal to the content
// library.

#include "engine/content/AssetDatabase.h"
#include "engine/content/ContentIssue.h"
#include "engine/content/JsonAccess.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class ContentLibrary;
class DataAsset;
class GameObject;
class ProjectSettings;
class ReadContext;
class TemplateStore;
class TypeRegistry;
class World;
struct TemplatePrototype;

class LoadSession {
public:
    enum class Mode { Load, Check };
    // Objects and components one load may create (nested templates multiply quickly); in a check, one file
    // (the templates and asset files it names have budgets of their own).
    static constexpr size_t kMaxObjects = 200000;
    // Objects and components a whole check may create.
    static constexpr size_t kMaxCheckedObjects = 5 * kMaxObjects;
    // Template files nested inside one another.
    static constexpr size_t kMaxTemplateDepth = 16;
    // Problems listed for one load; more are counted but not kept.
    static constexpr size_t kMaxListedIssues = 500;

    LoadSession(ContentLibrary& library, Mode mode);
    ~LoadSession();
    LoadSession(const LoadSession&) = delete;
    LoadSession& operator=(const LoadSession&) = delete;

    ContentLibrary& Library() { return m_library; }
    const TypeRegistry& Types() const;
    const ProjectSettings& Settings() const;
    bool IsCheck() const { return m_mode == Mode::Check; }
    World* GetWorld() const { return m_world; }

    void Report(const std::string& file, const std::string& pointer, std::string message);
    // Every problem found, also those past the listed ones.
    size_t IssueCount() const { return m_issueCount; }
    const std::vector<ContentIssue>& Issues() const { return m_issues; }

    // Reports in the file what keeps a document from being one content file (its stray top-level keys).
    void ReportTopLevel(const std::string& path, const Json& document);
    // A file's document. Null when it cannot be read (`error` says why, for the caller to report where it
    // was named) or parsed (reported in the file itself, once per load; `error` is then empty).
    std::shared_ptr<const Json> Parse(const std::string& path, std::string& error);

    // --- Data assets ---
    // The asset named by "path.json(#id)", reporting through `from` when it cannot be had.
    DataAsset* RequestAsset(std::string_view reference, ReadContext& from);
    // The assets of a file, created (their fields are read by FinishAssets). Null with `error`.
    AssetDatabase::File* RequestAssetFile(const std::string& path, std::string& error,
                                          std::shared_ptr<const Json> document = nullptr);
    // Reads the fields of every asset created so far, and of those their fields name.
    void FinishAssets();

    // --- Templates ---
    // A template file's loaded original in the current world, built when needed. Null with `error`.
    const TemplatePrototype* RequestTemplate(const std::string& path, std::string& error);
    // A template path found in a value: normalized and checked to exist; a check also verifies, at the end,
    // that it loads and that its root has a `rootType` component (when given).
    std::optional<std::string> CheckTemplatePath(std::string_view path, const std::string& rootType,
                                                 ReadContext& from);

    // --- Budgets ---
    // A check counts what each file makes against that file's budget, so that a large file costs no other
    // file anything. A file that goes over its budget is reported once and then no more: what it left
    // unbuilt would only give false errors. BeginFile and EndFile pair around a file; a load has one
    // budget in all and ignores them.
    void BeginFile(const std::string& path);
    void EndFile();
    // BeginFile for the time it lives.
    class FileScope {
    public:
        FileScope(LoadSession& session, const std::string& path) : m_session(session) {
            session.BeginFile(path);
        }
        ~FileScope() { m_session.EndFile(); }
        FileScope(const FileScope&) = delete;
        FileScope& operator=(const FileScope&) = delete;

    private:
        LoadSession& m_session;
    };
    // Counts objects and components against the current budget; false (reported once) when over.
    bool Charge(size_t count, const std::string& file, const std::string& pointer);
    // Nothing more is reported for `file`.
    void StopReporting(const std::string& file);
    // A template whose file went over its budget (check only).
    bool IsTemplateOverBudget(const std::string& path) const;
    // The whole check went over kMaxCheckedObjects; it ends there.
    bool IsCheckOverBudget() const { return m_checkOverBudget; }
    // Roots the load created (scene roots, template originals); destroyed when the load fails.
    void AddCreatedRoot(GameObject* root);

    // Ends the load: reads pending asset fields, runs the checks kept for the end, then either keeps what
    // was made or (with problems, when loading) undoes it and throws ContentError.
    void Finish();

private:
    // Parses and builds a template file that is not in the store yet.
    const TemplatePrototype* BuildTemplate(const std::string& path, TemplateStore& store, std::string& error);
    void Rollback();
    void RunRootChecks();

    struct RootCheck {
        std::string path;
        std::string rootType;
        std::string file;
        std::string pointer;
    };

    ContentLibrary& m_library;
    Mode m_mode;
    World* m_world;
    std::vector<ContentIssue> m_issues;
    size_t m_issueCount = 0;
    std::map<std::string, std::string> m_unreadable; // path -> error, parse failures included
    std::vector<std::string> m_createdAssetFiles;
    std::vector<std::string> m_createdTemplates;
    std::vector<Ref<GameObject>> m_createdRoots;
    std::deque<AssetDatabase::File*> m_pendingAssets;
    std::vector<std::string> m_templateStack;
    std::vector<RootCheck> m_rootChecks;
    struct Budget {
        std::string file;
        size_t objects = 0;
        bool over = false;
    };
    std::vector<Budget> m_budgets; // innermost last; the first is the whole load's
    size_t m_objects = 0;          // everything this session made
    bool m_checkOverBudget = false;
    std::set<std::string, std::less<>> m_stopped; // files no longer reported
    bool m_finished = false;
};

} // namespace Tallowmere::Engine
