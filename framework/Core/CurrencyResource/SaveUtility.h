#pragma once

#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"

#include <nlohmann/json.hpp>

#include <istream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tallowmere::Core {

// Keeps single records in files of the data folder. A record is a typed JSON document, {"type": NAME,
// "data": ...} as DataFiles writes it, so reading checks the type and converts into a T; a file never
// turns into a loose object graph. T converts through nlohmann::json (NLOHMANN_DEFINE_TYPE_* or
// to_json/from_json) and may name itself with `static constexpr std::string_view kRecordType`. Paths are
// relative to the data folder. Failures are written to the error log and never thrown.
class SaveUtility {
public:
    // Creates or replaces the file with the record.
    template <class T>
    static void SaveData(std::string_view path, const T& data) {
        try {
            Engine::DataFiles::SaveRecord(path, data);
        } catch (const std::exception& e) {
            Engine::Log::Error(e.what());
        }
    }

    // The record in the file: true with `data` set, or false with `data` empty when there is no such file
    // or it does not hold a T.
    template <class T>
    static bool TryLoadData(std::string_view path, std::optional<T>& data) {
        data.reset();
        try {
            if (!Engine::DataFiles::Exists(path)) return false;
            T loaded{};
            if (!Engine::DataFiles::TryLoadRecord(path, loaded)) return false;
            data = std::move(loaded);
            return true;
        } catch (const std::exception& e) {
            Engine::Log::Error(e.what());
            data.reset();
            return false;
        }
    }

    // Reads one record of type T from an open stream. Throws std::invalid_argument when the text is not a
    // record of a T.
    template <class T>
    static T ParseData(std::istream& stream) {
        const std::string type = Engine::DataFiles::RecordType<T>();
        try {
            const nlohmann::json doc = nlohmann::json::parse(stream);
            if (!doc.is_object() || !doc.contains("type") || !doc.contains("data"))
                throw std::invalid_argument("the text is not a typed record");
            if (!doc["type"].is_string() || doc["type"].get<std::string>() != type)
                throw std::invalid_argument("it holds a " + doc["type"].dump() + " record");
            return doc["data"].get<T>();
        } catch (const std::exception& e) {
            throw std::invalid_argument("Could not read a " + type + " record: " + e.what());
        }
    }

    // Deletes the file if it exists.
    static void ResetData(std::string_view path);
};

} // namespace Tallowmere::Core
