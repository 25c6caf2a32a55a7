/*
 * Runs countdown timers of two kinds: local ones, which the tick here both counts and completes,
 * and server ones, whose completion arrives as a push. Both kinds live in the model and end in the
 * same dispatch by tag. Once the preferences are ready, a sync request goes out and the tick
 * starts; until a first good reply has brought the server's limits, AddTimer makes local timers
 * only. Edits and removals are sent on only for timers the server holds. OnInit has to come first,
 * since it fetches the model the other steps use.
 */
#include "net/NetTimerCtrl.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "core/bus/CtrlDispatcher.h"
#include "core/bus/NetTimerDispatcher.h"
#include "core/bus/WSNetDispatcher.h"
#include "core/module/ModuleMgr.h"
#include "core/msg/CtrlMsg.h"
#include "core/time/DateTimeMgr.h"
#include "core/timer/Timer.h"
#include "core/timer/TimerUtil.h"
#include "net/NetModuleFactories.h"
#include "net/NetTimerModel.h"
#include "net/protocol/S2C_timer_add.h"
#include "net/protocol/S2C_timer_del.h"
#include "net/protocol/S2C_timer_out.h"
#include "util/json/SerializeUtil.h"
#include "util/log/LogUtil.h"
#include "util/scene/OrderIdUtil.h"
#include "util/text/TextFormat.h"

