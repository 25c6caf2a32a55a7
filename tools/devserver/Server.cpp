#include "devserver/Server.h"

#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <cstdio>
#include <deque>
#include <iostream>
#include <map>
#include <thread>

#include "devserver/FrameCodec.h"
#include "devserver/GameService.h"

namespace DevServer {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

constexpr std::size_t MaxFrame = 16u << 20;

void Log(const std::string& line) {
    std::printf("[DevServer]%s\n", line.c_str());
    std::fflush(stdout);
}

// A TCP stream with a gate: while it is shut no read or write reaches the
// socket (so no frame, not even a pong, goes out or is taken in); the
// operations wait and go on when it opens.
class GatedStream {
  public:
    using executor_type = beast::tcp_stream::executor_type;

    explicit GatedStream(tcp::socket&& socket)
        : next_(std::move(socket)), gate_(next_.get_executor()) {}

    using lowest_layer_type = beast::tcp_stream;

    executor_type get_executor() noexcept { return next_.get_executor(); }
    lowest_layer_type& lowest_layer() noexcept { return next_; }
    const lowest_layer_type& lowest_layer() const noexcept { return next_; }
    beast::tcp_stream& next_layer() noexcept { return next_; }
    const beast::tcp_stream& next_layer() const noexcept { return next_; }

    void Shut() {
        shut_ = true;
        gate_.expires_at(asio::steady_timer::time_point::max());
    }
    void Open() {
        shut_ = false;
        gate_.cancel();
    }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return asio::async_compose<Token, void(beast::error_code, std::size_t)>(
            Op<Buffers, true>{*this, buffers}, token, next_);
    }
    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        return asio::async_compose<Token, void(beast::error_code, std::size_t)>(
            Op<Buffers, false>{*this, buffers}, token, next_);
    }

  private:
    template <class Buffers, bool IsRead>
    struct Op {
        GatedStream& stream;
        Buffers buffers;
        int step = 0;

        template <class Self>
        void operator()(Self& self, beast::error_code error = {}, std::size_t bytes = 0) {
            if (step == 0 && stream.shut_) {
                // The gate's opening cancels the wait; that is no failure.
                stream.gate_.async_wait(std::move(self));
                return;
            }
            if (step < 2) {
                step = 2;
                if constexpr (IsRead) {
                    stream.next_.async_read_some(buffers, std::move(self));
                } else {
                    stream.next_.async_write_some(buffers, std::move(self));
                }
                return;
            }
            self.complete(error, bytes);
        }
    };

    beast::tcp_stream next_;
    asio::steady_timer gate_;
    bool shut_ = false;
};

template <class Handler>
void async_teardown(beast::role_type role, GatedStream& stream, Handler&& handler) {
    websocket::async_teardown(role, stream.next_layer().socket(), std::forward<Handler>(handler));
}

using TlsStream = beast::ssl_stream<GatedStream>;

GatedStream& GateOf(websocket::stream<TlsStream>& ws) {
    return ws.next_layer().next_layer();
}
GatedStream& GateOf(websocket::stream<GatedStream>& ws) {
    return ws.next_layer();
}

}  // namespace

// One WebSocket connection, as the server's map of connections sees it.
class Connection {
  public:
    virtual ~Connection() = default;
    virtual void Send(const std::string& json) = 0;
    virtual void Drop() = 0;
    virtual void Silence(int seconds) = 0;
    virtual void Close(websocket::close_code code) = 0;
};

class Server::Impl : public Transport {
  public:
    Impl(const DevServerOptions& options, FrameCodec& codec)
        : options_(options),
          codec_(codec),
          tls_(ssl::context::tls_server),
          tlsAcceptor_(io_),
          plainAcceptor_(io_),
          signals_(io_, SIGINT, SIGTERM),
          tick_(io_) {}

    bool Listen(std::string& fault);
    void Run(GameService& service);

    void Send(uint64_t client, const std::string& json) override {
        if (auto connection = Find(client)) {
            connection->Send(json);
        }
    }
    void Drop(uint64_t client) override {
        if (auto connection = Find(client)) {
            connection->Drop();
        }
    }
    void Silence(uint64_t client, int seconds) override {
        if (auto connection = Find(client)) {
            connection->Silence(seconds);
        }
    }

