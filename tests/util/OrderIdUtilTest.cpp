#include "util/scene/OrderIdUtil.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/time/TimeZone.h"

namespace {

using QuorelCore::OrderIdUtil;

// The counter part of an id: the digits between the prefix and "_".
std::string CounterOf(const std::string& id, std::size_t prefixLength) {
    return id.substr(prefixLength, id.find('_') - prefixLength);
}

TEST(OrderIdUtilTest, TimeIdsCarryPrefixCounterAndLocalTime) {
    OrderIdUtil::m_useCount = 0;
    const std::string id = OrderIdUtil::GenerateTimeId("NetTimer");
    EXPECT_TRUE(std::regex_match(id, std::regex(R"(NetTimer1_20\d{12})"))) << id;
    const std::string bare = OrderIdUtil::GenerateTimeId(std::nullopt);
    EXPECT_TRUE(std::regex_match(bare, std::regex(R"(2_20\d{12})"))) << bare;
}

TEST(OrderIdUtilTest, TheCounterWrapsFrom1000To0) {
    OrderIdUtil::m_useCount = 0;
    std::string id;
    for (int i = 0; i < 1000; ++i) {
        id = OrderIdUtil::GenerateTimeId("T");
    }
    EXPECT_EQ("1000", CounterOf(id, 1));
    EXPECT_EQ("0", CounterOf(OrderIdUtil::GenerateTimeId("T"), 1));
    EXPECT_EQ("1", CounterOf(OrderIdUtil::GenerateTimeId("T"), 1));
}

TEST(OrderIdUtilTest, TheDateTimeIsInTheDevicesZone) {
    // At +14:00 the local date is always a day ahead of or equal to the
    // date at -12:00, and their hours differ by 26 modulo 24.
    Engine::TimeZone::SetFixed(14 * 60, "Far East");
    const std::string east = OrderIdUtil::GenerateTimeId("");
    Engine::TimeZone::SetFixed(-12 * 60, "Far West");
    const std::string west = OrderIdUtil::GenerateTimeId("");
    Engine::TimeZone::UseLocal();
    const int eastHour = std::stoi(east.substr(east.find('_') + 9, 2));
    const int westHour = std::stoi(west.substr(west.find('_') + 9, 2));
    // The two calls may straddle an hour boundary.
    const int difference = (eastHour - westHour + 24) % 24;
    EXPECT_TRUE(difference == 2 || difference == 3) << east << " " << west;
    EXPECT_GT(east.substr(east.find('_') + 1, 8), west.substr(west.find('_') + 1, 8));
}

TEST(OrderIdUtilTest, GuidIdsAreSignedDecimalHashes) {
    const std::string id = OrderIdUtil::GenerateGuid("G");
    EXPECT_TRUE(std::regex_match(id, std::regex(R"(G-?\d{1,10})"))) << id;
    EXPECT_NE(OrderIdUtil::GenerateGuid(std::nullopt), OrderIdUtil::GenerateGuid(std::nullopt));
}

}  // namespace
