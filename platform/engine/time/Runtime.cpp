/*
 * Runs the engine's frames: Run, RunFor and RunFrames pace the clock and call RunFrame, which
 * drives component hooks, input, routines and drawing in a fixed order. Scene loads and queued
 * destroys asked for inside a frame are held until its end. inFrame_ blocks nested frames and
 * quit_ ends all three loops, while the current pointer enforces a single Runtime that other code
 * reaches through Current().
 */
#include "engine/time/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/LogConsole.h"
#include "engine/gui/DebugGui.h"
#include "engine/gui/GuiBehaviour.h"
#include "engine/profiling/FrameTimingManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/CallbackGuard.h"
#include "engine/time/MainThreadQueue.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

// The debug drawing's pass: a snapshot, because drawing may create or destroy drawers. Kept
// between frames so that steady frames allocate nothing.
std::vector<Ref<GuiBehaviour>>& GuiSnapshot() {
    static std::vector<Ref<GuiBehaviour>> snapshot;
    return snapshot;
}

std::vector<Runtime::EntryCallback>& BeforeSceneLoad() {
    static std::vector<Runtime::EntryCallback> callbacks;
    return callbacks;
}

std::vector<Runtime::EntryCallback>& AfterSceneLoad() {
    static std::vector<Runtime::EntryCallback> callbacks;
    return callbacks;
}

void RunAll(const std::vector<Runtime::EntryCallback>& registered) {
    // A copy: a callback may register further callbacks.
    std::vector<Runtime::EntryCallback> callbacks = registered;
    for (auto& callback : callbacks) {
        CallbackGuard::Run(callback);
    }
}

// Bounds the rounds of destruction in one frame: OnDestroy hooks may queue
// further destroys, which run in the same frame up to this many rounds.
constexpr int kDestroyRounds = 64;

}  // namespace

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)), time_(clock_->Now()), routines_(*this) {
    if (current != nullptr) {
        // ~Runtime does not run after this throw, so current keeps pointing at the first Runtime.
        throw std::logic_error("an engine Runtime exists already");
    }
    current = this;
}

Runtime::~Runtime() {
    // Teardown goes first and current is cleared last, so hooks run by the teardown can still
    // reach the Runtime and its routines.
    scene_.DestroyAll();
    routines_.Clear();
    MainThreadQueue::Clear();
    current = nullptr;
}

Runtime* Runtime::Current() {
    return current;
}

// --- start-up

void Runtime::RegisterBeforeSceneLoad(EntryCallback callback) {
    BeforeSceneLoad().push_back(std::move(callback));
}

void Runtime::RegisterAfterSceneLoad(EntryCallback callback) {
    AfterSceneLoad().push_back(std::move(callback));
}

void Runtime::ClearEntryCallbacks() {
    BeforeSceneLoad().clear();
    AfterSceneLoad().clear();
}

void Runtime::Start(const std::string& firstSceneName) {
    scene_.SetName(firstSceneName);
    // The lists belong to the process, so a later Runtime's Start runs them again unless they are
    // cleared.
    RunAll(BeforeSceneLoad());
    // The first scene holds nothing of its own: what the callbacks made stays.
    RunAll(AfterSceneLoad());
}

// --- frames

double Runtime::FrameInterval() const {
    int rate = Application::TargetFrameRate();
    return rate > 0 ? 1.0 / rate : 1.0 / 60.0;
}

void Runtime::RunFrame() {
    if (inFrame_) {
        LogConsole::Write(LogType::Error, "[Runtime]RunFrame called inside a frame; ignored");
        return;
    }
    if (quit_) {
        return;
    }
    inFrame_ = true;
    // Until the end-of-frame phase sets this again, an EndOfFrame wait falls due in this same
    // frame.
    pastEndOfFrame_ = false;
    time_.BeginFrame(clock_->Now());
    FrameTimingManager::OnFrame(time_.DeltaTime());
    RunHook(Hook::Start);
    RunFixedSteps();
    // Work posted from other threads (network events, worker results) runs
    // with the input, before Update reads it.
    MainThreadQueue::RunPending();
    input_.ProcessFrame();
    RunHook(Hook::Update);
    routines_.ResumeFrameWaits();
    RunHook(Hook::LateUpdate);
    DebugGui::BeginFrame();
    // Drawers that have started, in the order they were made.
    std::vector<Ref<GuiBehaviour>>& guis = GuiSnapshot();
    guis.assign(GuiBehaviour::All().begin(), GuiBehaviour::All().end());
    for (const Ref<GuiBehaviour>& ref : guis) {
        GuiBehaviour* gui = ref.Get();
        // An earlier drawer in this pass may have destroyed or disabled this one, so its state is
        // checked just before the call.
        if (gui != nullptr && !gui->tornDown_ && gui->started_ && gui->IsActiveAndEnabled()) {
            CallbackGuard::Run([gui] { gui->OnGUI(); });
        }
    }
    guis.clear();
    DebugGui::EndFrame();
    if (render_) {
        CallbackGuard::Run(render_);
    }
    // Set before the waits resume, so a routine that waits for EndOfFrame again gets the next
    // frame, not this one.
    pastEndOfFrame_ = true;
    routines_.ResumeEndOfFrameWaits();
    FlushDestroys();
    inFrame_ = false;
    ApplySceneLoad();
    if (Application::IsQuitRequested()) {
        Application::ClearQuitRequest();
        Quit();
    }
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count && !quit_; ++i) {
        // Time passes before the frame, so even the first one sees the clock moved on.
        clock_->Sleep(FrameInterval());
        RunFrame();
    }
}

