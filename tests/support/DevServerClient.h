#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace BrixelTest {

// A small WebSocket client for talking to the local game server in tests:
// TLS (verified against a CA file) or cleartext, frames read with a time-out
// that leaves the connection open, pings, the peer's close code.
class DevServerClient {
  public:
    struct Frame {
        bool text = false;
        std::string bytes;
    };

    DevServerClient();
    ~DevServerClient();
    DevServerClient(const DevServerClient&) = delete;
    DevServerClient& operator=(const DevServerClient&) = delete;

    // Opens "wss://host:port{path}" (secure, verified with `caFile`) or
    // "ws://host:port{path}"; false, with `fault`, when any step fails.
    bool Connect(const std::string& host, int port, bool secure, const std::string& path,
                 const std::filesystem::path& caFile, std::string& fault);
    bool SendText(const std::string& text);
    bool SendBinary(const std::vector<uint8_t>& bytes);
    bool Ping();

    // The next frame; none when the time passes (the connection stays) or
    // the connection closed (Closed() then tells).
    std::optional<Frame> Read(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool Closed() const { return closed_; }
    // The close code the server sent; 0 when it sent none.
    int CloseCode() const { return closeCode_; }
    int PongsReceived() const { return pongs_; }

    // One HTTPS GET; the status and body, none when the request failed.
    static std::optional<std::pair<int, std::string>> HttpsGet(const std::string& host, int port,
                                                               const std::string& target,
                                                               const std::filesystem::path& caFile);

  private:
    struct State;
    std::unique_ptr<State> state_;
    bool closed_ = false;
    int closeCode_ = 0;
    int pongs_ = 0;
};

}  // namespace BrixelTest
