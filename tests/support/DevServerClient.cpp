#include "support/DevServerClient.h"

#include "support/DevServerSocket.h"

// The client's loop and its operations; the socket's Beast operations are in
// DevServerClient{Plain,Tls}<Part>.cpp, the HTTPS GET in
// DevServerClientGet.cpp.
namespace BrixelTest {

namespace asio = boost::asio;
using error_code = boost::system::error_code;

struct DevServerClient::State {
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    std::unique_ptr<DevServerSocket> socket;
    bool reading = false;
    bool readDone = false;
    error_code readError;

    // Runs the loop until `done` or the time passes.
    template <class P>
    bool RunUntil(P done, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        io.restart();
        while (!done()) {
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::steady_clock::duration::zero() || io.run_one_for(left) == 0) {
                return done();
            }
        }
        return true;
    }
    // Runs one started operation to its end; false when it failed or took too
    // long.
    template <class Start>
    bool Complete(Start start, std::chrono::milliseconds timeout) {
        if (!socket) {
            return false;
        }
        bool done = false;
        error_code result;
        start([&](const error_code& error) {
            result = error;
            done = true;
        });
        return RunUntil([&] { return done; }, timeout) && !result;
    }
};

DevServerClient::DevServerClient() : state_(std::make_unique<State>()) {}

DevServerClient::~DevServerClient() = default;

bool DevServerClient::Connect(const std::string& host, int port, bool secure,
                              const std::string& path, const std::filesystem::path& caFile,
                              std::string& fault) {
    State& s = *state_;
    error_code error;
    asio::ip::tcp::resolver resolver(s.io);
    const auto endpoints = resolver.resolve(host, std::to_string(port), error);
    if (error) {
        fault = "resolve: " + error.message();
        return false;
    }
    if (secure) {
        if (!UseDevServerCa(s.tls, caFile.string())) {
            fault = "cannot read the CA file " + caFile.string();
            return false;
        }
        s.socket = MakeTlsDevServerSocket(s.io, s.tls, pongs_);
    } else {
        s.socket = MakePlainDevServerSocket(s.io, pongs_);
    }
    return s.socket->Connect(endpoints, host, port, path, fault);
}

bool DevServerClient::SendText(const std::string& text) {
    return state_->Complete(
        [&](DevServerDone done) {
            state_->socket->StartWrite(true, text.data(), text.size(), std::move(done));
        },
        std::chrono::seconds(10));
}

bool DevServerClient::SendBinary(const std::vector<uint8_t>& bytes) {
    return state_->Complete(
        [&](DevServerDone done) {
            state_->socket->StartWrite(false, bytes.data(), bytes.size(), std::move(done));
        },
        std::chrono::seconds(10));
}

bool DevServerClient::Ping() {
    return state_->Complete([&](DevServerDone done) { state_->socket->StartPing(std::move(done)); },
                            std::chrono::seconds(5));
}

std::optional<DevServerClient::Frame> DevServerClient::Read(std::chrono::milliseconds timeout) {
    State& s = *state_;
    if (closed_ || !s.socket) {
        return std::nullopt;
    }
    if (!s.reading) {
        s.reading = true;
        s.readDone = false;
        s.socket->StartRead([&s](const error_code& error) {
            s.readError = error;
            s.readDone = true;
            s.reading = false;
        });
    }
    if (!s.RunUntil([&] { return s.readDone; }, timeout)) {
        return std::nullopt;
    }
    s.readDone = false;
    if (s.readError) {
        closed_ = true;
        closeCode_ = s.socket->CloseCode();
        return std::nullopt;
    }
    Frame frame;
    frame.text = s.socket->GotText();
    frame.bytes = s.socket->TakeMessage();
    return frame;
}

}  // namespace BrixelTest
