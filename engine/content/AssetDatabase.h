#pragma once
// The data assets of one content library. An asset file is loaded once and every user shares its assets;
// they live as long as the library. Run-time changes are never written back, except by an authoring tool
// that calls Save on purpose.
//
//   auto* upgrade = LoadAsset<CoinUpgrade>("upgrades/coin.json");
//   std::vector<Shape*> shapes = LoadAllAssets<Shape>("shapes");     // path order, file order within
//   std::unique_ptr<Skill> mine = CloneAsset(*enemySkill);            // the caller owns the copy

#include "engine/content/ContentError.h"
#include "engine/content/DataAsset.h"
#include "engine/content/IdTable.h"
#include "engine/content/JsonAccess.h"
#include "engine/content/TypeRegistry.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class ContentLibrary;

class AssetDatabase {
public:
    explicit AssetDatabase(ContentLibrary& library);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // The asset of "path.json" or "path.json#id", loaded with everything it refers to when needed.
    // Throws ContentError with every problem found (nothing of a failed load stays loaded) and
    // std::invalid_argument for a path that leaves the content root.
    DataAsset* Load(std::string_view reference);
    template <class T>
    T* Load(std::string_view reference) {
        static_assert(std::is_base_of_v<DataAsset, T>, "Load gives data assets");
        DataAsset* asset = Load(reference);
        T* typed = dynamic_cast<T*>(asset);
        if (!typed) ThrowWrongType(reference, ShortTypeName(typeid(T)), *asset);
        return typed;
    }
    // Every asset of `type` (derived types count) in the asset files below `folder` ("" for all), in
    // path order and, within a file, in file order. Files that hold scenes or templates are skipped.
    std::vector<DataAsset*> LoadAll(std::string_view folder, const TypeInfo& type);
    template <class T>
    std::vector<T*> LoadAll(std::string_view folder) {
        const TypeInfo* type = m_types.Find<T>();
        if (!type) throw std::invalid_argument("The type " + ShortTypeName(typeid(T)) + " is not registered");
        std::vector<T*> out;
        for (DataAsset* asset : LoadAll(folder, *type))
            if (T* typed = dynamic_cast<T*>(asset)) out.push_back(typed);
        return out;
    }

    bool IsLoaded(std::string_view path) const;
    size_t LoadedFileCount() const { return m_files.size(); }

    // Authoring tools only: writes the file holding `asset` (with the other assets of that file) from
    // their current field values, through a temporary file and a rename, keeping the old file as
    // "<path>.bak". Throws ContentError when a value cannot be written, std::runtime_error when the file
    // cannot be replaced, std::invalid_argument for an asset that belongs to no file of this database.
    void Save(const DataAsset& asset);

    // --- Used by loads in progress ---
    struct File {
        std::string path;
        bool several = false;
        std::vector<std::unique_ptr<DataAsset>> assets;
        std::vector<const TypeInfo*> types;
        IdTable ids;
        // Until the second pass has read the assets' fields.
        std::shared_ptr<const Json> document;
        std::vector<const Json*> nodes;
        std::vector<std::string> pointers;
        bool complete = false;
    };
    File* FindFile(const std::string& path);
    File& AddFile(const std::string& path);
    void RemoveFile(const std::string& path);

private:
    [[noreturn]] static void ThrowWrongType(std::string_view reference, const std::string& expected,
                                            const DataAsset& found);

    ContentLibrary& m_library;
    TypeRegistry& m_types;
    std::map<std::string, std::unique_ptr<File>> m_files;
};

// The program's library (ContentLibrary::Main()).
DataAsset* LoadAsset(std::string_view reference);
template <class T>
T* LoadAsset(std::string_view reference);
template <class T>
std::vector<T*> LoadAllAssets(std::string_view folder);

// A deep copy of an asset: its embedded records, lists and owned values are copied, the assets it refers
// to are shared, and what is not a registered field (run-time members) starts fresh; event lists keep
// their authored calls and no listeners. The copy belongs to no file. Throws std::invalid_argument when
// the asset's type is not registered.
std::unique_ptr<DataAsset> CloneAsset(const DataAsset& asset);
template <class T>
std::unique_ptr<T> CloneAsset(const T& asset) {
    std::unique_ptr<DataAsset> copy = CloneAsset(static_cast<const DataAsset&>(asset));
    return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}
// Clones several assets as one, as CloneAsset does each: a reference from one of them to another of them
// points to that one's copy, references to any other asset stay shared (a skill copied with its effects
// refers to the copied effects). Returns the copies in the order given, an asset given twice once; the
// caller owns them. Throws std::invalid_argument, copying nothing, when a type is not registered.
std::vector<std::unique_ptr<DataAsset>> CloneAssets(std::span<const DataAsset* const> assets);

} // namespace Tallowmere::Engine

#include "engine/content/ContentLibrary.h"

namespace Tallowmere::Engine {
template <class T>
T* LoadAsset(std::string_view reference) {
    return ContentLibrary::Main().Assets().Load<T>(reference);
}
template <class T>
std::vector<T*> LoadAllAssets(std::string_view folder) {
    return ContentLibrary::Main().Assets().LoadAll<T>(folder);
}
} // namespace Tallowmere::Engine
