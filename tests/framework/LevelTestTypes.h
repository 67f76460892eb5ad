#pragma once
// Small components for level tests: the level component of test level templates, and a probe that writes
// every level event it hears into one journal.

#include "framework/Core/LevelBase.h"
#include "framework/Core/LevelBehaviour.h"
#include "framework/FrameworkRegistration.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderRegistration.h"
#include "engine/ui/UIRegistration.h"

#include <functional>
#include <string>
#include <vector>

namespace Tallowmere::Testing {

// The root component of a test level template.
class TestLevel final : public Core::LevelBase {};

// Notes "<object name>:<event>" for its creation and every level event.
class LevelProbe final : public Core::LevelBehaviour {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    // Called when a probe comes to life (a level being activated), to look at the world at that moment.
    static inline std::function<void(LevelProbe&)> OnAwake;

    void Awake() override {
        LevelBehaviour::Awake();
        Note("awake");
        if (OnAwake) OnAwake(*this);
    }
    void OnLevelInitialized() override { Note("initialized"); }
    void OnLevelStarted() override { Note("started"); }
    void OnBeforeLevelFinished() override { Note("before finished"); }
    void OnLevelFinished(bool success) override { Note(success ? "finished won" : "finished lost"); }
    void OnLevelClosed() override { Note("closed"); }

    // How often this object noted `what`.
    static int Count(const std::string& entry) {
        int n = 0;
        for (const std::string& e : Journal())
            n += e == entry ? 1 : 0;
        return n;
    }

private:
    void Note(const char* what) { Journal().push_back(gameObject()->Name() + ":" + what); }
};

// The framework's types, the two above, and the render and UI types (fade images are UI images).
inline void RegisterLevelTestTypes(Engine::TypeRegistry& types) {
    RegisterFrameworkTypes(types);
    types.Register<TestLevel, Core::LevelBase>("TestLevel");
    types.Register<LevelProbe, Core::LevelBehaviour>("LevelProbe");
    Engine::RegisterRenderTypes(types);
    Engine::RegisterUITypes(types);
}

} // namespace Tallowmere::Testing
