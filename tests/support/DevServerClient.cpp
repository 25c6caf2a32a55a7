#include "support/DevServerClient.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <variant>

namespace BrixelTest {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

using TlsSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
using PlainSocket = websocket::stream<beast::tcp_stream>;

bool UseCa(ssl::context& context, const std::filesystem::path& caFile) {
    beast::error_code error;
    context.load_verify_file(caFile.string(), error);
    context.set_verify_mode(ssl::verify_peer, error);
    return !error;
}

}  // namespace

struct DevServerClient::State {
    asio::io_context io;
    ssl::context tls{ssl::context::tls_client};
    std::unique_ptr<TlsSocket> secure;
    std::unique_ptr<PlainSocket> plain;
    beast::flat_buffer buffer;
    bool reading = false;
    bool readDone = false;
    beast::error_code readError;

    template <class F>
    decltype(auto) With(F&& f) {
        return secure ? f(*secure) : f(*plain);
    }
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
};

DevServerClient::DevServerClient() : state_(std::make_unique<State>()) {}

DevServerClient::~DevServerClient() = default;

bool DevServerClient::Connect(const std::string& host, int port, bool secure,
                              const std::string& path, const std::filesystem::path& caFile,
                              std::string& fault) {
    State& s = *state_;
    beast::error_code error;
    tcp::resolver resolver(s.io);
    const auto endpoints = resolver.resolve(host, std::to_string(port), error);
    if (error) {
        fault = "resolve: " + error.message();
        return false;
    }
    if (secure) {
        if (!UseCa(s.tls, caFile)) {
            fault = "cannot read the CA file " + caFile.string();
            return false;
        }
        s.secure = std::make_unique<TlsSocket>(s.io, s.tls);
        beast::get_lowest_layer(*s.secure).expires_after(std::chrono::seconds(10));
        beast::get_lowest_layer(*s.secure).connect(endpoints, error);
        if (!error) {
            SSL_set_tlsext_host_name(s.secure->next_layer().native_handle(), host.c_str());
            s.secure->next_layer().set_verify_callback(ssl::host_name_verification(host));
            s.secure->next_layer().handshake(ssl::stream_base::client, error);
        }
    } else {
        s.plain = std::make_unique<PlainSocket>(s.io);
        beast::get_lowest_layer(*s.plain).connect(endpoints, error);
    }
    if (!error) {
        s.With([&](auto& ws) {
            ws.read_message_max(64u << 20);
            ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
                if (kind == websocket::frame_type::pong) {
                    ++pongs_;
                }
            });
            ws.handshake(host + ":" + std::to_string(port), path, error);
        });
    }
    if (error) {
        fault = error.message();
        return false;
    }
    return true;
}

bool DevServerClient::SendText(const std::string& text) {
    bool done = false;
    beast::error_code result;
    state_->With([&](auto& ws) {
        ws.text(true);
        ws.async_write(asio::buffer(text), [&](beast::error_code error, std::size_t) {
            result = error;
            done = true;
        });
    });
    return state_->RunUntil([&] { return done; }, std::chrono::seconds(10)) && !result;
}

bool DevServerClient::SendBinary(const std::vector<uint8_t>& bytes) {
    bool done = false;
    beast::error_code result;
    state_->With([&](auto& ws) {
        ws.binary(true);
        ws.async_write(asio::buffer(bytes), [&](beast::error_code error, std::size_t) {
            result = error;
            done = true;
        });
    });
    return state_->RunUntil([&] { return done; }, std::chrono::seconds(10)) && !result;
}

bool DevServerClient::Ping() {
    bool done = false;
    beast::error_code result;
    state_->With([&](auto& ws) {
        ws.async_ping({}, [&](beast::error_code error) {
            result = error;
            done = true;
        });
    });
    return state_->RunUntil([&] { return done; }, std::chrono::seconds(5)) && !result;
}

std::optional<DevServerClient::Frame> DevServerClient::Read(std::chrono::milliseconds timeout) {
    State& s = *state_;
    if (closed_) {
        return std::nullopt;
    }
    if (!s.reading) {
        s.reading = true;
        s.readDone = false;
        s.With([&](auto& ws) {
            ws.async_read(s.buffer, [&s](beast::error_code error, std::size_t) {
                s.readError = error;
                s.readDone = true;
                s.reading = false;
            });
        });
    }
    if (!s.RunUntil([&] { return s.readDone; }, timeout)) {
        return std::nullopt;
    }
    s.readDone = false;
    if (s.readError) {
        closed_ = true;
        closeCode_ = s.With([](auto& ws) { return static_cast<int>(ws.reason().code); });
        return std::nullopt;
    }
    Frame frame;
    frame.text = s.With([](auto& ws) { return ws.got_text(); });
    frame.bytes = beast::buffers_to_string(s.buffer.data());
    s.buffer.consume(s.buffer.size());
    return frame;
}

std::optional<std::pair<int, std::string>> DevServerClient::HttpsGet(
    const std::string& host, int port, const std::string& target,
    const std::filesystem::path& caFile) {
    asio::io_context io;
    ssl::context tls(ssl::context::tls_client);
    if (!UseCa(tls, caFile)) {
        return std::nullopt;
    }
    beast::ssl_stream<beast::tcp_stream> stream(io, tls);
    beast::error_code error;
    tcp::resolver resolver(io);
    beast::get_lowest_layer(stream).connect(resolver.resolve(host, std::to_string(port), error),
                                            error);
    SSL_set_tlsext_host_name(stream.native_handle(), host.c_str());
    stream.set_verify_callback(ssl::host_name_verification(host));
    if (!error) {
        stream.handshake(ssl::stream_base::client, error);
    }
    if (error) {
        return std::nullopt;
    }
    http::request<http::empty_body> request(http::verb::get, target, 11);
    request.set(http::field::host, host);
    http::write(stream, request, error);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    if (!error) {
        http::read(stream, buffer, response, error);
    }
    if (error && error != http::error::end_of_stream) {
        return std::nullopt;
    }
    return std::make_pair(static_cast<int>(response.result_int()), response.body());
}

}  // namespace BrixelTest
