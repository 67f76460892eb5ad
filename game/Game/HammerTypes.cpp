#include "game/Game/HammerTypes.h"

#include "game/Game/Screens/CanvasActivator.h"
#include "game/Game/Screens/GameStartScript.h"
#include "game/Game/Hammer/Hammer.h"
#include "game/Game/Hammer/HammerThrower.h"
#include "game/Game/Hammer/HeatSeakingHammer.h"
#include "game/Game/Flow/Level.h"
#include "game/Game/Hammer/ParticleInfo.h"
#include "game/Game/Hammer/ParticleOnCollision.h"
#include "game/Game/Hammer/Player.h"
#include "game/Game/Hammer/PlayerGlobalVariables.h"
#include "game/Game/Hammer/PlayerMotion.h"
#include "game/Game/Hammer/ScaleChangeLooped.h"
#include "game/Game/Hammer/SelectObjectWithModifier.h"
#include "game/Game/Hammer/TargetIndicatorController.h"
#include "game/GameStateControl/FreezeTimeWhileLevelFinishing.h"
#include "game/GameStateControl/LevelEndControl.h"
#include "game/GameStateControl/ReplayButtonCreator.h"
#include "game/GameStateControl/StopInputsOnLevelFinished.h"

#include "framework/Core/LevelBase.h"
#include "framework/Core/LevelBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Tallowmere::Game {

using Core::LevelBehaviour;
using Engine::Component;
using Engine::TypeBuilder;

