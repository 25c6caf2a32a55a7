#pragma once

#include <utility>
#include <vector>

#include "tween/TweenTypes.h"

namespace Tween {

// Steps for the scheduler to run in order: actions, and pauses between them.
// Built by value, then handed to Scheduler::RunSequence.
class CallSequence {
  public:
    struct Step {
        float delay = 0;  // a pause when there is no action
        Action action;
    };

    CallSequence& AddMethod(Action action) {
        steps_.push_back(Step{0, std::move(action)});
        return *this;
    }
    CallSequence& AddDelay(float seconds) {
        steps_.push_back(Step{seconds > 0 ? seconds : 0, nullptr});
        return *this;
    }
    std::vector<Step>& Steps() { return steps_; }
    bool Empty() const { return steps_.empty(); }

  private:
    std::vector<Step> steps_;
};

}  // namespace Tween
