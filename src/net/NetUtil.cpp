/*
 * Reads the link-layer addresses of the network interfaces through getifaddrs and turns them into
 * hex text, with the device identifier as the fallback when none is found.
 */
#include "net/NetUtil.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>

#include <algorithm>
#include <cstdio>

#include "util/scene/DeviceConst.h"

namespace QuorelCore {
namespace {

std::string HexOf(const unsigned char* bytes, int length) {
    std::string text;
    // Two hex digits plus the terminating null; the byte 10 gives "0A".
    char digits[3];
    for (int i = 0; i < length; ++i) {
        std::snprintf(digits, sizeof digits, "%02X", bytes[i]);
        text += digits;
    }
    return text;
}

}  // namespace

std::vector<std::string> NetUtil::GetMacList() {
    std::vector<std::string> macs;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return macs;
    }
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An interface can be listed without an address, so the null test must come before the
        // family is read.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET ||
            (entry->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // The reported length is capped at the size of the address array, so HexOf stays inside
        // it.
        const int length = std::min<int>(link->sll_halen, sizeof link->sll_addr);
        std::string mac = HexOf(link->sll_addr, length);
        // Drops interfaces with a zero-length address and repeats of one already listed.
        if (!mac.empty() && std::find(macs.begin(), macs.end(), mac) == macs.end()) {
            macs.push_back(std::move(mac));
        }
    }
    freeifaddrs(list);
    return macs;
}

std::string NetUtil::GetToServerdMac() {
    auto macs = GetMacList();
    return macs.empty() ? DeviceConst::DeviceIdentifier() : macs.front();
}

}  // namespace QuorelCore
