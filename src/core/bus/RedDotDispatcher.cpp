/*
 * Keeps badges by id, calls an id's listeners with its badge, and carries the marked ids from one
 * run to the next through PrefsUtil. The constructor makes a marked badge for each stored id, and
 * WriteLocalData later rebuilds the whole record from the current flags. Badges sit behind
 * unique_ptr, so the pointers that GetRedDot returns stay valid while the map grows.
 */
#include "core/bus/RedDotDispatcher.h"

#include <exception>

#include "core/app/QCApplication.h"
#include "core/prefs/PrefsUtil.h"

namespace QuorelCore {

RedDotDispatcher::RedDotDispatcher() {
    if (!QCApplication::IsAppQuit) {
        ReadLocalData();
    }
}

void RedDotDispatcher::WriteLocalData() {
    m_beforeRedDotRecords.clear();
    for (const auto& [id, redDot] : m_redDotDict) {
        if (redDot->isRed) {
            m_beforeRedDotRecords.push_back(id);
        }
    }
    PrefsUtil::WriteObject(RecordsKey, m_beforeRedDotRecords);
}

void RedDotDispatcher::ReadLocalData() {
    std::optional<std::vector<uint32_t>> stored;
    // A std::exception from the read is logged and ends the restore, so the constructor still
    // completes.
    try {
        stored = PrefsUtil::ReadObject<std::vector<uint32_t>>(RecordsKey);
    } catch (const std::exception& error) {
        LogUtil::LogWarningFormat("[RedDotDispatcher]ReadLocalData {0}", error.what());
        return;
    }
    if (!stored) {
        return;
    }
    m_beforeRedDotRecords = std::move(*stored);
    for (uint32_t id : m_beforeRedDotRecords) {
        // The flag is set directly because Update can reach WriteLocalData, which clears the
        // vector this loop is walking.
        GetRedDot(id)->isRed = true;
    }
}

RedDotData* RedDotDispatcher::GetRedDot(uint32_t msgId) {
    // A new id gets a null entry here, which is filled just below.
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
    // Destroys the badges, so pointers obtained from GetRedDot must not be used afterwards.
    m_redDotDict.clear();
    m_beforeRedDotRecords.clear();
}

}  // namespace QuorelCore
