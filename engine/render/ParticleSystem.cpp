#include "engine/render/ParticleSystem.h"

#include "engine/animation/AnimatedFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/render/RenderCodecs.h"

#include <algorithm>
#include <cmath>

namespace Tallowmere::Engine {

void ParticleSystem::Burst::Reflect(TypeBuilder<ParticleSystem::Burst>& t) {
    t.Field("time", &ParticleSystem::Burst::time);
    t.Field("count", &ParticleSystem::Burst::count);
    t.Field("cycles", &ParticleSystem::Burst::cycles);
    t.Field("interval", &ParticleSystem::Burst::interval);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    // Main
    t.Field("duration", &ParticleSystem::duration);
    t.Field("looping", &ParticleSystem::looping);
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("startLifetime", &ParticleSystem::startLifetime);
    t.Field("startSpeed", &ParticleSystem::startSpeed);
    t.Field("startSize", &ParticleSystem::startSize);
    AnimatedFields::Field(t, "startColor", &ParticleSystem::startColor);
    t.Field("randomStartColor", &ParticleSystem::randomStartColor);
    AnimatedFields::Field(t, "startColor2", &ParticleSystem::startColor2);
    AnimatedFields::Field(t, "gravityModifier", &ParticleSystem::gravityModifier);
    AnimatedFields::Field(t, "drag", &ParticleSystem::drag);
    t.Field("simulationSpace", &ParticleSystem::simulationSpace);
    t.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    t.Field("maxParticles", &ParticleSystem::maxParticles);
    // Emission
    t.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
    AnimatedFields::Field(t, "rateOverTime", &ParticleSystem::rateOverTime);
    t.Field("bursts", &ParticleSystem::bursts);
    // Shape
    t.Field("shape", &ParticleSystem::shape);
    t.Field("shapeRadius", &ParticleSystem::shapeRadius);
    t.Field("shapeAngle", &ParticleSystem::shapeAngle);
    t.Field("shapeBoxSize", &ParticleSystem::shapeBoxSize);
    // Over the particle's life
    t.Field("sizeOverLifetimeEnabled", &ParticleSystem::sizeOverLifetimeEnabled);
    t.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    t.Field("colorOverLifetimeEnabled", &ParticleSystem::colorOverLifetimeEnabled);
    t.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    // Randomness
    t.Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed);
    t.Field("randomSeed", &ParticleSystem::randomSeed);

    t.Method("Play", &ParticleSystem::PlayAll);
    t.Method("Stop", &ParticleSystem::StopAll);
    t.Method("Clear", &ParticleSystem::ClearAll);
    t.Method("Emit", &ParticleSystem::Emit);
}

namespace {
const Vector3 kGravity(0.0f, -9.81f, 0.0f);

uint32_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}
} // namespace

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake && !m_playing) PlaySelf();
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    PlaySelf();
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>())
        if (child != this) child->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    StopSelf(behavior);
    if (!withChildren) return;
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true))
        if (child != this) child->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    m_particles.clear();
    if (!withChildren) return;
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true))
        child->m_particles.clear();
}

// Seeds only if nothing has done so yet, since the generator's initial all-zero state would give
// nothing but zeros. The playing flag stays as it is, so a stopped system can hold live particles.
void ParticleSystem::Emit(int count) {
    if (!m_seeded) Seed();
    EmitParticles(count);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (m_playing || !m_particles.empty()) return true;
    if (!withChildren) return false;
    for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>(true))
        if (child->m_playing || !child->m_particles.empty()) return true;
    return false;
}

// Resets everything that counts within a run. Live particles from an earlier run are kept and
// still use up room under maxParticles.
void ParticleSystem::PlaySelf() {
    if (m_playing) return;
    m_playing = true;
    m_emitting = true;
    m_time = 0.0f;
    m_emitAccumulator = 0.0f;
    m_burstFired.assign(bursts.size(), 0);
    Seed();
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
    m_playing = false;
    m_emitting = false;
    if (behavior == StopBehavior::StopEmittingAndClear) m_particles.clear();
}

