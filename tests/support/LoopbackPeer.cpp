#include "support/LoopbackPeer.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

namespace BrixelTest {

namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
using tcp = boost::asio::ip::tcp;

namespace {

using PlainWs = websocket::stream<beast::tcp_stream>;
using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

}  // namespace

// What the test thread and the I/O thread share.
struct LoopbackPeer::State {
    asio::io_context ioc;
    std::optional<ssl::context> tls;
    tcp::acceptor acceptor{ioc};
    bool echo = false;
    std::atomic<bool> mute{false};

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Message> received;
    int accepted = 0;
    std::atomic<int> pings{0};

    struct Connection;
    std::shared_ptr<Connection> last;  // I/O thread only
    std::thread thread;

    void Record(Message message) {
        {
            std::lock_guard lock(mutex);
            received.push_back(std::move(message));
        }
        changed.notify_all();
    }
    void CountAccepted() {
        {
            std::lock_guard lock(mutex);
            ++accepted;
        }
        changed.notify_all();
    }
};

struct LoopbackPeer::State::Connection : std::enable_shared_from_this<Connection> {
    State& owner;
    std::variant<std::unique_ptr<PlainWs>, std::unique_ptr<TlsWs>> ws;
    beast::flat_buffer buffer;
    std::deque<Message> outbox;
    bool writing = false;

    Connection(State& state, tcp::socket socket) : owner(state) {
        if (state.tls) {
            ws = std::make_unique<TlsWs>(std::move(socket), *state.tls);
        } else {
            ws = std::make_unique<PlainWs>(std::move(socket));
        }
    }

    template <class F>
    void With(F&& f) {
        std::visit([&](auto& stream) { f(*stream); }, ws);
    }

    void Start() {
        auto self = shared_from_this();
        if (auto* tlsWs = std::get_if<std::unique_ptr<TlsWs>>(&ws)) {
            (*tlsWs)->next_layer().async_handshake(ssl::stream_base::server,
                                                   [self](beast::error_code ec) {
                                                       if (!ec) {
                                                           self->Accept();
                                                       }
                                                   });
        } else {
            Accept();
        }
    }

    void Accept() {
        auto self = shared_from_this();
        With([&](auto& stream) {
            // Not `self`: the stream keeps the callback, which would keep the
            // connection alive for ever.
            stream.control_callback(
                [state = &owner](websocket::frame_type kind, beast::string_view) {
                    if (kind == websocket::frame_type::ping) {
                        ++state->pings;
                    }
                });
            stream.async_accept([self](beast::error_code ec) {
                if (ec) {
                    return;
                }
                self->owner.CountAccepted();
                if (!self->owner.mute) {
                    self->Read();
                }
            });
        });
    }

    void Read() {
        auto self = shared_from_this();
        With([&](auto& stream) {
            stream.async_read(buffer, [self, &stream](beast::error_code ec, std::size_t) {
                if (ec) {
                    return;
                }
                Message message{stream.got_text(), beast::buffers_to_string(self->buffer.data())};
                self->buffer.consume(self->buffer.size());
                if (self->owner.echo) {
                    self->Queue(message);
                }
                self->owner.Record(std::move(message));
                self->Read();
            });
        });
    }

    void Queue(Message message) {
        outbox.push_back(std::move(message));
        Write();
    }

    void Write() {
        if (writing || outbox.empty()) {
            return;
        }
        writing = true;
        auto self = shared_from_this();
        With([&](auto& stream) {
            stream.text(outbox.front().text);
            stream.async_write(asio::buffer(outbox.front().data),
                               [self](beast::error_code ec, std::size_t) {
                                   self->writing = false;
                                   self->outbox.pop_front();
                                   if (!ec) {
                                       self->Write();
                                   }
                               });
        });
    }

    void Close(std::uint16_t code, std::string reason) {
        auto self = shared_from_this();
        With([&](auto& stream) {
            stream.async_close(
                websocket::close_reason(static_cast<websocket::close_code>(code), reason),
                [self](beast::error_code) {});
        });
    }

    void Drop() {
        With([](auto& stream) {
            beast::error_code ignored;
            auto& socket = beast::get_lowest_layer(stream).socket();
            socket.set_option(asio::socket_base::linger(true, 0), ignored);
            socket.close(ignored);
        });
    }
};

namespace {

void AcceptNext(LoopbackPeer::State* state);

}  // namespace

LoopbackPeer::LoopbackPeer(Options options) : state_(std::make_shared<State>()) {
    state_->echo = options.echo;
    if (options.tls) {
        state_->tls.emplace(ssl::context::tls_server);
        state_->tls->use_certificate_chain(asio::buffer(options.certPem));
        state_->tls->use_private_key(asio::buffer(options.keyPem), ssl::context::pem);
    }
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    state_->acceptor.open(endpoint.protocol());
    state_->acceptor.set_option(asio::socket_base::reuse_address(true));
    state_->acceptor.bind(endpoint);
    state_->acceptor.listen();
    AcceptNext(state_.get());
    state_->thread = std::thread([state = state_.get()] { state->ioc.run(); });
}

namespace {

void AcceptNext(LoopbackPeer::State* state) {
    state->acceptor.async_accept([state](beast::error_code ec, tcp::socket socket) {
        if (ec) {
            return;
        }
        auto connection =
            std::make_shared<LoopbackPeer::State::Connection>(*state, std::move(socket));
        state->last = connection;
        connection->Start();
        AcceptNext(state);
    });
}

}  // namespace

LoopbackPeer::~LoopbackPeer() {
    state_->ioc.stop();
    state_->thread.join();
}

std::uint16_t LoopbackPeer::Port() const {
    return state_->acceptor.local_endpoint().port();
}

std::string LoopbackPeer::Url(const std::string& host, const std::string& path) const {
    return std::string(state_->tls ? "wss://" : "ws://") + host + ":" + std::to_string(Port()) +
           path;
}

std::vector<LoopbackPeer::Message> LoopbackPeer::Received() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

int LoopbackPeer::Accepted() const {
    std::lock_guard lock(state_->mutex);
    return state_->accepted;
}

int LoopbackPeer::Pings() const {
    return state_->pings.load();
}

bool LoopbackPeer::WaitForReceived(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout,
                                    [&] { return state_->received.size() >= count; });
}

bool LoopbackPeer::WaitForAccepted(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout, [&] { return state_->accepted >= count; });
}

void LoopbackPeer::SendText(const std::string& text) {
    asio::post(state_->ioc, [state = state_.get(), text] {
        if (state->last) {
            state->last->Queue({true, text});
        }
    });
}

void LoopbackPeer::SendBinary(const std::vector<std::uint8_t>& bytes) {
    asio::post(state_->ioc, [state = state_.get(), data = std::string(bytes.begin(), bytes.end())] {
        if (state->last) {
            state->last->Queue({false, data});
        }
    });
}

void LoopbackPeer::CloseWith(std::uint16_t code, const std::string& reason) {
    asio::post(state_->ioc, [state = state_.get(), code, reason] {
        if (state->last) {
            state->last->Close(code, reason);
        }
    });
}

void LoopbackPeer::Drop() {
    asio::post(state_->ioc, [state = state_.get()] {
        if (state->last) {
            state->last->Drop();
        }
    });
}

void LoopbackPeer::SetMute(bool mute) {
    state_->mute = mute;
}

}  // namespace BrixelTest
