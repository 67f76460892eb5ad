#pragma once
// Emits, moves and draws billboard particles: bursts and a rate over time, a start lifetime, speed,
// size and colour (each a constant or a random range), gravity, drag, size and colour over the
// particle's life, simulated in the object's local space or in world space. Plays on creation when
// playOnAwake is set. Runs on scaled time unless useUnscaledTime. The scene renderer simulates it
// every frame (also headless), so its particles are readable state for tests. Randomness comes from
// its own generator, seeded from the engine Random on each Play (or from randomSeed), so runs repeat.
//
// Emission shapes point along the object's forward axis (+z): rotate the object to aim them.

#include "engine/core/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace Tallowmere::Engine {

template <class T>
class TypeBuilder;

class ParticleSystem final : public Renderer {
public:
    // A constant (min == max) or a uniform random value in [min, max].
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
        Range() = default;
        Range(float value) : min(value), max(value) {}
        Range(float min_, float max_) : min(min_), max(max_) {}
    };
    // `count` particles at `time` seconds into each loop, repeated `cycles` times `interval` apart.
    struct Burst {
        float time = 0.0f;
        int count = 10;
        int cycles = 1;
        float interval = 0.01f;

        static void Reflect(TypeBuilder<ParticleSystem::Burst>& t);
    };
    struct Particle {
        Vector3 position{0.0f}; // in the simulation space
        Vector3 velocity{0.0f};
        Color startColor = Color::White();
        Color color = Color::White(); // current, after colour over life
        float startSize = 1.0f;
        float size = 1.0f; // current, after size over life
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    enum class SimulationSpace { Local, World };
    enum class Shape { Point, Sphere, Hemisphere, Cone, Circle, Box };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    ParticleSystem() : Renderer(RendererKind::Particles) { castShadows = false; }

    // --- Main ---
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    Range startLifetime{1.0f};
    Range startSpeed{5.0f};
    Range startSize{0.3f};
    Color startColor = Color::White();
    // When set, each particle's start colour is a random mix of startColor and startColor2.
    bool randomStartColor = false;
    Color startColor2 = Color::White();
    // Multiplies the world gravity (0, -9.81, 0).
    float gravityModifier = 0.0f;
    // Velocity lost per second, as a fraction (0 keeps it).
    float drag = 0.0f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;

    // --- Emission ---
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;

    // --- Shape ---
    Shape shape = Shape::Cone;
    float shapeRadius = 0.5f;
    float shapeAngle = 25.0f; // cone half angle, degrees
    Vector3 shapeBoxSize{1.0f};

    // --- Over the particle's life (t = age / lifetime) ---
    bool sizeOverLifetimeEnabled = false;
    Curve sizeOverLifetime; // multiplies the start size
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime; // multiplies the start colour

    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;

    // --- Control (children included unless asked otherwise) ---
    // Starts emitting from the start of the duration; a playing system goes on unchanged.
    void Play(bool withChildren = true);
    // Stops emitting; live particles go on (or are cleared too).
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes every live particle.
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    // Playing: Play was called and neither Stop nor the end of a non-looping run (with its last
    // particle gone) came since.
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    bool IsStopped() const { return !m_playing && m_particles.empty(); }
    // Playing or with live particles, here or (when asked) in a child system.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    // A live particle's position in world space.
    Vector3 WorldPosition(const Particle& particle) const;
    // Seconds into the current loop.
    float PlaybackTime() const { return m_time; }

    // Advances by `deltaTime` seconds (the scene renderer calls it once a frame).
    void Simulate(float deltaTime);

    Engine::Bounds Bounds() const override;
    void OnEnable() override;

    static void Reflect(TypeBuilder<ParticleSystem>& t);

private:
    // For event lists and animation events: with the children, stopping emission.
    void PlayAll() { Play(); }
    void StopAll() { Stop(); }
    void ClearAll() { Clear(); }

    void PlaySelf();
    void StopSelf(StopBehavior behavior);
    void EmitParticles(int count);
    void Seed();
    float NextFloat();
    float Sample(const Range& range);

    std::vector<Particle> m_particles;
    std::vector<int> m_burstFired; // cycles fired this loop, per burst
    uint32_t m_rng[4] = {0, 0, 0, 0};
    float m_time = 0.0f;
    float m_emitAccumulator = 0.0f;
    bool m_playing = false;
    bool m_emitting = false;
    bool m_seeded = false;
};

// Content reads a range as a number (a constant), [min, max] or {"min": a, "max": b}
// (engine/render/RenderCodecs.h).
template <class T, class Enable>
struct Codec;
template <>
struct Codec<ParticleSystem::Range, void>;

} // namespace Tallowmere::Engine
