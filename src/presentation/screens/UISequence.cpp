/*
 * Plays the added screens as a chain of TaskSequence steps. Run sorts the list and builds one step
 * per entry; a step sends its entry's message in ShowUI and then stays open. The UIEvent_UIClose
 * event brings control back through OnUIClose, which completes the step and lets the chain go on.
 * m_curUIIndex and mCurTask are shared by both halves and have to move together.
 */
#include "presentation/screens/UISequence.h"

#include <algorithm>
#include <utility>

#include "core/bus/AppDispatcher.h"
#include "core/bus/UICtrlDispatcher.h"
#include "core/msg/AppMsg.h"
#include "core/timer/TaskProcedure.h"
#include "core/timer/TaskSequence.h"
#include "presentation/BaseUI.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

namespace {

using CloseListener = Listener<Payload>;

}  // namespace

UISequence::UISequence() : mId(sequenceId++) {}

UISequence::~UISequence() {
    StopListening();
}

// Call it before Run, which builds the steps from the list as it stands then; an entry added later
// gets no step.
UISequence& UISequence::Add(std::string_view uiName, int32_t priority, uint32_t msgId,
                            Payload param, float delay) {
    mTaskInfoList.push_back(
        UITaskInfo{priority, std::string(uiName), msgId, std::move(param), delay});
    return *this;
}

void UISequence::Run(Action onFinish, float delay) {
    // A sequence runs once: a second Run would drop the chain that is running.
    if (mTaskInfoList.empty() || mSequence) {
        return;
    }
    m_curUIIndex = 0;
    // Sorted before the steps are built, because each step takes its delay by position and ShowUI
    // looks its entry up by index. Equal priorities keep the order of Add: A(1), B(5), C(5) runs
    // as B, C, A.
    std::stable_sort(
        mTaskInfoList.begin(), mTaskInfoList.end(),
        [](const UITaskInfo& a, const UITaskInfo& b) { return a.priority > b.priority; });
    AppDispatcher::Instance()->AddListener(AppMsg::UIEvent_UIClose,
                                           CloseListener::Of<&UISequence::OnUIClose>(this));
    m_listening = true;
    LogUtil::LogFormat("UISequence Run {0}", mId);
    mSequence = std::make_unique<TaskSequence>(
        Action::FromFunction([this, onFinish = std::move(onFinish)] { Finish(onFinish); }));
    auto show = [this](TaskProcedure& step) { ShowUI(step); };
    for (const UITaskInfo& info : mTaskInfoList) {
        if (info.delay > 0) {
            mSequence->Add(info.delay, show);
        } else {
            mSequence->Add(show);
        }
    }
    if (delay > 0) {
        mSequence->Run(delay);
    } else {
        mSequence->Run();
    }
}

void UISequence::ShowUI(TaskProcedure& step) {
    if (m_curUIIndex < 0 || m_curUIIndex >= TaskCount()) {
        return;
    }
    const UITaskInfo& info = mTaskInfoList[static_cast<std::size_t>(m_curUIIndex)];
    if (mCurTask) {
        LogUtil::LogWarningFormat("UISequence last task is uncompleted, complete it! {0}",
                                  info.uiName);
        CompleteCurTask();
    }
    // Kept before the open, so that a screen which is destroyed while it opens completes it.
    mCurTask = step.shared_from_this();
    const UITaskInfo& shown = mTaskInfoList[static_cast<std::size_t>(m_curUIIndex)];
    UICtrlDispatcher::Instance()->Dispatch(shown.msgId, shown.param);
}

// The pointer form of any_cast gives null for a payload of another type instead of throwing.
// Screens are matched by name, so the close of an unrelated screen leaves the step waiting.
void UISequence::OnUIClose(const Payload& payload) {
    const auto* ui = std::any_cast<BaseUI*>(&payload);
    if (ui == nullptr || *ui == nullptr || !mCurTask || m_curUIIndex < 0 ||
        m_curUIIndex >= TaskCount()) {
        return;
    }
    if ((*ui)->uiName == mTaskInfoList[static_cast<std::size_t>(m_curUIIndex)].uiName) {
        CompleteCurTask();
    }
}

void UISequence::CompleteCurTask() {
    // The index moves on and mCurTask is emptied before InvokeComplete, since completing may start
    // the next step at once. With entry 0 closing, that step must find index 1 and no current
    // task; clearing afterwards would wipe the task it has just stored.
    ++m_curUIIndex;
    std::shared_ptr<TaskProcedure> waiting = std::move(mCurTask);
    mCurTask.reset();
    if (waiting) {
        waiting->InvokeComplete();
    }
}

void UISequence::Finish(const Action& onFinish) {
    StopListening();
    LogUtil::LogFormat("UISequence Finished {0}", mId);
    if (onFinish) {
        onFinish();
    }
}

// Reached from both Finish and the destructor; the flag turns the second call into nothing.
void UISequence::StopListening() {
    if (m_listening) {
        m_listening = false;
        if (AppDispatcher* bus = AppDispatcher::Instance(); bus != nullptr) {
            bus->RemoveListener(AppMsg::UIEvent_UIClose,
                                CloseListener::Of<&UISequence::OnUIClose>(this));
        }
    }
}

}  // namespace QuorelCore
