#include "net/WebSocketClient.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/time/MainThreadQueue.h"
#include "net/NetTimeouts.h"
#include "net/NetUrl.h"

namespace Net {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
using tcp = boost::asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace detail {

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
          work_(asio::make_work_guard(ioc_)) {}
    virtual ~WebSocketCore() = default;

    WebSocketState State() const { return state_.load(); }

    void Start() {
        asio::post(ioc_, [self = shared_from_this()] { self->Begin(); });
        thread_ = std::thread([this] { ioc_.run(); });
    }

    void Post(Frame frame) {
        asio::post(ioc_, [self = shared_from_this(), frame = std::move(frame)]() mutable {
            self->Enqueue(std::move(frame));
        });
    }

    // Main thread: a close frame after what is queued, bounded in time, then
    // the thread ends.
    void Shutdown() {
        asio::post(ioc_, [self = shared_from_this()] { self->BeginShutdown(); });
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
    asio::io_context ioc_;

  private:
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::thread thread_;
};

namespace {

std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

std::string LimitText(std::size_t bytes) {
    return std::to_string(bytes) + " bytes";
}

constexpr std::size_t kReadPiece = 64 * 1024;

template <bool Tls>
class Session final : public WebSocketCore {
    using Layer = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;
    using Stream = websocket::stream<Layer>;

  public:
    Session(NetUrl url, WebSocketOptions options, std::weak_ptr<WebSocketSink> sink)
        : WebSocketCore(std::move(url), std::move(options), std::move(sink)),
          resolver_(ioc_),
          connectTimer_(ioc_),
          pingTimer_(ioc_),
          silenceTimer_(ioc_),
          shutdownTimer_(ioc_) {
        if constexpr (Tls) {
            tls_.emplace(ssl::context::tls_client);
            PrepareTls();
            ws_.emplace(ioc_, *tls_);
        } else {
            ws_.emplace(ioc_);
        }
    }

  protected:
    void Begin() override {
        if (!setupError_.empty()) {
            Fail(setupError_);
            return;
        }
        double seconds = NetTimeouts::ConnectTimeout();
        if (seconds <= 0.0) {
            seconds = NetTimeouts::FallbackConnectSeconds;
        }
        connectTimer_.expires_after(
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
        connectTimer_.async_wait([self = Self(), seconds](beast::error_code ec) {
            if (!ec) {
                self->OnConnectDeadline(seconds);
            }
        });
        resolver_.async_resolve(
            url_.host, url_.port,
            [self = Self()](beast::error_code ec, tcp::resolver::results_type found) {
                self->OnResolve(ec, std::move(found));
            });
    }

    void Enqueue(Frame frame) override {
        if (finished_ || closeQueued_) {
            return;
        }
        if (frame.kind == Frame::Kind::Close) {
            if (!open_) {
                // Abandoning an attempt reports nothing: the owner asked for it.
                Finish();
                return;
            }
            closeQueued_ = true;
            state_ = WebSocketState::Closing;
        }
        queue_.push_back(std::move(frame));
        WriteNext();
    }

    void BeginShutdown() override {
        sink_.reset();
        if (finished_) {
            Teardown();
            return;
        }
        if (!open_) {
            Finish();
            return;
        }
        Enqueue({Frame::Kind::Close, {}, 1000});
        shutdownTimer_.expires_after(std::chrono::milliseconds(500));
        shutdownTimer_.async_wait([self = Self()](beast::error_code ec) {
            if (!ec) {
                self->Finish();
            }
        });
    }

  private:
    std::shared_ptr<Session> Self() {
        return std::static_pointer_cast<Session>(shared_from_this());
    }
    Stream& ws() { return *ws_; }

    void PrepareTls() {
        SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
        tls_->set_verify_mode(ssl::verify_peer);
        beast::error_code ec;
        if (options_.caFile.empty()) {
            tls_->set_default_verify_paths(ec);
        } else {
            tls_->load_verify_file(options_.caFile, ec);
        }
        if (ec) {
            setupError_ = "TLS trust store unusable: " + ec.message();
        }
    }

    // --- connecting

    void OnConnectDeadline(double seconds) {
        if (!open_ && !finished_) {
            Fail("connect timed out after " + SecondsText(seconds) + " s");
        }
    }

    void OnResolve(beast::error_code ec, tcp::resolver::results_type found) {
        if (finished_) {
            return;
        }
        if (ec) {
            Fail("resolving " + url_.host + " failed: " + ec.message());
            return;
        }
        beast::get_lowest_layer(ws()).async_connect(
            found,
            [self = Self()](beast::error_code ec, const tcp::endpoint&) { self->OnTcp(ec); });
    }

    void OnTcp(beast::error_code ec) {
        if (finished_) {
            return;
        }
        if (ec) {
            Fail("connect failed: " + ec.message());
            return;
        }
        if constexpr (Tls) {
            if (!NameThePeer()) {
                return;
            }
            ws().next_layer().async_handshake(
                ssl::stream_base::client,
                [self = Self()](beast::error_code ec) { self->OnTls(ec); });
        } else {
            Upgrade();
        }
    }

    // SNI and the name the certificate must carry (a DNS name or an IP address).
    bool NameThePeer() {
        SSL* handle = ws().next_layer().native_handle();
        beast::error_code notIp;
        asio::ip::make_address(url_.host, notIp);
        bool named =
            notIp ? SSL_set_tlsext_host_name(handle, url_.host.c_str()) == 1 &&
                        SSL_set1_host(handle, url_.host.c_str()) == 1
                  : X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), url_.host.c_str()) == 1;
        if (!named) {
            Fail("TLS setup failed for host " + url_.host);
        }
        return named;
    }

    void OnTls(beast::error_code ec) {
        if (finished_) {
            return;
        }
        if (ec) {
            Fail("TLS handshake failed: " + TlsCause(ec));
            return;
        }
        Upgrade();
    }

    std::string TlsCause(beast::error_code ec) {
        std::string cause = ec.message();
        if constexpr (Tls) {
            long verify = SSL_get_verify_result(ws().next_layer().native_handle());
            if (verify != X509_V_OK) {
                cause += std::string(" (") + X509_verify_cert_error_string(verify) + ")";
            }
        }
        return cause;
    }

    void Upgrade() {
        // The limit is ours (OnRead), so that going over it is reported as such.
        ws().read_message_max(0);
        ws().async_handshake(url_.HostHeader(), url_.target,
                             [self = Self()](beast::error_code ec) { self->OnUpgrade(ec); });
    }

    void OnUpgrade(beast::error_code ec) {
        if (finished_) {
            return;
        }
        if (ec) {
            Fail("WebSocket upgrade failed: " + ec.message());
            return;
        }
        connectTimer_.cancel();
        open_ = true;
        state_ = WebSocketState::Open;
        lastReceived_ = Clock::now();
        // Pongs (and pings) count as traffic for the silence rule.
        ws().control_callback(
            [this](websocket::frame_type, beast::string_view) { lastReceived_ = Clock::now(); });
        ReportOpen();
        ArmPing();
        ArmSilence(std::chrono::milliseconds(options_.silenceTimeoutMs));
        ReadNext();
        WriteNext();
    }

    // --- open

    // Reads in pieces so that a message above the limit is refused by its
    // size before it is all in memory.
    void ReadNext() {
        ws().async_read_some(
            buffer_, kReadPiece,
            [self = Self()](beast::error_code ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (finished_) {
            return;
        }
        if (ec) {
            OnReadFailed(ec);
            return;
        }
        lastReceived_ = Clock::now();
        if (buffer_.size() > options_.maxMessageBytes) {
            Fail("message above " + LimitText(options_.maxMessageBytes));
            return;
        }
        if (!ws().is_message_done()) {
            ReadNext();
            return;
        }
        auto data = buffer_.data();
        const auto* begin = static_cast<const char*>(data.data());
        if (ws().got_text()) {
            ReportText(std::string(begin, data.size()));
        } else {
            ReportBinary(std::vector<std::uint8_t>(begin, begin + data.size()));
        }
        buffer_.consume(buffer_.size());
        ReadNext();
    }

    void OnReadFailed(beast::error_code ec) {
        if (ec == websocket::error::closed) {
            EndWithPeerReason();
        } else if (closeQueued_ && ec == asio::error::operation_aborted) {
            // Our own close handshake took over the reading; its completion reports.
        } else {
            End(1006, ec.message());
        }
    }

    void EndWithPeerReason() {
        const auto& reason = ws().reason();
        // A close frame without a code is "no status received".
        std::uint16_t code = reason.code == websocket::close_code::none
                                 ? std::uint16_t{1005}
                                 : static_cast<std::uint16_t>(reason.code);
        End(code, std::string(reason.reason.data(), reason.reason.size()));
    }

    void WriteNext() {
        if (writing_ || !open_ || finished_ || queue_.empty()) {
            return;
        }
        writing_ = true;
        Frame& frame = queue_.front();
        auto done = [self = Self()](beast::error_code ec, std::size_t = 0) { self->OnWritten(ec); };
        switch (frame.kind) {
            case Frame::Kind::Text:
            case Frame::Kind::Binary:
                ws().text(frame.kind == Frame::Kind::Text);
                ws().async_write(asio::buffer(frame.data), done);
                break;
            case Frame::Kind::Ping:
                ws().async_ping({}, done);
                break;
            case Frame::Kind::Close:
                ws().async_close(websocket::close_reason(
                                     static_cast<websocket::close_code>(frame.code), frame.data),
                                 done);
                break;
        }
    }

    void OnWritten(beast::error_code ec) {
        writing_ = false;
        const bool wasClose = queue_.front().kind == Frame::Kind::Close;
        queue_.pop_front();
        if (finished_) {
            queue_.clear();
            return;
        }
        if (ec) {
            End(1006, ec.message());
        } else if (wasClose) {
            EndWithPeerReason();
        } else {
            WriteNext();
        }
    }

    void ArmPing() {
        pingTimer_.expires_after(std::chrono::milliseconds(options_.pingIntervalMs));
        pingTimer_.async_wait([self = Self()](beast::error_code ec) {
            if (ec || self->finished_ || self->closeQueued_) {
                return;
            }
            self->queue_.push_back({Frame::Kind::Ping, {}, 0});
            self->WriteNext();
            self->ArmPing();
        });
    }

    void ArmSilence(Clock::duration delay) {
        silenceTimer_.expires_after(delay);
        silenceTimer_.async_wait([self = Self()](beast::error_code ec) {
            if (!ec && !self->finished_) {
                self->CheckSilence();
            }
        });
    }

    void CheckSilence() {
        auto limit = std::chrono::milliseconds(options_.silenceTimeoutMs);
        auto quiet = Clock::now() - lastReceived_;
        if (quiet >= limit) {
            End(1006, "nothing received for " + std::to_string(options_.silenceTimeoutMs) + " ms");
        } else {
            ArmSilence(limit - quiet);
        }
    }

    // --- ending (each reports at most once, then releases the socket)

    void Fail(const std::string& reason) {
        if (finished_) {
            return;
        }
        ReportError(reason);
        Finish();
    }

    void End(std::uint16_t code, const std::string& reason) {
        if (finished_) {
            return;
        }
        ReportClose(code, reason);
        Finish();
    }

    void Finish() {
        finished_ = true;
        state_ = WebSocketState::Closed;
        Teardown();
    }

    void Teardown() {
        connectTimer_.cancel();
        pingTimer_.cancel();
        silenceTimer_.cancel();
        shutdownTimer_.cancel();
        resolver_.cancel();
        beast::get_lowest_layer(ws()).close();
        if (!writing_) {
            queue_.clear();
        }
    }

    std::optional<ssl::context> tls_;
    std::string setupError_;
    tcp::resolver resolver_;
    std::optional<Stream> ws_;
    asio::steady_timer connectTimer_;
    asio::steady_timer pingTimer_;
    asio::steady_timer silenceTimer_;
    asio::steady_timer shutdownTimer_;
    beast::flat_buffer buffer_;
    std::deque<Frame> queue_;
    Clock::time_point lastReceived_;
    bool writing_ = false;
    bool open_ = false;
    bool finished_ = false;
    bool closeQueued_ = false;
};

}  // namespace
}  // namespace detail

WebSocketClient::WebSocketClient(std::string url, WebSocketOptions options)
    : url_(std::move(url)),
      options_(std::move(options)),
      sink_(std::make_shared<detail::WebSocketSink>()) {}

WebSocketClient::~WebSocketClient() {
    sink_.reset();
    if (core_) {
        core_->Shutdown();
    }
}

void WebSocketClient::SetEvents(WebSocketEvents events) {
    sink_->events = std::move(events);
}

void WebSocketClient::ClearEvents() {
    sink_->events = {};
}

void WebSocketClient::Connect() {
    if (core_ || refused_) {
        return;
    }
    auto parsed = NetUrl::Parse(url_);
    if (!parsed || (parsed->scheme != "ws" && parsed->scheme != "wss")) {
        Refuse("not a WebSocket URL: " + url_);
        return;
    }
    if (!parsed->secure && !parsed->IsLoopback() && !options_.allowCleartextRemote) {
        Refuse("cleartext WebSocket to " + parsed->host + " refused");
        return;
    }
    if (parsed->secure) {
        core_ = std::make_shared<detail::Session<true>>(*parsed, options_, sink_);
    } else {
        core_ = std::make_shared<detail::Session<false>>(*parsed, options_, sink_);
    }
    core_->Start();
}

void WebSocketClient::Refuse(const std::string& reason) {
    refused_ = true;
    Engine::MainThreadQueue::Post([sink = std::weak_ptr(sink_), reason] {
        auto held = sink.lock();
        if (held && held->events.onError) {
            auto handler = held->events.onError;
            handler(reason);
        }
    });
}

void WebSocketClient::SendText(std::string text) {
    if (core_) {
        core_->Post({detail::Frame::Kind::Text, std::move(text), 0});
    }
}

void WebSocketClient::SendBinary(std::vector<std::uint8_t> bytes) {
    if (core_) {
        core_->Post({detail::Frame::Kind::Binary, std::string(bytes.begin(), bytes.end()), 0});
    }
}

void WebSocketClient::Close(std::uint16_t code, std::string reason) {
    if (core_) {
        core_->Post({detail::Frame::Kind::Close, std::move(reason), code});
    }
}

WebSocketState WebSocketClient::State() const {
    if (refused_) {
        return WebSocketState::Closed;
    }
    return core_ ? core_->State() : WebSocketState::Connecting;
}

}  // namespace Net
