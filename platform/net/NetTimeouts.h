#pragma once

namespace Net {

// The process-wide time-outs of the network clients, in seconds (0: none set).
// The WebSocket client bounds its connect (TCP, TLS and the upgrade) by
// ConnectTimeout; the HTTP client bounds its connect by ConnectTimeout and a
// request without a time-out of its own by RequestTimeout. Any thread.
class NetTimeouts {
  public:
    // Used for a socket's connect while no connect time-out is set.
    static constexpr double FallbackConnectSeconds = 30.0;

    static double ConnectTimeout();
    static void SetConnectTimeout(double seconds);
    static double RequestTimeout();
    static void SetRequestTimeout(double seconds);
};

}  // namespace Net
