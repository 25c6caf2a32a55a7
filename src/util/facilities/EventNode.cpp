/*
 * Keeps sorted listener lists per text key and delivers named events to them, either at once or
 * through a pair of queues. Attach and detach calls only record a request; Update applies the
 * requests, delivers the current queue and then swaps in the events queued meanwhile. In
 * thread-safe mode an event queued before update 1 therefore becomes current at the end of update
 * 1 and reaches its listeners in update 2. Both immediate and queued delivery end in TriggerEvent,
 * which walks one list.
 */
#include "util/facilities/EventNode.h"

#include <algorithm>
#include <utility>

#include "engine/app/LogConsole.h"
#include "engine/scene/SceneObject.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

void EventNode::EventInfo::Set(std::string_view key, const EventListenerDele& dele, int32_t prio,
                               bool once) {
    eventType.assign(key);
    listener = dele;
    priority = prio;
    dispatchOnce = once;
}

void EventNode::EventInfo::Clean() {
    listener = EventListenerDele();
    dispatchOnce = false;
    priority = 0;
    eventType.clear();
}

void EventNode::ListenerPack::Set(const EventInfo& info, std::string_view key, bool add) {
    listener = info;
    eventKey.assign(key);
    addOrRemove = add;
}

void EventNode::ListenerPack::Clean() {
    listener.Clean();
    addOrRemove = false;
    eventKey.clear();
}

// Number keys and text keys share one map: key 7 and key "7" reach the same listeners.
std::string EventNode::KeyText(int32_t key) {
    return TextFormat::Of("{0}", key);
}

// One lock for the event queues of every node, re-entrant so that a listener
// running under it may queue or fire events on any node.
std::recursive_mutex& EventNode::EventQueueLock() {
    static std::recursive_mutex lock;
    return lock;
}

// Outside thread-safe mode the returned lock owns no mutex, so callers hold it the same way in
// both modes.
std::unique_lock<std::recursive_mutex> EventNode::LockEvents() {
    return threadSafe ? std::unique_lock(EventQueueLock())
                      : std::unique_lock<std::recursive_mutex>();
}

std::unique_lock<std::mutex> EventNode::LockChanges() {
    return threadSafe ? std::unique_lock(m_listenersToUpdateLock) : std::unique_lock<std::mutex>();
}

bool EventNode::HasListener(std::string_view key, const EventListenerDele& listener) const {
    auto it = mEventDic.find(key);
    if (it == mEventDic.end()) {
        return false;
    }
    // Priority and the once flag play no part in the comparison.
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& info) { return info->listener == listener; });
}

void EventNode::AttachListener(int32_t key, const EventListenerDele& listener, int32_t priority,
                               bool dispatchOnce) {
    RequestChange(KeyText(key), listener, priority, dispatchOnce, true);
}

void EventNode::AttachListener(std::string_view key, const EventListenerDele& listener,
                               int32_t priority, bool dispatchOnce) {
    RequestChange(key, listener, priority, dispatchOnce, true);
}

void EventNode::DetachListener(int32_t key, const EventListenerDele& listener) {
    RequestChange(KeyText(key), listener, 0, false, false);
}

void EventNode::DetachListener(std::string_view key, const EventListenerDele& listener) {
    RequestChange(key, listener, 0, false, false);
}

// Nothing is checked here: an empty listener or key is queued too and is turned down when the
// change is applied. For a detach, priority and dispatchOnce are placeholders that are not read.
void EventNode::RequestChange(std::string_view key, const EventListenerDele& listener,
                              int32_t priority, bool dispatchOnce, bool add) {
    EventInfo info;
    info.Set(key, listener, priority, dispatchOnce);
    auto lock = LockChanges();
    std::unique_ptr<ListenerPack> pack = mListenerPackPools.Get();
    pack->Set(info, key, add);
    m_listenersToUpdate.push_back(std::move(pack));
}

void EventNode::QueueEvent(int32_t key) {
    QueueEvent(std::make_shared<EventNodeData<>>(KeyText(key)));
}

void EventNode::QueueEvent(std::string_view key) {
    QueueEvent(std::make_shared<EventNodeData<>>(std::string(key)));
}

void EventNode::QueueEvent(std::shared_ptr<EventNodeData<>> data) {
    if (!data) {
        return;
    }
    // Here the listeners run inside the caller's QueueEvent, and IsValid is not consulted, unlike
    // in DispatchEvent.
    if (!threadSafe) {
        QueueEventNow(*data);
        return;
    }
    auto lock = LockEvents();
    evtQueueNext.push_back(std::move(data));
}

void EventNode::QueueEventNow(int32_t key) {
    EventNodeData<> data(KeyText(key));
    QueueEventNow(data);
}

void EventNode::QueueEventNow(std::string_view key) {
    // The braces matter: with parentheses this line would declare a function taking a std::string
    // named key.
    EventNodeData<> data{std::string(key)};
    QueueEventNow(data);
}

void EventNode::QueueEventNow(EventNodeData<>& data) {
    auto lock = LockEvents();
    TriggerEvent(data);
}

bool EventNode::IsValid() const {
    const Engine::SceneObject* owner = GetSceneObject();
    return owner != nullptr && Enabled() && owner->ActiveInHierarchy();
}

// Changes go first, so a listener attached before this update already hears the events delivered
// in it. An invalid node still applies changes and runs OnUpdate; only delivery waits.
void EventNode::Update() {
    UpdateListenerMap();
    DispatchEvent();
    OnUpdate();
}

