#include "engine/content/LoadSession.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentFileKind.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPath.h"
#include "engine/content/JsonParser.h"
#include "engine/content/JsonPointer.h"
#include "engine/content/ReadContext.h"
#include "engine/content/SceneBuilder.h"
#include "engine/content/TemplateStore.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Tallowmere::Engine {

using namespace JsonAccess;

namespace {

std::string TooManyObjects() {
    return "the content makes more than " + std::to_string(LoadSession::kMaxObjects) +
           " objects and components";
}

} // namespace

LoadSession::LoadSession(ContentLibrary& library, Mode mode)
    : m_library(library), m_mode(mode), m_world(World::Current()) {
    m_budgets.push_back({});
}

LoadSession::~LoadSession() {
    // An exception left the load before it finished: undo it.
    if (!m_finished && m_mode == Mode::Load) Rollback();
}

const TypeRegistry& LoadSession::Types() const {
    return m_library.Types();
}

const ProjectSettings& LoadSession::Settings() const {
    return m_library.Settings();
}

void LoadSession::Report(const std::string& file, const std::string& pointer, std::string message) {
    if (m_checkOverBudget || m_stopped.count(file)) return;
    ContentIssue issue{file, pointer, std::move(message)};
    // The same problem reached twice (a file named from two places) is reported once.
    for (size_t i = m_issues.size(); i-- > 0 && i + 8 >= m_issues.size();)
        if (m_issues[i] == issue) return;
    ++m_issueCount;
    if (m_issues.size() < kMaxListedIssues) {
        m_issues.push_back(std::move(issue));
    } else if (m_issues.size() == kMaxListedIssues) {
        m_issues.push_back(
            {file, "",
             "more problems follow; only the first " + std::to_string(kMaxListedIssues) + " are listed"});
    }
}

void LoadSession::ReportTopLevel(const std::string& path, const Json& document) {
    for (const TopLevelProblem& problem : TopLevelProblems(document))
        Report(path, problem.pointer, problem.message);
}

std::shared_ptr<const Json> LoadSession::Parse(const std::string& path, std::string& error) {
    error.clear();
    // A file that failed before is not read again. An empty stored error means its problem has
    // already been reported at the exact place.
    if (auto it = m_unreadable.find(path); it != m_unreadable.end()) {
        error = it->second;
        return nullptr;
    }
    auto bytes = m_library.Files().Read(path, error);
    if (!bytes) {
        // A read failure is handed back, not reported, so that the caller can report it where the
        // file was named.
        m_unreadable[path] = error;
        return nullptr;
    }
    std::string parseError;
    std::string pointer;
    std::unique_ptr<Json> document = JsonParser::Parse(*bytes, parseError, pointer);
    if (!document) {
        Report(path, pointer, parseError);
        // The parse problem was just reported with its pointer, so callers get an empty error and
        // put a general one in its place.
        m_unreadable[path] = std::string();
        error.clear();
        return nullptr;
    }
    return std::shared_ptr<const Json>(std::move(document));
}

void LoadSession::BeginFile(const std::string& path) {
    if (IsCheck()) m_budgets.push_back({path, 0, false});
}

void LoadSession::EndFile() {
    if (IsCheck() && m_budgets.size() > 1) m_budgets.pop_back();
}

bool LoadSession::Charge(size_t count, const std::string& file, const std::string& pointer) {
    Budget& budget = m_budgets.back();
    if (budget.over || m_checkOverBudget) return false;
    if (budget.objects + count > kMaxObjects) {
        budget.over = true;
        if (!IsCheck()) {
            Report(file, pointer, TooManyObjects() + "; refused");
            return false;
        }
        Report(file, pointer, TooManyObjects() + "; refused (the rest of this file is not checked)");
        StopReporting(file);
        StopReporting(budget.file);
        return false;
    }
    if (IsCheck() && m_objects + count > kMaxCheckedObjects) {
        Report(file, pointer,
               "the content tree makes more than " + std::to_string(kMaxCheckedObjects) +
                   " objects and components in all; the check stops here");
        m_checkOverBudget = true;
        return false;
    }
    budget.objects += count;
    m_objects += count;
    return true;
}

void LoadSession::StopReporting(const std::string& file) {
    if (!file.empty()) m_stopped.insert(file);
}

bool LoadSession::IsTemplateOverBudget(const std::string& path) const {
    if (!m_world) return false;
    const TemplateStore* store = m_world->GetModule<TemplateStore>();
    const TemplatePrototype* prototype = store ? store->Find(path) : nullptr;
    return prototype && prototype->overBudget;
}

// Records a root for Rollback, which skips those destroyed in the meantime.
void LoadSession::AddCreatedRoot(GameObject* root) {
    m_createdRoots.emplace_back(root);
}

