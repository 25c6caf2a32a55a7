/*
 * Checks the network before delivering, so any message that check posts leaves in the same frame.
 */
#include "host/MessagePump.h"

#include "host/AndroidHost.h"
#include "host/MessageQueue.h"

namespace Host {

void MessagePump::Update() {
    AndroidHost::WatchNetwork();
    MessageQueue::DeliverPending();
}

}  // namespace Host
