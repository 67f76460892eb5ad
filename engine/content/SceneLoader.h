#pragma once
// Loads a scene file into the current world. Objects are created in file order (parent before children,
// components in order), every value is read, and only then, when nothing went wrong, the scene's roots
// become active in file order (at-creation and when-enabled handlers run parent first, children in
// order). With any problem nothing of the scene stays and ContentError lists every problem; with
// LoadSceneMode::Single the previous scene is replaced only after the new one loaded.

#include "engine/core/GameObject.h"

#include <string_view>
#include <vector>

namespace Tallowmere::Engine {

class ContentLibrary;

enum class LoadSceneMode {
    Single,   // the previous scene's roots (those not kept across scene changes) go first
    Additive, // added to what is there
};

// The program's library (ContentLibrary::Main()).
std::vector<GameObject*> LoadScene(std::string_view path, LoadSceneMode mode = LoadSceneMode::Single);
std::vector<GameObject*> LoadScene(ContentLibrary& library, std::string_view path,
                                   LoadSceneMode mode = LoadSceneMode::Single);

} // namespace Tallowmere::Engine
