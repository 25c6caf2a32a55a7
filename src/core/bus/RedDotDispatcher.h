#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "core/bus/Listener.h"
#include "core/bus/ListenerTable.h"
#include "core/mgr/Singleton.h"
#include "core/bus/RedDotData.h"

namespace QuorelCore {

// The badge bus: the badges by id and, per id, the listeners told about its badge. Main thread
// only.
class RedDotDispatcher : public Singleton<RedDotDispatcher> {
  public:
    using ListenerType = Listener<RedDotData>;

    // The badge of the id, made unmarked on first request. It lives as long as the bus.
    RedDotData* GetRedDot(uint32_t msgId);

    void AddListener(uint32_t msgId, const ListenerType& listener);
    // An emptied list goes back to the pool and the id leaves the table.
    void RemoveListener(uint32_t msgId, const ListenerType& listener);

    // Calls the listeners of the badge's id with the badge. A lone listener's exception reaches
    // the caller; with several, each one's exception is logged and the next still runs.
    void Dispatch(const RedDotData& redDot);
    // Dispatch of the id's badge; nothing when the id has none.
    void Dispatch(uint32_t msgId);

    // Forgets every listener; the badges stay.
    void Clear();
    // The singleton's Dispose, then the badges and the listeners go.
    void Dispose() override;

  private:
    std::unordered_map<uint32_t, std::unique_ptr<RedDotData>> m_redDotDict;
    ListenerTable<uint32_t, RedDotData> m_redDotMsgDict;
};

}  // namespace QuorelCore
