#include <gtest/gtest.h>

#include <string>

#include "net/NetUrl.h"

namespace {

struct ParseCase {
    std::string url;
    bool valid;
    std::string host, port, target;
    bool secure;
    bool loopback;
};

TEST(NetUrlTest, ParsesTheUsableFormsAndRefusesTheRest) {
    const ParseCase cases[] = {
        {"wss://game.example.com/8006/", true, "game.example.com", "443", "/8006/", true, false},
        {"ws://127.0.0.1:9001", true, "127.0.0.1", "9001", "/", false, true},
        {"WSS://LocalHost:8443/a?b=1#frag", true, "LocalHost", "8443", "/a?b=1", true, true},
        {"http://[::1]:8080/x", true, "::1", "8080", "/x", false, true},
        {"https://h/?q", true, "h", "443", "/?q", true, false},
        {"ws://127.0.0.1.evil.com/", true, "127.0.0.1.evil.com", "80", "/", false, false},
        {"ws://127.9.9.9/", true, "127.9.9.9", "80", "/", false, true},
        {"ftp://h/", false, "", "", "", false, false},
        {"wss://user@h/", false, "", "", "", false, false},
        {"wss://h:0/", false, "", "", "", false, false},
        {"wss://h:65536/", false, "", "", "", false, false},
        {"wss://h:8x/", false, "", "", "", false, false},
        {"wss:///path", false, "", "", "", false, false},
        {"wss://h /", false, "", "", "", false, false},
        {"wss://h/\r\nX: y", false, "", "", "", false, false},
        {"game.example.com", false, "", "", "", false, false},
    };
    for (const auto& c : cases) {
        auto parsed = Net::NetUrl::Parse(c.url);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.url;
        if (!parsed) {
            continue;
        }
        EXPECT_EQ(parsed->host, c.host) << c.url;
        EXPECT_EQ(parsed->port, c.port) << c.url;
        EXPECT_EQ(parsed->target, c.target) << c.url;
        EXPECT_EQ(parsed->secure, c.secure) << c.url;
        EXPECT_EQ(parsed->IsLoopback(), c.loopback) << c.url;
    }
}

TEST(NetUrlTest, HostHeaderCarriesOnlyANonDefaultPort) {
    EXPECT_EQ(Net::NetUrl::Parse("wss://h/")->HostHeader(), "h");
    EXPECT_EQ(Net::NetUrl::Parse("wss://h:443/")->HostHeader(), "h");
    EXPECT_EQ(Net::NetUrl::Parse("ws://h:443/")->HostHeader(), "h:443");
    EXPECT_EQ(Net::NetUrl::Parse("ws://[::1]:9/")->HostHeader(), "[::1]:9");
}

}  // namespace
