#include "framework/ModifierSystem/JuiceOnModifier.h"

#include "framework/Core/Juice/JuiceManager.h"

#include "engine/content/TypeBuilder.h"

namespace Tallowmere::ModifierSystem {

void JuiceOnModifier::Reflect(Engine::TypeBuilder<JuiceOnModifier>& t) {
    t.Field("_juice", &JuiceOnModifier::_juice);
    t.Property("ModifierHandler", &JuiceOnModifier::ModifierHandler, &JuiceOnModifier::SetModifierHandler);
    t.Method("Run", static_cast<void (JuiceOnModifier::*)()>(&JuiceOnModifier::Run));
    t.Method("DestroyThis", &JuiceOnModifier::DestroyThis);
}

void JuiceOnModifier::Run(const std::string& type, const std::string& tag, const Modifier& modifier) {
    (void)type;
    (void)tag;
    (void)modifier;
    Run();
}

void JuiceOnModifier::Run() {
    _juice.Run();
}

void JuiceOnModifier::DestroyThis() {
    Engine::Object::Destroy(this);
}

void JuiceOnModifier::Start() {
    m_listenedTo = m_modifierHandler;
    if (m_listenedTo) {
        // Run is overloaded, so the typed member pointer picks the three-argument form; OnDestroy
        // names the same form to take the listener off again.
        void (JuiceOnModifier::*listener)(const std::string&, const std::string&, const Modifier&) =
            &JuiceOnModifier::Run;
        m_listenedTo->OnModifierAdded.Add(this, listener);
    }
}

void JuiceOnModifier::OnDestroy() {
    if (m_listenedTo) {
        void (JuiceOnModifier::*listener)(const std::string&, const std::string&, const Modifier&) =
            &JuiceOnModifier::Run;
        m_listenedTo->OnModifierAdded.Remove(this, listener);
    }
    // A juice left running would animate its target on after its owner is gone.
    if (Core::JuiceManager::I) _juice.Stop();
    LevelBehaviour::OnDestroy();
}

void JuiceOnModifier::OnLevelStarted() {
    LevelBehaviour::OnLevelStarted();
    // Once the component is destroyed, modifiers gained during the level no longer play the juice,
    // because OnDestroy removes the listener.
    DestroyThis();
}

} // namespace Tallowmere::ModifierSystem
