// The reading part of a session: messages in pieces up to the limit, and the
// peer's close. Included by one unit per stream kind.
#pragma once

#include <cstdint>
#include <vector>

#include "net/WebSocketSession.h"

namespace Net::detail {

namespace read_part {

constexpr std::size_t kReadPiece = 64 * 1024;

inline std::string LimitText(std::size_t bytes) {
    return std::to_string(bytes) + " bytes";
}

}  // namespace read_part

// Reads in pieces so that a message above the limit is refused by its size
// before it is all in memory.
template <bool Tls>
void WebSocketSession<Tls>::ReadNext() {
    ws().async_read_some(
        buffer_, read_part::kReadPiece,
        [self = Self()](boost::beast::error_code ec, std::size_t) { self->OnRead(ec); });
}

template <bool Tls>
void WebSocketSession<Tls>::OnRead(boost::beast::error_code ec) {
    if (finished_) {
        return;
    }
    if (ec) {
        OnReadFailed(ec);
        return;
    }
    lastReceived_ = Clock::now();
    if (buffer_.size() > options_.maxMessageBytes) {
        Fail("message above " + read_part::LimitText(options_.maxMessageBytes));
        return;
    }
    if (!ws().is_message_done()) {
        ReadNext();
        return;
    }
    auto data = buffer_.data();
    const auto* begin = static_cast<const char*>(data.data());
    if (ws().got_text()) {
        ReportText(std::string(begin, data.size()));
    } else {
        ReportBinary(std::vector<std::uint8_t>(begin, begin + data.size()));
    }
    buffer_.consume(buffer_.size());
    ReadNext();
}

template <bool Tls>
void WebSocketSession<Tls>::OnReadFailed(boost::beast::error_code ec) {
    if (ec == boost::beast::websocket::error::closed) {
        EndWithPeerReason();
    } else if (closeQueued_ && ec == boost::asio::error::operation_aborted) {
        // Our own close handshake took over the reading; its completion reports.
    } else {
        End(1006, ec.message());
    }
}

template <bool Tls>
void WebSocketSession<Tls>::EndWithPeerReason() {
    const auto& reason = ws().reason();
    // A close frame without a code is "no status received".
    std::uint16_t code = reason.code == boost::beast::websocket::close_code::none
                             ? std::uint16_t{1005}
                             : static_cast<std::uint16_t>(reason.code);
    End(code, std::string(reason.reason.data(), reason.reason.size()));
}

}  // namespace Net::detail
