/*
 * Attaches listeners to event nodes and keeps a record of each, so that they can be detached one
 * at a time or all together. Adding asks the node whether the pair of key and listener is already
 * there, and only a new pair is recorded and attached. Both ways of detaching go through the node
 * and then drop the records.
 */
#include "util/facilities/EventNodeListener.h"

#include <algorithm>
#include <utility>

#include "engine/app/LogConsole.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {

EventNodeListener::EventListenerData::EventListenerData(EventListenerDele dele, EventNode* dis,
                                                        std::string type, int32_t priority,
                                                        bool dispatchOnce)
    : dele(dele), dis(dis), dispatchOnce(dispatchOnce), priority(priority), type(std::move(type)) {}

void EventNodeListener::EventListenerData::DetachListener() const {
    // The handle yields null once the node is gone, and the record then has nothing to undo.
    if (EventNode* node = dis.Get()) {
        node->DetachListener(type, dele);
    }
}

void EventNodeListener::AddListener(EventNode* node, const EventListenerDele& listener, int32_t key,
                                    int32_t priority, bool dispatchOnce) {
    // Numeric keys become decimal text: key 12 is stored as "12", the form DetachListener needs to
    // find it.
    AddListener(node, listener, TextFormat::Of("{0}", key), priority, dispatchOnce);
}

void EventNodeListener::AddListener(EventNode* node, const EventListenerDele& listener,
                                    std::string_view key, int32_t priority, bool dispatchOnce) {
    if (node == nullptr) {
        return;
    }
    if (node->HasListener(key, listener)) {
        Engine::LogConsole::Write(Engine::LogType::Warning,
                                  "添加消息失败重复添加消息id=" + std::string(key));
        return;
    }
    mlistener.emplace_back(listener, node, std::string(key));
    node->AttachListener(key, listener, priority, dispatchOnce);
}

void EventNodeListener::DetachListener(EventNode* node, const EventListenerDele& listener,
                                       std::string_view key) {
    if (node == nullptr || !node->HasListener(key, listener)) {
        return;
    }
    node->DetachListener(key, listener);
    std::erase_if(mlistener, [&](const EventListenerData& record) {
        return record.dis == node && record.type == key && record.dele == listener;
    });
}

void EventNodeListener::DetachListenerAll() {
    for (const EventListenerData& record : mlistener) {
        record.DetachListener();
    }
    // Cleared only after the loop, which reads node, type and listener from the records.
    mlistener.clear();
}

}  // namespace QuorelCore
