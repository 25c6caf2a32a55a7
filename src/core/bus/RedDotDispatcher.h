#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/bus/Listener.h"
#include "core/bus/ListenerTable.h"
#include "core/bus/RedDotData.h"
#include "core/mgr/Singleton.h"

namespace QuorelCore {

// The badge bus: the badges by id and, per id, the listeners told about its badge. The ids of
// the marked badges are stored under "RedDotDispatcher_beforeRedDotRecords" and marked again when
// the bus is made. Main thread only.
class RedDotDispatcher : public Singleton<RedDotDispatcher> {
  public:
    using ListenerType = Listener<RedDotData>;
    static constexpr const char* RecordsKey = "RedDotDispatcher_beforeRedDotRecords";

    // Restores the stored marks, unless the application is quitting.
    RedDotDispatcher();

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

    // Stores the ids of the marked badges, in id order.
    void WriteLocalData();
    // Marks the badge of every stored id (no announcement, no climbing); a missing or unreadable
    // record restores nothing.
    void ReadLocalData();
    // The marked ids as last stored or restored.
    const std::vector<uint32_t>& BeforeRedDotRecords() const { return m_beforeRedDotRecords; }

    // Forgets every listener; the badges stay.
    void Clear();
    // The singleton's Dispose, then the badges and the listeners go.
    void Dispose() override;

  private:
    std::vector<uint32_t> m_beforeRedDotRecords;
    std::map<uint32_t, std::unique_ptr<RedDotData>> m_redDotDict;
    ListenerTable<uint32_t, RedDotData> m_redDotMsgDict;
};

}  // namespace QuorelCore
