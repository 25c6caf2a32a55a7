/*
 * Serves canned HTTP or HTTPS answers on the loopback address, and offers a second listener that
 * never answers. One thread runs the accept loop and hands each connection to a worker thread,
 * which reads one request, records it, asks the responder and writes the answer. The mutex guards
 * the recorded requests, which tests read from their own thread. Teardown ends the accept loop
 * before it joins the workers.
 */
#include "support/LoopbackHttpPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace BrixelTest {

namespace beast = boost::beast;
namespace http = boost::beast::http;
namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
using tcp = boost::asio::ip::tcp;

// The acceptor is built from `ioc`, so it must stay declared after it. `tls` and `responder` are
// set before the accept thread starts and are not reassigned later, so the workers read them
// without the lock.
struct LoopbackHttpPeer::State {
    asio::io_context ioc;
    std::optional<ssl::context> tls;
    tcp::acceptor acceptor{ioc};
    Responder responder;
    mutable std::mutex mutex;
    std::vector<Request> requests;
    std::vector<std::thread> workers;
    std::thread thread;

    void AcceptNext() {
        acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
            // An accept error ends the loop, since the next accept is only started below.
            if (ec) {
                return;
            }
            std::lock_guard lock(mutex);
            workers.emplace_back(
                [this, socket = std::move(socket)]() mutable { Serve(std::move(socket)); });
            // Asio never runs the handler from inside async_accept, so starting the next accept
            // under the lock cannot lock the mutex twice.
            AcceptNext();
        });
    }

    // One request per connection, answered on a thread of its own so that a
    // delayed answer holds up nothing else.
    void Serve(tcp::socket socket) {
        beast::error_code ec;
        if (tls) {
            beast::ssl_stream<tcp::socket> stream(std::move(socket), *tls);
            // A client that refuses the certificate ends here: no request is recorded and the
            // responder is not called.
            stream.handshake(ssl::stream_base::server, ec);
            if (!ec) {
                Answer(stream);
            }
        } else {
            Answer(socket);
        }
    }

    template <class Stream>
    void Answer(Stream& stream) {
        beast::error_code ec;
        beast::flat_buffer buffer;
        http::request<http::string_body> request;
        http::read(stream, buffer, request, ec);
        if (ec) {
            return;
        }
        Request seen{std::string(request.method_string()), std::string(request.target()),
                     std::string(request[http::field::content_type]), request.body()};
        {
            // Recorded before the responder runs, so a client that has its answer will find its
            // request in Requests(). The lock is released first, so a slow responder blocks
            // nobody, but connections served at once may call it concurrently.
            std::lock_guard lock(mutex);
            requests.push_back(seen);
        }
        Response answer = responder(seen);
        if (answer.delayMs > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
        }
        http::response<http::string_body> response(static_cast<http::status>(answer.status),
                                                   request.version());
        response.set(http::field::content_type, "text/plain");
        response.keep_alive(false);
        if (!answer.location.empty()) {
            response.set(http::field::location, answer.location);
        }
        // These statuses carry no body on the wire.
        if (answer.status != 204 && answer.status != 304) {
            response.body() = answer.body;
            // Sets Content-Length from the body, so it must come after the body is assigned:
            // "hello" gives 5.
            response.prepare_payload();
        }
        http::write(stream, response, ec);
    }
};

LoopbackHttpPeer::LoopbackHttpPeer(Responder responder, bool tls, std::string certPem,
                                   std::string keyPem)
    : state_(std::make_unique<State>()) {
    state_->responder = std::move(responder);
    if (tls) {
        state_->tls.emplace(ssl::context::tls_server);
        state_->tls->use_certificate_chain(asio::buffer(certPem));
        state_->tls->use_private_key(asio::buffer(keyPem), ssl::context::pem);
    }
    // Port 0 lets the system choose a free port, which Port() reads back from the acceptor.
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    state_->acceptor.open(endpoint.protocol());
    state_->acceptor.bind(endpoint);
    state_->acceptor.listen();
    state_->AcceptNext();
    // Started last: the setup calls above throw on failure, for example on an unusable key, and
    // then no thread is running yet.
    state_->thread = std::thread([state = state_.get()] { state->ioc.run(); });
}

// Once the accept thread is joined, no worker can be added, so the list is walked without the
// lock. Each join waits for its worker, including any delay it is still sleeping through.
LoopbackHttpPeer::~LoopbackHttpPeer() {
    state_->ioc.stop();
    state_->thread.join();
    for (auto& worker : state_->workers) {
        worker.join();
    }
}

std::uint16_t LoopbackHttpPeer::Port() const {
    return state_->acceptor.local_endpoint().port();
}

std::string LoopbackHttpPeer::Url(const std::string& host, const std::string& path) const {
    return std::string(state_->tls ? "https://" : "http://") + host + ":" + std::to_string(Port()) +
           path;
}

std::vector<LoopbackHttpPeer::Request> LoopbackHttpPeer::Requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

// Listens but never accepts. The system completes TCP connections into the backlog by itself, so a
// client connects and then waits for an answer that does not come.
SilentListener::SilentListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, 8) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("silent listener setup failed");
    }
    // getsockname() has replaced the zero port with the chosen one, in network byte order. Port
    // 8080 is stored as bytes 1F 90, which a little-endian machine would read as 36895 without
    // ntohs().
    port_ = ntohs(address.sin_port);
}

SilentListener::~SilentListener() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace BrixelTest
