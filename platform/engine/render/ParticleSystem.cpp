/*
 * Runs a particle simulation in short steps. Update and Simulate cut their time into steps, and
 * Step ages and moves particles, removes the expired ones, emits new ones through EmitOne and
 * advances the cycle time. Three flags steer this: playing_, emitting_ and paused_, where leftover
 * particles are still stepped after playing_ has gone false. Begin resets the whole run, including
 * the random sequence, so equal settings and equal steps give equal directions. Operations with
 * children handle this system first, then those of the descendant objects.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// Long steps are cut so that particles are born and die close to their time.
constexpr float kMaxStep = 1.0f / 50.0f;

// Depth first: the systems on a child come before those further down. The object passed in is not
// examined itself, so ForEach applies to its own system separately.
template <class F>
void ForEachDescendantSystem(SceneObject& object, F& apply) {
    for (std::size_t c = 0; c < object.ChildCount(); ++c) {
        SceneObject* child = object.GetChild(c);
        for (std::size_t i = 0; i < child->ComponentCount(); ++i) {
            if (auto* system = dynamic_cast<ParticleSystem*>(child->GetComponentAt(i))) {
                apply(*system);
            }
        }
        ForEachDescendantSystem(*child, apply);
    }
}

bool AnyDescendantAlive(const SceneObject& object) {
    for (std::size_t c = 0; c < object.ChildCount(); ++c) {
        const SceneObject* child = object.GetChild(c);
        for (std::size_t i = 0; i < child->ComponentCount(); ++i) {
            // Asks with false because the recursion below already covers the descendants; true
            // would walk each subtree again.
            if (auto* system = dynamic_cast<const ParticleSystem*>(child->GetComponentAt(i));
                system != nullptr && system->IsAlive(false)) {
                return true;
            }
        }
        if (AnyDescendantAlive(*child)) {
            return true;
        }
    }
    return false;
}

}  // namespace

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& apply) {
    apply(*this);
    if (withChildren) {
        ForEachDescendantSystem(*GetSceneObject(), apply);
    }
}

void ParticleSystem::Begin() {
    particles_.clear();
    time_ = 0;
    emitCarry_ = 0;
    playing_ = true;
    paused_ = false;
    emitting_ = true;
    // Xorshift never leaves zero, so a zero seed is replaced by 1.
    rng_ = randomSeed != 0 ? randomSeed : 1;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        // A paused system resumes where it was; one already playing is left alone. Otherwise Begin
        // starts afresh and drops particles left from an earlier run.
        if (s.paused_) {
            s.paused_ = false;
        } else if (!s.playing_) {
            s.Begin();
        }
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) {
        // Without clearing, the remaining particles keep moving, since Update also steps a system
        // that merely has particles.
        s.playing_ = false;
        s.emitting_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            s.particles_.clear();
            s.paused_ = false;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    // A system with nothing to freeze does not become paused, so a later Play starts it instead of
    // just lifting the pause.
    ForEach(withChildren,
            [](ParticleSystem& s) { s.paused_ = s.playing_ || !s.particles_.empty(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEach(withChildren, [t, restart](ParticleSystem& s) {
        if (restart || (!s.playing_ && s.particles_.empty())) {
            s.Begin();
        }
        // 0.05 s runs as steps of 0.02, 0.02 and about 0.01. Zero or negative time runs no step,
        // but the system still ends up paused.
        for (float left = std::max(t, 0.0f); left > 0; left -= kMaxStep) {
            s.Step(std::min(left, kMaxStep));
        }
        s.paused_ = true;
    });
}

void ParticleSystem::SetTime(float seconds) {
    // Moves only the cycle clock; particles are not touched. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp requires.
    time_ = std::clamp(seconds, 0.0f, std::max(duration, 0.0f));
}

// Ignores the playing state: particles emitted into a stopped system live out their time without
// starting a cycle.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || !particles_.empty()) {
        return true;
    }
    return withChildren && AnyDescendantAlive(*GetSceneObject());
}

void ParticleSystem::Awake() {
    if (GetComponent<ParticleSystemRenderer>() == nullptr) {
        AddComponent<ParticleSystemRenderer>();
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    if (!paused_ && (playing_ || !particles_.empty())) {
        // Time needs the namespace here because the member function Time() hides the class name.
        const float dt =
            useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
        for (float left = dt; left > 0; left -= kMaxStep) {
            Step(std::min(left, kMaxStep));
        }
    }
}

void ParticleSystem::Step(float dt) {
    // Existing particles go first, so one born in this step keeps age 0 until the next, and
    // expired ones make room under maxParticles before emission.
    for (Particle& p : particles_) {
        p.age += dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) {
        // A finished cycle plays on until its last particle is gone.
        playing_ = playing_ && !particles_.empty();
        return;
    }
    // Carries the fraction of a particle between steps: at rate 10 a 0.02 s step adds about 0.2,
    // so one appears roughly every fifth step. A negative rate counts as 0.
    emitCarry_ += static_cast<double>(std::max(rateOverTime, 0.0f)) * dt;
    while (emitCarry_ >= 1) {
        emitCarry_ -= 1;
        EmitOne();
    }
    time_ += dt;
    if (time_ >= duration) {
        if (loop && duration > 0) {
            // Keeps the overshoot: with duration 5, a time of 5.01 becomes 0.01, so cycles do not
            // drift.
            time_ = std::fmod(time_, duration);
        } else {
            time_ = duration;
            emitting_ = false;
            playing_ = !particles_.empty();
        }
    }
}

void ParticleSystem::EmitOne() {
    // Returns before drawing a random number, so a refused particle does not shift the directions
    // of later ones.
    if (static_cast<int>(particles_.size()) >= maxParticles || startLifetime <= 0) {
        return;
    }
    const float angle = NextRandom() * 2 * std::numbers::pi_v<float>;
    Particle& p = particles_.emplace_back();
    p.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * startSpeed;
    // In world space the object's position and rotation are taken at birth, so moving it later
    // leaves the particle alone. In local space the particle starts at the origin.
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = GetTransform().Position();
        p.velocity = GetTransform().Rotation() * p.velocity;
    }
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
}

float ParticleSystem::NextRandom() {
    // xorshift32: small, and the same sequence on every machine.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::ApplyTemplateFields(const TemplateFields& fields) {
    // The current value serves as the fallback, so an absent key changes nothing. The exception is
    // simulationSpace, where anything but "World" selects Local.
    duration = fields.GetFloat("duration", duration);
    loop = fields.GetBool("loop", loop);
    playOnAwake = fields.GetBool("playOnAwake", playOnAwake);
    startLifetime = fields.GetFloat("startLifetime", startLifetime);
    startSpeed = fields.GetFloat("startSpeed", startSpeed);
    startSize = fields.GetFloat("startSize", startSize);
    startColor = fields.GetColor("startColor", startColor);
    rateOverTime = fields.GetFloat("rateOverTime", rateOverTime);
    maxParticles = fields.GetInt("maxParticles", maxParticles);
    simulationSpace = fields.GetString("simulationSpace", "Local") == "World"
                          ? ParticleSystemSimulationSpace::World
                          : ParticleSystemSimulationSpace::Local;
    useUnscaledTime = fields.GetBool("useUnscaledTime", useUnscaledTime);
    // Takes effect at the next Begin, which is where the generator is seeded.
    randomSeed =
        static_cast<std::uint32_t>(fields.GetInt("randomSeed", static_cast<int>(randomSeed)));
}

}  // namespace Engine
