/*
 * Queues records in a ring buffer and delivers them in arrival order, at most one batch per
 * HandleBatch call. A batch is moved out of the ring before its first listener runs; each entry
 * then passes through the priority, normal and once tables in that order. Clear drops both queued
 * entries and listeners, while ClearProtoMsg drops only the entries.
 */
#include "core/bus/WSNetDispatcher.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/timer/GuardedCall.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

void WSNetDispatcher::Init(int count, NameList ignored) {
    // With a count of 0 the array would have no places, and HandleBatch would take nothing from
    // the queue.
    maxHandleCount = std::max(count, 1);
    protoMsgDispatchArray.assign(static_cast<std::size_t>(maxHandleCount), Entry{});
    logIgnoreList = std::move(ignored);
}

void WSNetDispatcher::Enqueue(Entry entry) {
    // Also true before the first allocation (0 == 0), so the modulo below never divides by zero.
    if (queueCount_ == queue_.size()) {
        Grow();
    }
    // The write position wraps: with 16 places, head 14 and 3 queued, the entry goes to (14 + 3) %
    // 16 = 1.
    queue_[(queueHead_ + queueCount_) % queue_.size()] = std::move(entry);
    ++queueCount_;
}

// Doubles the ring, keeping the order; the only allocation of the queue.
void WSNetDispatcher::Grow() {
    std::vector<Entry> larger(std::max<std::size_t>(16, queue_.size() * 2));
    for (std::size_t i = 0; i < queueCount_; ++i) {
        // Unrolls the ring so that the oldest entry lands at index 0, matching the head reset
        // below.
        larger[i] = std::move(queue_[(queueHead_ + i) % queue_.size()]);
    }
    queue_ = std::move(larger);
    queueHead_ = 0;
}

// Callers must check queueCount_ first; nothing here handles an empty queue.
WSNetDispatcher::Entry WSNetDispatcher::PopFront() {
    Entry entry = std::move(queue_[queueHead_]);
    queue_[queueHead_] = Entry{};
    queueHead_ = (queueHead_ + 1) % queue_.size();
    --queueCount_;
    return entry;
}

void WSNetDispatcher::HandleBatch() {
    if (queueCount_ == 0) {
        return;
    }
    // Resizes the array when maxHandleCount has changed since it was last sized.
    if (protoMsgDispatchArray.size() != static_cast<std::size_t>(maxHandleCount)) {
        protoMsgDispatchArray.assign(static_cast<std::size_t>(std::max(maxHandleCount, 1)),
                                     Entry{});
    }
    currNeedHandleCount = 0;
    while (queueCount_ > 0 &&
           currNeedHandleCount < static_cast<int>(protoMsgDispatchArray.size())) {
        // Entries taken here have left the queue, so messages that listeners enqueue during
        // delivery wait for a later call.
        protoMsgDispatchArray[static_cast<std::size_t>(currNeedHandleCount++)] = PopFront();
    }
    for (int i = 0; i < currNeedHandleCount; ++i) {
        Entry& slot = protoMsgDispatchArray[static_cast<std::size_t>(i)];
        Deliver(slot);
        slot = Entry{};
    }
    currNeedHandleCount = 0;
}

void WSNetDispatcher::Deliver(const Entry& entry) {
    LogDelivery(entry);
    const BaseS2CJsonProto& record = *entry.record;
    Call(protoPriorityMsgDict, entry.type, record);
    Call(protoMsgDict, entry.type, record);
    Call(protoMsgOnceDict, entry.type, record);
    // Every once listener of the name goes, also one added during this delivery.
    protoMsgOnceDict.Drop(entry.type);
}

void WSNetDispatcher::Call(ListenerTable<std::string, BaseS2CJsonProto>& table, std::string_view name,
                           const BaseS2CJsonProto& record) {
    // The table guards each of several listeners itself; a lone one is
    // guarded here, so no listener can stop the batch.
    CallLoggingFailure([&] { table.Invoke(name, record); });
}

void WSNetDispatcher::LogDelivery(const Entry& entry) const {
    // The JSON text is copied only once all these checks have passed.
    if (entry.hasErr || IsDisplayLog == nullptr || !IsDisplayLog() || IsLogIgnored(entry.type)) {
        return;
    }
    const std::string json(entry.json);
    LogUtil::LogFormat("{0}\n{1}", "[WSNetDispatcher]Response: " + std::string(entry.type),
                       LogText != nullptr ? LogText(json) : json);
}

bool WSNetDispatcher::IsLogIgnored(std::string_view name) const {
    // Without a list, no name is ignored.
    return logIgnoreList &&
           std::find(logIgnoreList->begin(), logIgnoreList->end(), name) != logIgnoreList->end();
}

void WSNetDispatcher::Clear() {
    while (queueCount_ > 0) {
        PopFront();
    }
    protoPriorityMsgDict.Clear();
    protoMsgDict.Clear();
    protoMsgOnceDict.Clear();
}

void WSNetDispatcher::ClearProtoMsg() {
    while (queueCount_ > 0) {
        PopFront();
    }
    LogUtil::Log("[WSNetDispatcher]ClearProtoMsg");
}

void WSNetDispatcher::OnDestroy() {
    // Must come before queue_.clear(), since PopFront indexes the ring and takes a modulo by its
    // size.
    Clear();
    queue_.clear();
    protoMsgDispatchArray.clear();
    SingletonComponent<WSNetDispatcher>::OnDestroy();
}

}  // namespace QuorelCore
