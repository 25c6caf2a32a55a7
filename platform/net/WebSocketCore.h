#pragma once

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/time/MainThreadQueue.h"
#include "net/NetUrl.h"
#include "net/WebSocketClient.h"

// Internal to the WebSocket client: what its sessions share, without Beast, so
// that each part of a session compiles in a unit of its own.
namespace Net::detail {

// The events as the main thread holds them; the I/O side reaches them only
// through a weak handle inside posted work, so a destroyed client hears nothing.
struct WebSocketSink {
    WebSocketEvents events;
};

struct Frame {
    enum class Kind { Text, Binary, Ping, Close } kind;
    std::string data;
    std::uint16_t code = 0;
};

// One connection and its I/O thread. Everything below runs on that thread
// except Start, Post and Shutdown.
class WebSocketCore : public std::enable_shared_from_this<WebSocketCore> {
  public:
    WebSocketCore(NetUrl url, WebSocketOptions options, std::weak_ptr<WebSocketSink> sink)
        : url_(std::move(url)),
          options_(std::move(options)),
          sink_(std::move(sink)),
          work_(boost::asio::make_work_guard(ioc_)) {}
    virtual ~WebSocketCore() = default;

    WebSocketState State() const { return state_.load(); }

    void Start() {
        boost::asio::post(ioc_, [self = shared_from_this()] { self->Begin(); });
        thread_ = std::thread([this] { ioc_.run(); });
    }

    void Post(Frame frame) {
        boost::asio::post(ioc_, [self = shared_from_this(), frame = std::move(frame)]() mutable {
            self->Enqueue(std::move(frame));
        });
    }

    // Main thread: a close frame after what is queued, bounded in time, then
    // the thread ends.
    void Shutdown() {
        boost::asio::post(ioc_, [self = shared_from_this()] { self->BeginShutdown(); });
        work_.reset();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

  protected:
    virtual void Begin() = 0;
    virtual void Enqueue(Frame frame) = 0;
    virtual void BeginShutdown() = 0;

    template <class Deliver>
    void Report(Deliver deliver) {
        Engine::MainThreadQueue::Post([sink = sink_, deliver = std::move(deliver)]() mutable {
            if (auto held = sink.lock()) {
                deliver(held->events);
            }
        });
    }
    void ReportOpen() {
        Report([](const WebSocketEvents& events) {
            if (auto handler = events.onOpen) {
                handler();
            }
        });
    }
    void ReportText(std::string text) {
        Report([text = std::move(text)](const WebSocketEvents& events) {
            if (auto handler = events.onText) {
                handler(text);
            }
        });
    }
    void ReportBinary(std::vector<std::uint8_t> bytes) {
        Report([bytes = std::move(bytes)](const WebSocketEvents& events) {
            if (auto handler = events.onBinary) {
                handler(bytes);
            }
        });
    }
    void ReportClose(std::uint16_t code, std::string reason) {
        Report([code, reason = std::move(reason)](const WebSocketEvents& events) {
            if (auto handler = events.onClose) {
                handler(code, reason);
            }
        });
    }
    void ReportError(std::string reason) {
        Report([reason = std::move(reason)](const WebSocketEvents& events) {
            if (auto handler = events.onError) {
                handler(reason);
            }
        });
    }

    NetUrl url_;
    WebSocketOptions options_;
    std::weak_ptr<WebSocketSink> sink_;
    std::atomic<WebSocketState> state_{WebSocketState::Connecting};
    boost::asio::io_context ioc_;

  private:
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
    std::thread thread_;
};

// The session of each stream kind ("ws://" and "wss://"), each built in its
// own units.
std::shared_ptr<WebSocketCore> MakePlainWebSocketSession(NetUrl url, WebSocketOptions options,
                                                         std::weak_ptr<WebSocketSink> sink);
std::shared_ptr<WebSocketCore> MakeTlsWebSocketSession(NetUrl url, WebSocketOptions options,
                                                       std::weak_ptr<WebSocketSink> sink);

}  // namespace Net::detail