// --- Data assets
// --------------------------------------------------------------------------------------------

AssetDatabase::File* LoadSession::RequestAssetFile(const std::string& path, std::string& error,
                                                   std::shared_ptr<const Json> document) {
    AssetDatabase& db = m_library.Assets();
    if (AssetDatabase::File* file = db.FindFile(path)) return file;
    if (!document) {
        document = Parse(path, error);
        if (!document) {
            if (error.empty()) error = "the file has errors";
            return nullptr;
        }
    }
    ContentFileKind kind = ClassifyContent(*document);
    if (kind != ContentFileKind::Asset && kind != ContentFileKind::Assets) {
        ReportTopLevel(path, *document);
        error = std::string("the file holds ") +
                (kind == ContentFileKind::Unknown ? std::string("no content")
                                                  : std::string("a ") + ContentFileKindName(kind)) +
                ", not data assets";
        return nullptr;
    }
    FileScope budget(*this, path);
    AssetDatabase::File& file = db.AddFile(path);
    file.several = kind == ContentFileKind::Assets;
    file.document = document;
    m_createdAssetFiles.push_back(path);

    const TypeRegistry& types = Types();
    auto create = [&](const Json& node, const std::string& pointer, bool several) {
        auto report = [&](const std::string& where, std::string message) {
            Report(path, where, std::move(message));
        };
        if (!IsObject(node)) {
            report(pointer, "expected an asset {\"$type\": name, ...}, found " + Describe(node));
            return;
        }
        const Json* typeName = FindMember(node, "$type");
        std::string typePointer = pointer;
        JsonPointer::AppendKey(typePointer, "$type");
        if (!typeName) {
            report(pointer, "an asset needs \"$type\"");
            return;
        }
        const TypeInfo* type = IsString(*typeName) ? types.Find(StringOf(*typeName)) : nullptr;
        if (!IsString(*typeName)) {
            report(typePointer, "expected a data asset type name, found " + Describe(*typeName));
            return;
        }
        if (!type) {
            report(typePointer, "unknown type '" + JsonPointer::Shorten(StringOf(*typeName)) + "'");
            return;
        }
        if (!type->IsDataAsset()) {
            report(typePointer, "the type " + type->Name() + " is not a data asset");
            return;
        }
        if (!type->CanCreate()) {
            report(typePointer, "the type " + type->Name() + " is abstract; name a concrete data asset type");
            return;
        }
        std::string id;
        if (const Json* idValue = FindMember(node, "$id")) {
            std::string idPointer = pointer;
            JsonPointer::AppendKey(idPointer, "$id");
            if (!IsString(*idValue) || StringOf(*idValue).empty()) {
                report(idPointer, "expected a local id (a non-empty string), found " + Describe(*idValue));
                return;
            }
            id = StringOf(*idValue);
            if (id.find('/') != std::string::npos || id.find('#') != std::string::npos) {
                report(idPointer, "an asset id cannot contain '/' or '#'");
                return;
            }
            if (file.ids.Contains(id)) {
                report(idPointer, "the id '" + JsonPointer::Shorten(id) + "' is used twice in this file");
                return;
            }
        } else if (several) {
            report(pointer, "each asset of a file of several needs an \"$id\"");
            return;
        }
        if (!Charge(1, path, pointer)) return;
        Object* object = nullptr;
        try {
            object = type->ToObject(type->Create());
        } catch (const std::exception& e) {
            report(pointer, "a " + type->Name() + " cannot be made: " + e.what());
            return;
        }
        std::unique_ptr<DataAsset> asset(static_cast<DataAsset*>(object));
        asset->SetAssetLocation(path, several ? id : std::string());
        asset->SetName(id.empty() ? ContentPath::Stem(path) : id);
        if (!id.empty()) file.ids.Add(id, asset.get());
        file.types.push_back(type);
        file.nodes.push_back(&node);
        file.pointers.push_back(pointer);
        file.assets.push_back(std::move(asset));
    };

    if (kind == ContentFileKind::Asset) {
        create(MemberValue(*document, 0), "/asset", false);
    } else {
        const Json& list = MemberValue(*document, 0);
        if (!IsArray(list)) {
            Report(path, "/assets", "expected a list of assets, found " + Describe(list));
        } else {
            for (size_t i = 0; i < SizeOf(list); ++i) {
                std::string pointer = "/assets";
                JsonPointer::AppendIndex(pointer, i);
                create(ElementAt(list, i), pointer, true);
            }
        }
    }
    m_pendingAssets.push_back(&file);
    return &file;
}

