/*
 * Wraps one Net::WebSocketClient and relays its callbacks to the std::function events of the
 * WebSocket object. The constructor builds the client from the current settings and installs the
 * relays at once, while the events themselves may be bound or replaced later. Each relay reaches
 * the socket through a weak reference to alive_. Close drops the client for good: afterwards
 * StartConnect and Send do nothing.
 */
#include "net/WebSocket.h"

#include <utility>

#include "core/app/Settings.h"
#include "net/NetTimeouts.h"
#include "net/WebSocketClient.h"

namespace QuorelCore {
namespace {

bool firstSocketMade = false;

Net::WebSocketOptions OptionsFromSettings() {
    const auto& settings = ProjectApp::Settings::Current();
    Net::WebSocketOptions options;
    options.caFile = settings.WebSocketCAFile.string();
    options.allowCleartextRemote = settings.AllowCleartextServer;
    options.pingIntervalMs = WebSocket::PingIntervalMs;
    options.silenceTimeoutMs = WebSocket::PingIntervalMs;
    return options;
}

// Calls the event as it is when the notification arrives; a null one drops it.
template <class Event, class... Args>
void Raise(WebSocket& socket, Event WebSocket::*event, const Args&... args) {
    // The handler is copied out before the call, so it may clear or rebind its own event, for
    // instance by calling Close, without destroying the function that is running.
    if (auto handler = socket.*event) {
        handler(socket, args...);
    }
}

}  // namespace

WebSocket::WebSocket(std::string socketUrl)
    : url(std::move(socketUrl)), alive_(std::make_shared<WebSocket*>(this)) {
    // Later sockets skip this block, so time-outs changed after the first socket are not
    // overwritten here.
    if (!firstSocketMade) {
        firstSocketMade = true;
        Net::NetTimeouts::SetConnectTimeout(DefaultTimeout);
        Net::NetTimeouts::SetRequestTimeout(DefaultTimeout);
    }
    // Reads the member url, because socketUrl was already moved from in the initializer list.
    client_ = std::make_unique<Net::WebSocketClient>(url, OptionsFromSettings());
    Forward();
}

// Defined here because the unique_ptr needs WebSocketClient as a complete type to destroy it.
WebSocket::~WebSocket() = default;

void WebSocket::Forward() {
    // Members are destroyed in reverse order, so alive_ goes before client_, and a callback raised
    // while the client is being destroyed already fails to lock.
    std::weak_ptr<WebSocket*> alive = alive_;
    auto with = [alive](auto act) {
        if (auto held = alive.lock()) {
            act(**held);
        }
    };
    Net::WebSocketEvents events;
    events.onOpen = [with] {
        with([](WebSocket& socket) {
            // At most once: the event is cleared before it runs.
            OpenEvent open = std::move(socket.OnOpenEvent);
            socket.OnOpenEvent = nullptr;
            if (open) {
                open(socket);
            }
        });
    };
    events.onText = [with](const std::string& text) {
        with([&text](WebSocket& socket) { Raise(socket, &WebSocket::OnMessageEvent, text); });
    };
    events.onBinary = [with](const std::vector<std::uint8_t>& bytes) {
        with([&bytes](WebSocket& socket) { Raise(socket, &WebSocket::OnBinaryEvent, bytes); });
    };
    events.onClose = [with](std::uint16_t code, const std::string& reason) {
        with([code, &reason](WebSocket& socket) {
            Raise(socket, &WebSocket::OnCloseEvent, code, reason);
        });
    };
    events.onError = [with](const std::string& reason) {
        with([&reason](WebSocket& socket) { Raise(socket, &WebSocket::OnErrorEvent, reason); });
    };
    client_->SetEvents(std::move(events));
}

namespace {

// With no first handler the result is just the second, so chaining two nulls leaves the event
// empty. Both handlers get the arguments as lvalues, so the first cannot use them up.
template <class Event>
Event Chain(Event first, Event then) {
    if (!first) {
        return then;
    }
    return [first = std::move(first), then = std::move(then)](auto&&... args) {
        first(args...);
        if (then) {
            then(args...);
        }
    };
}

}  // namespace

void WebSocket::AddCloseHandler(CloseEvent handler) {
    OnCloseEvent = Chain(std::move(OnCloseEvent), std::move(handler));
}

void WebSocket::AddErrorHandler(ErrorEvent handler) {
    OnErrorEvent = Chain(std::move(OnErrorEvent), std::move(handler));
}

void WebSocket::StartConnect() {
    if (client_) {
        client_->Connect();
    }
}

void WebSocket::Send(std::string text) {
    if (client_) {
        client_->SendText(std::move(text));
    }
}

void WebSocket::Send(std::vector<std::uint8_t> bytes) {
    if (client_) {
        client_->SendBinary(std::move(bytes));
    }
}

void WebSocket::Close() {
    // Emptied before the client closes, so the owner gets no close event for its own Close.
    ClearEvent();
    if (client_) {
        client_->ClearEvents();
        client_->Close();
        client_.reset();
    }
}

void WebSocket::ClearEvent() {
    OnOpenEvent = nullptr;
    OnMessageEvent = nullptr;
    OnBinaryEvent = nullptr;
    OnCloseEvent = nullptr;
    OnErrorEvent = nullptr;
}

WebSocketStatus WebSocket::GetState() const {
    if (!client_) {
        return WebSocketStatus::Unknown;
    }
    // The state is carried over by number, so the client's values must line up with
    // WebSocketStatus: 1 becomes Open, while 5 becomes Unknown.
    auto state = static_cast<std::uint8_t>(client_->State());
    return state > 4 ? WebSocketStatus::Unknown : static_cast<WebSocketStatus>(state);
}

}  // namespace QuorelCore