void Runtime::RunFor(double seconds) {
    const double end = clock_->Now() + seconds;
    while (!quit_) {
        double left = end - clock_->Now();
        // The tolerance keeps rounding residue from adding a near-empty frame. At 1/60 s per
        // frame, 0.04 s on a ManualClock gives steps of about 0.0167, 0.0167 and 0.0067.
        if (left <= 1e-9) {
            break;
        }
        clock_->Sleep(std::min(FrameInterval(), left));
        RunFrame();
    }
}

void Runtime::Run() {
    while (!quit_) {
        double start = clock_->Now();
        if (paused_ && !Application::RunInBackground()) {
            clock_->Sleep(FrameInterval());
            continue;
        }
        RunFrame();
        // Only the rest of the interval is slept: at 1/60 s, a 5 ms frame leaves about 11.7 ms. A
        // frame that overruns is followed at once by the next.
        double wait = FrameInterval() - (clock_->Now() - start);
        if (wait > 0 && !quit_) {
            clock_->Sleep(wait);
        }
    }
}

void Runtime::RunHook(Hook hook) {
    const std::int64_t frame = time_.FrameCount();
    loop_.Walk([hook, frame](Component* c) {
        if (c->tornDown_ || !c->enableNotified_) {
            return;
        }
        switch (hook) {
            case Hook::Start:
                // A component with bornFrame_ 10 starts in frame 11 at the earliest.
                if (!c->started_ && c->bornFrame_ < frame) {
                    // Set before the call, so a Start that throws is not run again and the later
                    // hooks still reach the component.
                    c->started_ = true;
                    CallbackGuard::Run([c] { c->Start(); });
                }
                break;
            case Hook::FixedUpdate:
                if (c->started_) {
                    CallbackGuard::Run([c] { c->FixedUpdate(); });
                }
                break;
            case Hook::Update:
                if (c->started_) {
                    CallbackGuard::Run([c] { c->Update(); });
                }
                break;
            case Hook::LateUpdate:
                if (c->started_) {
                    CallbackGuard::Run([c] { c->LateUpdate(); });
                }
                break;
        }
    });
}

void Runtime::RunFixedSteps() {
    while (time_.NextFixedStep()) {
        time_.SetInFixedStep(true);
        RunHook(Hook::FixedUpdate);
        routines_.ResumeFixedStepWaits();
        time_.SetInFixedStep(false);
    }
}

// --- notifications

void Runtime::Notify(const std::function<void(Component&)>& deliver) {
    // A local snapshot: a notification may arrive from inside a frame hook.
    std::vector<Ref<Component>> components;
    loop_.Snapshot(components);
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        // Unlike the frame hooks, this needs awoken_ but not started_, so components whose Start
        // has not run yet are told too.
        if (c == nullptr || c->tornDown_ || !c->awoken_ ||
            !c->GetSceneObject()->ActiveInHierarchy()) {
            continue;
        }
        CallbackGuard::Run([&] { deliver(*c); });
    }
}

void Runtime::SetFocus(bool hasFocus) {
    Application::SetFocused(hasFocus);
    Notify([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Runtime::SetPause(bool paused) {
    paused_ = paused;
    Application::SetPaused(paused);
    Notify([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::Quit() {
    if (quit_) {
        return;
    }
    // Set before notifying, so a handler that calls Quit again returns at once.
    quit_ = true;
    Notify([](Component& c) { c.OnApplicationQuit(); });
}

// --- scenes and destruction

void Runtime::LoadScene(const std::string& name) {
    // Within a frame only the last name asked for is kept, and the scene changes once, after the
    // frame's work.
    pendingScene_ = name;
    sceneLoadRequested_ = true;
    if (!inFrame_) {
        ApplySceneLoad();
    }
}

void Runtime::ApplySceneLoad() {
    if (!sceneLoadRequested_) {
        return;
    }
    sceneLoadRequested_ = false;
    std::string name = std::move(pendingScene_);
    scene_.DestroyNonSurvivors();
    scene_.SetName(std::move(name));
}

void Runtime::Register(Component* component) {
    loop_.Add(component);
}

void Runtime::QueueDestroy(Object* object) {
    // FlushDestroys runs near the end of RunFrame, so objects queued between frames wait for the
    // next one.
    pendingDestroys_.emplace_back(object);
}

void Runtime::QueueDestroy(Object* object, float delaySeconds) {
    // At scaled time 3.0 a delay of 2 falls due in the first flush at 5.0 or later.
    timedDestroys_.emplace_back(object, time_.ScaledTime() + delaySeconds);
}

void Runtime::FlushDestroys() {
    const double now = time_.ScaledTime();
    std::erase_if(timedDestroys_, [&](const auto& timed) {
        if (timed.first.IsNull()) {
            return true;
        }
        if (timed.second > now) {
            return false;
        }
        Object::Destroy(timed.first.Get());
        return true;
    });
    for (int round = 0; round < kDestroyRounds && !pendingDestroys_.empty(); ++round) {
        // Swapped out so that destroy hooks can queue more objects without changing the list being
        // walked; those go in the next round, and after 64 rounds the rest wait for the next
        // frame.
        destroying_.swap(pendingDestroys_);
        pendingDestroys_.clear();
        for (const Ref<Object>& ref : destroying_) {
            Object::DestroyImmediate(ref.Get());
        }
        destroying_.clear();
    }
}

}  // namespace Engine