namespace ProjectApp {

using QuorelCore::BaseS2CJsonProto;

namespace {

// Callers add in 64 bits and clamp here, so a count of 2147483647 plus 1 stays at 2147483647
// instead of overflowing.
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::string CallbackText(const std::shared_ptr<Protocol::TimerCallBackData>& data) {
    return data != nullptr ? QuorelCore::SerializeUtil::ToJson(*data) : "null";
}

}  // namespace

void NetTimerCtrl::OnInit() {
    s_instance = this;
    model = dynamic_cast<NetTimerModel*>(moduleMgr->GetModel("NetTimerModel"));
}

void NetTimerCtrl::OnDispose() {
    // The tick's callback captures a bare `this`, so the task must be stopped before the
    // controller goes away.
    if (timeTask) {
        timeTask->Dispose();
        timeTask.reset();
    }
    // Callbacks still waiting for a sync reply are dropped without being run.
    overActions.clear();
    model = nullptr;
    // Another instance may have registered itself since; its pointer is left in place.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void NetTimerCtrl::AddListener() {
    // Start-up hangs on this message: neither the first sync nor the tick begins before it.
    listeners.AddPriority<&NetTimerCtrl::OnSyncTimer>(ctrlDispatcher,
                                                      CtrlMsg::Preferences_InitComplete, this);
    listeners.Add<&NetTimerCtrl::OnProto_NetTimerAdd>(wsNetDispatcher, "S2C_timer_add", this);
    listeners.Add<&NetTimerCtrl::OnProto_NetTimerDel>(wsNetDispatcher, "S2C_timer_del", this);
    listeners.Add<&NetTimerCtrl::OnProto_NetTimerOut>(wsNetDispatcher, "S2C_timer_out", this);
    listeners.Add<&NetTimerCtrl::OnProto_NetTimerSync>(wsNetDispatcher, "S2C_timer_sync", this);
}

// --- Start-up and sync ---

void NetTimerCtrl::OnSyncTimer(const QuorelCore::Payload& /*arg*/) {
    QuorelCore::Timer* timer = QuorelCore::TimerUtil::General();
    // A repeated message must not start a second tick, which would count each timer twice per
    // interval.
    if (timeTask || timer == nullptr) {
        return;
    }
    LogUtil::Log("[NetTimerCtrl]OnSyncTimer");
    // The result is not looked at: the tick starts even when the request could not be sent, so
    // local timers run without the server.
    SendProto_TimerSync(nullptr, nullptr);
    timeTask =
        timer->AddLoopTimer(TickInterval, [this](QuorelCore::TimerTask&) { OnLocalLoopTimer(); });
}

// Null `ids` leaves the field unset. When sending fails, the callback is discarded without being
// run and false is returned.
bool NetTimerCtrl::SendProto_TimerSync(const std::vector<std::string>* ids, OverAction callback) {
    c2s_timer_sync.data.ids =
        ids != nullptr ? std::optional<std::vector<std::string>>(*ids) : std::nullopt;
    if (!c2s_timer_sync.Send()) {
        return false;
    }
    // An empty callback is queued too, because a good reply takes one entry from the front;
    // skipping it would hand that reply to a later request's callback.
    overActions.push_back(std::move(callback));
    LogUtil::Log("[NetTimeCtrl]SendProto_TimerSync");
    return true;
}

void NetTimerCtrl::OnProto_NetTimerSync(const BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_timer_sync*>(&message);
    if (reply == nullptr) {
        LogUtil::LogError("[NetTimeCtrl]pack is not S2C_timer_sync");
        return;
    }
    if (!reply->err.empty()) {
        LogUtil::LogError("[NetTimeCtrl] Sync Err:" + reply->err);
        return;
    }
    if (reply->data == nullptr) {
        return;
    }
    minTimeOut = reply->data->min_timeout;
    maxCount = reply->data->max_count;
    // The timers go in while m_isSyncNet still has its old value, since that flag chooses between
    // adding and replacing. On the first reply they are therefore in the model before InitData
    // runs and before listeners hear that the timers are ready.
    ApplySyncedTimers(*reply);
    if (!m_isSyncNet) {
        model->InitData(QuorelCore::DateTimeMgr::Instance()->ServerTickTimestamp());
        m_isSyncNet = true;
        ctrlDispatcher->Dispatch(CtrlMsg::NetTimer_InitComplete);
    }
    if (overActions.empty()) {
        return;
    }
    // The callback is taken off the queue before it runs, so it may itself send another sync.
    OverAction action = std::move(overActions.front());
    overActions.pop_front();
    LogUtil::Log("[NetTimeCtrl]NetTimer Sync");
    if (action) {
        action();
    }
}

// The caller has already checked `data`. A reply without a timer list leaves the model untouched,
// and entries are marked as held by the server.
void NetTimerCtrl::ApplySyncedTimers(const Protocol::S2C_timer_sync& reply) {
    if (reply.data->timers == nullptr) {
        return;
    }
    for (const Protocol::TimerData& entry : *reply.data->timers) {
        auto timer = std::make_shared<Data::NetTimerData>();
        timer->id = entry.id.value_or("");
        timer->timeout = entry.timeout;
        timer->elapsed = entry.elapsed;
        timer->data = entry.data;
        timer->isLocal = false;
        timer->outlineRun = true;
        // Before the first sync completes, entries are added; afterwards a timer may already be
        // held under the same id, so it is replaced.
        if (!m_isSyncNet) {
            model->AddTimer(timer, true);
        } else {
            model->ReplaceTimer(timer);
        }
    }
}

// --- Creating, removing, editing ---

NetTimerCtrl::TimerPtr NetTimerCtrl::CreateNetTimerData(int32_t timeout, const CallbackData& data,
                                                        bool isLocal, bool outlineRun) const {
    auto timer = std::make_shared<Data::NetTimerData>();
    timer->id = QuorelCore::OrderIdUtil::GenerateTimeId(orderIdPreName);
    timer->isLocal = isLocal;
    timer->outlineRun = outlineRun;
    const int64_t serverTick = QuorelCore::DateTimeMgr::Instance()->ServerTickTimestamp();
    const int64_t localNow = QuorelCore::DateTimeMgr::GetCurrTimestamp();
    // The start is stamped with the local clock while it lies within LocalClockTolerance of the
    // server's, and with the server's time once the gap reaches that limit in either direction.
    timer->startTimeStamp =
        std::llabs(localNow - serverTick) < LocalClockTolerance ? localNow : serverTick;
    timer->timeout = timeout;
    timer->elapsed = 0;
    timer->data = data;
    return timer;
}

NetTimerCtrl::TimerPtr NetTimerCtrl::AddTimer(int32_t timeout, const CallbackData& data,
                                              bool outlineRun) {
    // The server gets a timer only if it is to run offline, the limits are known, the timeout is
    // long enough and there is room. With maxCount 5 and 4 held, the new one becomes the fifth;
    // with 5 held it is local. Falling back to local is not an error.
    const bool isServer = outlineRun && m_isSyncNet && timeout >= minTimeOut &&
                          static_cast<int64_t>(model->NetTimerCnt()) < maxCount;
    TimerPtr timer = CreateNetTimerData(timeout, data, !isServer, outlineRun);
    LogUtil::LogFormat(
        isServer ? "[NetTimerCtrl] Net Timer Add {0}" : "[NetTimerCtrl] Timer Add {0}",
        TimerText(*timer));
    if (!model->AddTimer(timer, true)) {
        LogUtil::LogError("[NetTimerCtrl] Timer Error, id repeat!");
        return nullptr;
    }
    // Sent only after the model has accepted the id, so a repeated one does not reach the server.
    if (isServer) {
        SendTimerAdd(*timer);
    }
    LogUtil::Log("添加定时器:" + timer->id);
    return timer;
}

// The timer is local whatever its length, and the server is not told of it.
NetTimerCtrl::TimerPtr NetTimerCtrl::AddTimerOutLineDel(int32_t timeout, const CallbackData& data) {
    TimerPtr timer = CreateNetTimerData(timeout, data, true, false);
    if (!model->AddTimer(timer, false)) {
        LogUtil::LogError("[NetTimerCtrl] id repeat!");
        return nullptr;
    }
    return timer;
}

void NetTimerCtrl::RemoveTimer(std::string_view id) {
    TimerPtr removed = model->RemoveTimer(id);
    // An unknown id, or a local timer, needs no message.
    if (removed != nullptr && !removed->isLocal) {
        SendTimerDel(removed->id);
    }
}

// Lengthens or shortens a running timer by `inc`. Zero returns true without looking the id up; an
// unknown timer, or one that has already run out, returns false.
bool NetTimerCtrl::EditorTimer(std::string_view id, int32_t inc) {
    if (inc == 0) {
        return true;
    }
    TimerPtr timer = FindTimer(id);
    if (timer == nullptr || timer->elapsed >= timer->timeout) {
        return false;
    }
    timer->timeout = Saturate(int64_t{timer->timeout} + inc);
    if (timer->timeout > minTimeOut) {
        if (!timer->isLocal) {
            // The add message with the same id carries the new timeout.
            SendTimerAdd(*timer);
        }
        model->SaveNetTimers(false);
        return true;
    }
    // A timeout not above minTimeOut is finished locally. With minTimeOut 5, a local timer at 8 of
    // 30 and an `inc` of -40 goes to -10 and is raised to 1; the next tick counts 9, which is past
    // 1, and completes it.
    timer->timeout = std::max(timer->timeout, 1);
    if (!timer->isLocal) {
        // The timer moves to the local ones before the server is told to drop it, so the tick here
        // takes over its completion.
        model->MoveToLocalTimer(timer->id);
        SendTimerDel(timer->id);
    }
    model->SaveNetTimers(false);
    return true;
}

// Local timers are searched first, so they win if both kinds hold the id. Null also covers an
// empty id and the time after OnDispose.
NetTimerCtrl::TimerPtr NetTimerCtrl::FindTimer(std::string_view id) const {
    if (id.empty() || model == nullptr) {
        return nullptr;
    }
    if (TimerPtr local = model->FindTimer(id, true); local != nullptr) {
        return local;
    }
    return model->FindTimer(id, false);
}

void NetTimerCtrl::SendTimerAdd(const Data::NetTimerData& timer) {
    c2s_timer_add.data.id = timer.id;
    c2s_timer_add.data.timeout = timer.timeout;
    c2s_timer_add.data.data = timer.data;
    c2s_timer_add.Send();
}

void NetTimerCtrl::SendTimerDel(const std::string& id) {
    if (!c2s_timer_del.data.ids.has_value()) {
        c2s_timer_del.data.ids.emplace();
    }
    // The message object is reused, so the list is overwritten to hold just this id.
    c2s_timer_del.data.ids->assign(1, id);
    c2s_timer_del.Send();
}

// --- The tick and completion ---

void NetTimerCtrl::OnLocalLoopTimer() {
    m_completeTimerList.clear();
    // Finished timers are only collected here, because removing them would change the list being
    // walked. A timeout of 3 completes on the third tick.
    for (const TimerPtr& timer : model->LocalTimers()) {
        timer->elapsed = Saturate(int64_t{timer->elapsed} + 1);
        if (timer->elapsed >= timer->timeout) {
            m_completeTimerList.push_back(timer);
        }
    }
    for (const TimerPtr& timer : m_completeTimerList) {
        // Removal comes before the dispatch, so a handler no longer finds the finished timer and
        // may add new ones. The flag selects the local timers.
        model->RemoveTimer(timer->id, true);
        Protocol::TimerData done;
        done.id = timer->id;
        done.timeout = timer->timeout;
        done.elapsed = timer->elapsed;
        done.data = timer->data;
        NetTimerComplete(done);
    }
    m_completeTimerList.clear();
    // Server timers are only counted, to keep `elapsed` current; reaching the timeout does nothing
    // here, as completion comes with S2C_timer_out.
    for (const TimerPtr& timer : model->NetTimers()) {
        timer->elapsed = Saturate(int64_t{timer->elapsed} + 1);
    }
}

void NetTimerCtrl::OnProto_NetTimerOut(const BaseS2CJsonProto& message) {
    const auto* push = dynamic_cast<const Protocol::S2C_timer_out*>(&message);
    if (push == nullptr) {
        LogUtil::LogError("[NetTimeCtrl]pack data is not S2C_timer_out");
        return;
    }
    if (push->data == nullptr) {
        return;
    }
    const std::string id = push->data->id.value_or("");
    // Whether the timer was held does not matter: the completion is dispatched either way.
    model->RemoveTimer(id, false);
    m_onProto_NetTimerOut.id = id;
    m_onProto_NetTimerOut.timeout = push->data->timeout;
    // The push is taken as a full run, so `elapsed` equals the timeout.
    m_onProto_NetTimerOut.elapsed = push->data->timeout;
    m_onProto_NetTimerOut.data = push->data->data;
    NetTimerComplete(m_onProto_NetTimerOut);
}

// The tag inside the data selects the listeners, so a timer without data can only be logged.
void NetTimerCtrl::NetTimerComplete(const Protocol::TimerData& timer) {
    if (timer.data == nullptr) {
        LogUtil::LogFormat("[NetTimeCtrl] TimeData is not TimeCallBackData, data:{0}",
                           CallbackText(timer.data));
        return;
    }
    QuorelCore::NetTimerDispatcher::Instance()->Dispatch(timer.data->tag, timer.data);
    LogUtil::LogFormat("[NetTimeCtrl] TimerComplete id={0} timeout={1}", timer.id.value_or(""),
                       timer.timeout);
}

// --- Replies that only log ---

void NetTimerCtrl::OnProto_NetTimerAdd(const BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_timer_add*>(&message);
    if (reply == nullptr || reply->data == nullptr) {
        LogUtil::LogError("[NetTimeCtrl]pack is not SC2_timer_add");
        return;
    }
    LogUtil::LogFormat("[NetTimeCtrl]time add, Current Time Cnt {0}", reply->data->timer_cnt);
}

void NetTimerCtrl::OnProto_NetTimerDel(const BaseS2CJsonProto& message) {
    const auto* reply = dynamic_cast<const Protocol::S2C_timer_del*>(&message);
    if (reply == nullptr) {
        LogUtil::LogError("[NetTimeCtrl]pack is not S2C_timer_del");
        return;
    }
    if (!reply->err.empty()) {
        LogUtil::LogError("[NetTimeCtrl] del err:" + reply->err);
        return;
    }
    // A reply without data is logged with a count of 0.
    LogUtil::LogFormat("[NetTimeCtrl]time del,Current Time Cnt {0}",
                       reply->data != nullptr ? reply->data->timer_cnt : 0);
}

std::string NetTimerCtrl::TimerText(const Data::NetTimerData& timer) {
    return QuorelCore::TextFormat::Format(
        "id:{0} islocal:{1} outlineRun:{2} startTimeStamp:{3} timeout:{4} elapsed:{5} data:{6}",
        {timer.id, timer.isLocal, timer.outlineRun, timer.startTimeStamp, timer.timeout,
         timer.elapsed, CallbackText(timer.data)});
}

std::unique_ptr<QuorelCore::BaseCtrl> MakeNetTimerCtrl() {
    return std::make_unique<NetTimerCtrl>();
}

}  // namespace ProjectApp
