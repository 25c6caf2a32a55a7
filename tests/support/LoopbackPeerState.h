#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackPeer.h"

// Internal to LoopbackPeer: what the test thread and the I/O thread share, and
// a connection as the peer drives it. Without Beast, so that the connection's
// operations compile in units of their own (LoopbackConnection*.cpp).
namespace BrixelTest {

// One accepted connection; I/O thread only.
class LoopbackConnection : public std::enable_shared_from_this<LoopbackConnection> {
  public:
    virtual ~LoopbackConnection() = default;
    virtual void Start() = 0;
    virtual void Queue(LoopbackPeer::Message message) = 0;
    virtual void Close(std::uint16_t code, std::string reason) = 0;
    virtual void CloseAndStall(std::uint16_t code, std::string reason) = 0;
    virtual void Drop() = 0;
};

struct LoopbackPeer::State {
    boost::asio::io_context ioc;
    std::optional<boost::asio::ssl::context> tls;
    boost::asio::ip::tcp::acceptor acceptor{ioc};
    bool echo = false;
    std::optional<Message> reply;
    bool record = true;
    std::atomic<bool> mute{false};

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Message> received;
    int accepted = 0;
    std::atomic<int> pings{0};

    std::shared_ptr<LoopbackConnection> last;  // I/O thread only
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

// A plain or a TLS connection by the peer's kind.
std::shared_ptr<LoopbackConnection> MakeLoopbackConnection(LoopbackPeer::State& state,
                                                           boost::asio::ip::tcp::socket socket);

}  // namespace BrixelTest