    // For the connections.
    asio::io_context& Io() { return io_; }
    FrameCodec& Codec() { return codec_; }
    GameService* Service() { return service_; }
    uint64_t Add(std::weak_ptr<Connection> connection, bool secure) {
        const uint64_t id = ++lastId_;
        connections_[id] = std::move(connection);
        if (service_ != nullptr) {
            service_->Connected(id, secure);
        }
        return id;
    }
    void Remove(uint64_t id) {
        if (connections_.erase(id) > 0 && service_ != nullptr) {
            service_->Disconnected(id);
        }
    }
    bool Stopping() const { return stopping_; }

    int port = 0;
    int plainPort = 0;

  private:
    std::shared_ptr<Connection> Find(uint64_t client) {
        const auto found = connections_.find(client);
        return found != connections_.end() ? found->second.lock() : nullptr;
    }
    bool Bind(tcp::acceptor& acceptor, int requested, int& bound, std::string& fault);
    void Accept(tcp::acceptor& acceptor, bool secure);
    void Tick();
    void Stop();
    void ReadControl();

    const DevServerOptions& options_;
    FrameCodec& codec_;
    asio::io_context io_;
    ssl::context tls_;
    tcp::acceptor tlsAcceptor_;
    tcp::acceptor plainAcceptor_;
    asio::signal_set signals_;
    asio::steady_timer tick_;
    GameService* service_ = nullptr;
    std::map<uint64_t, std::weak_ptr<Connection>> connections_;
    uint64_t lastId_ = 0;
    bool stopping_ = false;
};

namespace {

// A WebSocket connection over a TLS or a cleartext stream.
template <class Stream>
class WsConnection : public Connection, public std::enable_shared_from_this<WsConnection<Stream>> {
  public:
    WsConnection(Server::Impl& server, Stream&& stream, bool secure)
        : server_(server), ws_(std::move(stream)), secure_(secure), silence_(server.Io()) {}

    void Start(http::request<http::string_body> request) {
        ws_.read_message_max(MaxFrame);
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        auto self = this->shared_from_this();
        ws_.async_accept(request, [self](beast::error_code error) {
            if (error) {
                return;
            }
            self->id_ = self->server_.Add(self, self->secure_);
            self->Read();
        });
    }

    void Send(const std::string& json) override {
        Frame frame;
        if (secure_) {
            frame.text = true;
            frame.bytes.assign(json.begin(), json.end());
        } else {
            frame.bytes = server_.Codec().EncodeServer(json, server_.Service()->Frames());
        }
        queue_.push_back(std::move(frame));
        Write();
    }

    void Drop() override {
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
        Gone();
    }

    void Silence(int seconds) override {
        silent_ = true;
        GateOf(ws_).Shut();
        silence_.expires_after(std::chrono::seconds(seconds));
        auto self = this->shared_from_this();
        silence_.async_wait([self](beast::error_code error) {
            if (error) {
                return;
            }
            self->silent_ = false;
            GateOf(self->ws_).Open();
            if (self->readPaused_) {
                self->readPaused_ = false;
                self->Read();
            }
            self->Write();
        });
    }

    void Close(websocket::close_code code) override {
        if (closing_ || gone_) {
            return;
        }
        silence_.cancel();
        GateOf(ws_).Open();
        closing_ = true;
        auto self = this->shared_from_this();
        if (writing_) {
            // The frame being written stays alive until its write completes.
            queue_.erase(queue_.begin() + 1, queue_.end());
            // The close waits for the frame being written.
            pendingClose_ = code;
            return;
        }
        queue_.clear();
        ws_.async_close(code, [self](beast::error_code) { self->Gone(); });
    }

  private:
    struct Frame {
        bool text = false;
        std::vector<uint8_t> bytes;
    };

    void Read() {
        if (silent_) {
            readPaused_ = true;
            return;
        }
        auto self = this->shared_from_this();
        ws_.async_read(buffer_, [self](beast::error_code error, std::size_t) {
            if (error) {
                if (error == websocket::error::message_too_big) {
                    Log("Closed a connection: frame above 16 MiB");
                }
                self->Gone();
                return;
            }
            self->Received();
            self->Read();
        });
    }

