#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BrixelTest {

// An HTTP/1.1 server on 127.0.0.1 for the client tests, plain or TLS, on an
// I/O thread of its own: each request is answered by the test's responder
// (run on that thread) and recorded. Connections close after one answer.
class LoopbackHttpPeer {
  public:
    struct Request {
        std::string method;
        std::string target;
        std::string contentType;
        std::string body;
    };
    struct Response {
        int status = 200;
        std::string body;
        // Held back this long before the answer.
        int delayMs = 0;
        // Sent as the Location header when not empty (redirects).
        std::string location{};
    };
    using Responder = std::function<Response(const Request&)>;

    LoopbackHttpPeer(Responder responder, bool tls = false, std::string certPem = {},
                     std::string keyPem = {});
    ~LoopbackHttpPeer();
    LoopbackHttpPeer(const LoopbackHttpPeer&) = delete;
    LoopbackHttpPeer& operator=(const LoopbackHttpPeer&) = delete;

    std::uint16_t Port() const;
    std::string Url(const std::string& host, const std::string& path) const;
    std::vector<Request> Requests() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// A TCP listener that never accepts: connects succeed in the backlog and then
// nothing is ever read or written.
class SilentListener {
  public:
    SilentListener();
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    std::uint16_t Port() const { return port_; }

  private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace BrixelTest
