#pragma once
// The data folder on the browser's persistent storage. The folder is an in-memory file system mounted
// over IndexedDB (emscripten's IDBFS): the page loads it from the browser before main runs, the
// preference store and the data files write it exactly as on a disk (a temporary file, then a rename;
// a damaged file moved aside), and whatever changed is copied back to the browser in one IndexedDB
// transaction, so a page closed at any moment keeps the old state or the new one. Browser build only;
// the JavaScript half is browser-storage.js beside this file, linked with --pre-js.

#include <string>

namespace Tallowmere::Engine::Web {

class BrowserStorage {
public:
    // Where the data folder is mounted (the game's Application::DataPath()).
    static constexpr const char* kFolder = "/tallowmere";

    // Whether the folder was loaded from the browser's storage. False when the browser has none
    // (IndexedDB refused, as in some private windows) or it could not be read: then nothing is written
    // back in this run, so what the browser holds is never written over.
    static bool IsAvailable();
    // Why it is not available (empty when it is).
    static std::string Problem();

    // Starts copying what changed in the folder since the last copy to the browser; returns at once
    // (the copy finishes on the browser's event loop). Nothing happens when nothing changed.
    static void PersistChanges();
};

} // namespace Tallowmere::Engine::Web
