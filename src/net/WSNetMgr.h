#pragma once

#include <string>
#include <vector>

#include "core/mgr/BaseMgr.h"
#include "net/WSNetState.h"

namespace QuorelCore {

// The manager of the single WebSocket connection to the game server. Only the
// state and the address kind are here so far; the connection itself comes
// with the server channel. Main thread only.
class WSNetMgr : public BaseMgr<WSNetMgr> {
  public:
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
