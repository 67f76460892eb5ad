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
// the touching finger at `offset` pixels and shows only while a finger is down. The same offset makes the
// aim point the player hands to the throwers (GetOffsetTouchPos), a little away from the finger so that
// the finger does not hide it; with no indicator in the scene the offset is zero. On the game's UI.
class TargetIndicatorController : public Core::LevelBehaviour {
public:
    // Screen pixels from the finger to the marker.
    Engine::Vector2 offset{0.0f};
    Engine::Ref<ScaleChangeLooped> scaleChangeLooped;
    // The marker.
    Engine::Ref<Engine::RectTransform> TargetIndicator;
    // While true the marker stands at overridePosition instead of following the finger.
    bool overrideOffset = false;
    Engine::Vector2 overridePosition{0.0f};

    // The offset of the live indicator (set when it starts, zero without one).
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
    void PlaceIndicator(const Engine::Vector2& screenPoint);

    bool m_subscribed = false;
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
