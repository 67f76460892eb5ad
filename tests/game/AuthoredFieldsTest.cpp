// Every field that content is meant to set can be set: the list of authored fields, per type, against the
// registered types of the whole program (every library's types, as the game binary registers them).
//
// The list lives in tests/game/data/authored-fields/, one file per subsystem, each a JSON object from a
// type name to the names of its authored fields (its own or inherited, as content writes them). A
// subsystem that brings new types adds a file of its own (or entries to its file); every file of the
// folder is read. A type may be listed in one file only.

#include "apps/game/AllTypes.h"

#include "engine/content/FieldInfo.h"
#include "engine/content/TypeInfo.h"
#include "engine/content/TypeRegistry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using Tallowmere::Engine::TypeInfo;
using Tallowmere::Engine::TypeRegistry;

namespace {

std::filesystem::path ListFolder() {
    const char* source = std::getenv("TALLOWMERE_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "tests/game/data/authored-fields";
}

struct Entry {
    std::string file;
    std::vector<std::string> fields;
};

// Every entry of every file; a malformed file or a type listed twice is a failure.
std::map<std::string, Entry> ReadList() {
    std::map<std::string, Entry> list;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(ListFolder()))
        if (item.path().extension() == ".json") files.push_back(item.path());
    std::sort(files.begin(), files.end());
    EXPECT_FALSE(files.empty()) << "no list in " << ListFolder();
    for (const auto& path : files) {
        const std::string file = path.filename().string();
        std::ifstream in(path);
        const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
        if (!json.is_object()) {
            ADD_FAILURE() << file << ": not a JSON object of type names";
            continue;
        }
        for (const auto& [type, fields] : json.items()) {
            if (list.count(type)) {
                ADD_FAILURE() << type << " is listed in " << list[type].file << " and in " << file;
                continue;
            }
            Entry entry{file, {}};
            if (!fields.is_array()) ADD_FAILURE() << file << ": " << type << " needs an array of field names";
            for (const auto& field : fields) {
                if (field.is_string()) {
                    entry.fields.push_back(field.get<std::string>());
                } else {
                    ADD_FAILURE() << file << ": " << type << " lists a field name that is not a string";
                }
            }
            list[type] = std::move(entry);
        }
    }
    return list;
}

std::string Registered(const TypeInfo& type) {
    std::string names;
    for (const auto* field : type.AllFields())
        names += (names.empty() ? "" : ", ") + field->Name();
    return names.empty() ? "none" : names;
}

TEST(AuthoredFieldsTest, EveryAuthoredFieldIsRegisteredOnItsType) {
    TypeRegistry& types = TypeRegistry::Global();
    Tallowmere::Apps::RegisterAllTypes(types);
    std::map<std::string, Entry> list = ReadList();

    std::set<std::string> seen;
    for (const TypeInfo* type : types.Types()) {
        auto listed = list.find(type->Name());
        if (listed == list.end()) continue;
        seen.insert(type->Name());
        const Entry& entry = listed->second;
        std::set<std::string> unique;
        for (const std::string& field : entry.fields) {
            EXPECT_TRUE(unique.insert(field).second)
                << entry.file << ": " << type->Name() << "." << field << " is listed twice";
            EXPECT_NE(type->FindField(field), nullptr)
                << entry.file << ": content cannot set " << type->Name() << "." << field
                << " (the registered fields are " << Registered(*type) << ")";
        }
    }
    for (const auto& [name, entry] : list)
        EXPECT_TRUE(seen.count(name)) << entry.file << ": " << name << " is not a registered type";
}

} // namespace
