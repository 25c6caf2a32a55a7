#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/MathTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

// One live particle: where it is (in the system's local space, or the world
// when the system simulates in world space), how it moves, its age.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::White();
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemSimulationSpace { Local, World };

// Emits small squares (or its renderer's sprite) from its object: a steady
// rate over a duration, each particle flying off in a direction in the x-y
// plane at the start speed until its lifetime is over. Steps with the
// frame's scaled time (unscaled with `useUnscaledTime`). A ParticleSystemRenderer
// is added with it when the object has none; the scene drawing draws the
// particles through that renderer.
//
// States: stopped (nothing alive), playing (emitting until the duration is
// over, or for ever with `loop`), paused (frozen), and stopped while the
// last particles live out. "With children" operations apply to the
// particle systems of every descendant object too.
class ParticleSystem : public Component {
  public:
    float duration = 5;
    bool loop = true;
    // Plays (from the start) each time the component becomes enabled and active.
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    // Particles emitted per second while emitting.
    float rateOverTime = 10;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    bool useUnscaledTime = false;
    // Seeds the directions, so a run repeats exactly.
    std::uint32_t randomSeed = 1;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes the live particles; emission goes on.
    void Clear(bool withChildren = true);
    // Advances by `t` seconds at once (restarting from time 0 first when
    // `restart`, or when nothing was playing) and leaves the system paused
    // there, so the frame loop does not advance it too.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    // Emits `count` particles now.
    void Emit(int count);

    // Playing: from Play until Stop, or until a finished cycle's last particle is gone.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsEmitting() const { return emitting_; }
    bool IsStopped() const { return !playing_ && particles_.empty(); }
    // Playing, or particles left (in the children too when asked).
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the current cycle; setting it is kept within the cycle.
    float Time() const { return time_; }
    void SetTime(float seconds);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Settings: "duration", "loop", "playOnAwake", "startLifetime",
    // "startSpeed", "startSize", "startColor", "rateOverTime",
    // "maxParticles", "simulationSpace" ("Local"/"World"), "useUnscaledTime",
    // "randomSeed".
    void ApplyTemplateFields(const TemplateFields& fields) override;

  private:
    template <class F>
    void ForEach(bool withChildren, F&& apply);
    void Begin();
    void Step(float dt);
    void EmitOne();
    float NextRandom();

    std::vector<Particle> particles_;
    float time_ = 0;
    double emitCarry_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    std::uint32_t rng_ = 1;
};

}  // namespace Engine
