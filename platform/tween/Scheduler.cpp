/*
 * Keeps delayed, repeating and stepped jobs in one vector and plays them from Update. Each pass
 * first counts every eligible job down and collects the due ones, then sorts those and runs them
 * by index. Killing only marks a job dead, and the vector is compacted at the end of the pass, so
 * actions may add or kill jobs while it runs. Handles are looked up by id, since a job's address
 * and index can both change.
 */
#include "tween/Scheduler.h"

#include <algorithm>

#include "engine/time/CallbackGuard.h"
#include "engine/time/Runtime.h"
#include "engine/time/Time.h"
#include "tween/SchedulerDriver.h"

namespace Tween {
namespace {

// Float time sums land a hair short of a due time; this much counts as there.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

Scheduler& Scheduler::Instance() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::Init() {
    // Without a Runtime nothing is made, but jobs still queue up; Add calls this again each time,
    // so the root appears with the first job added once a Runtime exists.
    if (!driver_.IsNull() || Engine::Runtime::Current() == nullptr) {
        return;
    }
    Engine::SceneObject* root = Engine::SceneObject::Create(std::string(kRootName));
    root->MarkDontDestroyOnLoad();
    root->AddComponent<SchedulerDriver>();
    driver_ = root;
}

// --- scheduling

Scheduler::Job& Scheduler::Add(std::string_view tag, bool unscaled) {
    // The reference returned below holds only until jobs_ grows again, so callers fill the job in
    // at once and hand out its id.
    Init();
    Job& job = jobs_.emplace_back();
    job.id = nextId_++;
    job.tag = tag;
    job.unscaled = unscaled;
    job.bornFrame = Engine::Time::FrameCount();
    return job;
}

DelayedCallHandle Scheduler::Run(float seconds, Action action, std::string_view tag,
                                 bool ignoreTimeScale) {
    Job& job = Add(tag, ignoreTimeScale);
    job.remaining = std::max(seconds, 0.0f);
    job.action = std::move(action);
    return {job.id};
}

DelayedCallHandle Scheduler::RunAfterFrames(int frames, Action action, std::string_view tag) {
    Job& job = Add(tag, false);
    job.byFrames = true;
    // Zero and negative counts become 1. The birth frame is not counted, so a job made in frame 10
    // with 3 frames left runs in frame 12 + 1 = 13.
    job.framesLeft = std::max(frames, 1);
    job.action = std::move(action);
    return {job.id};
}

DelayedCallHandle Scheduler::Repeat(float interval, Action action, int times, std::string_view tag,
                                    bool ignoreTimeScale) {
    if (times == 0) {
        return {};
    }
    Job& job = Add(tag, ignoreTimeScale);
    job.interval = std::max(interval, 0.0f);
    job.remaining = job.interval;
    // Counts the runs left after the next one: times = 3 stores 2, and the run that finds 0 is the
    // last. Any negative count means no end.
    job.repeatsLeft = times < 0 ? -1 : times - 1;
    job.action = std::move(action);
    return {job.id};
}

DelayedCallHandle Scheduler::RunSequence(CallSequence sequence, float delay, std::string_view tag,
                                         bool ignoreTimeScale) {
    Job& job = Add(tag, ignoreTimeScale);
    job.remaining = std::max(delay, 0.0f);
    job.steps = std::move(sequence.Steps());
    return {job.id};
}

void Scheduler::SetOwner(DelayedCallHandle handle, Engine::Object* owner) {
    if (Job* job = Find(handle)) {
        // The Ref tells when the owner is gone; the raw pointer is only compared, never followed.
        // It also tells a job that lost its owner from one that never had any, as both have a null
        // Ref.
        job->owner = owner;
        job->ownerKey = owner;
    }
}

// --- control

Scheduler::Job* Scheduler::Find(DelayedCallHandle handle) {
    return const_cast<Job*>(std::as_const(*this).Find(handle));
}

const Scheduler::Job* Scheduler::Find(DelayedCallHandle handle) const {
    if (!handle.IsValid()) {
        return nullptr;
    }
    for (const Job& job : jobs_) {
        if (job.id == handle.id) {
            // A dead job can linger until the pass ends, yet to callers it is already gone.
            return job.dead ? nullptr : &job;
        }
    }
    return nullptr;
}

bool Scheduler::IsActive(DelayedCallHandle handle) const {
    return Find(handle) != nullptr;
}

bool Scheduler::Kill(DelayedCallHandle handle) {
    Job* job = Find(handle);
    if (job == nullptr) {
        return false;
    }
    job->dead = true;
    return true;
}

template <class Change>
int Scheduler::ForTag(std::string_view tag, Change change) {
    int touched = 0;
    // Untagged jobs store an empty tag, so without this an empty argument would hit all of them.
    if (tag.empty()) {
        return 0;
    }
    for (Job& job : jobs_) {
        if (!job.dead && job.tag == tag) {
            change(job);
            ++touched;
        }
    }
    return touched;
}

int Scheduler::Kill(std::string_view tag) {
    return ForTag(tag, [](Job& job) { job.dead = true; });
}

int Scheduler::Pause(std::string_view tag) {
    return ForTag(tag, [](Job& job) { job.paused = true; });
}

int Scheduler::Resume(std::string_view tag) {
    return ForTag(tag, [](Job& job) { job.paused = false; });
}

int Scheduler::KillOwnedBy(const Engine::Object* owner) {
    int killed = 0;
    for (Job& job : jobs_) {
        if (!job.dead && owner != nullptr && job.ownerKey == owner) {
            job.dead = true;
            ++killed;
        }
    }
    return killed;
}

int Scheduler::KillAll() {
    int killed = 0;
    for (Job& job : jobs_) {
        killed += job.dead ? 0 : 1;
        job.dead = true;
    }
    return killed;
}

void Scheduler::Clear() {
    // During a pass the due indices and the running code still refer to jobs_, so jobs are only
    // marked here and Update erases them afterwards.
    if (running_) {
        KillAll();
    } else {
        jobs_.clear();
    }
}

int Scheduler::Count() const {
    return static_cast<int>(
        std::count_if(jobs_.begin(), jobs_.end(), [](const Job& job) { return !job.dead; }));
}

std::string Scheduler::CreateTag() {
    return "dc" + std::to_string(nextTag_++);
}

// --- frames

bool Scheduler::CountDown(Job& job, double scaledDelta, double unscaledDelta) const {
    if (job.byFrames) {
        return --job.framesLeft <= 0;
    }
    job.remaining -= job.unscaled ? unscaledDelta : scaledDelta;
    return job.remaining <= kTimeEpsilon;
}

void Scheduler::Update(double scaledDelta, double unscaledDelta) {
    const std::int64_t frame = Engine::Time::FrameCount();
    due_.clear();
    // Jobs made by the actions below land past this count and wait a frame.
    const std::size_t count = jobs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Job& job = jobs_[i];
        // Skipping a paused job freezes its countdown, so it resumes with the time it had left.
        if (job.dead || job.paused || job.bornFrame >= frame) {
            continue;
        }
        if (job.ownerKey != nullptr && job.owner.IsNull()) {
            job.dead = true;
            continue;
        }
        if (CountDown(job, scaledDelta, unscaledDelta)) {
            // A timed job's remaining is usually below zero here, by how late it is. Frame jobs
            // have no such lateness and count as exactly on time.
            due_.push_back({i, job.byFrames ? 0.0 : job.remaining, job.id});
        }
    }
    // Ascending order puts the most overdue first: -0.03 runs before -0.01. Ids grow with each job
    // made, so they settle ties.
    std::sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) {
        return a.remaining != b.remaining ? a.remaining < b.remaining : a.id < b.id;
    });
    running_ = true;
    for (const Due& due : due_) {
        RunJob(due.index);
    }
    running_ = false;
    std::erase_if(jobs_, [](const Job& job) { return job.dead; });
}

