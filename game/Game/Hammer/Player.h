#pragma once

#include "game/Game/Common/MissingReferenceLog.h"

#include "framework/Core/LevelBehaviour.h"
#include "framework/Core/PlayerPose.h"

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace Tallowmere::Engine {
template <class T>
class TypeBuilder;
class GameObject;
class Transform;
} // namespace Tallowmere::Engine

namespace Tallowmere::Game {

class HammerThrower;

// The character the user plays. It turns the touch events into the aiming and throwing of its hammer
// throwers: a touch selects the last free thrower and aims it at the offset touch point, a drag updates
// the aim, a release throws; with every hammer out a touch calls them all back. Aiming while a hammer is in
// flight slows time to _slowMoTimeScale for the follow-up shot. Something tagged "Enemy" entering its
// trigger loses the level. It publishes its pose as class-wide values (the framework's PlayerPose, also
// readable here as Player::Position and the rest) that enemies and the camera read. On the player's root
// object (tagged "Player") in each level.
class Player : public Core::LevelBehaviour {
public:
    std::vector<Engine::Ref<HammerThrower>> hammerThrowers;
    // Time scale while aiming with another hammer in flight.
    float _slowMoTimeScale = 0.1f;
    // The eye point (camera target) and the feet point (where enemies walk to).
    Engine::Ref<Engine::Transform> _eyeTransform;
    Engine::Ref<Engine::Transform> _feetTransform;
    // While false, dragging does not aim and the release does not throw.
    bool CanThrowHammer = false;

    // A thrower has been selected and started aiming.
    Engine::Event<> HammerAimed;
    // The selected thrower was told to throw; the argument is its hammer's object.
    Engine::Event<Engine::GameObject*> HammerThrown;
    // Any of the player's throwers caught its hammer.
    Engine::Event<> HammerCaught;
    // Class-wide: raised right after HammerThrown of any player, for listeners outside the level (the
    // start screen's aiming hint goes once the player has thrown).
    static inline Engine::Event<> OnAnyHammerThrown;
    // Class-wide: an enemy or its projectile reached a player and lost the level; the argument says what
    // happened ("A runner got you!"). Raised once the loss is decided, for the loss's feedback outside
    // the level (shake, flash, sound, the lose screen's line).
    static inline Engine::Event<const std::string&> OnStruck;
    // Said when the thing that reached the player has no LossCause of its own.
    static constexpr const char* kDefaultLossCause = "An enemy got you!";
    // The player's animator trigger of its reaction to the blow (played when the loss is decided).
    std::string _hitTrigger = "Hit";

    // The class-wide pose, written by the live player: the position each physics step, the rest each
    // frame. The same values as Core::PlayerPose, under the player's own names.
    static inline Engine::Vector3& Position = Core::PlayerPose::Position;
    static inline Engine::Quaternion& Rotation = Core::PlayerPose::Rotation;
    static inline Engine::Vector3& EyePosition = Core::PlayerPose::EyePosition;
    static inline Engine::Quaternion& EyeRotation = Core::PlayerPose::EyeRotation;
    static inline Engine::Vector3& FeetPosition = Core::PlayerPose::FeetPosition;
    static inline Engine::Quaternion& FeetRotation = Core::PlayerPose::FeetRotation;

    // --- The gesture's steps, public so that other code can drive them ---
    void SelectHammer();
    void AimHammerThrower();
    void ThrowHammer();

    HammerThrower* SelectedThrower() const;
    bool IsHammerSelected() const { return _hammerIsSelected; }
    bool IsPressed() const { return _isPressed; }
    // The screen point every aim uses: the followed finger plus the target indicator's offset, z 0.
    static Engine::Vector3 AimPoint();

    // --- Handlers ---
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnBeforeLevelFinished() override;

    static void Reflect(Engine::TypeBuilder<Player>& t);

private:
    void TouchDown();
    void TouchSet();
    void TouchUp();
    void ThrowerCaughtHammer();
    void Deselect();
    // The loss's own moment: the attacker strikes, the player reels, OnStruck.
    void Struck(Engine::Collider* attacker);

    bool _hammerIsSelected = false;
    Engine::Ref<HammerThrower> selectedThrower;
    bool _isPressed = false;
    bool m_subscribed = false;
    MissingReferenceLog m_missing;
};

} // namespace Tallowmere::Game
