#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/pool/ObjectPool.h"
#include "engine/scene/Component.h"
#include "util/facilities/EventListenerDele.h"
#include "util/facilities/EventNodeData.h"

namespace QuorelCore {

// A component that other code sends named events to. Listeners attach under
// a text key with a priority and run from the highest priority down; any of
// them may Break the event. Attaching and detaching take effect at the node's
// next update. In thread-safe mode AttachListener, DetachListener and
// QueueEvent may be called from any thread, and queued events are delivered
// on the updating thread one update after the swap that makes them current.
//
// Locks: the change queue has a lock per node; the two event queues share one
// re-entrant lock for every node, held while events are delivered. The event
// lock may be taken first and a change lock inside it (a listener attaching),
// never the other way round. The listener lists belong to the updating
// thread. Each node keeps its own record pools: the pool of attached-listener
// records is the updating thread's, the pool of change requests is guarded
// by the change lock, so no pool is shared between threads unguarded.
class EventNode : public Engine::Component {
  public:
    using EventListenerDele = QuorelCore::EventListenerDele;

    // One attached listener.
    struct EventInfo {
        bool dispatchOnce = false;
        std::string eventType;
        EventListenerDele listener;
        int32_t priority = 0;

        void Set(std::string_view key, const EventListenerDele& dele, int32_t prio, bool once);
        void Clean();
    };

    // One requested listener change. It carries its listener by value, so a
    // request takes nothing from the record pool of attached listeners.
    struct ListenerPack {
        bool addOrRemove = false;
        std::string eventKey;
        EventInfo listener;

        void Set(const EventInfo& info, std::string_view key, bool add);
        void Clean();
    };

    // Set before the node is used from other threads.
    bool threadSafe = false;

    // Whether the active list of the key holds an equal listener (pending
    // attachments are not seen). Updating thread only.
    bool HasListener(std::string_view key, const EventListenerDele& listener) const;

    void AttachListener(int32_t key, const EventListenerDele& listener, int32_t priority = 0,
                        bool dispatchOnce = false);
    void AttachListener(std::string_view key, const EventListenerDele& listener,
                        int32_t priority = 0, bool dispatchOnce = false);
    void DetachListener(int32_t key, const EventListenerDele& listener);
    void DetachListener(std::string_view key, const EventListenerDele& listener);

    // In thread-safe mode these queue; otherwise they deliver at once.
    void QueueEvent(int32_t key);
    void QueueEvent(std::string_view key);
    template <class T>
    void QueueEvent(int32_t key, T value) {
        QueueEvent(std::make_shared<EventNodeData<T>>(KeyText(key), std::move(value)));
    }
    template <class T>
    void QueueEvent(std::string_view key, T value) {
        QueueEvent(std::make_shared<EventNodeData<T>>(std::string(key), std::move(value)));
    }
    // A null record is ignored.
    void QueueEvent(std::shared_ptr<EventNodeData<>> data);

    // Delivers at once on the calling thread, which must be the updating thread.
    void QueueEventNow(int32_t key);
    void QueueEventNow(std::string_view key);
    template <class T>
    void QueueEventNow(std::string_view key, T value) {
        EventNodeData<T> data{std::string(key), std::move(value)};
        QueueEventNow(data);
    }
    void QueueEventNow(EventNodeData<>& data);

    // The scene object exists, the component is enabled and the object is
    // active in the hierarchy.
    virtual bool IsValid() const;

    void Update() override;

  protected:
    // Runs at the end of every update.
    virtual void OnUpdate() {}

  private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using InfoList = std::vector<std::unique_ptr<EventInfo>>;
    using EventQueue = std::deque<std::shared_ptr<EventNodeData<>>>;

    static std::string KeyText(int32_t key);
    static std::recursive_mutex& EventQueueLock();
    std::unique_lock<std::recursive_mutex> LockEvents();
    std::unique_lock<std::mutex> LockChanges();

    void RequestChange(std::string_view key, const EventListenerDele& listener, int32_t priority,
                       bool dispatchOnce, bool add);
    void AttachListenerNow(std::string_view key, const EventListenerDele& listener,
                           int32_t priority, bool dispatchOnce);
    void DetachListenerNow(std::string_view key, const EventListenerDele& listener);
    void UpdateListenerMap();
    void ApplyListenerChange(ListenerPack& pack);
    void DispatchEvent();
    void SwapEventQueue();
    void TriggerEvent(EventNodeData<>& data);

    // Pending changes in request order, guarded by the change lock with the pack pool.
    std::deque<std::unique_ptr<ListenerPack>> m_listenersToUpdate;
    std::mutex m_listenersToUpdateLock;
    ObjectPool<ListenerPack> mListenerPackPools{nullptr, [](ListenerPack& p) { p.Clean(); }};
    // The batch being applied (updating thread; kept to reuse its storage).
    std::deque<std::unique_ptr<ListenerPack>> m_listenersApplying;

    std::unordered_map<std::string, InfoList, KeyHash, std::equal_to<>> mEventDic;
    ObjectPool<EventInfo> mPools{nullptr, [](EventInfo& info) { info.Clean(); }};

    EventQueue evtQueueNext;
    EventQueue m_eventQueueNow;
};

}  // namespace QuorelCore
