#pragma once

#include "core/mgr/BaseMgr.h"

namespace QuorelCore {

// The connect strategy over the game server's addresses; it comes with the server connection.
// Main thread only.
class WSNetProxyMgr : public BaseMgr<WSNetProxyMgr> {};

}  // namespace QuorelCore
