#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/HostObject.h"
#include "host/HostScript.h"
#include "host/HostValue.h"

namespace Host {

// The simulated Android host. Two classes exist: the player class, whose static field
// "currentActivity" is the activity answering the bridge's "vanto_" methods, and the attribution
// class with its four static methods. Every call is recorded. Callbacks go to the receiver on
// "[Channel]" through the engine's message queue (or from a host thread, when scripted).
// Calls and the script belong to the main thread; the record of calls may be read from any.
class AndroidHost {
  public:
    static constexpr std::string_view PlayerClassName = "Host.PlayerActivity";
    static constexpr std::string_view EventsClassName = "com.appsflyer.events.Events";
    static constexpr std::string_view ReceiverObjectName = "[Channel]";

    // Raises HostError for a class the host does not have.
    static void FindClass(std::string_view className);
    // Raises HostError for an unknown class or field.
    static std::shared_ptr<HostObject> GetStaticField(std::string_view className,
                                                      std::string_view field);
    // Raises HostError for an unknown class or method or arguments of the wrong kind.
    static Value CallStatic(std::string_view className, std::string_view method,
                            const Values& args);

    static HostScript& Script();

    static std::vector<HostCall> Calls();
    // The calls of one method (full name), oldest first.
    static std::vector<HostCall> CallsOf(std::string_view method);
    static void ClearCalls();
    static void Record(HostCall call);

    // The host calls the receiver of its own accord (sign-in, phone check, purchases; tests and
    // the play script use it too).
    static void SendCallback(std::string_view method, std::optional<std::string> text);

    // Once a frame, from the pump: a change of the engine's reachability since the last look
    // makes the host report networkStatusChanged.
    static void WatchNetwork();

    // Back to the default script, no calls, a new activity, no queued messages.
    static void Reset();
};

}  // namespace Host
