#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/Payload.h"
#include "core/module/BaseCtrl.h"
#include "core/timer/TimerTask.h"
#include "data/player/NetTimerData.h"
#include "net/protocol/C2S_timer_add.h"
#include "net/protocol/C2S_timer_del.h"
#include "net/protocol/C2S_timer_sync.h"
#include "net/protocol/S2C_timer_sync.h"
#include "net/protocol/TimerData.h"

namespace QuorelCore {
struct BaseS2CJsonProto;
}  // namespace QuorelCore

namespace ProjectApp {

class NetTimerModel;

// Timers in whole seconds that can outlive the app. A long timer that must run while the app is
// closed is handed to the game server (which fires it with S2C_timer_out) while the server takes
// more; every other timer is local, ticked here once a second of game time and, when asked,
// stored in the preferences. A finished timer is announced on NetTimerDispatcher under its own
// tag, with its callback record as payload. The start-up exchange is one C2S_timer_sync after
// the first preferences of the run; its reply restores the stored local timers. Main thread only.
class NetTimerCtrl : public QuorelCore::BaseCtrl {
  public:
    using TimerPtr = std::shared_ptr<Data::NetTimerData>;
    using CallbackData = std::shared_ptr<Protocol::TimerCallBackData>;
    using OverAction = std::function<void()>;
    // Local timers advance by this much game time per tick.
    static constexpr float TickInterval = 1;
    // Within this distance of the last server tick the local clock dates a new timer.
    static constexpr int64_t LocalClockTolerance = 30;

    // Set between OnInit and OnDispose.
    static NetTimerCtrl* Instance() { return s_instance; }

    NetTimerModel* model = nullptr;
    std::string orderIdPreName = "NetTimer";
    int32_t minTimeOut = 60;
    int32_t maxCount = 30;
    QuorelCore::TimerTaskPtr timeTask;
    // One entry per accepted sync request, oldest first; an entry may be empty.
    std::deque<OverAction> overActions;

    // A new timer (server or local as described above), or null when its id is already held.
    TimerPtr AddTimer(int32_t timeout, const CallbackData& data, bool outlineRun);
    // A local timer that is never stored and does not run while the app is closed.
    TimerPtr AddTimerOutLineDel(int32_t timeout, const CallbackData& data);
    // A server timer is also deleted on the server.
    void RemoveTimer(std::string_view id);
    // Changes a running timer's timeout by `inc` seconds; false without such a running timer.
    bool EditorTimer(std::string_view id, int32_t inc);
    TimerPtr FindTimer(std::string_view id) const;
    // Sends C2S_timer_sync; false when refused. Otherwise `callback` runs at the next sync reply.
    bool SendProto_TimerSync(const std::vector<std::string>* ids, OverAction callback);
    bool isSyncNet() const { return m_isSyncNet; }

    // The 1-s tick.
    void OnLocalLoopTimer();

  protected:
    void OnInit() override;
    void OnDispose() override;
    void AddListener() override;

  private:
    void OnSyncTimer(const QuorelCore::Payload& arg);
    void OnProto_NetTimerAdd(const QuorelCore::BaseS2CJsonProto& message);
    void OnProto_NetTimerDel(const QuorelCore::BaseS2CJsonProto& message);
    void OnProto_NetTimerOut(const QuorelCore::BaseS2CJsonProto& message);
    void OnProto_NetTimerSync(const QuorelCore::BaseS2CJsonProto& message);
    void ApplySyncedTimers(const Protocol::S2C_timer_sync& reply);
    TimerPtr CreateNetTimerData(int32_t timeout, const CallbackData& data, bool isLocal,
                                bool outlineRun) const;
    void SendTimerAdd(const Data::NetTimerData& timer);
    void SendTimerDel(const std::string& id);
    void NetTimerComplete(const Protocol::TimerData& timer);
    static std::string TimerText(const Data::NetTimerData& timer);

    bool m_isSyncNet = false;
    Protocol::C2S_timer_sync c2s_timer_sync;
    Protocol::C2S_timer_add c2s_timer_add;
    Protocol::C2S_timer_del c2s_timer_del;
    Protocol::TimerData m_onProto_NetTimerOut;
    std::vector<TimerPtr> m_completeTimerList;
    static inline NetTimerCtrl* s_instance = nullptr;
};

}  // namespace ProjectApp