namespace {

void RegisterThrowTypes(Engine::TypeRegistry& types) {
    // No second type argument: unlike the components below, ParticleInfo is registered without a
    // base.
    types.Register<ParticleInfo>("ParticleInfo", [](TypeBuilder<ParticleInfo>& t) {
        t.Field("Id", &ParticleInfo::Id);
        t.Field("Particle", &ParticleInfo::Particle);
    });
    types.Register<ParticleOnCollision, Component>(
        "ParticleOnCollision", [](TypeBuilder<ParticleOnCollision>& t) {
            t.Field("_timeToDestroy", &ParticleOnCollision::_timeToDestroy);
            t.Field("DefaultParticle", &ParticleOnCollision::DefaultParticle);
            t.Field("Particles", &ParticleOnCollision::Particles);
            t.Method("PlayParticle", &ParticleOnCollision::PlayParticle);
        });
    types.Register<Hammer, Component>("Hammer", [](TypeBuilder<Hammer>& t) {
        t.Field("explosionTemplates", &Hammer::explosionTemplates);
        t.Field("_particleOnCollision", &Hammer::_particleOnCollision);
        t.Field("_cols", &Hammer::_cols);
        t.Field("_rb", &Hammer::_rb);
        // Takes a bool, unlike Throw or StopMagnet: HammerThrower passes true for the flight and
        // false in the hand.
        t.Method("ToggleColliders", &Hammer::ToggleColliders);
    });
    types.Register<HeatSeakingHammer, Component>("HeatSeakingHammer", [](TypeBuilder<HeatSeakingHammer>& t) {
        t.Field("started", &HeatSeakingHammer::started);
        t.Field("targetTransform", &HeatSeakingHammer::targetTransform);
        t.Field("seekSpeed", &HeatSeakingHammer::seekSpeed);
        // Throw calls this before it picks a new homing target, and Catch calls it again, so
        // homing lasts for one flight at most. StartMagnet, which needs a transform and a speed,
        // is not registered here.
        t.Method("StopMagnet", &HeatSeakingHammer::StopMagnet);
    });
    types.Register<SelectObjectWithModifier, LevelBehaviour>(
        "SelectObjectWithModifier", [](TypeBuilder<SelectObjectWithModifier>& t) {
            t.Field("SelectableObjects", &SelectObjectWithModifier::SelectableObjects);
            t.Field("IndexSelector", &SelectObjectWithModifier::IndexSelector);
            t.Field("_currentObjectIndex", &SelectObjectWithModifier::_currentObjectIndex);
            // Returns the chosen object, on which HammerThrower::LoadUpgrade looks up both Hammer
            // and HeatSeakingHammer. A choice without a Hammer leaves the thrower unable to throw.
            t.Method("Select", &SelectObjectWithModifier::Select);
        });
    // Lists settings and references, not flight state: m_hasThrown, the rest pose and the aim are
    // private, so no member pointer to them can be formed here.
    types.Register<HammerThrower, LevelBehaviour>("HammerThrower", [](TypeBuilder<HammerThrower>& t) {
        // At 0 the distance test never succeeds, and a returning hammer is caught when
        // hammerTeleportationTime runs out.
        t.Field("_hammerCatchDistance", &HammerThrower::_hammerCatchDistance);
        // The turn back lasts angle / speed: 90 degrees at 45 take 2 seconds. Zero or less puts
        // the rig straight to rest.
        t.Field("_rotationSpeed", &HammerThrower::_rotationSpeed);
        t.Field("_rotateCurve", &HammerThrower::_rotateCurve);
        t.Field("_throwSpeed", &HammerThrower::_throwSpeed);
        t.Field("_hammerRetrieveWaitTime", &HammerThrower::_hammerRetrieveWaitTime);
        // Throw refuses to start without it, while aiming and catching merely skip their triggers.
        t.Field("_animator", &HammerThrower::_animator);
        t.Field("_hammerTorque", &HammerThrower::_hammerTorque);
        // Grows over the first second of return: at 100, the hammer flies at 25 after 0.25
        // seconds. It is also capped at distance / physics step, so 1 unit away with a 0.02 second
        // step gives 50, not 100.
        t.Field("_hammerRetrieveVelocity", &HammerThrower::_hammerRetrieveVelocity);
        t.Field("RayLayerMask", &HammerThrower::RayLayerMask);
        t.Field("HammerSelector", &HammerThrower::HammerSelector);
        // Counted from the start of the return, not from the throw; at 0 the hammer snaps back on
        // the first pass of the return loop.
        t.Field("hammerTeleportationTime", &HammerThrower::hammerTeleportationTime);
        // Scales launch and homing speed alike: a _throwSpeed of 20 becomes 30 at 1.5.
        // SetTargetDirection picks between this and _defaultMultiplier, so a throw without a drag
        // keeps the previous choice.
        t.Field("_hammerFoundMultiplier", &HammerThrower::_hammerFoundMultiplier);
        t.Field("_defaultMultiplier", &HammerThrower::_defaultMultiplier);
        t.Method("Throw", &HammerThrower::Throw);
        t.Method("StopTargeting", &HammerThrower::StopTargeting);
        // Replaces a running retrieve with one that has no wait. With the hammer already in hand
        // the flight is skipped, but Catch still runs and raises HammerCaught.
        t.Method("BruteRetrieve", &HammerThrower::BruteRetrieve);
        // Swaps the hammer references alone. OnLevelStarted reads the body, parent and rest pose
        // from the chosen hammer, so the choice has to come before it.
        t.Method("LoadUpgrade", &HammerThrower::LoadUpgrade);
    });
}

void RegisterPlayerTypes(Engine::TypeRegistry& types) {
    types.Register<Player, LevelBehaviour>("Player", [](TypeBuilder<Player>& t) {
        // HammerShotOnboarding walks this list and skips null entries. When the hammer thrown last
        // is back in hand, list order decides which other flying hammer the arrow follows.
        t.Field("hammerThrowers", &Player::hammerThrowers);
        t.Field("_slowMoTimeScale", &Player::_slowMoTimeScale);
        t.Field("_eyeTransform", &Player::_eyeTransform);
        t.Field("_feetTransform", &Player::_feetTransform);
        t.Field("CanThrowHammer", &Player::CanThrowHammer);
        t.Method("SelectHammer", &Player::SelectHammer);
        t.Method("AimHammerThrower", &Player::AimHammerThrower);
        t.Method("ThrowHammer", &Player::ThrowHammer);
    });
    types.Register<PlayerMotion, LevelBehaviour>("PlayerMotion", [](TypeBuilder<PlayerMotion>& t) {
        t.Field("_motionTime", &PlayerMotion::_motionTime);
        t.Field("_motionAnimationIdentifier", &PlayerMotion::_motionAnimationIdentifier);
        t.Field("_canThrowHammer", &PlayerMotion::_canThrowHammer);
        t.Field("MotionConditions", &PlayerMotion::MotionConditions);
        t.Field("MotionPlayed", &PlayerMotion::MotionPlayed);
        t.Method("TryPlay", &PlayerMotion::TryPlay);
    });
    // Name and base alone: no field or method is exposed under this type's own entry.
    types.Register<PlayerGlobalVariables, Component>("PlayerGlobalVariables");
    types.Register<ScaleChangeLooped, Component>("ScaleChangeLooped", [](TypeBuilder<ScaleChangeLooped>& t) {
        t.Field("bumpTime", &ScaleChangeLooped::bumpTime);
        t.Field("bumpCurve", &ScaleChangeLooped::bumpCurve);
        t.Field("bumpOnStart", &ScaleChangeLooped::bumpOnStart);
        t.Method("StartBumping", &ScaleChangeLooped::StartBumping);
    });
    types.Register<TargetIndicatorController, LevelBehaviour>(
        "TargetIndicatorController", [](TypeBuilder<TargetIndicatorController>& t) {
            t.Field("offset", &TargetIndicatorController::offset);
            t.Field("scaleChangeLooped", &TargetIndicatorController::scaleChangeLooped);
            t.Field("TargetIndicator", &TargetIndicatorController::TargetIndicator);
            t.Field("overrideOffset", &TargetIndicatorController::overrideOffset);
            t.Field("overridePosition", &TargetIndicatorController::overridePosition);
            t.Method("TargetIndicatorOn", &TargetIndicatorController::TargetIndicatorOn);
            t.Method("TargetIndicatorOff", &TargetIndicatorController::TargetIndicatorOff);
        });
}

void RegisterRunTypes(Engine::TypeRegistry& types) {
    types.Register<CanvasActivator, Component>("CanvasActivator", [](TypeBuilder<CanvasActivator>& t) {
        t.Field("startCanvas", &CanvasActivator::startCanvas);
        t.Method("CanvasActivation", &CanvasActivator::CanvasActivation);
    });
    types.Register<GameStartScript, LevelBehaviour>("GameStartScript", [](TypeBuilder<GameStartScript>& t) {
        t.Field("canvasActivator", &GameStartScript::canvasActivator);
        t.Field("pressAnywhereToStart", &GameStartScript::pressAnywhereToStart);
        t.Field("_upgradeParent", &GameStartScript::_upgradeParent);
        t.Field("_holdToAimText", &GameStartScript::_holdToAimText);
        t.Method("StartGame", &GameStartScript::StartGame);
    });
    types.Register<Level, Core::LevelBase>("Level", [](TypeBuilder<Level>& t) {
        t.Field("LevelWinCondition", &Level::LevelWinCondition);
        t.Field("PlayerMotions", &Level::PlayerMotions);
        t.Field("_progressBarConditions", &Level::_progressBarConditions);
    });

    using namespace GameStateControl;
    // Marked abstract and entered ahead of the three controls below that name it as their base;
    // LoseGame and ResetResult are listed here once, not repeated in their entries.
    types.Register<LevelEndControl, LevelBehaviour>("LevelEndControl", [](TypeBuilder<LevelEndControl>& t) {
        t.Abstract();
        t.Method("LoseGame", &LevelEndControl::LoseGame);
        t.Method("ResetResult", &LevelEndControl::ResetResult);
    });
    types.Register<FreezeTimeWhileLevelFinishing, LevelEndControl>("FreezeTimeWhileLevelFinishing");
    types.Register<ReplayButtonCreator, LevelEndControl>(
        "ReplayButtonCreator", [](TypeBuilder<ReplayButtonCreator>& t) {
            t.Field("_replayButton", &ReplayButtonCreator::_replayButton);
        });
    types.Register<StopInputsOnLevelFinished, LevelEndControl>("StopInputsOnLevelFinished");
}

} // namespace

// The one function here with external linkage; the helpers sit in an unnamed namespace, so a type
// added to one of them needs no change in the caller.
void RegisterHammerTypes(Engine::TypeRegistry& types) {
    RegisterThrowTypes(types);
    RegisterPlayerTypes(types);
    RegisterRunTypes(types);
}

} // namespace Tallowmere::Game
