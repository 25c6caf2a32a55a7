#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Host {

// The engine's message queue from the host to the game: a message names a scene object, a method
// and one text (or null), and reaches the receiver registered under that object's name on the main
// thread, when the pump delivers at the start of the next frame. Post is safe from any thread.
class MessageQueue {
  public:
    using Receiver =
        std::function<void(std::string_view method, const std::optional<std::string>& text)>;

    // Main thread. Returns an id for RemoveReceiver; a later receiver of the same name replaces
    // an earlier one. Makes sure a pump runs in the current scene.
    static int SetReceiver(std::string objectName, Receiver receiver);
    static void RemoveReceiver(int id);

    static void Post(std::string objectName, std::string method, std::optional<std::string> text);
    // Calls the receiver on the calling thread at once (the host-thread test option).
    static void CallNow(std::string_view objectName, std::string_view method,
                        const std::optional<std::string>& text);

    // Main thread, from the pump: delivers what was queued before the call, in order; what the
    // receivers post meanwhile waits for the next delivery. A message for a name without a
    // receiver is dropped with a warning.
    static void DeliverPending();
    static std::size_t PendingCount();

    // Creates the pump object when the current scene has none (main thread, needs a Runtime).
    static void EnsurePump();

    static void Reset();
};

}  // namespace Host