void ParticleSystem::Seed() {
    uint64_t state = useAutoRandomSeed ? Random::NextUInt() : randomSeed;
    for (uint32_t& word : m_rng)
        word = SplitMix(state);
    // Xorshift cannot leave the all-zero state.
    if ((m_rng[0] | m_rng[1] | m_rng[2] | m_rng[3]) == 0) m_rng[0] = 1;
    m_seeded = true;
}

float ParticleSystem::NextFloat() {
    // xorshift128
    uint32_t t = m_rng[3];
    uint32_t s = m_rng[0];
    m_rng[3] = m_rng[2];
    m_rng[2] = m_rng[1];
    m_rng[1] = s;
    t ^= t << 11;
    t ^= t >> 8;
    m_rng[0] = t ^ s ^ (s >> 19);
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and cannot round up to 1:
    // the largest is 16777215 / 16777216.
    return static_cast<float>(m_rng[0] >> 8) * (1.0f / 16777216.0f);
}

// A constant range takes no draw, so turning it into a random one shifts the draws that follow.
// Reversed limits work too: min 3, max 1 and a draw of 0.5 give 2.
float ParticleSystem::Sample(const Range& range) {
    if (range.min == range.max) return range.min;
    return range.min + (range.max - range.min) * NextFloat();
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (simulationSpace == SimulationSpace::World) return p.position;
    return transform()->TransformPoint(p.position);
}

