#pragma once

#include <string>
#include <vector>

namespace QuorelCore {

// Device network facts.
class NetUtil {
  public:
    static int GetVerificationCode() { return 0; }
    // The hardware addresses of the device's network interfaces, each as
    // twelve upper-case hex digits; interfaces without one (loopback) are left out.
    static std::vector<std::string> GetMacList();
    // The first hardware address, else the device identifier.
    static std::string GetToServerdMac();
};

}  // namespace QuorelCore
