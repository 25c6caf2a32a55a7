/*
 * Splits a URL into the parts a client connects with, refusing what it cannot take apart cleanly.
 * Parse checks the characters, finds the scheme in a fixed table, cuts off the authority for
 * SplitAuthority to divide, then fills in the default port and a target that starts with "/".
 * IsLoopback and HostHeader work on the stored parts.
 */
#include "net/NetUrl.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace Net {
namespace {

struct Scheme {
    const char* name;
    const char* defaultPort;
    bool secure;
};

// Names are in lower case because Parse lowers the scheme before comparing.
constexpr Scheme kSchemes[] = {
    {"ws", "80", false}, {"wss", "443", true}, {"http", "80", false}, {"https", "443", true}};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Covers CR and LF as well as blanks, since host and target end up in the lines of an HTTP
// request.
bool HasBadCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

bool ValidPort(const std::string& port) {
    // The length limit keeps stoi within int: at most 99999 reaches it. "0" and "65536" then fail
    // the range check, while "00080" passes and stays as written.
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return false;
    }
    int value = std::stoi(port);
    return value >= 1 && value <= 65535;
}

bool ValidHost(const std::string& host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
        // The colon is allowed for IPv6 literals, whose brackets are already gone here.
        return std::isalnum(c) || c == '-' || c == '.' || c == ':' || c == '_';
    });
}

// Splits "host[:port]" or "[v6][:port]".
bool SplitAuthority(const std::string& authority, std::string& host, std::string& port) {
    if (authority.find('@') != std::string::npos) {
        return false;
    }
    std::string rest;
    if (!authority.empty() && authority.front() == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos) {
            return false;
        }
        // "[::1]:8080" gives the host "::1" and the rest ":8080".
        host = authority.substr(1, close - 1);
        rest = authority.substr(close + 1);
    } else {
        // Without brackets the first colon ends the host, so a bare "::1" has an empty host and is
        // refused.
        auto colon = authority.find(':');
        host = authority.substr(0, colon);
        rest = colon == std::string::npos ? "" : authority.substr(colon);
    }
    if (!rest.empty()) {
        if (rest.front() != ':') {
            return false;
        }
        // A colon with nothing after it leaves an empty port, which ValidPort refuses. With no
        // colon at all, port stays empty for Parse to fill in.
        port = rest.substr(1);
        if (!ValidPort(port)) {
            return false;
        }
    }
    return ValidHost(host);
}

}  // namespace

std::optional<NetUrl> NetUrl::Parse(const std::string& url) {
    if (HasBadCharacter(url)) {
        return std::nullopt;
    }
    auto sep = url.find("://");
    if (sep == std::string::npos) {
        return std::nullopt;
    }
    NetUrl parsed;
    parsed.scheme = Lower(url.substr(0, sep));
    const Scheme* scheme = nullptr;
    for (const auto& known : kSchemes) {
        if (parsed.scheme == known.name) {
            scheme = &known;
        }
    }
    if (scheme == nullptr) {
        return std::nullopt;
    }
    std::string rest = url.substr(sep + 3);
    auto pathStart = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, pathStart);
    if (!SplitAuthority(authority, parsed.host, parsed.port)) {
        return std::nullopt;
    }
    if (parsed.port.empty()) {
        parsed.port = scheme->defaultPort;
    }
    parsed.secure = scheme->secure;
    std::string target = pathStart == std::string::npos ? "" : rest.substr(pathStart);
    target = target.substr(0, target.find('#'));
    parsed.target = (target.empty() || target.front() != '/') ? "/" + target : target;
    return parsed;
}

bool NetUrl::IsLoopback() const {
    std::string name = Lower(host);
    if (name == "localhost") {
        return true;
    }
    unsigned char v4[4];
    if (inet_pton(AF_INET, name.c_str(), v4) == 1) {
        return v4[0] == 127;
    }
    unsigned char v6[16];
    static const unsigned char kLoopback6[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    return inet_pton(AF_INET6, name.c_str(), v6) == 1 && std::equal(v6, v6 + 16, kLoopback6);
}

std::string NetUrl::HostHeader() const {
    bool isDefault = (secure && port == "443") || (!secure && port == "80");
    // An IPv6 host gets its brackets back, or its colons would run into the port: "::1" on 8080
    // becomes "[::1]:8080".
    std::string shown = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    return isDefault ? shown : shown + ":" + port;
}

}  // namespace Net
