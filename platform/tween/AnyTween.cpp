/*
 * Carries out a handle's queries and commands. Each first resolves the handle through Core and
 * falls back to a neutral result or no action when that gives null; kills, jumps and restarts then
 * go to TweenManager, while pausing sets the core's flag directly.
 */
#include "tween/AnyTween.h"

#include "tween/TweenManager.h"

namespace Tween {

TweenCore* AnyTween::Core() const {
    // The generation differs once the core has been reused, which tells this handle's tween from a
    // later one in the same memory.
    if (core_ == nullptr || core_->generation != generation_ || !core_->active || core_->killed) {
        return nullptr;
    }
    return core_;
}

bool AnyTween::IsPlaying() const {
    const TweenCore* c = Core();
    return c != nullptr && c->playing && !c->complete;
}

bool AnyTween::IsComplete() const {
    const TweenCore* c = Core();
    return c != nullptr && c->complete;
}

float AnyTween::Elapsed(bool includeLoops) const {
    const TweenCore* c = Core();
    if (c == nullptr) {
        return 0;
    }
    if (includeLoops || c->duration <= 0) {
        return static_cast<float>(c->position);
    }
    // At the end the subtraction below could give 0: position 3 with three completed loops of 1
    // second. The full loop is reported instead.
    if (c->complete) {
        return static_cast<float>(c->duration);
    }
    // Position 2.5 with two completed loops of 1 second gives 0.5.
    return static_cast<float>(c->position - c->completedLoops * c->duration);
}

float AnyTween::Duration(bool includeLoops) const {
    const TweenCore* c = Core();
    if (c == nullptr) {
        return 0;
    }
    if (!includeLoops) {
        return static_cast<float>(c->duration);
    }
    return c->loops < 0 ? -1.0f : static_cast<float>(c->FullDuration());
}

int AnyTween::CompletedLoops() const {
    const TweenCore* c = Core();
    return c != nullptr ? c->completedLoops : 0;
}

void AnyTween::Kill(bool complete) {
    if (TweenCore* c = Core()) {
        TweenManager::Instance().Kill(*c, complete);
    }
}

void AnyTween::Complete() {
    if (TweenCore* c = Core()) {
        TweenManager::Instance().Complete(*c);
    }
}

void AnyTween::Pause() {
    // A tween inside a sequence has a parent and ignores Pause and Play.
    if (TweenCore* c = Core(); c != nullptr && c->parent == nullptr) {
        c->playing = false;
    }
}

void AnyTween::Play() {
    if (TweenCore* c = Core(); c != nullptr && c->parent == nullptr) {
        c->playing = true;
    }
}

void AnyTween::Restart(bool includeDelay) {
    if (TweenCore* c = Core()) {
        TweenManager::Instance().Restart(*c, includeDelay);
    }
}

void AnyTween::Goto(float seconds, bool andPlay) {
    if (TweenCore* c = Core()) {
        TweenManager::Instance().Goto(*c, seconds, andPlay);
    }
}

}  // namespace Tween
