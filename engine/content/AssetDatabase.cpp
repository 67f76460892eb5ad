#include "engine/content/AssetDatabase.h"

#include "engine/content/ContentFileKind.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentPath.h"
#include "engine/content/CopyContext.h"
#include "engine/content/LoadSession.h"
#include "engine/content/ReadContext.h"
#include "engine/content/WriteContext.h"

#include <nlohmann/json.hpp>

namespace Tallowmere::Engine {

using namespace JsonAccess;

AssetDatabase::AssetDatabase(ContentLibrary& library) : m_library(library), m_types(library.Types()) {}

AssetDatabase::~AssetDatabase() = default;

AssetDatabase::File* AssetDatabase::FindFile(const std::string& path) {
    auto it = m_files.find(path);
    return it == m_files.end() ? nullptr : it->second.get();
}

// An entry already under this path is destroyed along with its assets, so earlier pointers into it
// dangle. The returned reference survives later additions, because the map holds the File through
// a unique_ptr.
AssetDatabase::File& AssetDatabase::AddFile(const std::string& path) {
    auto& slot = m_files[path];
    slot = std::make_unique<File>();
    slot->path = path;
    return *slot;
}

void AssetDatabase::RemoveFile(const std::string& path) {
    m_files.erase(path);
}

bool AssetDatabase::IsLoaded(std::string_view path) const {
    auto it = m_files.find(std::string(path));
    return it != m_files.end() && it->second->complete;
}

void AssetDatabase::ThrowWrongType(std::string_view reference, const std::string& expected,
                                   const DataAsset& found) {
    throw ContentError(
        {{std::string(reference), "",
          "expected a data asset of type " + expected + ", found " + ShortTypeName(typeid(found))}});
}

DataAsset* AssetDatabase::Load(std::string_view reference) {
    std::string_view pathPart;
    std::string_view idPart;
    ContentPath::SplitId(reference, pathPart, idPart);
    std::string error;
    auto path = ContentPath::Normalize(pathPart, error);
    if (!path)
        throw std::invalid_argument("The asset path '" + std::string(reference) + "' is refused: " + error);
    // Only a complete file is answered from memory: a bare path needs a file in single-asset form,
    // a path with an id needs a match in the id table. Anything else, such as an unknown id, goes
    // on to a session.
    if (File* file = FindFile(*path); file && file->complete) {
        if (idPart.empty() && !file->several && !file->assets.empty()) return file->assets.front().get();
        if (!idPart.empty()) {
            if (Object* found = file->ids.Find(idPart)) return static_cast<DataAsset*>(found);
        }
    }
    LoadSession session(m_library, LoadSession::Mode::Load);
    // Problems are reported where the file is named; for a load from code that is the file itself.
    ReadContext ctx(session, *path, nullptr);
    DataAsset* asset = session.RequestAsset(reference, ctx);
    session.Finish();
    return asset;
}

std::vector<DataAsset*> AssetDatabase::LoadAll(std::string_view folder, const TypeInfo& type) {
    std::string error;
    auto normalized = ContentPath::NormalizeFolder(folder, error);
    if (!normalized)
        throw std::invalid_argument("The folder '" + std::string(folder) + "' is refused: " + error);
    std::vector<std::string> paths = m_library.Files().List(*normalized);
    std::vector<std::string> assetFiles;
    {
        LoadSession session(m_library, LoadSession::Mode::Load);
        for (const std::string& path : paths) {
            // The length test comes first because size() - 5 would wrap around for a shorter path.
            if (path.size() < 5 || path.compare(path.size() - 5, 5, ".json") != 0) continue;
            if (path == ProjectSettings::kFileName) continue;
            if (File* file = FindFile(path); file && file->complete) {
                assetFiles.push_back(path);
                continue;
            }
            std::shared_ptr<const Json> document = session.Parse(path, error);
            if (!document) {
                if (!error.empty()) session.Report(path, "", error);
                continue;
            }
            ContentFileKind kind = ClassifyContent(*document);
            if (kind != ContentFileKind::Asset && kind != ContentFileKind::Assets) continue;
            if (!session.RequestAssetFile(path, error, document)) session.Report(path, "", error);
            assetFiles.push_back(path);
        }
        session.Finish();
    }
    // Gathered after Finish in one pass over the listed paths, so files that were loaded before
    // and files just read keep their listing order.
    std::vector<DataAsset*> out;
    for (const std::string& path : assetFiles) {
        File* file = FindFile(path);
        if (!file) continue;
        for (size_t i = 0; i < file->assets.size(); ++i)
            if (file->types[i]->IsA(type)) out.push_back(file->assets[i].get());
    }
    return out;
}

void AssetDatabase::Save(const DataAsset& asset) {
    // The path only finds the candidate file; ownership is decided by address, so a different
    // object carrying the same path is refused. A missing file leaves `ours` false, which keeps
    // the null pointer from being used below.
    File* file = asset.AssetPath().empty() ? nullptr : FindFile(asset.AssetPath());
    bool ours = false;
    if (file)
        for (const auto& a : file->assets)
            if (a.get() == &asset) ours = true;
    if (!ours)
        throw std::invalid_argument("The asset '" + asset.Name() + "' belongs to no file of this database");
    WriteContext ctx(m_types, file->path);
    // The context knows the ids of all assets before the first is written, so one asset can refer
    // to another further down the file.
    for (const auto& a : file->assets)
        if (!a->AssetId().empty()) ctx.SetLocalId(a.get(), a->AssetId());
    Json document;
    auto write = [&](size_t i, Json& out) {
        DataAsset* a = file->assets[i].get();
        const TypeInfo* type = file->types[i];
        // Fields are collected apart and appended last, which puts $id and $type ahead of them.
        Json fields;
        type->WriteFields(type->FromObject(a), fields, ctx);
        if (!a->AssetId().empty()) SetString(Member(out, "$id"), a->AssetId());
        SetString(Member(out, "$type"), type->Name());
        for (size_t k = 0; k < SizeOf(fields); ++k)
            Member(out, MemberKey(fields, k)) = MemberValue(fields, k);
    };
    if (file->several) {
        Json& list = Member(document, "assets");
        MakeArray(list);
        for (size_t i = 0; i < file->assets.size(); ++i) {
            // Two pushes, undone by two pops: the second asset of a list is written under
            // "assets", 1.
            ctx.Push("assets");
            ctx.Push(i);
            write(i, Append(list));
            ctx.Pop();
            ctx.Pop();
        }
    } else {
        ctx.Push("asset");
        write(0, Member(document, "asset"));
        ctx.Pop();
    }
    // Checked before the write, so a value that cannot be expressed leaves the file on disk as it
    // was.
    if (!ctx.Issues().empty()) throw ContentError(ctx.Issues());
    std::string error;
    if (!m_library.Files().Write(file->path, document.dump(2) + "\n", error))
        throw std::runtime_error("The asset file '" + file->path + "' cannot be written: " + error);
}

DataAsset* LoadAsset(std::string_view reference) {
    return ContentLibrary::Main().Assets().Load(reference);
}

std::unique_ptr<DataAsset> CloneAsset(const DataAsset& asset) {
    // The global registry decides here, not the one of the library that loaded the asset, so a
    // type registered only elsewhere is refused.
    const TypeRegistry& types = TypeRegistry::Global();
    const TypeInfo* type = types.TypeOf(asset);
    if (!type || !type->CanCreate())
        throw std::invalid_argument("The asset type " + ShortTypeName(typeid(asset)) +
                                    " is not a registered, creatable type");
    void* copy = type->Create();
    CopyContext ctx(types);
    type->CopyFields(type->FromObject(const_cast<DataAsset*>(&asset)), copy, ctx);
    type->RunCopied(copy);
    std::unique_ptr<DataAsset> result(static_cast<DataAsset*>(type->ToObject(copy)));
    result->SetName(asset.Name());
    return result;
}

std::vector<std::unique_ptr<DataAsset>> CloneAssets(std::span<const DataAsset* const> assets) {
    const TypeRegistry& types = TypeRegistry::Global();
    struct Pending {
        const DataAsset* original;
        const TypeInfo* type;
    };
    std::vector<Pending> pending;
    for (const DataAsset* asset : assets) {
        if (!asset) continue;
        bool seen = false;
        for (const Pending& p : pending)
            seen = seen || p.original == asset;
        if (seen) continue;
        const TypeInfo* type = types.TypeOf(*asset);
        if (!type || !type->CanCreate())
            throw std::invalid_argument("The asset type " + ShortTypeName(typeid(*asset)) +
                                        " is not a registered, creatable type");
        pending.push_back({asset, type});
    }
    // Every copy exists before any field is copied, so that references among the originals find theirs.
    std::vector<std::unique_ptr<DataAsset>> copies;
    CopyContext ctx(types);
    for (const Pending& p : pending) {
        copies.emplace_back(static_cast<DataAsset*>(p.type->ToObject(p.type->Create())));
        ctx.Map(p.original, copies.back().get());
    }
    ctx.Seal();
    for (size_t i = 0; i < pending.size(); ++i) {
        const TypeInfo& type = *pending[i].type;
        void* copy = type.FromObject(copies[i].get());
        type.CopyFields(type.FromObject(const_cast<DataAsset*>(pending[i].original)), copy, ctx);
        type.RunCopied(copy);
        copies[i]->SetName(pending[i].original->Name());
    }
    return copies;
}

} // namespace Tallowmere::Engine
