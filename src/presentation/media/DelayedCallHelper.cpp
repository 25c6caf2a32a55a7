/*
 * Forwards each call to the one Tween::Scheduler instance, so jobs and tags are shared by all
 * users of the scheduler. Init should come first; isInit merely records that it ran, and no
 * wrapper checks it. Jobs started with a tag can later be paused, resumed or killed in groups.
 */
#include "presentation/media/DelayedCallHelper.h"

namespace QuorelCore {
namespace {

Tween::Scheduler& Scheduler() {
    return Tween::Scheduler::Instance();
}

// Applies `change` to the tags one by one and adds up the counts: 2 jobs under one tag and 3 under
// another give 5. An empty list touches nothing and returns 0.
template <class Change>
int ForTags(std::initializer_list<std::string_view> tags, Change change) {
    int touched = 0;
    for (std::string_view tag : tags) {
        touched += change(tag);
    }
    return touched;
}

}  // namespace

void DelayedCallHelper::Init() {
    Scheduler().Init();
    isInit = true;
}

std::string DelayedCallHelper::CreateTag() {
    return Scheduler().CreateTag();
}

DelayedCallHelper::Handle DelayedCallHelper::Run(float delay, Tween::Action action,
                                                 std::string_view tag) {
    return Scheduler().Run(delay, std::move(action), tag);
}

DelayedCallHelper::Handle DelayedCallHelper::Run(int frames, Tween::Action action) {
    // Skipping n frames means running in the (n + 1)-th from now.
    return Scheduler().RunAfterFrames(frames + 1, std::move(action));
}

int DelayedCallHelper::Pause(std::initializer_list<std::string_view> tags) {
    return ForTags(tags, [](std::string_view tag) { return Scheduler().Pause(tag); });
}

int DelayedCallHelper::Resume(std::initializer_list<std::string_view> tags) {
    return ForTags(tags, [](std::string_view tag) { return Scheduler().Resume(tag); });
}

int DelayedCallHelper::Kill(std::initializer_list<std::string_view> tags) {
    return ForTags(tags, [](std::string_view tag) { return Scheduler().Kill(tag); });
}

int DelayedCallHelper::KillAll() {
    return Scheduler().KillAll();
}

// Returns the reference the sequence gives back, so further steps can be chained onto it.
Tween::CallSequence& DelayedCallHelper::AddMethod(Tween::CallSequence& sequence,
                                                  Tween::Action action) {
    return sequence.AddMethod(std::move(action));
}

Tween::CallSequence& DelayedCallHelper::AddDelay(Tween::CallSequence& sequence, float seconds) {
    return sequence.AddDelay(seconds);
}

// Takes the sequence by value: a caller that passes a copy keeps its own and can run it again,
// while one that moves it in gives it up.
DelayedCallHelper::Handle DelayedCallHelper::Run(Tween::CallSequence sequence, float delay) {
    return Scheduler().RunSequence(std::move(sequence), delay);
}

}  // namespace QuorelCore
