#pragma once

#include <string>
#include <vector>

#include "core/mgr/BaseMgr.h"
#include "core/timer/Action.h"
#include "net/WSNetState.h"

namespace QuorelCore {

// The manager of the single WebSocket connection to the game server. Only the
// state, the address kind and the connect request are here so far; the socket
// itself comes with the server channel. Main thread only.
class WSNetMgr : public BaseMgr<WSNetMgr> {
  public:
    // The server socket is connected.
    bool isConnected = false;

    // Opens a connection whose opening runs `onConnect`; true when an attempt started. The
    // socket comes with the server channel: until then no attempt can start, and the
    // connection stays down.
    bool Connect(const Action& onConnect);

    WSNetState State() const { return m_state; }
    // Stores the state and announces it on AppDispatcher (AppMsg::Net_StateUpdate,
    // the state boxed as payload), also when it does not change.
    void SetState(WSNetState state);

    // Whether the game server addresses are secure WebSocket addresses: the
    // flag fixed when the addresses were built, before that whether every
    // configured address contains "wss://" (true for none).
    bool IsAppWssUrl() const;

  private:
    // The server addresses with their path suffix; built on the first attempt.
    std::vector<std::string> fullUrls;
    bool isWss = false;
    WSNetState m_state = WSNetState::None;
};

}  // namespace QuorelCore
