#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/WebSocketProxy.h"

namespace QuorelCore {

class WSNetProxyMgr;

// One connect attempt's strategy. It owns the attempt's sockets and handles
// their open, error and close events until they open or fail; the events hold
// the strategy weakly, so a strategy that has gone ignores them. Main thread only.
class ConnectionBehavior : public std::enable_shared_from_this<ConnectionBehavior> {
  public:
    using SocketPtr = std::shared_ptr<WebSocketProxy>;

    explicit ConnectionBehavior(WSNetProxyMgr* manager) : wSNetProxyMgr(manager) {}
    virtual ~ConnectionBehavior() = default;
    ConnectionBehavior(const ConnectionBehavior&) = delete;
    ConnectionBehavior& operator=(const ConnectionBehavior&) = delete;

    virtual void Connection() = 0;
    // Stops reporting; the sockets run on.
    virtual void Stop() = 0;
    virtual void OnError(WebSocketProxy& socket, const std::string& reason);
    virtual void OnSocketSuccess(WebSocketProxy& socket);
    virtual void OnClose(WebSocketProxy& socket, std::uint16_t code, const std::string& message);

    // Stops and unbinds every socket still bound here: the manager is going.
    void Detach();
    // Binds the socket's open, error and close events to this strategy.
    void BindEvent(WebSocketProxy& socket);
    // Nothing of this attempt can still report: no socket is connecting and
    // no timeline is running.
    virtual bool IsFinished() const;

  protected:
    // Keeps the socket for the strategy's life.
    SocketPtr Hold(SocketPtr socket);
    SocketPtr Find(const WebSocketProxy& socket) const;

    WSNetProxyMgr* wSNetProxyMgr;

  private:
    std::vector<SocketPtr> sockets_;
};

}  // namespace QuorelCore
