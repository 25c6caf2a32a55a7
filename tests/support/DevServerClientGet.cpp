// The client's one HTTPS GET, on Beast's synchronous HTTP operations.
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "support/DevServerClient.h"
#include "support/DevServerSocket.h"

namespace BrixelTest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

std::optional<std::pair<int, std::string>> DevServerClient::HttpsGet(
    const std::string& host, int port, const std::string& target,
    const std::filesystem::path& caFile) {
    asio::io_context io;
    ssl::context tls(ssl::context::tls_client);
    if (!UseDevServerCa(tls, caFile.string())) {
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
