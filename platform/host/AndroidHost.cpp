#include "host/AndroidHost.h"

#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/app/Device.h"
#include "host/MessageQueue.h"
#include "host/PlayerActivity.h"

namespace Host {
namespace {

struct HostState {
    std::mutex callsLock;
    std::vector<HostCall> calls;
    HostScript script;
    std::shared_ptr<PlayerActivity> activity = std::make_shared<PlayerActivity>();
    bool watching = false;
    Engine::NetworkReachability lastReachability = Engine::NetworkReachability::NotReachable;
};

HostState& State() {
    static HostState state;
    return state;
}

[[noreturn]] void NoClass(std::string_view className) {
    throw HostError("java.lang.ClassNotFoundException: " + std::string(className));
}

bool IsKnownClass(std::string_view className) {
    return className == AndroidHost::PlayerClassName || className == AndroidHost::EventsClassName;
}

bool IsText(const Value& value) {
    return std::holds_alternative<std::string>(value) ||
           std::holds_alternative<std::monostate>(value);
}

// The attribution class's four static methods take texts, but for the revenue of logAd (a double)
// and the times of logUserEvent (an int); none answers anything.
bool EventArgumentsFit(std::string_view method, const Values& args) {
    auto texts = [&args](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            if (!IsText(args[i])) {
                return false;
            }
        }
        return true;
    };
    if (method == "onLoginSuccess" || method == "logUserStatus") {
        return args.size() == 2 && texts(0, 2);
    }
    if (method == "logAd") {
        return args.size() == 6 && texts(0, 5) && std::holds_alternative<double>(args[5]);
    }
    if (method == "logUserEvent") {
        return args.size() == 2 && texts(0, 1) && std::holds_alternative<int32_t>(args[1]);
    }
    return false;
}

}  // namespace

void AndroidHost::FindClass(std::string_view className) {
    if (!IsKnownClass(className)) {
        NoClass(className);
    }
}

std::shared_ptr<HostObject> AndroidHost::GetStaticField(std::string_view className,
                                                        std::string_view field) {
    FindClass(className);
    if (className == PlayerClassName && field == "currentActivity") {
        MessageQueue::EnsurePump();
        return State().activity;
    }
    throw HostError("java.lang.NoSuchFieldError: no static field " + std::string(field) +
                    " in class " + std::string(className));
}

Value AndroidHost::CallStatic(std::string_view className, std::string_view method,
                              const Values& args) {
    FindClass(className);
    Record(HostCall{std::string(className), std::string(method), args});
    const HostScript& script = Script();
    const std::string full = std::string(className) + "." + std::string(method);
    if (className != EventsClassName || script.missing.contains(full) ||
        !EventArgumentsFit(method, args)) {
        throw HostError("java.lang.NoSuchMethodError: no static method " + std::string(method) +
                        " in class " + std::string(className));
    }
    if (const auto raising = script.raising.find(full); raising != script.raising.end()) {
        throw HostError(raising->second);
    }
    return {};
}

HostScript& AndroidHost::Script() {
    return State().script;
}

std::vector<HostCall> AndroidHost::Calls() {
    std::lock_guard guard(State().callsLock);
    return State().calls;
}

std::vector<HostCall> AndroidHost::CallsOf(std::string_view method) {
    std::vector<HostCall> found;
    std::lock_guard guard(State().callsLock);
    for (const HostCall& call : State().calls) {
        if (call.method == method) {
            found.push_back(call);
        }
    }
    return found;
}

void AndroidHost::ClearCalls() {
    std::lock_guard guard(State().callsLock);
    State().calls.clear();
}

void AndroidHost::Record(HostCall call) {
    std::lock_guard guard(State().callsLock);
    State().calls.push_back(std::move(call));
}

void AndroidHost::SendCallback(std::string_view method, std::optional<std::string> text) {
    if (!Script().callbacksFromHostThread) {
        MessageQueue::Post(std::string(ReceiverObjectName), std::string(method), std::move(text));
        return;
    }
    std::thread hostThread([method = std::string(method), text = std::move(text)] {
        MessageQueue::CallNow(ReceiverObjectName, method, text);
    });
    hostThread.join();
}

void AndroidHost::WatchNetwork() {
    const Engine::NetworkReachability now = Engine::Device::InternetReachability();
    HostState& state = State();
    if (state.watching && now != state.lastReachability) {
        SendCallback("networkStatusChanged",
                     now != Engine::NetworkReachability::NotReachable ? "true" : "false");
    }
    state.watching = true;
    state.lastReachability = now;
}

void AndroidHost::Reset() {
    {
        std::lock_guard guard(State().callsLock);
        State().calls.clear();
    }
    State().script = HostScript{};
    State().activity = std::make_shared<PlayerActivity>();
    State().watching = false;
    MessageQueue::Reset();
}

}  // namespace Host