// Resolves "path" or "path#id" to an asset, reporting failures at the place of the reference. The
// asset returned may still have unread fields; they are filled in by FinishAssets.
DataAsset* LoadSession::RequestAsset(std::string_view reference, ReadContext& from) {
    std::string_view pathPart;
    std::string_view idPart;
    ContentPath::SplitId(reference, pathPart, idPart);
    std::string error;
    auto path = ContentPath::Normalize(pathPart, error);
    if (!path) {
        from.Error("the asset path '" + JsonPointer::Shorten(reference) + "' is refused: " + error);
        return nullptr;
    }
    AssetDatabase::File* file = RequestAssetFile(*path, error);
    if (!file) {
        from.Error("the data asset '" + JsonPointer::Shorten(reference) + "' cannot be loaded: " + error);
        return nullptr;
    }
    if (idPart.empty()) {
        if (file->several) {
            from.Error("'" + *path + "' holds several assets; name one as \"" + *path + "#id\"");
            return nullptr;
        }
        // The file is known, but its one asset was rejected when the file was first requested.
        if (file->assets.empty()) {
            from.Error("the data asset '" + *path + "' cannot be loaded: the file has errors");
            return nullptr;
        }
        return file->assets.front().get();
    }
    Object* found = file->ids.Find(idPart);
    if (!found) {
        from.Error("'" + *path + "' has no asset with the id '" + JsonPointer::Shorten(idPart) + "'");
        return nullptr;
    }
    // The id table of an asset file is filled with data assets alone, which makes the cast valid.
    return static_cast<DataAsset*>(found);
}

void LoadSession::FinishAssets() {
    // Reading fields can request further asset files, which join the end of the queue, so the loop
    // runs until no file is left.
    while (!m_pendingAssets.empty()) {
        AssetDatabase::File* file = m_pendingAssets.front();
        m_pendingAssets.pop_front();
        ReadContext ctx(*this, file->path, &file->ids);
        for (size_t i = 0; i < file->assets.size(); ++i) {
            const TypeInfo* type = file->types[i];
            ctx.SetPointer(file->pointers[i]);
            ctx.SetMode(FieldsMode::Full);
            // The two names listed are the keys already used when the asset was created.
            type->ReadFields(type->FromObject(file->assets[i].get()), *file->nodes[i], ctx, FieldsMode::Full,
                             {"$type", "$id"});
        }
        // The nodes point into the document, so they are dropped before it is released.
        file->nodes.clear();
        file->pointers.clear();
        file->document.reset();
        file->complete = true;
    }
}

// --- Templates
// ------------------------------------------------------------------------------------------------

const TemplatePrototype* LoadSession::RequestTemplate(const std::string& path, std::string& error) {
    error.clear();
    if (!m_world) {
        error = "templates need a world";
        return nullptr;
    }
    TemplateStore& store = TemplateStore::For(*m_world, m_library);
    if (const TemplatePrototype* found = store.Find(path)) {
        if (found->overBudget) {
            error = "it makes more than " + std::to_string(kMaxObjects) + " objects and components";
            return nullptr;
        }
        if (!found->complete && !IsCheck()) {
            error = "the template has errors";
            return nullptr;
        }
        return found;
    }
    if (std::find(m_templateStack.begin(), m_templateStack.end(), path) != m_templateStack.end()) {
        std::string cycle;
        for (auto it = std::find(m_templateStack.begin(), m_templateStack.end(), path);
             it != m_templateStack.end(); ++it)
            cycle += *it + " -> ";
        error = "the templates form a cycle: " + cycle + path;
        return nullptr;
    }
    if (m_templateStack.size() >= kMaxTemplateDepth) {
        error = "templates nest more than " + std::to_string(kMaxTemplateDepth) + " files deep";
        return nullptr;
    }
    if (IsCheck()) return BuildTemplate(path, store, error);
    if (const TemplateStore::Failure* failure = store.FindFailure(path)) {
        for (const ContentIssue& issue : failure->issues)
            Report(issue.file, issue.pointer, issue.message);
        error = failure->error;
        return nullptr;
    }
    // A failure is kept only when it is the template's own: built first in its load, it had the whole
    // budget and no enclosing file to blame.
    const bool onItsOwn = m_templateStack.empty() && m_objects == 0;
    const size_t listedBefore = m_issues.size();
    const TemplatePrototype* prototype = BuildTemplate(path, store, error);
    if (!prototype && onItsOwn)
        store.AddFailure(
            path, {std::vector<ContentIssue>(m_issues.begin() + static_cast<std::ptrdiff_t>(listedBefore),
                                             m_issues.end()),
                   error});
    return prototype;
}

