#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/Payload.h"
#include "core/timer/Action.h"

namespace QuorelCore {

class TaskProcedure;
class TaskSequence;

// One screen of a sequence: opened with `msgId` and `param` on the screen bus, `delay` seconds
// after the screen before it was destroyed.
struct UITaskInfo {
    int32_t priority = 0;
    std::string uiName;
    uint32_t msgId = 0;
    Payload param;
    float delay = 0;
};

// Shows several screens one after another, highest priority first, each when the one before it
// has been destroyed. Runs once; the owner keeps it alive until its end. Main thread only.
class UISequence {
  public:
    static inline int32_t sequenceId = 0;

    UISequence();
    ~UISequence();
    UISequence(const UISequence&) = delete;
    UISequence& operator=(const UISequence&) = delete;

    const int32_t mId;

    UISequence& Add(std::string_view uiName, int32_t priority, uint32_t msgId, Payload param = {},
                    float delay = 0);
    // Nothing for a sequence without screens (the end action does not run either) or one that
    // has run already.
    void Run(Action onFinish = {}, float delay = 0);
    // Treats the screen being shown as done.
    void CompleteCurTask();

    int32_t CurUIIndex() const { return m_curUIIndex; }
    int32_t TaskCount() const { return static_cast<int32_t>(mTaskInfoList.size()); }
    const std::vector<UITaskInfo>& TaskInfoList() const { return mTaskInfoList; }

  private:
    void ShowUI(TaskProcedure& step);
    void OnUIClose(const Payload& payload);
    void Finish(const Action& onFinish);
    void StopListening();

    std::unique_ptr<TaskSequence> mSequence;
    std::vector<UITaskInfo> mTaskInfoList;
    std::shared_ptr<TaskProcedure> mCurTask;
    int32_t m_curUIIndex = 0;
    bool m_listening = false;
};

}  // namespace QuorelCore
