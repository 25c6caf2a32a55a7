/*
 * Supplies what connect strategies share: holding sockets, binding their events and unbinding them
 * once an outcome arrives. In this base each of the three outcomes ends in ClearEvent, so a socket
 * reports one result to the strategy and then falls silent.
 */
#include "net/ConnectionBehavior.h"

#include <algorithm>

#include "net/WSNetMgr.h"
#include "util/log/LogUtil.h"

namespace QuorelCore {

void ConnectionBehavior::OnError(WebSocketProxy& socket, const std::string& reason) {
    if (WSNetMgr::IsDisplayLog()) {
        LogUtil::Log("[WSNetProxyMgr]OnError: 连接异常" + socket.url + "," + reason);
    }
    socket.ClearEvent();
}

void ConnectionBehavior::OnSocketSuccess(WebSocketProxy& socket) {
    socket.ClearEvent();
}

void ConnectionBehavior::OnClose(WebSocketProxy& socket, std::uint16_t code,
                                 const std::string& message) {
    if (WSNetMgr::IsDisplayLog()) {
        LogUtil::Log("[WSNetProxyMgr]OnClose: 连接关闭" + socket.url + "," + std::to_string(code) +
                     "," + message);
    }
    socket.ClearEvent();
}

void ConnectionBehavior::BindEvent(WebSocketProxy& socket) {
    // The strategy is held for the call: a report may start the next attempt,
    // which may let this one go.
    std::weak_ptr<ConnectionBehavior> weak = weak_from_this();
    // The strategy must already be owned by a shared_ptr when this runs; otherwise the weak
    // pointer is empty and the events are ignored. The downcast holds because the handlers are set
    // on a WebSocketProxy.
    socket.OnOpenEvent = [weak](WebSocket& s) {
        if (auto self = weak.lock()) {
            self->OnSocketSuccess(static_cast<WebSocketProxy&>(s));
        }
    };
    socket.OnErrorEvent = [weak](WebSocket& s, const std::string& reason) {
        if (auto self = weak.lock()) {
            self->OnError(static_cast<WebSocketProxy&>(s), reason);
        }
    };
    socket.OnCloseEvent = [weak](WebSocket& s, std::uint16_t code, const std::string& message) {
        if (auto self = weak.lock()) {
            self->OnClose(static_cast<WebSocketProxy&>(s), code, message);
        }
    };
}

void ConnectionBehavior::Detach() {
    // Stop comes first, so the derived strategy ceases reporting before its sockets lose their
    // handlers.
    Stop();
    for (const SocketPtr& socket : sockets_) {
        socket->ClearEvent();
    }
}

bool ConnectionBehavior::IsFinished() const {
    // Also true while no socket is held. Strategies with timelines have to add their own test.
    return std::none_of(sockets_.begin(), sockets_.end(), [](const SocketPtr& socket) {
        return socket->GetState() == WebSocketStatus::Connecting;
    });
}

ConnectionBehavior::SocketPtr ConnectionBehavior::Hold(SocketPtr socket) {
    sockets_.push_back(socket);
    return socket;
}

ConnectionBehavior::SocketPtr ConnectionBehavior::Find(const WebSocketProxy& socket) const {
    // Compares addresses, so it turns an event's socket reference back into shared ownership, or
    // null if the socket isn't held here.
    auto found = std::find_if(sockets_.begin(), sockets_.end(),
                              [&socket](const SocketPtr& held) { return held.get() == &socket; });
    return found != sockets_.end() ? *found : nullptr;
}

}  // namespace QuorelCore
