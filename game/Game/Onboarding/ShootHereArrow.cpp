#include "game/Game/Onboarding/ShootHereArrow.h"

#include "game/Game/Flow/LevelScope.h"

#include "framework/Core/Helpers/HelperFunctions.h"
#include "framework/Core/InputManager.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Tallowmere::Game {

void ShootHereArrow::Reflect(Engine::TypeBuilder<ShootHereArrow>& t) {
    t.Field("_targetObject", &ShootHereArrow::_targetObject);
    t.Field("_offset", &ShootHereArrow::_offset);
    t.Field("_shootCount", &ShootHereArrow::_shootCount);
    t.Field("_isWorldObject", &ShootHereArrow::_isWorldObject);
    t.Method("ToggleArrow", &ShootHereArrow::ToggleArrow);
}

void ShootHereArrow::Awake() {
    m_camera = Core::HelperFunctions::Camera();
    if (Core::InputManager* input = Core::InputManager::I.Get()) {
        input->OnTouchDown.Add(this, &ShootHereArrow::TouchDown);
        input->OnTouchUp.Add(this, &ShootHereArrow::TouchUp);
        m_subscribed = true;
    } else {
        m_missing.Report(*this, "input manager to listen to", "only the level start shows the arrow");
    }
    // Registers and hides the arrow.
    OnboardingObject::Awake();
}

void ShootHereArrow::OnDestroy() {
    if (m_subscribed) {
        if (Core::InputManager* input = Core::InputManager::I.Get()) {
            input->OnTouchDown.Remove(this, &ShootHereArrow::TouchDown);
            input->OnTouchUp.Remove(this, &ShootHereArrow::TouchUp);
        }
    }
    OnboardingObject::OnDestroy();
}

void ShootHereArrow::EnableOnboarding() {
    ToggleArrow(true);
}

void ShootHereArrow::DisableOnboarding() {
    ToggleArrow(false);
}

void ShootHereArrow::ToggleArrow(bool toggle) {
    if (toggle) {
        if (_activated) return;
        _activated = true;
    }
    gameObject()->SetActive(toggle);
    // In place from the frame it shows, not one frame later.
    if (toggle) Follow();
}

void ShootHereArrow::TouchDown() {
    if (!LevelScope::IsInRun()) return;
    const int before = _shootCount;
    _shootCount -= 1;
    if (before == 1) ToggleArrow(true);
}

void ShootHereArrow::TouchUp() {
    if (LevelScope::IsInRun()) ToggleArrow(false);
}

void ShootHereArrow::Update() {
    Follow();
}

void ShootHereArrow::Follow() {
    if (!_targetObject) {
        m_missing.Report(*this, "_targetObject", "the arrow stays where it is");
        return;
    }
    const Engine::Vector3 target = _targetObject->transform()->Position();
    if (_isWorldObject) {
        transform()->SetPosition(target);
        return;
    }
    if (!m_camera) m_camera = Core::HelperFunctions::Camera();
    if (!m_camera) {
        m_missing.Report(*this, "main camera", "the arrow stays where it is");
        return;
    }
    const Engine::Vector3 screen = m_camera->WorldToScreenPoint(target + _offset);
    transform()->SetPosition(Engine::Vector3(screen.x, screen.y, 0.0f));
}

} // namespace Tallowmere::Game