const TemplatePrototype* LoadSession::BuildTemplate(const std::string& path, TemplateStore& store,
                                                    std::string& error) {
    std::shared_ptr<const Json> document = Parse(path, error);
    if (!document) {
        if (error.empty()) error = "the file has errors";
        return nullptr;
    }
    if (ClassifyContent(*document) != ContentFileKind::Template) {
        ReportTopLevel(path, *document);
        error = "the file is not a template file ({\"template\": object})";
        return nullptr;
    }
    size_t issuesBefore = IssueCount();
    m_templateStack.push_back(path);
    SceneBuilder builder(*this, path);
    GameObject* root = nullptr;
    bool overBudget = false;
    {
        FileScope budget(*this, path);
        root = builder.BuildTemplate(MemberValue(*document, 0), store.Holder());
        builder.ReadValues();
        overBudget = IsCheck() && m_budgets.back().over;
    }
    m_templateStack.pop_back();
    bool complete = root && IssueCount() == issuesBefore;
    if (!root) {
        error = "the file has errors";
        return nullptr;
    }
    if (!complete && !IsCheck()) {
        Object::DestroyImmediate(root);
        error = "the file has errors";
        return nullptr;
    }
    TemplatePrototype& prototype = store.Add(path, root, std::move(builder.Ids()), builder.Cost(), complete);
    m_createdTemplates.push_back(path);
    if (overBudget) {
        prototype.overBudget = true;
        error = "it makes more than " + std::to_string(kMaxObjects) + " objects and components";
        return nullptr;
    }
    return &prototype;
}

std::optional<std::string> LoadSession::CheckTemplatePath(std::string_view path, const std::string& rootType,
                                                          ReadContext& from) {
    std::string error;
    auto normalized = ContentPath::Normalize(path, error);
    if (!normalized) {
        from.Error("the template path '" + JsonPointer::Shorten(path) + "' is refused: " + error);
        return std::nullopt;
    }
    if (!m_library.Files().Exists(*normalized)) {
        from.Error("there is no template file '" + *normalized + "'");
        return std::nullopt;
    }
    // The template is not loaded here. A check notes the file and pointer of the reference now,
    // because the context moves on before RunRootChecks uses them.
    if (IsCheck()) m_rootChecks.push_back({*normalized, rootType, from.File(), from.Pointer()});
    return normalized;
}

void LoadSession::RunRootChecks() {
    // Checks may load templates that add more checks.
    for (size_t i = 0; i < m_rootChecks.size(); ++i) {
        // A copy, because RequestTemplate can add to the list and leave a reference into it
        // dangling.
        RootCheck check = m_rootChecks[i];
        std::string error;
        const TemplatePrototype* prototype = RequestTemplate(check.path, error);
        if (!prototype) {
            if (!error.empty())
                Report(check.file, check.pointer,
                       "the template '" + check.path + "' cannot be used: " + error);
            continue;
        }
        // No type was asked for, so a template that loads is enough.
        if (check.rootType.empty()) continue;
        const TypeInfo* wanted = Types().Find(check.rootType);
        GameObject* root = prototype->root.Get();
        bool found = false;
        if (wanted && root) {
            for (const auto& c : root->Components()) {
                const TypeInfo* t = Types().TypeOf(*c);
                // A component of a derived type also satisfies the request.
                if (t && t->IsA(*wanted)) found = true;
            }
        }
        if (!found)
            Report(check.file, check.pointer,
                   "the template '" + check.path + "' has no " + check.rootType + " on its root object");
    }
    m_rootChecks.clear();
}

// --- End
// -----------------------------------------------------------------------------------------------------

void LoadSession::Finish() {
    // Assets created during the load get their fields here, before the list of problems is judged.
    FinishAssets();
    if (IsCheck()) {
        RunRootChecks();
        // The root checks may have loaded templates that name new asset files, whose fields are
        // still unread.
        FinishAssets();
    }
    // Set before the throw, so the destructor does not roll back a second time.
    m_finished = true;
    // In a check, problems stay in the list and nothing is thrown.
    if (!m_issues.empty() && m_mode == Mode::Load) {
        Rollback();
        throw ContentError(m_issues);
    }
}

void LoadSession::Rollback() {
    // Created roots go first, then templates, then asset files, so objects are destroyed while the
    // assets they may refer to still exist.
    for (auto& root : m_createdRoots)
        if (GameObject* object = root.Get()) Object::DestroyImmediate(object);
    m_createdRoots.clear();
    if (m_world) {
        if (TemplateStore* store = m_world->GetModule<TemplateStore>())
            for (const std::string& path : m_createdTemplates)
                store->Remove(path);
    }
    m_createdTemplates.clear();
    for (const std::string& path : m_createdAssetFiles)
        m_library.Assets().RemoveFile(path);
    m_createdAssetFiles.clear();
    // The queue points at file entries that have just been removed.
    m_pendingAssets.clear();
}

} // namespace Tallowmere::Engine
