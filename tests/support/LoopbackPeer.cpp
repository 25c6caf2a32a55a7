/*
 * Runs a Boost.Asio listener whose accepts and connections are handled on a single I/O thread.
 * Start configures the state, opens the listener and queues the first accept before it launches
 * that thread; each accepted socket becomes a connection object, and the newest one is the target
 * of the send, close and drop calls. Those calls post to the io_context so that connections are
 * touched on the I/O thread only, while the received messages and the accept count are read under
 * the state's mutex.
 */
#include "support/LoopbackPeer.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>

#include "support/LoopbackPeerState.h"

// The connections themselves (and Beast) live in LoopbackConnection*.cpp.
namespace BrixelTest {

namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
using tcp = boost::asio::ip::tcp;

namespace {

void AcceptNext(LoopbackPeer::State* state);

}  // namespace

LoopbackPeer::LoopbackPeer(Options options, Message reply) : state_(std::make_shared<State>()) {
    // Both fields are plain members without a lock, so they must be set before Start launches the
    // thread that uses them.
    state_->reply = std::move(reply);
    state_->record = false;
    Start(std::move(options));
}

LoopbackPeer::LoopbackPeer(Options options) : state_(std::make_shared<State>()) {
    Start(std::move(options));
}

void LoopbackPeer::Start(Options options) {
    state_->echo = options.echo;
    if (options.tls) {
        state_->tls.emplace(ssl::context::tls_server);
        state_->tls->use_certificate_chain(asio::buffer(options.certPem));
        state_->tls->use_private_key(asio::buffer(options.keyPem), ssl::context::pem);
    }
    // Port 0 lets the system choose a free port; Port() reads the chosen one back from the
    // acceptor.
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    state_->acceptor.open(endpoint.protocol());
    state_->acceptor.set_option(asio::socket_base::reuse_address(true));
    state_->acceptor.bind(endpoint);
    state_->acceptor.listen();
    // The accept must be pending before run() starts, because run() returns as soon as the context
    // has no work left.
    AcceptNext(state_.get());
    state_->thread = std::thread([state = state_.get()] { state->ioc.run(); });
}

namespace {

// Each successful accept queues the next, which also keeps run() alive for posted calls. An error
// ends the chain. The raw pointer stays valid because the destructor joins the thread before the
// state is released.
void AcceptNext(LoopbackPeer::State* state) {
    state->acceptor.async_accept([state](boost::system::error_code ec, tcp::socket socket) {
        if (ec) {
            return;
        }
        auto connection = MakeLoopbackConnection(*state, std::move(socket));
        state->last = connection;
        connection->Start();
        AcceptNext(state);
    });
}

}  // namespace

LoopbackPeer::~LoopbackPeer() {
    // Without stop(), the pending accept would keep run() going and join() would never return.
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
    // The condition is tested before the first wait, so messages that came earlier count; on
    // timeout the result is its final value.
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout,
                                    [&] { return state_->received.size() >= count; });
}

bool LoopbackPeer::WaitForAccepted(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout, [&] { return state_->accepted >= count; });
}

void LoopbackPeer::SendText(const std::string& text) {
    // The handler holds its own copy of the text, as the caller's string may be gone when it runs.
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

void LoopbackPeer::CloseAndStall(std::uint16_t code, const std::string& reason) {
    asio::post(state_->ioc, [state = state_.get(), code, reason] {
        if (state->last) {
            state->last->CloseAndStall(code, reason);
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
