#include "net/NetEndianUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "net/NetUtil.h"

namespace {

using QuorelCore::NetEndianUtil;

TEST(NetEndianUtilTest, NetworkOrderIsBigEndianWhateverTheMachine) {
    const std::int32_t value = 0x01020304;
    const std::int32_t network = NetEndianUtil::HostToNetworkOrder(value);
    unsigned char bytes[4];
    std::memcpy(bytes, &network, 4);
    EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 4),
              (std::vector<unsigned char>{1, 2, 3, 4}));
    EXPECT_EQ(NetEndianUtil::NetworkToHostOrder(network), value);

    const std::int16_t shortValue = 0x0102;
    const std::int16_t shortNetwork = NetEndianUtil::HostToNetworkOrder(shortValue);
    std::memcpy(bytes, &shortNetwork, 2);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(NetEndianUtil::NetworkToHostOrder(shortNetwork), shortValue);

    const std::int64_t longValue = -2;  // 0xFF...FE
    const std::int64_t longNetwork = NetEndianUtil::HostToNetworkOrder(longValue);
    unsigned char longBytes[8];
    std::memcpy(longBytes, &longNetwork, 8);
    EXPECT_EQ(longBytes[7], 0xFE);
    EXPECT_EQ(longBytes[0], 0xFF);
    EXPECT_EQ(NetEndianUtil::NetworkToHostOrder(longNetwork), longValue);

    EXPECT_EQ(NetEndianUtil::NetworkToHostOrder(NetEndianUtil::HostToNetworkOrder(std::int32_t{7})),
              7);
    const std::uint32_t big = 0xA0B0C0D0u;
    std::uint32_t flipped = NetEndianUtil::NetworkToHostOrder(big);
    std::memcpy(bytes, &flipped, 4);
    EXPECT_EQ(bytes[0], 0xA0);
}

TEST(NetEndianUtilTest, ByteArraysAreReversedInPlaceOnALittleEndianMachine) {
    std::vector<std::uint8_t> bytes{1, 2, 3};
    NetEndianUtil::HostToNetworkOrder(bytes);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{3, 2, 1}));
    NetEndianUtil::NetworkToHostOrder(bytes);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(NetUtilTest, HardwareAddressesAreTwelveHexDigitsAndTheServerMacIsTheFirst) {
    EXPECT_EQ(QuorelCore::NetUtil::GetVerificationCode(), 0);
    auto macs = QuorelCore::NetUtil::GetMacList();
    for (const auto& mac : macs) {
        EXPECT_EQ(mac.size(), 12u) << mac;
        EXPECT_EQ(mac.find_first_not_of("0123456789ABCDEF"), std::string::npos) << mac;
    }
    const std::string chosen = QuorelCore::NetUtil::GetToServerdMac();
    EXPECT_FALSE(chosen.empty());
    if (!macs.empty()) {
        EXPECT_EQ(chosen, macs.front());
    }
}

}  // namespace
