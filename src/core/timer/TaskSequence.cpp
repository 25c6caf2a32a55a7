#include "core/timer/TaskSequence.h"

#include <algorithm>
#include <utility>

#include "core/timer/TimerUtil.h"

namespace QuorelCore {

TaskSequence::TaskSequence(Action finish)
    : onFinish(std::move(finish)), m_life(std::make_shared<const bool>(true)) {}

TaskSequence::~TaskSequence() {
    DisposeSteps();
}

TaskSequence& TaskSequence::Add(TaskFunc func) {
    taskList.push_back(std::make_shared<TaskProcedure>(this, std::move(func)));
    return *this;
}

TaskSequence& TaskSequence::Add(float delay, TaskFunc func) {
    auto step = std::make_shared<TaskProcedure>(this, TaskFunc());
    // Made once, so every start of the step schedules the same action. It
    // holds its procedure: after a Cancel the function still runs when the
    // delay ends, with a completion that does nothing. Once the sequence has
    // gone it runs nothing. The cycle through the step's function is broken
    // when the step is disposed.
    Action fire = Action::FromFunction(
        [life = std::weak_ptr<const bool>(m_life), step, func = std::move(func)] {
            if (!life.expired()) {
                func(*step);
            }
        });
    step->onTaskFunc = [delay, fire](TaskProcedure&) {
        if (SimpleTimer* timer = TimerUtil::Simple()) {
            timer->AddTimer(delay, fire);
        }
    };
    taskList.push_back(std::move(step));
    return *this;
}

TaskSequence& TaskSequence::AddDelay(float delay) {
    return Add([delay](TaskProcedure& step) { step.DelayInvokeComplete(delay); });
}

TaskSequence* TaskSequence::Run() {
    if (isCancel) {
        return nullptr;
    }
    if (taskList.empty()) {
        return this;
    }
    for (size_t i = 0; i + 1 < taskList.size(); ++i) {
        TaskProcedure* step = taskList[i].get();
        step->onComplete = Action::Of<&TaskProcedure::StartNextStep>(step, taskList[i]);
    }
    taskList.back()->onComplete = onFinish;
    StartStep(0);
    return this;
}

TaskSequence* TaskSequence::Run(float delay) {
    if (SimpleTimer* timer = TimerUtil::Simple()) {
        timer->AddTimer(delay, Action::Of<&TaskSequence::RunFromTimer>(this, m_life));
    }
    return this;
}

void TaskSequence::StartStep(size_t index) {
    if (index >= taskList.size()) {
        return;
    }
    // Our own references: the step may clear or cancel the sequence.
    std::shared_ptr<TaskProcedure> step = taskList[index];
    TaskFunc func = step->onTaskFunc;
    func(*step);
}

// The list is read when the step completes, not when Run was called.
void TaskSequence::StartStepAfter(const TaskProcedure& step) {
    auto found = std::find_if(taskList.begin(), taskList.end(),
                              [&step](const auto& held) { return held.get() == &step; });
    if (found != taskList.end()) {
        StartStep(static_cast<size_t>(found - taskList.begin()) + 1);
    }
}

void TaskSequence::DisposeSteps() {
    for (const std::shared_ptr<TaskProcedure>& step : taskList) {
        step->Dispose();
    }
}

TaskSequence& TaskSequence::Clear() {
    onFinish = nullptr;
    DisposeSteps();
    taskList.clear();
    return *this;
}

TaskSequence& TaskSequence::Cancel() {
    isCancel = true;
    return Clear();
}

}  // namespace QuorelCore
