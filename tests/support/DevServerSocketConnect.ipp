// The opening of a client socket: TCP, TLS and the upgrade, each to its end.
// Included by one unit per stream kind.
#pragma once

#include <openssl/ssl.h>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "support/DevServerSocketOf.h"

namespace BrixelTest {

template <class Ws>
bool DevServerSocketOf<Ws>::Connect(const boost::asio::ip::tcp::resolver::results_type& endpoints,
                                    const std::string& host, int port, const std::string& path,
                                    std::string& fault) {
    namespace websocket = boost::beast::websocket;
    boost::beast::error_code error;
    auto& tcp = boost::beast::get_lowest_layer(ws_);
    if constexpr (kTls) {
        tcp.expires_after(std::chrono::seconds(10));
        tcp.connect(endpoints, error);
        if (!error) {
            SSL_set_tlsext_host_name(ws_.next_layer().native_handle(), host.c_str());
            ws_.next_layer().set_verify_callback(boost::asio::ssl::host_name_verification(host));
            ws_.next_layer().handshake(boost::asio::ssl::stream_base::client, error);
        }
    } else {
        tcp.connect(endpoints, error);
    }
    if (!error) {
        ws_.read_message_max(64u << 20);
        ws_.control_callback(
            [&pongs = pongs_](websocket::frame_type kind, boost::beast::string_view) {
                if (kind == websocket::frame_type::pong) {
                    ++pongs;
                }
            });
        ws_.handshake(host + ":" + std::to_string(port), path, error);
    }
    if (error) {
        fault = error.message();
        return false;
    }
    return true;
}

}  // namespace BrixelTest
