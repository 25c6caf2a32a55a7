/*
 * Collects messages from any thread under a lock and hands them to receivers in batches. Post
 * appends to `pending`; DeliverPending moves that into `delivering` and calls the receivers
 * through CallNow with the lock released. The receiver is looked up afresh for each message, so
 * one registered or removed during a delivery affects the messages still to come.
 */
#include "host/MessageQueue.h"

#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/app/LogConsole.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Runtime.h"
#include "host/MessagePump.h"

namespace Host {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::optional<std::string> text;
};

struct Registered {
    std::string objectName;
    MessageQueue::Receiver receiver;
};

struct QueueState {
    std::mutex lock;
    std::deque<Message> pending;
    std::vector<Message> delivering;
    std::map<int, Registered> receivers;
    int nextId = 1;
    Engine::Ref<MessagePump> pump;
};

QueueState& State() {
    static QueueState state;
    return state;
}

// Returns a copy, so the lock is free again before the receiver runs; the mutex is not recursive,
// and a receiver that posts or registers would otherwise deadlock. With ids 1 and 2 under one
// name, the reverse walk finds 2; once 2 is removed, 1 answers again.
MessageQueue::Receiver FindReceiver(std::string_view objectName) {
    std::lock_guard guard(State().lock);
    // The latest registration of a name wins.
    for (auto it = State().receivers.rbegin(); it != State().receivers.rend(); ++it) {
        if (it->second.objectName == objectName) {
            return it->second.receiver;
        }
    }
    return nullptr;
}

}  // namespace

int MessageQueue::SetReceiver(std::string objectName, Receiver receiver) {
    EnsurePump();
    std::lock_guard guard(State().lock);
    const int id = State().nextId++;
    State().receivers.emplace(id, Registered{std::move(objectName), std::move(receiver)});
    return id;
}

void MessageQueue::RemoveReceiver(int id) {
    std::lock_guard guard(State().lock);
    State().receivers.erase(id);
}

void MessageQueue::Post(std::string objectName, std::string method,
                        std::optional<std::string> text) {
    std::lock_guard guard(State().lock);
    State().pending.push_back(Message{std::move(objectName), std::move(method), std::move(text)});
}

void MessageQueue::CallNow(std::string_view objectName, std::string_view method,
                           const std::optional<std::string>& text) {
    if (Receiver receiver = FindReceiver(objectName)) {
        receiver(method, text);
        return;
    }
    Engine::LogConsole::Write(
        Engine::LogType::Warning,
        "SendMessage: no receiver on " + std::string(objectName) + " for " + std::string(method));
}

void MessageQueue::DeliverPending() {
    std::vector<Message>& batch = State().delivering;
    {
        std::lock_guard guard(State().lock);
        batch.clear();
        for (Message& message : State().pending) {
            batch.push_back(std::move(message));
        }
        // Emptied under the same lock as the move, so a concurrent Post lands either in this batch
        // or in the next one and is not lost.
        State().pending.clear();
    }
    // Index loop over a batch only this thread touches: a receiver may post, which only
    // appends to `pending`.
    for (std::size_t i = 0; i < batch.size(); ++i) {
        CallNow(batch[i].objectName, batch[i].method, batch[i].text);
    }
    batch.clear();
}

std::size_t MessageQueue::PendingCount() {
    std::lock_guard guard(State().lock);
    return State().pending.size();
}

void MessageQueue::EnsurePump() {
    // Without a Runtime nothing is created: receivers registered then stay registered, but no pump
    // serves them until a later call gets past this check.
    if (Engine::Runtime::Current() == nullptr || State().pump) {
        return;
    }
    Engine::SceneObject* go = Engine::SceneObject::Create("[HostMessagePump]");
    go->MarkDontDestroyOnLoad();
    State().pump = go->AddComponent<MessagePump>();
}

// `nextId` keeps counting, so an id handed out before a reset cannot remove a receiver registered
// after it.
void MessageQueue::Reset() {
    std::lock_guard guard(State().lock);
    State().pending.clear();
    State().delivering.clear();
    State().receivers.clear();
    State().pump = nullptr;
}

}  // namespace Host
