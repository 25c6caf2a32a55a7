// The life of a session: its set-up, the keep-alive pings, the silence rule,
// the shutdown and the ending. Included by one unit per stream kind.
#pragma once

#include <openssl/ssl.h>

#include "net/WebSocketSession.h"

namespace Net::detail {

template <bool Tls>
WebSocketSession<Tls>::WebSocketSession(NetUrl url, WebSocketOptions options,
                                        std::weak_ptr<WebSocketSink> sink)
    : WebSocketCore(std::move(url), std::move(options), std::move(sink)),
      resolver_(ioc_),
      connectTimer_(ioc_),
      pingTimer_(ioc_),
      silenceTimer_(ioc_),
      shutdownTimer_(ioc_),
      closeTimer_(ioc_) {
    if constexpr (Tls) {
        tls_.emplace(boost::asio::ssl::context::tls_client);
        PrepareTls();
        ws_.emplace(ioc_, *tls_);
    } else {
        ws_.emplace(ioc_);
    }
}

template <bool Tls>
void WebSocketSession<Tls>::PrepareTls() {
    SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
    tls_->set_verify_mode(boost::asio::ssl::verify_peer);
    boost::beast::error_code ec;
    if (options_.caFile.empty()) {
        tls_->set_default_verify_paths(ec);
    } else {
        tls_->load_verify_file(options_.caFile, ec);
    }
    if (ec) {
        setupError_ = "TLS trust store unusable: " + ec.message();
    }
}

template <bool Tls>
void WebSocketSession<Tls>::BeginShutdown() {
    sink_.reset();
    if (finished_) {
        Teardown();
        return;
    }
    if (!open_) {
        Finish();
        return;
    }
    // While the peer's close is answered, Enqueue starts no close of ours.
    Enqueue({Frame::Kind::Close, {}, 1000});
    shutdownTimer_.expires_after(std::chrono::milliseconds(500));
    shutdownTimer_.async_wait([self = Self()](boost::beast::error_code ec) {
        if (!ec) {
            self->Finish();
        }
    });
}

template <bool Tls>
void WebSocketSession<Tls>::ArmPing() {
    pingTimer_.expires_after(std::chrono::milliseconds(options_.pingIntervalMs));
    pingTimer_.async_wait([self = Self()](boost::beast::error_code ec) {
        if (ec || self->finished_ || self->closeQueued_ || self->peerClosing_) {
            return;
        }
        self->queue_.push_back({Frame::Kind::Ping, {}, 0});
        self->WriteNext();
        self->ArmPing();
    });
}

template <bool Tls>
void WebSocketSession<Tls>::WritePing() {
    ws().async_ping({}, [self = Self()](boost::beast::error_code ec) { self->OnWritten(ec); });
}

template <bool Tls>
void WebSocketSession<Tls>::ArmSilence(Clock::duration delay) {
    silenceTimer_.expires_after(delay);
    silenceTimer_.async_wait([self = Self()](boost::beast::error_code ec) {
        if (!ec && !self->finished_) {
            self->CheckSilence();
        }
    });
}

template <bool Tls>
void WebSocketSession<Tls>::CheckSilence() {
    auto limit = std::chrono::milliseconds(options_.silenceTimeoutMs);
    auto quiet = Clock::now() - lastReceived_;
    if (quiet >= limit) {
        End(1006, "nothing received for " + std::to_string(options_.silenceTimeoutMs) + " ms");
    } else {
        ArmSilence(limit - quiet);
    }
}

template <bool Tls>
void WebSocketSession<Tls>::Fail(const std::string& reason) {
    if (finished_) {
        return;
    }
    ReportError(reason);
    Finish();
}

template <bool Tls>
void WebSocketSession<Tls>::End(std::uint16_t code, const std::string& reason) {
    if (finished_) {
        return;
    }
    ReportClose(code, reason);
    Finish();
}

template <bool Tls>
void WebSocketSession<Tls>::Finish() {
    finished_ = true;
    state_ = WebSocketState::Closed;
    Teardown();
}

template <bool Tls>
void WebSocketSession<Tls>::Teardown() {
    connectTimer_.cancel();
    pingTimer_.cancel();
    silenceTimer_.cancel();
    shutdownTimer_.cancel();
    closeTimer_.cancel();
    resolver_.cancel();
    boost::beast::get_lowest_layer(ws()).close();
    if (!writing_) {
        queue_.clear();
    }
}

}  // namespace Net::detail
