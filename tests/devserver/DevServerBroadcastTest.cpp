/*
 * Tests who may send a broadcast: one pushed by the server's command reaches every logged-in
 * player, while one sent by a player is answered with an error and goes no further. Both tests use
 * two clients, so that delivery to the others can be seen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "DevServerFixture.h"
#include "net/protocol/S2C_broadcast.h"
#include "util/json/JsonCodec.h"

namespace DevServerTests {
namespace {

using ProjectApp::Protocol::S2C_broadcast;

class DevServerBroadcast : public DevServerFixture {
  protected:
    void SetUp() override { StartServer(); }
};

TEST_F(DevServerBroadcast, APushedBroadcastReachesEveryPlayerAsTheTickersRecord) {
    auto first = Connect();
    auto second = Connect();
    ASSERT_TRUE(first && second);
    LogIn(*first, std::nullopt);
    LogIn(*second, std::nullopt);
    // The two raw strings join into a single command line.
    ASSERT_EQ(server.Command(R"(push {"type":"S2C_broadcast","err":"","data":)"
                             R"({"pri":5,"msg":{"def":"Check In/Player7"},"pg":null}})"),
              "ok");
    for (auto* client : {first.get(), second.get()}) {
        const std::optional<Json> message = NextOf(*client, "S2C_broadcast");
        ASSERT_TRUE(message);
        S2C_broadcast record;
        // Decoding into the client's own record type checks that the pushed JSON fits its fields,
        // not just that something arrived.
        QuorelCore::JsonCodec::Read(*message, record);
        EXPECT_TRUE(record.err.empty());
        ASSERT_TRUE(record.data && record.data->msg && record.data->msg->def);
        EXPECT_EQ(record.data->pri, 5);
        EXPECT_EQ(*record.data->msg->def, "Check In/Player7");
    }
}

TEST_F(DevServerBroadcast, APlayersOwnBroadcastIsRefusedAndReachesNobody) {
    auto sender = Connect();
    auto other = Connect();
    ASSERT_TRUE(sender && other);
    LogIn(*sender, std::nullopt);
    LogIn(*other, std::nullopt);
    ASSERT_TRUE(Send(*sender, "C2S_broadcast", Json{{"msg", {{"def", "Free coins at my site"}}}}));
    const std::optional<Json> reply = NextOf(*sender, "S2C_broadcast");
    ASSERT_TRUE(reply);
    EXPECT_EQ((*reply)["err"], "BROADCAST NOT ALLOWED");
    EXPECT_TRUE((*reply)["data"].is_null());
    // Proving that nothing comes takes the full 500 ms. The sender's refusal has already arrived,
    // so the server has dealt with the request by then.
    EXPECT_FALSE(NextOf(*other, "S2C_broadcast", std::chrono::milliseconds(500)));
}

}  // namespace
}  // namespace DevServerTests
