#pragma once

#include <optional>
#include <string>

namespace Net {

// The parts of a "ws://", "wss://", "http://" or "https://" URL the clients
// need. Parse refuses anything else (other schemes, no host, a bad port, user
// information, blanks or control characters), so that what reaches a socket
// is always a plain host, port and target.
struct NetUrl {
    std::string scheme;  // lower case
    std::string host;    // without the brackets of an IPv6 literal
    std::string port;    // the explicit port, else the scheme's default
    std::string target;  // path and query, "/" when empty
    bool secure = false;

    static std::optional<NetUrl> Parse(const std::string& url);
    // "localhost", 127.0.0.0/8 or ::1.
    bool IsLoopback() const;
    // The Host header: the host, with ":port" when it is not the default.
    std::string HostHeader() const;
};

}  // namespace Net
