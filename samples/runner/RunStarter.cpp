#include "samples/runner/RunStarter.h"

#include "samples/runner/RunnerGameManager.h"

#include "framework/Core/Helpers/HelperFunctions.h"
#include "framework/Core/InputManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"

namespace Tallowmere::Samples::Runner {

void RunStarter::Reflect(Engine::TypeBuilder<RunStarter>&) {}

void RunStarter::Start() {
    if (Core::InputManager* input = Core::InputManager::I.Get()) {
        input->OnTouchDown.Add(this, &RunStarter::TouchDown);
        m_subscribed = true;
    }
}

void RunStarter::OnDestroy() {
    if (m_subscribed)
        if (Core::InputManager* input = Core::InputManager::I.Get())
            input->OnTouchDown.Remove(this, &RunStarter::TouchDown);
}

void RunStarter::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::Space))
        if (RunnerGameManager* manager = RunnerGameManager::Current()) manager->StartRun();
}

void RunStarter::TouchDown() {
    if (Core::HelperFunctions::IsPointerOverUIElementMultiPlatform(Engine::EventSystem::Current())) return;
    if (RunnerGameManager* manager = RunnerGameManager::Current()) manager->StartRun();
}

} // namespace Tallowmere::Samples::Runner
