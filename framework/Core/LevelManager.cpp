#include "framework/Core/LevelManager.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/TextFormat.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/RenderSettings.h"

namespace Tallowmere::Core {

void LevelManager::Reflect(Engine::TypeBuilder<LevelManager>& t) {
    t.Field("LevelGroups", &LevelManager::LevelGroups);
}

int LevelManager::TotalLevelCount() const {
    int total = 0;
    for (const LevelGroup& group : LevelGroups)
        total += group.LevelCount();
    return total;
}

// The remainder takes the sign of the index in C++, so negative results are shifted up by the
// total. With 5 levels, 7 gives 2, and -1 gives -1 + 5 = 4. The check on the total also avoids a
// division by zero.
int LevelManager::WrapIndex(int index) const {
    const int total = TotalLevelCount();
    if (total <= 0) return index;
    const int remainder = index % total;
    return remainder < 0 ? remainder + total : remainder;
}

int LevelManager::Level() const {
    return Engine::PlayerPrefs::GetInt(kLevelKey, 0);
}

void LevelManager::SetLevel(int value) {
    Engine::PlayerPrefs::SetInt(kLevelKey, WrapIndex(value));
}

int LevelManager::CompletedLevels() const {
    return Engine::PlayerPrefs::GetInt(kCompletedLevelsKey, 0);
}

void LevelManager::SetCompletedLevels(int value) {
    Engine::PlayerPrefs::SetInt(kCompletedLevelsKey, value);
}

bool LevelManager::TryGetLevel(int index, const Engine::TemplateRef<LevelBase>*& level,
                               Engine::Material*& skybox) const {
    index = WrapIndex(index);
    int offset = 0;
    for (const LevelGroup& group : LevelGroups) {
        const int count = group.LevelCount();
        // offset is the number of levels in the groups already passed. With groups of 3 and 2
        // levels, index 4 misses the first (0 to 2) and matches the second at offset 3, giving its
        // element 1.
        if (index >= offset && index < offset + count) {
            level = &group.Levels[static_cast<size_t>(index - offset)];
            skybox = group.Skybox.Get();
            return true;
        }
        offset += count;
    }
    // A wrapped index always falls in some group, so this point is reached only when there are no
    // levels.
    Engine::Log::Warning(Engine::Text::Format("Level {0} could not be found", index), this);
    level = nullptr;
    skybox = nullptr;
    return false;
}

LevelBase* LevelManager::LoadLevel(int index) {
    index = WrapIndex(index);
    const Engine::TemplateRef<LevelBase>* level = nullptr;
    Engine::Material* skybox = nullptr;
    bool found = false;
    for (int attempt = 0; attempt < kLoadAttempts && !found; ++attempt)
        found = TryGetLevel(index, level, skybox) && level && level->IsSet();
    if (!found) {
        Engine::Log::Warning("Level could not be found. Exiting...", this);
        Engine::Application::Quit();
        return nullptr;
    }

    // The copy is made before anything changes, so a template that cannot be copied leaves the current
    // level, the index and the stored "Level" as they were (a stored index that cannot be loaded would
    // fail every later launch).
    LevelBase* instance = Engine::Instantiate(
        *level,
        Engine::InstantiateOptions().At(Engine::Vector3(0.0f)).Rotated(Engine::Quat::Identity).Inactive());
    m_previousLevel = m_currentLevel;
    if (skybox) Engine::RenderSettings::SetSkybox(skybox);
    m_currentLevelIndex = index;
    SetLevel(index);
    m_currentLevel = instance->gameObject();
    return instance;
}

LevelBase* LevelManager::LoadNextLevel() {
    // Wrapping first keeps the addition in range even if SetCurrentLevelIndex was given an extreme
    // value. LoadLevel wraps the sum again: with 5 levels, 4 + 1 becomes 0.
    return LoadLevel(WrapIndex(m_currentLevelIndex) + 1);
}

LevelBase* LevelManager::LoadPreviousLevel() {
    return LoadLevel(WrapIndex(m_currentLevelIndex) - 1);
}

LevelBase* LevelManager::RestartLevel() {
    return LoadLevel(m_currentLevelIndex);
}

// Call this after each load. Only the latest two levels are remembered, so a second load before
// this call would drop the reference to the level still on show.
void LevelManager::ActivateLoadedLevel() {
    Engine::GameObject* previous = m_previousLevel.Get();
    Engine::GameObject* current = m_currentLevel.Get();
    // The setters can make both references name the same object, which must not be destroyed as
    // the previous level.
    if (previous && previous != current) {
        previous->SetActive(false);
        Engine::Object::Destroy(previous);
    }
    if (current) current->SetActive(true);
}

} // namespace Tallowmere::Core