// The requested changes are taken out under the change lock and applied
// outside it, so that nothing the application writes (a log line) runs under
// the lock; changes requested meanwhile wait for the next update.
void EventNode::UpdateListenerMap() {
    {
        auto lock = LockChanges();
        if (m_listenersToUpdate.empty()) {
            return;
        }
        m_listenersApplying.swap(m_listenersToUpdate);
    }
    // Request order decides the outcome: attach then detach of one listener in a batch leaves it
    // detached, while detach then attach leaves it attached with the new priority.
    for (auto& pack : m_listenersApplying) {
        ApplyListenerChange(*pack);
    }
    // The lock is taken again because requesting threads draw from the same pack pool.
    auto lock = LockChanges();
    for (auto& pack : m_listenersApplying) {
        mListenerPackPools.Release(std::move(pack));
    }
    m_listenersApplying.clear();
}

void EventNode::ApplyListenerChange(ListenerPack& pack) {
    const EventInfo& info = pack.listener;
    if (pack.addOrRemove) {
        AttachListenerNow(pack.eventKey, info.listener, info.priority, info.dispatchOnce);
    } else {
        DetachListenerNow(pack.eventKey, info.listener);
    }
}

void EventNode::AttachListenerNow(std::string_view key, const EventListenerDele& listener,
                                  int32_t priority, bool dispatchOnce) {
    if (!listener || key.empty()) {
        return;
    }
    auto it = mEventDic.find(key);
    if (it == mEventDic.end()) {
        it = mEventDic.emplace(std::string(key), InfoList()).first;
    }
    InfoList& list = it->second;
    // A second attach does not update the entry: its old priority and once flag stay. To change
    // them, detach first.
    if (HasListener(key, listener)) {
        Engine::LogConsole::Write(Engine::LogType::Log,
                                  "LogicNode, AttachListenerNow: " + listener.ToString() +
                                      " is already in list for event: " + std::string(key));
        return;
    }
    std::unique_ptr<EventInfo> info = mPools.Get();
    info->Set(key, listener, priority, dispatchOnce);
    // Stops at the first strictly lower priority, so equal priorities run in order of attachment.
    // With 5, 3, 0 in the list, a new 3 goes between the old 3 and the 0.
    auto before = std::find_if(list.begin(), list.end(),
                               [&](const auto& entry) { return entry->priority < priority; });
    list.insert(before, std::move(info));
}

void EventNode::DetachListenerNow(std::string_view key, const EventListenerDele& listener) {
    if (!listener || key.empty()) {
        Engine::LogConsole::Write(Engine::LogType::Error, "回调函数或者 事件类型不能为空");
        return;
    }
    auto it = mEventDic.find(key);
    if (it == mEventDic.end()) {
        return;
    }
    InfoList& list = it->second;
    auto last = std::find_if(list.rbegin(), list.rend(),
                             [&](const auto& entry) { return entry->listener == listener; });
    if (last == list.rend()) {
        return;
    }
    // base() points one past the match, hence the step back: for a match at index 1, base() is
    // index 2. The record is moved out before the erase so that it returns to the pool instead of
    // being destroyed.
    auto entry = std::prev(last.base());
    std::unique_ptr<EventInfo> removed = std::move(*entry);
    list.erase(entry);
    mPools.Release(std::move(removed));
}

// An exception from a listener leaves the delivery: the events not yet taken
// stay current for the next update and no swap happens.
void EventNode::DispatchEvent() {
    // Returning before the swap keeps both queues as they are until the node is valid again.
    if (!IsValid()) {
        return;
    }
    {
        auto lock = LockEvents();
        const std::size_t n = m_eventQueueNow.size();
        for (std::size_t i = 0; i < n && !m_eventQueueNow.empty(); ++i) {
            std::shared_ptr<EventNodeData<>> data = std::move(m_eventQueueNow.front());
            // The event leaves the queue before its listeners run, so one whose listener throws is
            // not delivered again.
            m_eventQueueNow.pop_front();
            if (data) {
                TriggerEvent(*data);
            }
        }
    }
    auto lock = LockEvents();
    SwapEventQueue();
}

void EventNode::SwapEventQueue() {
    std::swap(evtQueueNext, m_eventQueueNow);
}

void EventNode::TriggerEvent(EventNodeData<>& data) {
    auto it = mEventDic.find(data.name);
    if (it == mEventDic.end()) {
        return;
    }
    // The key lives in the map, which never drops a key, so it stays valid
    // whatever the listeners do to the event's name.
    const std::string& key = it->first;
    InfoList& list = it->second;
    const std::size_t n = list.size();
    std::vector<EventListenerDele> onceList;
    // A listener that fires the same key again may detach once-listeners
    // below it; the walk then ends at the shortened list's end.
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
        // A copy, because a nested event with the same key may detach this entry and recycle its
        // record during the call.
        const EventListenerDele listener = list[i]->listener;
        if (list[i]->dispatchOnce) {
            onceList.push_back(listener);
        }
        if (listener) {
            listener(data);
        }
        // Listeners after the break are not called, and once-listeners among them stay attached.
        if (data.isBreak) {
            break;
        }
    }
    // Detaching waits for the end of the walk, since erasing an entry earlier would shift the next
    // one under the index and skip it. An exception from a listener bypasses this loop, leaving
    // the once-listeners attached.
    for (auto once = onceList.rbegin(); once != onceList.rend(); ++once) {
        DetachListenerNow(key, *once);
    }
}

}  // namespace QuorelCore
