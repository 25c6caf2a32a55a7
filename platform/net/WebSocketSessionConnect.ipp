// The connecting part of a session: resolve, TCP and TLS, bounded by the
// connect time-out. Included by one unit per stream kind.
#pragma once

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cstdio>

#include "net/NetTimeouts.h"
#include "net/WebSocketSession.h"

namespace Net::detail {

namespace connect_part {

inline std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

}  // namespace connect_part

template <bool Tls>
void WebSocketSession<Tls>::Begin() {
    if (!setupError_.empty()) {
        Fail(setupError_);
        return;
    }
    double seconds = NetTimeouts::ConnectTimeout();
    if (seconds <= 0.0) {
        seconds = NetTimeouts::FallbackConnectSeconds;
    }
    connectTimer_.expires_after(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
    connectTimer_.async_wait([self = Self(), seconds](boost::beast::error_code ec) {
        if (!ec) {
            self->OnConnectDeadline(seconds);
        }
    });
    resolver_.async_resolve(url_.host, url_.port,
                            [self = Self()](boost::beast::error_code ec,
                                            boost::asio::ip::tcp::resolver::results_type found) {
                                self->OnResolve(ec, std::move(found));
                            });
}

template <bool Tls>
void WebSocketSession<Tls>::OnConnectDeadline(double seconds) {
    if (!open_ && !finished_) {
        Fail("connect timed out after " + connect_part::SecondsText(seconds) + " s");
    }
}

template <bool Tls>
void WebSocketSession<Tls>::OnResolve(boost::beast::error_code ec,
                                      boost::asio::ip::tcp::resolver::results_type found) {
    if (finished_) {
        return;
    }
    if (ec) {
        Fail("resolving " + url_.host + " failed: " + ec.message());
        return;
    }
    boost::beast::get_lowest_layer(ws()).async_connect(
        found, [self = Self()](boost::beast::error_code ec, const boost::asio::ip::tcp::endpoint&) {
            self->OnTcp(ec);
        });
}

template <bool Tls>
void WebSocketSession<Tls>::OnTcp(boost::beast::error_code ec) {
    if (finished_) {
        return;
    }
    if (ec) {
        Fail("connect failed: " + ec.message());
        return;
    }
    if constexpr (Tls) {
        if (!NameThePeer()) {
            return;
        }
        ws().next_layer().async_handshake(
            boost::asio::ssl::stream_base::client,
            [self = Self()](boost::beast::error_code ec) { self->OnTls(ec); });
    } else {
        Upgrade();
    }
}

// SNI and the name the certificate must carry (a DNS name or an IP address).
template <bool Tls>
bool WebSocketSession<Tls>::NameThePeer() {
    SSL* handle = ws().next_layer().native_handle();
    boost::beast::error_code notIp;
    boost::asio::ip::make_address(url_.host, notIp);
    bool named =
        notIp ? SSL_set_tlsext_host_name(handle, url_.host.c_str()) == 1 &&
                    SSL_set1_host(handle, url_.host.c_str()) == 1
              : X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), url_.host.c_str()) == 1;
    if (!named) {
        Fail("TLS setup failed for host " + url_.host);
    }
    return named;
}

template <bool Tls>
void WebSocketSession<Tls>::OnTls(boost::beast::error_code ec) {
    if (finished_) {
        return;
    }
    if (ec) {
        Fail("TLS handshake failed: " + TlsCause(ec));
        return;
    }
    Upgrade();
}

template <bool Tls>
std::string WebSocketSession<Tls>::TlsCause(boost::beast::error_code ec) {
    std::string cause = ec.message();
    if constexpr (Tls) {
        long verify = SSL_get_verify_result(ws().next_layer().native_handle());
        if (verify != X509_V_OK) {
            cause += std::string(" (") + X509_verify_cert_error_string(verify) + ")";
        }
    }
    return cause;
}

}  // namespace Net::detail
