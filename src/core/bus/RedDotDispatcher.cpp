#include "core/bus/RedDotDispatcher.h"

namespace QuorelCore {

RedDotData* RedDotDispatcher::GetRedDot(uint32_t msgId) {
    std::unique_ptr<RedDotData>& redDot = m_redDotDict[msgId];
    if (!redDot) {
        redDot = std::make_unique<RedDotData>(msgId, false);
    }
    return redDot.get();
}

void RedDotDispatcher::AddListener(uint32_t msgId, const ListenerType& listener) {
    m_redDotMsgDict.Add(msgId, listener);
}

void RedDotDispatcher::RemoveListener(uint32_t msgId, const ListenerType& listener) {
    m_redDotMsgDict.Remove(msgId, listener);
}

void RedDotDispatcher::Dispatch(const RedDotData& redDot) {
    m_redDotMsgDict.Invoke(redDot.msgId, redDot);
}

void RedDotDispatcher::Dispatch(uint32_t msgId) {
    auto found = m_redDotDict.find(msgId);
    if (found != m_redDotDict.end()) {
        // Through a pointer of its own: a listener may add badges, which may move the entry.
        const RedDotData* redDot = found->second.get();
        Dispatch(*redDot);
    }
}

void RedDotDispatcher::Clear() {
    m_redDotMsgDict.Clear();
}

void RedDotDispatcher::Dispose() {
    Singleton<RedDotDispatcher>::Dispose();
    m_redDotMsgDict.Clear();
    m_redDotDict.clear();
}

}  // namespace QuorelCore
