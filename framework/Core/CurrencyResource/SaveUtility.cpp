/*
 * Deletes a saved record's file, turning both a false result and a standard exception into error
 * log entries.
 */
#include "framework/Core/CurrencyResource/SaveUtility.h"

namespace Tallowmere::Core {

void SaveUtility::ResetData(std::string_view path) {
    try {
        if (!Engine::DataFiles::Delete(path))
            Engine::Log::Error("Could not delete " + std::string(path) + ".");
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
    }
}

} // namespace Tallowmere::Core
