#pragma once

#include <boost/asio/compose.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <cstddef>
#include <utility>

// Internal to the server: the streams its connections run on.
namespace DevServer::detail {

// A TCP stream with a gate: while it is shut no read or write reaches the
// socket (so no frame, not even a pong, goes out or is taken in); the
// operations wait and go on when it opens.
class GatedStream {
  public:
    using executor_type = boost::beast::tcp_stream::executor_type;
    using lowest_layer_type = boost::beast::tcp_stream;

    explicit GatedStream(boost::asio::ip::tcp::socket&& socket)
        : next_(std::move(socket)), gate_(next_.get_executor()) {}

    executor_type get_executor() noexcept { return next_.get_executor(); }
    lowest_layer_type& lowest_layer() noexcept { return next_; }
    const lowest_layer_type& lowest_layer() const noexcept { return next_; }
    boost::beast::tcp_stream& next_layer() noexcept { return next_; }
    const boost::beast::tcp_stream& next_layer() const noexcept { return next_; }

    void Shut() {
        shut_ = true;
        gate_.expires_at(boost::asio::steady_timer::time_point::max());
    }
    void Open() {
        shut_ = false;
        gate_.cancel();
    }

    template <class Buffers, class Token>
    auto async_read_some(const Buffers& buffers, Token&& token) {
        return boost::asio::async_compose<Token, void(boost::beast::error_code, std::size_t)>(
            Op<Buffers, true>{*this, buffers}, token, next_);
    }
    template <class Buffers, class Token>
    auto async_write_some(const Buffers& buffers, Token&& token) {
        return boost::asio::async_compose<Token, void(boost::beast::error_code, std::size_t)>(
            Op<Buffers, false>{*this, buffers}, token, next_);
    }

  private:
    template <class Buffers, bool IsRead>
    struct Op {
        GatedStream& stream;
        Buffers buffers;
        int step = 0;

        template <class Self>
        void operator()(Self& self, boost::beast::error_code error = {}, std::size_t bytes = 0) {
            if (step == 0 && stream.shut_) {
                // The gate's opening cancels the wait; that is no failure.
                stream.gate_.async_wait(std::move(self));
                return;
            }
            if (step < 2) {
                step = 2;
                if constexpr (IsRead) {
                    stream.next_.async_read_some(buffers, std::move(self));
                } else {
                    stream.next_.async_write_some(buffers, std::move(self));
                }
                return;
            }
            self.complete(error, bytes);
        }
    };

    boost::beast::tcp_stream next_;
    boost::asio::steady_timer gate_;
    bool shut_ = false;
};

template <class Handler>
void async_teardown(boost::beast::role_type role, GatedStream& stream, Handler&& handler) {
    boost::beast::websocket::async_teardown(role, stream.next_layer().socket(),
                                            std::forward<Handler>(handler));
}

// The two stream kinds: TLS straight on Asio's stream (no buffer-flattening
// layer, which only adds to every operation's template volume) and cleartext.
using PlainStream = GatedStream;
using TlsStream = boost::asio::ssl::stream<GatedStream>;

inline GatedStream& GateOf(PlainStream& stream) {
    return stream;
}
inline GatedStream& GateOf(TlsStream& stream) {
    return stream.next_layer();
}

}  // namespace DevServer::detail
