#pragma once
// The start screen's upgrade panel as the main scene holds it: the coin holder, one category with the
// three-stage Power upgrade (100, 200 and 300 coins), the upgrade manager, a camera, a canvas with an
// event system, and a panel with its level and price labels, its hint and its buy button (with an
// applied and a failed juice and a particle burst).

#include "FeedbackFixture.h"

#include "game/Game/Screens/Upgrades/ParticleOnScreen.h"
#include "game/Game/Screens/Upgrades/UpgradeButtonBus.h"
#include "game/Game/Economy/UpgradeManager.h"
#include "game/Game/Screens/Upgrades/UpgradeUI.h"

#include "framework/Core/LevelBehaviour.h"
#include "framework/UpgradeSystem/DefaultUpgrade.h"
#include "framework/UpgradeSystem/Requirements/CoinRequirement.h"
#include "framework/UpgradeSystem/UpgradeHolder.h"

#include "engine/content/EventCall.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "tests/framework/EconomyFixture.h"

#include <initializer_list>

namespace Tallowmere::Testing {

class UpgradePanelFixture : public FeedbackFixture {
protected:
    struct Panel {
        Game::UpgradeUI* ui = nullptr;
        Game::UpgradeButtonBus* bus = nullptr;
        Engine::Button* button = nullptr;
        Engine::ParticleSystem* particles = nullptr;
    };

    UpgradePanelFixture() { Engine::Screen::SetSize(540, 960); }
    ~UpgradePanelFixture() override {
        Engine::Screen::SetSize(Engine::Screen::kDefaultWidth, Engine::Screen::kDefaultHeight);
    }

    // The scene with `coins` saved and `bought` stages of Power saved; nothing has run its first frame.
    void BuildScene(int coins, int bought = 0) {
        Engine::PlayerPrefs::SetInt("coinAmount", coins);
        if (bought > 0) Engine::PlayerPrefs::SetInt("PowerUpgradeStage", bought);
        CreateCoinHolder();
        category = Create("Category")->AddComponent<UpgradeSystem::UpgradeHolder>();
        power = Create("Power")->AddComponent<UpgradeSystem::DefaultUpgrade>();
        power->UpgradeName = "Power";
        power->Key = "Power";
        for (int price : {100, 200, 300}) {
            UpgradeSystem::UpgradeStage stage;
            auto* requirement = Asset<UpgradeSystem::CoinRequirement>();
            requirement->_cost = price;
            stage._upgradeRequirements = {requirement};
            power->Stages.push_back(std::move(stage));
        }
        category->Upgrades = {power};
        Engine::GameObject* managerObject = Create("UpgradeManager", nullptr, false);
        managerObject->AddComponent<Game::UpgradeManager>()->UpgradeCategories = {category};
        managerObject->SetActive(true);

        Engine::GameObject* eye = Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Engine::Camera>();
        canvas = Engine::UIFactory::CreateCanvas();
        Engine::UIFactory::CreateEventSystem();
    }

    // A panel for the upgrade at `index`, under `parent` (the canvas by default), at `at` from its centre.
    Panel MakePanel(int index, Engine::Transform* parent = nullptr,
                    Engine::Vector2 at = Engine::Vector2(0.0f)) {
        using namespace Engine;
        Panel panel;
        RectTransform* root = UIFactory::CreateElement("Upgrade panel", parent ? parent : canvas->transform(),
                                                       Vector2(460, 560));
        root->SetAnchoredPosition(at);
        panel.ui = root->gameObject()->AddComponent<Game::UpgradeUI>();
        panel.ui->UpgradeIndex = index;
        panel.ui->_levelText = UIFactory::CreateText("Level", root->transform(), "", 64, Vector2(420, 90));
        panel.ui->_valueText = UIFactory::CreateText("Price", root->transform(), "", 56, Vector2(420, 90));
        panel.ui->_upgradeNowText =
            UIFactory::CreateText("Hint", root->transform(), "Upgrade now!", 40, Vector2(420, 70))
                ->gameObject();
        panel.button = UIFactory::CreateButton("Buy", root->transform(), "BUY", Vector2(380, 150));
        panel.button->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(0, -160));
        panel.bus = panel.button->gameObject()->AddComponent<Game::UpgradeButtonBus>();
        panel.bus->_upgradeUI = panel.ui;
        // As the authored scene binds it.
        panel.button->OnClick().AddCall(EventCall::Bind(panel.bus, "TryApplyUpgrade"));
        panel.bus->juiceApplied = Punch(panel.button->transform(), 1.25f);
        panel.bus->juiceFailed = Punch(panel.button->transform(), 0.9f);
        panel.bus->juiceFailed.Haptic = true;
        panel.bus->juiceFailed.StartHaptic = HapticKind::Failure;
        panel.ui->_upgradeButtonBus = panel.bus;

        GameObject* burst = Create("Burst", nullptr, false);
        panel.particles = burst->AddComponent<ParticleSystem>();
        panel.particles->playOnAwake = false;
        burst->SetActive(true);
        auto* onScreen = burst->AddComponent<Game::ParticleOnScreen>();
        onScreen->_particleSystem = panel.particles;
        onScreen->_transform = panel.button->transform();
        panel.bus->_particle = onScreen;
        return panel;
    }

    // Down on the element's centre in one frame, up in the next: a click.
    void Tap(const Engine::Component* element) {
        Engine::Vector3 corners[4];
        element->GetComponent<Engine::RectTransform>()->GetWorldCorners(corners);
        const Engine::Vector2 centre((corners[0].x + corners[2].x) * 0.5f,
                                     (corners[0].y + corners[2].y) * 0.5f);
        world->GetInput().PushFingerDown(1, centre);
        Step();
        world->GetInput().PushFingerUp(1, centre);
        Step();
    }

    static std::string Text(const Engine::Ref<Engine::UIText>& label) { return label->text; }
    static Engine::Color ButtonColor(const Panel& panel) {
        return panel.button->GetComponent<Engine::UIImage>()->color;
    }

    UpgradeSystem::UpgradeHolder* category = nullptr;
    UpgradeSystem::DefaultUpgrade* power = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Canvas* canvas = nullptr;
};

} // namespace Tallowmere::Testing
