#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/module/BaseModel.h"
#include "data/player/NetTimerData.h"

namespace ProjectApp {

// The timers of the server-backed timer controller: local timers (ticked by the client) and
// server timers (kept and fired by the game server), each list in the order added. Local timers
// created with saving are also stored in the preferences document's "netTimers" map, which holds
// copies: the model's values are copied into the map whenever it is queued for saving, so the
// stored elapsed is the value at the last save. Main thread only.
class NetTimerModel : public QuorelCore::BaseModel {
  public:
    using TimerPtr = std::shared_ptr<Data::NetTimerData>;
    using TimerList = std::vector<TimerPtr>;

    // Into the list of its kind; false (nothing added) when the id is already held there. A
    // local timer added with `save` is also stored in the preferences and flushed at once.
    bool AddTimer(const TimerPtr& record, bool save);
    // Local first, then server; the removed timer or null. A timer stored in the preferences
    // leaves them too, flushed at once.
    TimerPtr RemoveTimer(std::string_view id);
    TimerPtr RemoveTimer(std::string_view id, bool isLocal);
    TimerPtr FindTimer(std::string_view id, bool isLocal) const;
    // Replaces the server timer of the same id; false when none is held.
    bool ReplaceTimer(const TimerPtr& record);
    // A server timer becomes a local one (not stored in the preferences).
    bool MoveToLocalTimer(std::string_view id);
    // Restores the stored local timers; `serverTick` is the last server time received. Timers
    // that run while the app is closed move on by the time since their start.
    void InitData(int64_t serverTick);

    // Copies the live values of stored timers into the preferences map and queues it; flushed
    // at once when `immediate`. Nothing without a preferences document.
    void SaveNetTimers(bool immediate);
    // Whether the preferences map holds the id.
    static bool IsStored(std::string_view id);

    std::size_t LocalTimerCnt() const { return localTimers.size(); }
    std::size_t NetTimerCnt() const { return netTimers.size(); }
    std::size_t AllTimerCnt() const { return LocalTimerCnt() + NetTimerCnt(); }
    const TimerList& LocalTimers() const { return localTimers; }
    const TimerList& NetTimers() const { return netTimers; }
    // The local timers, then the server timers.
    TimerList AllTimerData() const;

  protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}

  private:
    TimerList& ListOf(bool isLocal) { return isLocal ? localTimers : netTimers; }
    const TimerList& ListOf(bool isLocal) const { return isLocal ? localTimers : netTimers; }
    static TimerList::const_iterator Find(const TimerList& list, std::string_view id);
    // Removes the id from the preferences map; true when it was there.
    static bool Unstore(std::string_view id);

    TimerList localTimers;
    TimerList netTimers;
};

}  // namespace ProjectApp
