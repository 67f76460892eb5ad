#pragma once

#include "framework/Core/LevelBase.h"
#include "framework/Core/LevelGroup.h"
#include "framework/Core/Singleton.h"

#include "engine/content/TemplateRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

#include <string_view>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Owns the game's cycle of levels: the level templates in groups, the level made from the template of an
// index, the level it replaces, and the index of the level played, kept in the preference store under
// "Level" so that the next launch starts there. Indices wrap both ways: past the last level comes the
// first, before the first the last. Lives in the main scene, reached through LevelManager::I; the game
// manager asks it for levels and shows them.
class LevelManager final : public Singleton<LevelManager> {
public:
    static constexpr std::string_view kLevelKey = "Level";
    static constexpr std::string_view kCompletedLevelsKey = "CompletedLevels";
    // Lookups tried for one load before the game gives up.
    static constexpr int kLoadAttempts = 1001;

    // The groups in play order.
    std::vector<LevelGroup> LevelGroups;

    // The level object most recently loaded (inactive until ActivateLoadedLevel).
    Engine::GameObject* CurrentLevel() const { return m_currentLevel.Get(); }
    void SetCurrentLevel(Engine::GameObject* level) { m_currentLevel = level; }
    // The level object that was current before the most recent load.
    Engine::GameObject* PreviousLevel() const { return m_previousLevel.Get(); }
    void SetPreviousLevel(Engine::GameObject* level) { m_previousLevel = level; }
    // The wrapped index of the level most recently loaded.
    int CurrentLevelIndex() const { return m_currentLevelIndex; }
    void SetCurrentLevelIndex(int index) { m_currentLevelIndex = index; }

    // The number of levels over all groups, counted again on every call.
    int TotalLevelCount() const;
    // The stored "Level" (0 when absent). Setting stores the value wrapped into the levels there are (as
    // it is while there are none).
    int Level() const;
    void SetLevel(int value);
    // The stored "CompletedLevels" (0 when absent); nothing in the game keeps it up to date.
    int CompletedLevels() const;
    void SetCompletedLevels(int value);

    // `index` wrapped into 0..TotalLevelCount()-1, negative indices counting back from the last level;
    // unchanged when there are no levels.
    int WrapIndex(int index) const;

    // Makes the level of `index` (wrapped): a copy of its template at the world origin, inactive, which
    // becomes CurrentLevel while the level before it becomes PreviousLevel; the group's sky becomes the
    // current sky at once and the index is stored. Returns the copy's LevelBase. When no level can be
    // found for the index (there are no levels, or its template is empty) the game quits and the result
    // is null; when the template cannot be copied the exception reaches the caller. Either way nothing
    // changes: the current level, the index and the stored "Level" stay.
    LevelBase* LoadLevel(int index);
    // The level after / before the current one, or the current one again.
    LevelBase* LoadNextLevel();
    LevelBase* LoadPreviousLevel();
    LevelBase* RestartLevel();
    // Removes the previous level (deactivated now, destroyed at the end of the frame) and activates the
    // current one, whose components then come to life.
    void ActivateLoadedLevel();

    // The template and sky of a level index (wrapped). False, with both results null and a warning, when
    // no group holds the index.
    bool TryGetLevel(int index, const Engine::TemplateRef<LevelBase>*& level,
                     Engine::Material*& skybox) const;

    static void Reflect(Engine::TypeBuilder<LevelManager>& t);

private:
    Engine::Ref<Engine::GameObject> m_currentLevel;
    Engine::Ref<Engine::GameObject> m_previousLevel;
    int m_currentLevelIndex = 0;
};

} // namespace Tallowmere::Core
