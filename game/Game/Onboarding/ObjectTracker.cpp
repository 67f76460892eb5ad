#include "game/Game/Onboarding/ObjectTracker.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace Tallowmere::Game {

void ObjectTracker::Reflect(Engine::TypeBuilder<ObjectTracker>& t) {
    t.Field("TargetObject", &ObjectTracker::TargetObject);
    t.Field("_trackingOffset", &ObjectTracker::_trackingOffset);
    t.Field("_renderer", &ObjectTracker::_renderer);
}

void ObjectTracker::EnableOnboarding() {
    ShowRenderer(true);
}

void ObjectTracker::DisableOnboarding() {
    ShowRenderer(false);
}

void ObjectTracker::ShowRenderer(bool show) {
    if (!_renderer) {
        m_missing.Report(*this, "_renderer", "the arrow is never seen");
        return;
    }
    _renderer->SetEnabled(show);
}

void ObjectTracker::Update() {
    if (TargetObject) transform()->SetPosition(TargetObject->transform()->Position() + _trackingOffset);
}

} // namespace Tallowmere::Game