void ParticleSystem::EmitParticles(int count) {
    if (count <= 0) return;
    count = std::min(count, std::max(maxParticles, 0) - static_cast<int>(m_particles.size()));
    Transform* t = transform();
    for (int i = 0; i < count; ++i) {
        Vector3 position(0.0f), direction(0.0f, 0.0f, 1.0f);
        switch (shape) {
        case Shape::Point:
            break;
        case Shape::Sphere:
        case Shape::Hemisphere: {
            float z = NextFloat() * 2.0f - 1.0f, a = NextFloat() * 2.0f * Mathf::PI;
            float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction =
                Vector3(r * std::cos(a), r * std::sin(a), shape == Shape::Hemisphere ? std::fabs(z) : z);
            position = direction * (shapeRadius * NextFloat());
            break;
        }
        case Shape::Cone: {
            float a = NextFloat() * 2.0f * Mathf::PI, r = std::sqrt(NextFloat());
            Vector2 u(std::cos(a) * r, std::sin(a) * r);
            float spread = std::tan(Mathf::Clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            position = Vector3(u * shapeRadius, 0.0f);
            direction = glm::normalize(Vector3(u * spread, 1.0f));
            break;
        }
        case Shape::Circle: {
            float a = NextFloat() * 2.0f * Mathf::PI;
            direction = Vector3(std::cos(a), std::sin(a), 0.0f);
            position = direction * (shapeRadius * NextFloat());
            break;
        }
        case Shape::Box: {
            // Drawn one by one: the order of a call's arguments is the compiler's, and the same seed
            // must give the same particles in every build (GCC, Clang, the browser's).
            float x = NextFloat(), y = NextFloat(), z = NextFloat();
            position = (Vector3(x, y, z) - 0.5f) * shapeBoxSize;
            break;
        }
        }
        Particle p;
        float speed = Sample(startSpeed);
        if (simulationSpace == SimulationSpace::World) {
            p.position = t->TransformPoint(position);
            p.velocity = t->TransformDirection(direction) * speed;
        } else {
            p.position = position;
            p.velocity = direction * speed;
        }
        p.lifetime = std::max(Sample(startLifetime), 1e-4f);
        p.startSize = Sample(startSize);
        p.startColor = randomStartColor ? Color::Lerp(startColor, startColor2, NextFloat()) : startColor;
        p.size = p.startSize * (sizeOverLifetimeEnabled ? sizeOverLifetime.Evaluate(0.0f) : 1.0f);
        p.color = colorOverLifetimeEnabled ? p.startColor * colorOverLifetime.Evaluate(0.0f) : p.startColor;
        m_particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    // Written this way round, the test also turns NaN into 0. A zero step still fires bursts that
    // are due.
    if (!(dt > 0.0f)) dt = 0.0f;
    Transform* t = transform();

    // Live particles age and move.
    Vector3 gravity = kGravity * gravityModifier;
    if (simulationSpace == SimulationSpace::Local && gravityModifier != 0.0f)
        gravity = t->InverseTransformVector(gravity);
    // A drag of 2 over 0.1 s keeps 0.8 of the velocity; the floor at 0 stops a long step from
    // reversing it.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    // Survivors move down over the dead in order. alive never passes i, so no unread particle is
    // overwritten.
    size_t alive = 0;
    for (size_t i = 0; i < m_particles.size(); ++i) {
        Particle p = m_particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        float life = p.age / p.lifetime;
        p.size = p.startSize * (sizeOverLifetimeEnabled ? sizeOverLifetime.Evaluate(life) : 1.0f);
        p.color = colorOverLifetimeEnabled ? p.startColor * colorOverLifetime.Evaluate(life) : p.startColor;
        m_particles[alive++] = p;
    }
    m_particles.resize(alive);

    // New particles for the stretch of the loop this frame covers.
    if (m_emitting) {
        float from = m_time;
        m_time += dt;
        if (m_burstFired.size() != bursts.size()) m_burstFired.resize(bursts.size(), 0);
        float loopLength = std::max(duration, 1e-3f);
        // Each pass covers one loop: with a duration of 1, a step of 2.5 from time 0 covers 0 to 1
        // twice, then 0 to 0.5. The limit bounds the work of one call.
        for (int guard = 0; guard < 64; ++guard) {
            float to = std::min(m_time, loopLength);
            if (emissionEnabled) {
                for (size_t b = 0; b < bursts.size(); ++b) {
                    const Burst& burst = bursts[b];
                    int cycles = std::max(burst.cycles, 1);
                    // The counter, not the frame's start, decides what is due, so a long frame
                    // catches up on several cycles. Time 0.5, 3 cycles and interval 0.2 fire at
                    // 0.5, 0.7 and 0.9; cycles due after the loop's end do not fire.
                    while (m_burstFired[b] < cycles &&
                           burst.time + static_cast<float>(m_burstFired[b]) * burst.interval <= to) {
                        EmitParticles(burst.count);
                        ++m_burstFired[b];
                    }
                }
                m_emitAccumulator += rateOverTime * std::max(to - from, 0.0f);
                // The small allowance keeps rounding in the time steps from holding a particle back.
                int n = static_cast<int>(m_emitAccumulator + 1e-3f);
                if (n > 0) {
                    // The fraction carries over: rate 10 with steps of 0.25 s adds 2.5, emits 2
                    // and keeps 0.5, so the next step emits 3.
                    m_emitAccumulator -= static_cast<float>(n);
                    EmitParticles(n);
                }
            }
            if (m_time < loopLength) break;
            if (!looping) {
                m_time = loopLength;
                m_emitting = false;
                break;
            }
            m_time -= loopLength;
            from = 0.0f;
            std::fill(m_burstFired.begin(), m_burstFired.end(), 0);
        }
    }
    // A finished run stops playing with its last particle.
    if (m_playing && !m_emitting && m_particles.empty()) m_playing = false;
}

Bounds ParticleSystem::Bounds() const {
    Transform* t = transform();
    if (m_particles.empty()) return Engine::Bounds(t->Position(), Vector3(0.0f));
    bool local = simulationSpace == SimulationSpace::Local;
    const Matrix4x4& m = t->LocalToWorldMatrix();
    Vector3 first = local ? Vector3(m * Vector4(m_particles[0].position, 1.0f)) : m_particles[0].position;
    Vector3 lo = first, hi = first;
    float maxSize = 0.0f;
    for (const Particle& p : m_particles) {
        Vector3 w = local ? Vector3(m * Vector4(p.position, 1.0f)) : p.position;
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
        maxSize = std::max(maxSize, p.size);
    }
    Engine::Bounds b = Engine::Bounds::FromMinMax(lo, hi);
    // The box so far holds only particle positions, so the largest current size is added for their
    // extent.
    b.Expand(maxSize);
    return b;
}

} // namespace Tallowmere::Engine
