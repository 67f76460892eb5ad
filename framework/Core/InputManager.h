#pragma once

#include "framework/Core/Singleton.h"

#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "engine/core/MathTypes.h"

#include <optional>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
}

namespace Tallowmere::Core {

// Turns the engine's touches into three events per gesture (down, held, up) and keeps the screen
// positions that aiming code reads. Only the first finger of the engine's list is followed. Gameplay
// code subscribes to the events and reads the positions; it never reads the touches itself. Lives in
// the main scene for the whole game, reached through InputManager::I.
class InputManager final : public Singleton<InputManager> {
public:
    // A subscriber takes no arguments and reads the positions from the manager when called.
    using TouchHandler = Engine::Event<>;

    // When false, touches are not read at all and no event is raised.
    bool CanGetInput = true;
    // Where the current gesture went down, in screen pixels.
    Engine::Vector2 StartingPos{0.0f, 0.0f};
    // The last position of the gesture (set at down and on every held frame).
    Engine::Vector2 CurrentTouchPos{0.0f, 0.0f};

    // Raised in the frame the followed finger goes down.
    TouchHandler OnTouchDown;
    // Raised in every frame the followed finger is held (not in the frame it went down).
    TouchHandler OnTouchSet;
    // Raised in the frame the followed finger is released, or the platform cancels it.
    TouchHandler OnTouchUp;

    void InputPermission(bool permission) { CanGetInput = permission; }

    // CurrentTouchPos - StartingPos, updated on held frames.
    Engine::Vector2 TouchOffset() const { return m_touchOffset; }
    void SetTouchOffset(const Engine::Vector2& offset) { m_touchOffset = offset; }
    // TouchOffset scaled to length 1, or (0, 0) when its length is 0.00001 or less.
    Engine::Vector2 TouchDirection() const { return m_touchDirection; }
    void SetTouchDirection(const Engine::Vector2& direction) { m_touchDirection = direction; }
    // Whether the engine listed at least one finger in the last processed frame.
    bool IsAnyFingerTouching() const { return m_isAnyFingerTouching; }
    void SetIsAnyFingerTouching(bool touching) { m_isAnyFingerTouching = touching; }

    // The finger read in the last processed frame; empty before the first one.
    const std::optional<Engine::Touch>& FingerTouch() const { return _fingerTouch; }

    void Update() override;
    // One frame of touch input; Update calls it.
    void ProcessTouchInput();

    static void Reflect(Engine::TypeBuilder<InputManager>& t);

private:
    std::optional<Engine::Touch> _fingerTouch;
    Engine::Vector2 m_touchOffset{0.0f, 0.0f};
    Engine::Vector2 m_touchDirection{0.0f, 0.0f};
    bool m_isAnyFingerTouching = false;
};

} // namespace Tallowmere::Core
