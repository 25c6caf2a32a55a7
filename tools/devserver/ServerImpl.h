#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/GameService.h"
#include "devserver/Server.h"
#include "devserver/ServerLog.h"
#include "devserver/StoreThread.h"

namespace DevServer {

class FrameCodec;

namespace detail {

// The largest frame a connection takes in.
constexpr std::size_t MaxFrame = 16u << 20;
// The most a connection's replies may wait to be written before it is closed with
// PolicyViolation: what the socket's own buffers do not take waits here.
constexpr std::size_t MaxQueued = 4u << 20;
constexpr std::uint16_t PolicyViolation = 1008;

using DevServer::Log;

// One WebSocket connection, as the server's map of connections sees it.
class Connection {
  public:
    virtual ~Connection() = default;
    virtual void Send(const std::string& json) = 0;
    virtual void Drop() = 0;
    virtual void Silence(int seconds) = 0;
    virtual void Close(std::uint16_t code) = 0;
};

}  // namespace detail

// Internal to the server, without Beast: the listeners, the map of
// connections and what the connections reach. The connections' operations are
// defined in ServerConnection<Part>.ipp and instantiated per stream kind in
// Server{Plain,Tls}<Part>.cpp, so that no single unit carries all of Beast's
// templates.
class Server::Impl : public Transport {
  public:
    Impl(const DevServerOptions& options, FrameCodec& codec);

    bool Listen(std::string& fault);
    void Run(GameService& service, PlayerStore& store);

    // The service's side, on the store thread: held until the batch's commit (Settle).
    void Send(uint64_t client, const std::string& json) override;
    void Drop(uint64_t client) override;
    void Silence(uint64_t client, int seconds) override;

    // A connection's message for the service, or the fault of one that did not read; a
    // heartbeat of a connection with nothing on the store thread is answered at once.
    void Deliver(uint64_t client, std::string text);
    void Refused(uint64_t client, std::string fault);

    // For the connections.
    boost::asio::io_context& Io() { return io_; }
    boost::asio::ssl::context& Tls() { return tls_; }
    FrameCodec& Codec() { return codec_; }
    GameService* Service() { return service_; }
    uint64_t Add(std::weak_ptr<detail::Connection> connection, bool secure);
    void Remove(uint64_t id);
    bool Stopping() const { return stopping_; }

    int port = 0;
    int plainPort = 0;

  private:
    // What the service did in a batch, done on the network thread once the batch committed.
    struct Held {
        enum class Kind { Send, Drop, Silence, Print } kind = Kind::Send;
        uint64_t client = 0;
        std::string text;
        int seconds = 0;
    };

    std::shared_ptr<detail::Connection> Find(uint64_t client);
    // Runs a service call on the store thread; for `client`'s message, counted in flight.
    void OnStore(std::function<void()> call, std::optional<uint64_t> client = std::nullopt);
    void Settle(bool committed);
    void Release(const std::vector<Held>& held, const std::vector<uint64_t>& answered);
    bool Bind(boost::asio::ip::tcp::acceptor& acceptor, int requested, int& bound,
              std::string& fault);
    void Accept(boost::asio::ip::tcp::acceptor& acceptor, bool secure);
    void AcceptFailed(boost::asio::ip::tcp::acceptor& acceptor, bool secure,
                      const boost::system::error_code& error);
    void Tick();
    void Stop();
    // SIGTERM, SIGINT and the end of the control input: once, with its log line.
    void StopAsAsked();
    void ReadControl();

    const DevServerOptions& options_;
    FrameCodec& codec_;
    boost::asio::io_context io_;
    boost::asio::ssl::context tls_;
    boost::asio::ip::tcp::acceptor tlsAcceptor_;
    boost::asio::ip::tcp::acceptor plainAcceptor_;
    boost::asio::signal_set signals_;
    boost::asio::steady_timer tick_;
    GameService* service_ = nullptr;
    std::unique_ptr<StoreThread> storeThread_;
    // Store thread only: what the batch did, and whose messages it answered.
    std::vector<Held> held_;
    std::vector<uint64_t> answered_;
    // Network thread only: each connection's messages posted to the store thread and not yet
    // answered; a heartbeat waits behind them, so that replies keep their order.
    std::map<uint64_t, int> inFlight_;
    std::map<uint64_t, std::weak_ptr<detail::Connection>> connections_;
    uint64_t lastId_ = 0;
    // Failed accepts in a row, per listener: the first of a run is logged.
    int tlsAcceptFailures_ = 0;
    int plainAcceptFailures_ = 0;
    boost::asio::steady_timer tlsAcceptRetry_;
    boost::asio::steady_timer plainAcceptRetry_;
    bool stopping_ = false;
};

namespace detail {

// An accepted socket of each listener: its first request read over TLS or in
// the clear (ServerTlsAccept.cpp, ServerPlainAccept.cpp).
void AcceptTls(Server::Impl& server, boost::asio::ip::tcp::socket socket);
void AcceptPlain(Server::Impl& server, boost::asio::ip::tcp::socket socket);

}  // namespace detail

}  // namespace DevServer
