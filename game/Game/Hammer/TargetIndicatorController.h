#pragma once

#include "game/Game/Common/MissingReferenceLog.h"
#include "game/Game/Hammer/ScaleChangeLooped.h"

#include "framework/Core/LevelBehaviour.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class RectTransform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

// The on-screen aim marker. On the start screen it pulses at overridePosition; during the run it follows
// the touching finger at `offset` and shows only while a finger is down. The same offset makes the aim
// point the player hands to the throwers (GetOffsetTouchPos), a little away from the finger so that the
// finger does not hide it; with no indicator in the scene the offset is zero. On the game's UI.
// Both places are measured like the rest of the layout, in reference units of the marker's canvas, so
// that they hold at every screen size and shape: overridePosition is the marker's anchored position
// (from the anchors its rectangle is authored with), and `offset` is turned into pixels by the canvas
// scale of the moment.
class TargetIndicatorController : public Core::LevelBehaviour {
public:
    // From the finger to the marker, in reference units of the marker's canvas.
    Engine::Vector2 offset{0.0f};
    Engine::Ref<ScaleChangeLooped> scaleChangeLooped;
    // The marker.
    Engine::Ref<Engine::RectTransform> TargetIndicator;
    // While true the marker stands at overridePosition instead of following the finger.
    bool overrideOffset = false;
    // The marker's anchored position (reference units from its anchors) on the start screen.
    Engine::Vector2 overridePosition{0.0f};

    // The offset of the live indicator in screen pixels (`offset` at the current canvas scale, kept up to
    // date from when it starts; zero without one).
    static inline Engine::Vector2 staticOffset{0.0f};
    // The last offset touch point.
    static inline Engine::Vector2 OffsetTouchPos{0.0f};

    // The finger's current position plus staticOffset: the aim point.
    static Engine::Vector2 GetOffsetTouchPos();

    // Touch down: shows the marker when the touch is not over the UI and the run is in progress.
    void TargetIndicatorOn();
    // Touch up and level finished: hides it when the touch is not over the UI.
    void TargetIndicatorOff();

    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnLevelInitialized() override;
    void OnLevelStarted() override;
    void OnLevelFinished(bool success) override;

    static void Reflect(Engine::TypeBuilder<TargetIndicatorController>& t);

private:
    // The marker at a screen point (pixels).
    void PlaceIndicator(const Engine::Vector2& screenPoint);
    // The marker at overridePosition.
    void PlaceOnStartScreen();
    // `offset` in pixels at the marker canvas's current scale.
    Engine::Vector2 OffsetInPixels() const;

    bool m_subscribed = false;
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