    void Received() {
        const auto data = buffer_.cdata();
        const auto* bytes = static_cast<const uint8_t*>(data.data());
        GameService* service = server_.Service();
        if (ws_.got_text()) {
            service->Receive(id_,
                             std::string_view(reinterpret_cast<const char*>(bytes), data.size()));
        } else {
            std::string fault;
            const std::optional<std::string> text =
                server_.Codec().DecodeClient(std::span<const uint8_t>(bytes, data.size()), fault);
            if (text) {
                service->Receive(id_, *text);
            } else {
                service->Refuse(id_, fault);
            }
        }
        buffer_.consume(buffer_.size());
    }

    void Write() {
        if (writing_ || silent_ || queue_.empty() || gone_) {
            return;
        }
        writing_ = true;
        ws_.text(queue_.front().text);
        auto self = this->shared_from_this();
        ws_.async_write(
            asio::buffer(queue_.front().bytes), [self](beast::error_code error, std::size_t) {
                self->writing_ = false;
                if (error) {
                    self->Gone();
                    return;
                }
                if (self->pendingClose_) {
                    const auto code = *self->pendingClose_;
                    self->pendingClose_.reset();
                    self->ws_.async_close(code, [self](beast::error_code) { self->Gone(); });
                    return;
                }
                if (!self->queue_.empty()) {
                    self->queue_.pop_front();
                }
                self->Write();
            });
    }

    void Gone() {
        if (gone_) {
            return;
        }
        gone_ = true;
        silence_.cancel();
        GateOf(ws_).Open();
        server_.Remove(id_);
    }

    Server::Impl& server_;
    websocket::stream<Stream> ws_;
    bool secure_ = false;
    uint64_t id_ = 0;
    beast::flat_buffer buffer_;
    std::deque<Frame> queue_;
    bool writing_ = false;
    bool silent_ = false;
    bool readPaused_ = false;
    bool closing_ = false;
    bool gone_ = false;
    std::optional<websocket::close_code> pendingClose_;
    asio::steady_timer silence_;
};

bool IsUpgradePath(beast::string_view target) {
    return target == "/8006/" || target == "/8056/";
}

// The first request on a connection: an upgrade, a configuration download
// (TLS only) or a 404.
template <class Stream>
class HttpConnection : public std::enable_shared_from_this<HttpConnection<Stream>> {
  public:
    HttpConnection(Server::Impl& server, Stream&& stream, bool secure)
        : server_(server), stream_(std::move(stream)), secure_(secure) {}

    void Start() {
        beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(30));
        auto self = this->shared_from_this();
        http::async_read(stream_, buffer_, request_, [self](beast::error_code error, std::size_t) {
            if (!error) {
                self->Route();
            }
        });
    }

  private:
    void Route() {
        beast::get_lowest_layer(stream_).expires_never();
        if (websocket::is_upgrade(request_) && IsUpgradePath(request_.target())) {
            std::make_shared<WsConnection<Stream>>(server_, std::move(stream_), secure_)
                ->Start(std::move(request_));
            return;
        }
        auto response = std::make_shared<http::response<http::string_body>>();
        response->version(request_.version());
        response->keep_alive(false);
        const std::string target(request_.target());
        const std::string prefix = "/config/";
        const std::string suffix = ".json";
        const std::string* document = nullptr;
        if (secure_ && request_.method() == http::verb::get && target.rfind(prefix, 0) == 0 &&
            target.size() > prefix.size() + suffix.size() &&
            target.compare(target.size() - suffix.size(), suffix.size(), suffix) == 0) {
            document = server_.Service()->ConfigDocument(std::string_view(target).substr(
                prefix.size(), target.size() - prefix.size() - suffix.size()));
        }
        if (document != nullptr) {
            response->result(http::status::ok);
            response->set(http::field::content_type, "text/plain");
            response->body() = *document;
        } else {
            response->result(http::status::not_found);
            response->set(http::field::content_type, "text/plain");
            response->body() = "not found\n";
        }
        response->prepare_payload();
        auto self = this->shared_from_this();
        http::async_write(stream_, *response, [self, response](beast::error_code, std::size_t) {
            beast::error_code ignored;
            beast::get_lowest_layer(self->stream_)
                .socket()
                .shutdown(tcp::socket::shutdown_both, ignored);
        });
    }

    Server::Impl& server_;
    Stream stream_;
    bool secure_ = false;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
};

}  // namespace

