/*
 * Keeps numbered close handlers, which NormalClose runs once before closing the socket.
 */
#include "net/WebSocketProxy.h"

#include <algorithm>

namespace QuorelCore {

int WebSocketProxy::AddNormalCloseHandler(NormalCloseHandler handler) {
    // Ids count up from 1, so the id of a removed handler matches no later one.
    const int id = nextHandlerId_++;
    norMalCloseEvent.emplace_back(id, std::move(handler));
    return id;
}

void WebSocketProxy::RemoveNormalCloseHandler(int id) {
    auto found = std::find_if(norMalCloseEvent.begin(), norMalCloseEvent.end(),
                              [id](const auto& entry) { return entry.first == id; });
    if (found != norMalCloseEvent.end()) {
        norMalCloseEvent.erase(found);
    }
}

void WebSocketProxy::NormalClose() {
    // Taken first: a handler may add or remove handlers meanwhile.
    auto handlers = std::move(norMalCloseEvent);
    // A handler added during the loop lands in this emptied list and is not run now.
    norMalCloseEvent.clear();
    for (auto& [id, handler] : handlers) {
        if (handler) {
            handler(*this);
        }
    }
    Close();
}

}  // namespace QuorelCore
