// The answer to a request that is no upgrade: the configuration download
// (TLS only) or a 404. Included by one unit per stream kind.
#pragma once

#include <boost/asio/write.hpp>

#include "devserver/ServerConnection.h"

namespace DevServer::detail {

namespace get_part {

// The whole answer, head and body, that closes the connection. Written out
// here rather than through Beast's serializer, whose write over the gated TLS
// stream alone took a unit past 1 GB of compiler memory.
inline std::string Answer(unsigned version, bool found, const std::string& body) {
    std::string text = version >= 11 ? "HTTP/1.1 " : "HTTP/1.0 ";
    text += found ? "200 OK" : "404 Not Found";
    text += "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size());
    if (version >= 11) {
        text += "\r\nConnection: close";
    }
    text += "\r\n\r\n";
    text += body;
    return text;
}

}  // namespace get_part

template <class Stream>
const std::string* HttpConnection<Stream>::Document() const {
    const std::string target(request_.target());
    const std::string prefix = "/config/";
    const std::string suffix = ".json";
    if (!secure_ || request_.method() != boost::beast::http::verb::get ||
        target.rfind(prefix, 0) != 0 || target.size() <= prefix.size() + suffix.size() ||
        target.compare(target.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return nullptr;
    }
    return server_.Service()->ConfigDocument(std::string_view(target).substr(
        prefix.size(), target.size() - prefix.size() - suffix.size()));
}

template <class Stream>
void HttpConnection<Stream>::Respond() {
    const std::string* document = Document();
    auto answer = std::make_shared<std::string>(get_part::Answer(
        request_.version(), document != nullptr, document ? *document : "not found\n"));
    auto self = this->shared_from_this();
    boost::asio::async_write(stream_, boost::asio::buffer(*answer),
                             [self, answer](boost::beast::error_code, std::size_t) {
                                 boost::beast::error_code ignored;
                                 boost::beast::get_lowest_layer(self->stream_)
                                     .socket()
                                     .shutdown(boost::asio::ip::tcp::socket::shutdown_both,
                                               ignored);
                             });
}

}  // namespace DevServer::detail
