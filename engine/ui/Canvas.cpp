#include "engine/ui/Canvas.h"

#include "engine/content/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine {

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("sortOrder", &Canvas::sortOrder);
    t.Field("scaleMode", &Canvas::scaleMode);
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("screenMatchMode", &Canvas::screenMatchMode);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.Field("scaleFactor", &Canvas::scaleFactor);
}

namespace {
// Keeps the scale above zero, since FitToScreen divides the screen size by it.
constexpr float kMinimumScale = 1e-4f;

bool IsLiveCanvas(const Canvas* canvas) {
    return canvas && canvas->IsActiveAndEnabled();
}
} // namespace

float Canvas::ComputeScale(CanvasScaleMode mode, Vector2 referenceResolution, ScreenMatchMode match,
                           float matchWidthOrHeight, float constantScale, Vector2 screenSize) {
    float scale = constantScale;
    if (mode == CanvasScaleMode::ScaleWithScreenSize) {
        if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
            screenSize.y <= 0.0f)
            return 1.0f;
        float widthRatio = screenSize.x / referenceResolution.x;
        float heightRatio = screenSize.y / referenceResolution.y;
        switch (match) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Blending the logarithms treats doubling and halving as equal and opposite: ratios 2
            // and 0.5 at t = 0.5 give 2^0 = 1, where a plain average would give 1.25.
            scale = std::exp2(std::log2(widthRatio) * (1.0f - t) + std::log2(heightRatio) * t);
            break;
        }
        case ScreenMatchMode::Expand:
            scale = std::min(widthRatio, heightRatio);
            break;
        case ScreenMatchMode::Shrink:
            scale = std::max(widthRatio, heightRatio);
            break;
        }
    }
    // An infinite or NaN scale becomes 1; a zero or negative constant scale is raised to the
    // minimum.
    return std::isfinite(scale) ? std::max(scale, kMinimumScale) : 1.0f;
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The walk goes on to the top and keeps the last live canvas found, so a disabled one in
    // between does not cut it short.
    for (const Transform* t = transform() ? transform()->Parent() : nullptr; t; t = t->Parent()) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); IsLiveCanvas(c)) root = c;
    }
    return root;
}

bool Canvas::IsRootCanvas() const {
    return RootCanvas() == this;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootCanvas();
    Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    return ComputeScale(root->scaleMode, root->referenceResolution, root->screenMatchMode,
                        root->matchWidthOrHeight, root->scaleFactor, screen);
}

void Canvas::FitToScreen() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    if (!IsRootCanvas()) {
        rect->SetDrivenByCanvas(false);
        return;
    }
    rect->SetDrivenByCanvas(true);
    float scale = ScaleFactor();
    Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    Transform* t = transform();
    Vector3 position(rect->Pivot() * screen, 0.0f);
    if (t->Position() != position) t->SetPosition(position);
    if (t->Rotation() != Quaternion(1.0f, 0.0f, 0.0f, 0.0f))
        t->SetRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    if (t->LocalScale() != Vector3(scale)) t->SetLocalScale(Vector3(scale));
    if (rect->AnchorMin() != Vector2(0.0f) || rect->AnchorMax() != Vector2(0.0f))
        rect->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    // On a 1440 x 2160 screen the default settings give a scale of min(1.333, 1.125) = 1.125 and a
    // size of 1280 x 1920 units.
    if (rect->SizeDelta() != screen / scale) rect->SetSizeDelta(screen / scale);
}

void Canvas::ForceUpdateCanvases() {
    if (World* world = World::Current()) {
        if (auto* ui = world->GetModule<UISystem>()) ui->UpdateLayout();
    }
}

void Canvas::OnEnable() {
    if (World* world = gameObject()->GetWorld()) world->GetOrAddModule<UISystem>()->RegisterCanvas(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    if (World* world = gameObject()->GetWorld()) {
        // GetModule, unlike the GetOrAddModule in OnEnable, creates no UISystem just to leave it.
        if (auto* ui = world->GetModule<UISystem>()) ui->UnregisterCanvas(this);
    }
    if (auto* rect = GetComponent<RectTransform>()) rect->SetDrivenByCanvas(false);
}

} // namespace Tallowmere::Engine