bool Server::Impl::Bind(tcp::acceptor& acceptor, int requested, int& bound, std::string& fault) {
    beast::error_code error;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"),
                                 static_cast<unsigned short>(requested));
    acceptor.open(endpoint.protocol(), error);
    if (!error) {
        acceptor.set_option(asio::socket_base::reuse_address(true), error);
    }
    if (!error) {
        acceptor.bind(endpoint, error);
    }
    if (!error) {
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error) {
        fault = "cannot listen on 127.0.0.1:" + std::to_string(requested) + ": " + error.message();
        return false;
    }
    bound = acceptor.local_endpoint().port();
    return true;
}

bool Server::Impl::Listen(std::string& fault) {
    beast::error_code error;
    tls_.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                     ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    tls_.use_certificate_chain_file(options_.cert.string(), error);
    if (!error) {
        tls_.use_private_key_file(options_.key.string(), ssl::context::pem, error);
    }
    if (error) {
        fault = "cannot read the certificate " + options_.cert.string() + " and key " +
                options_.key.string() + ": " + error.message();
        return false;
    }
    if (!Bind(tlsAcceptor_, options_.port, port, fault)) {
        return false;
    }
    return !options_.plainPort || Bind(plainAcceptor_, *options_.plainPort, plainPort, fault);
}

void Server::Impl::Accept(tcp::acceptor& acceptor, bool secure) {
    acceptor.async_accept(io_, [this, &acceptor, secure](beast::error_code error,
                                                         tcp::socket socket) {
        if (error || stopping_) {
            return;
        }
        socket.set_option(tcp::no_delay(true), error);
        if (secure) {
            auto stream = std::make_shared<TlsStream>(std::move(socket), tls_);
            beast::get_lowest_layer(*stream).expires_after(std::chrono::seconds(30));
            stream->async_handshake(
                ssl::stream_base::server, [this, stream](beast::error_code failed) {
                    if (!failed && !stopping_) {
                        std::make_shared<HttpConnection<TlsStream>>(*this, std::move(*stream), true)
                            ->Start();
                    }
                });
        } else {
            std::make_shared<HttpConnection<GatedStream>>(*this, GatedStream(std::move(socket)),
                                                          false)
                ->Start();
        }
        Accept(acceptor, secure);
    });
}

void Server::Impl::Tick() {
    tick_.expires_after(std::chrono::seconds(1));
    tick_.async_wait([this](beast::error_code error) {
        if (error || stopping_) {
            return;
        }
        service_->Tick();
        Tick();
    });
}

void Server::Impl::Stop() {
    stopping_ = true;
    beast::error_code ignored;
    tlsAcceptor_.close(ignored);
    plainAcceptor_.close(ignored);
    tick_.cancel();
    for (auto& [id, weak] : connections_) {
        if (auto connection = weak.lock()) {
            connection->Close(websocket::close_code::going_away);
        }
    }
    // Whatever has not closed within a second is left to the process's end.
    auto deadline = std::make_shared<asio::steady_timer>(io_, std::chrono::seconds(1));
    deadline->async_wait([this, deadline](beast::error_code) { io_.stop(); });
}

void Server::Impl::ReadControl() {
    // A detached reader: the process ends without waiting for its input.
    std::thread([this] {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            asio::post(io_, [this, line] {
                const std::string answer = service_->Command(line);
                std::printf("%s\n", answer.c_str());
                std::fflush(stdout);
            });
        }
    }).detach();
}

void Server::Impl::Run(GameService& service) {
    service_ = &service;
    signals_.async_wait([this](beast::error_code error, int) {
        if (!error) {
            Log("Stopping");
            Stop();
        }
    });
    Accept(tlsAcceptor_, true);
    if (plainAcceptor_.is_open()) {
        Accept(plainAcceptor_, false);
    }
    Tick();
    Log("Listening 127.0.0.1:" + std::to_string(port));
    if (plainAcceptor_.is_open()) {
        Log("Listening 127.0.0.1:" + std::to_string(plainPort));
    }
    if (options_.control) {
        ReadControl();
    }
    io_.run();
    service_ = nullptr;
}

Server::Server(const DevServerOptions& options, FrameCodec& codec)
    : impl_(std::make_unique<Impl>(options, codec)) {}

Server::~Server() = default;

bool Server::Listen(std::string& fault) {
    return impl_->Listen(fault);
}

int Server::Port() const {
    return impl_->port;
}

int Server::PlainPort() const {
    return impl_->plainPort;
}

Transport& Server::Network() {
    return *impl_;
}

void Server::Run(GameService& service) {
    impl_->Run(service);
}

}  // namespace DevServer
