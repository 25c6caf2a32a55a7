#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/scene/ComponentLoop.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineRunner.h"
#include "engine/time/TimeState.h"

namespace Engine {

class Component;
class Object;

// The engine's main loop. One Runtime exists at a time (the current one, which
// the static facades read); it owns the scene, the frame clocks, the input
// queue and the routines. One frame:
//   advance time -> Start of new components -> fixed steps (FixedUpdate, then
//   fixed-step waits, per step) -> posted work -> input events -> Update -> routine waits ->
//   LateUpdate -> render hook -> end-of-frame waits -> deferred destroys ->
//   scene load if asked -> quit if asked.
// Every engine callback is guarded: an exception is logged and the frame goes
// on. Main thread only.
class Runtime {
  public:
    using EntryCallback = std::function<void()>;

    explicit Runtime(std::unique_ptr<Clock> clock);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Null when none exists.
    static Runtime* Current();

    Clock& GetClock() { return *clock_; }
    TimeState& Times() { return time_; }
    const TimeState& Times() const { return time_; }
    InputState& Inputs() { return input_; }
    Scene& GetScene() { return scene_; }
    RoutineRunner& Routines() { return routines_; }

    // --- start-up
    // Entry callbacks of the process, run by Start in registration order.
    static void RegisterBeforeSceneLoad(EntryCallback callback);
    static void RegisterAfterSceneLoad(EntryCallback callback);
    static void ClearEntryCallbacks();
    // Names the active scene, runs the before-load callbacks, loads the first
    // scene (nothing is destroyed by it), then runs the after-load callbacks.
    void Start(const std::string& firstSceneName);

    // --- frames
    // One frame at the clock's present reading.
    void RunFrame();
    // Test stepping: each frame lets FrameInterval() pass on the clock first.
    // Nothing runs once the Runtime has quit.
    void RunFrames(int count);
    // Frames of FrameInterval() until `seconds` have passed on the clock (the
    // last step shortened to land on it).
    void RunFor(double seconds);
    // The app loop: frames paced at the target frame rate until Quit. While
    // paused without run-in-background, no frames run.
    void Run();
    // 1 / target frame rate (1/60 when none is set).
    double FrameInterval() const;
    bool InFrame() const { return inFrame_; }

    // An optional render step, called once per frame after LateUpdate.
    void SetRenderHook(std::function<void()> render) { render_ = std::move(render); }

    // --- application notifications, delivered at once to the components of
    // active objects (by execution order, then order added)
    void SetFocus(bool hasFocus);
    void SetPause(bool paused);
    // OnApplicationQuit to all, then the loop ends. Once only.
    void Quit();
    bool HasQuit() const { return quit_; }

    // --- input queue (applied in the next frame's input phase)
    void QueueKeyDown(KeyCode key) { input_.QueueKeyDown(key); }
    void QueueKeyUp(KeyCode key) { input_.QueueKeyUp(key); }
    void QueuePointer(const PointerEvent& event) { input_.QueuePointer(event); }

    // --- scenes
    const std::string& ActiveSceneName() const { return scene_.Name(); }
    void LoadScene(const std::string& name);

    // --- engine internals used by objects and components
    void Register(Component* component);
    void QueueDestroy(Object* object);
    // Queues the destroy once `delaySeconds` of scaled time have passed.
    void QueueDestroy(Object* object, float delaySeconds);
    std::int64_t FrameCount() const { return time_.FrameCount(); }
    // Whether this frame's end-of-frame phase has begun (or no frame runs).
    bool PastEndOfFrame() const { return pastEndOfFrame_; }

  private:
    enum class Hook { Start, FixedUpdate, Update, LateUpdate };
    void RunHook(Hook hook);
    void RunFixedSteps();
    void Notify(const std::function<void(Component&)>& deliver);
    void FlushDestroys();
    void ApplySceneLoad();

    std::unique_ptr<Clock> clock_;
    TimeState time_;
    InputState input_;
    Scene scene_;
    ComponentLoop loop_;
    RoutineRunner routines_;
    std::vector<Ref<Object>> pendingDestroys_;
    // Delayed destroys with the scaled time at which they fall due.
    std::vector<std::pair<Ref<Object>, double>> timedDestroys_;
    std::vector<Ref<Object>> destroying_;
    std::function<void()> render_;
    std::string pendingScene_;
    bool sceneLoadRequested_ = false;
    bool inFrame_ = false;
    bool pastEndOfFrame_ = true;
    bool quit_ = false;
    bool paused_ = false;
};

}  // namespace Engine
