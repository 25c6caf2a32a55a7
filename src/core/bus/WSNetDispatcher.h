#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MainLoopOrder.h"
#include "core/app/AppObjConst.h"
#include "core/bus/Listener.h"
#include "core/bus/ListenerTable.h"
#include "core/mgr/SingletonComponent.h"

namespace QuorelCore {

// The received-message record base; the message catalogue sits above the buses.
struct BaseS2CJsonProto;

// The server-message bus: a component singleton in the "[Dispatcher]" group.
// Decoded records are queued as they arrive and delivered on the main thread,
// at most maxHandleCount a frame in arrival order, to the priority, then the
// normal, then the once listeners of their name; a name's once listeners go
// after its first delivery. Every listener call is guarded. Once warm, the
// queue, the batch and the listener lists are reused: delivery allocates
// nothing. Main thread only.
class WSNetDispatcher : public SingletonComponent<WSNetDispatcher> {
  public:
    using ListenerType = Listener<BaseS2CJsonProto>;
    using Record = std::shared_ptr<BaseS2CJsonProto>;
    using NameList = std::shared_ptr<std::vector<std::string>>;

    // Whether the channel's traffic is logged; the channel above fills it.
    // Unset, nothing is logged.
    static inline bool (*IsDisplayLog)() = nullptr;
    // The text written for a delivered record's JSON (the channel masks
    // private values with it); unset, the JSON as it is.
    static inline std::string (*LogText)(const std::string& json) = nullptr;

    std::optional<std::string_view> ParentRootName() const override {
        return AppObjConst::DispatcherGoName;
    }
    int ExecutionOrder() const override { return MainLoopOrder::ServerMessageBus; }

    int maxHandleCount = 10;

    // Sizes the batch and takes the names whose delivery is not logged (the
    // list is shared: later additions count).
    void Init(int count, NameList logIgnoreList);

    // Queues a record for delivery in a coming frame; null is ignored. A
    // template so that the record's fields are read where its class is known.
    template <class R>
    void Dispatch(std::shared_ptr<R> record) {
        if (record) {
            const std::string_view type = record->type;
            const bool hasErr = !record->err.empty();
            const std::string_view json = record->json;
            Enqueue({std::move(record), type, json, hasErr});
        }
    }

    void AddPriorityListener(std::string_view name, const ListenerType& listener) {
        protoPriorityMsgDict.Add(name, listener);
    }
    void AddListener(std::string_view name, const ListenerType& listener) {
        protoMsgDict.Add(name, listener);
    }
    void AddOnceListener(std::string_view name, const ListenerType& listener) {
        protoMsgOnceDict.Add(name, listener);
    }
    void RemovePriorityListener(std::string_view name, const ListenerType& listener) {
        protoPriorityMsgDict.Remove(name, listener);
    }
    void RemoveListener(std::string_view name, const ListenerType& listener) {
        protoMsgDict.Remove(name, listener);
    }
    void RemoveOnceListener(std::string_view name, const ListenerType& listener) {
        protoMsgOnceDict.Remove(name, listener);
    }
    bool ContainsListener(std::string_view name, const ListenerType& listener) const {
        return protoMsgDict.Contains(name, listener);
    }

    // One frame's delivery: a batch of at most maxHandleCount queued records;
    // records queued meanwhile wait for the next frame.
    void Update() override { HandleBatch(); }
    void HandleBatch();

    // Empties the queue and the three tables.
    void Clear();
    // Empties the queue, with a log line.
    void ClearProtoMsg();
    std::size_t QueuedCount() const { return queueCount_; }

    void OnDestroy() override;

  private:
    // A queued record with what delivery reads of it (views into the record,
    // which the entry keeps alive).
    struct Entry {
        Record record;
        std::string_view type;
        std::string_view json;
        bool hasErr = false;
    };

    void Enqueue(Entry entry);
    Entry PopFront();
    void Grow();
    void Deliver(const Entry& entry);
    void LogDelivery(const Entry& entry) const;
    void Call(ListenerTable<std::string, BaseS2CJsonProto>& table, std::string_view name,
              const BaseS2CJsonProto& record);
    bool IsLogIgnored(std::string_view name) const;

    // A ring: queue_[queueHead_ ...] (wrapping) holds queueCount_ entries.
    std::vector<Entry> queue_;
    std::size_t queueHead_ = 0;
    std::size_t queueCount_ = 0;
    std::vector<Entry> protoMsgDispatchArray;
    int currNeedHandleCount = 0;
    NameList logIgnoreList;
    ListenerTable<std::string, BaseS2CJsonProto> protoPriorityMsgDict;
    ListenerTable<std::string, BaseS2CJsonProto> protoMsgDict;
    ListenerTable<std::string, BaseS2CJsonProto> protoMsgOnceDict;
};

}  // namespace QuorelCore