void Scheduler::RunJob(std::size_t index) {
    // An action earlier in this pass may have killed this job after it was found due.
    if (jobs_[index].dead) {
        return;
    }
    // A sequence made with no steps falls through to the code below, where its empty action is
    // skipped and the job ends.
    if (!jobs_[index].steps.empty()) {
        RunSteps(index);
        return;
    }
    // Moved out for the call: the action may schedule jobs, which can move
    // the vector (the index stays valid; nothing is erased during a pass).
    Action action = std::move(jobs_[index].action);
    if (action) {
        Engine::CallbackGuard::Run(action);
    }
    // Looked up again because the action may have made jobs_ reallocate. It may also have killed
    // this very job, hence the check on dead.
    Job& job = jobs_[index];
    if (job.dead || job.repeatsLeft == 0) {
        job.dead = true;
        return;
    }
    if (job.repeatsLeft > 0) {
        --job.repeatsLeft;
    }
    // Adding to the overrun instead of resetting keeps the rhythm: an interval of 0.5 reached 0.1
    // late leaves 0.4. After a long frame the sum can stay negative, and the job then catches up
    // by one run per frame.
    job.remaining += job.interval;
    job.action = std::move(action);
}

// Plays steps until a pause outlasts the time available, so consecutive actions share one pass.
// The job is fetched anew each round because an action may have moved it or killed it.
void Scheduler::RunSteps(std::size_t index) {
    while (true) {
        Job& job = jobs_[index];
        if (job.dead) {
            return;
        }
        if (job.nextStep >= job.steps.size()) {
            job.dead = true;
            return;
        }
        CallSequence::Step& step = job.steps[job.nextStep++];
        if (!step.action) {
            // The overrun is paid into the pause: 0.2 late into a 0.5 pause leaves 0.3, while a
            // 0.1 pause is already over and the loop goes on.
            job.remaining += step.delay;
            if (job.remaining > kTimeEpsilon) {
                return;
            }
            continue;
        }
        // Moved to a local so that it outlives any reallocation during the call. Steps run once,
        // so it is not put back.
        Action action = std::move(step.action);
        Engine::CallbackGuard::Run(action);
    }
}

}  // namespace Tween
