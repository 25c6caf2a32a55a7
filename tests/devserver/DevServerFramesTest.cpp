#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "util/codec/AESEncryptUtil.h"
#include "util/json/SerializeUtil.h"

namespace DevServerTests {
namespace {

// A client's binary frame as the channel writes it: the filler count, the
// filler, the ciphertext.
std::vector<uint8_t> ClientBinary(const std::string& json, int filler) {
    std::vector<uint8_t> frame{static_cast<uint8_t>(filler)};
    for (int i = 0; i < filler; ++i) {
        frame.push_back(static_cast<uint8_t>('a' + i % 26));
    }
    const std::vector<uint8_t> cipher = QuorelCore::AESEncryptUtil::Encrypt(
        json, DevServerFixture::Key(), DevServerFixture::IVector());
    frame.insert(frame.end(), cipher.begin(), cipher.end());
    return frame;
}

std::string Envelope(const std::string& type, const Json& data) {
    return QuorelCore::SerializeUtil::Dump(Json{{"type", type}, {"data", data}});
}

class DevServerFrames : public DevServerFixture {};

TEST_F(DevServerFrames, ClientBinariesAreReadWhateverTheirFillerCount) {
    StartServer({.plain = true, .configSet = "content", .extraArgs = {}});
    for (const int filler : {0, 1, 2, 255}) {
        SCOPED_TRACE(filler);
        auto client = Connect(true);
        ASSERT_TRUE(client);
        ASSERT_TRUE(client->SendBinary(
            ClientBinary(Envelope("C2S_reg_login", LoginRequest(std::nullopt, false)), filler)));
        const std::optional<Json> reply = NextOf(*client, "S2C_reg_login");
        ASSERT_TRUE(reply);
        EXPECT_EQ((*reply)["err"], "");
        EXPECT_EQ((*reply)["data"]["login_cnt"], 1);
    }
}

TEST_F(DevServerFrames, CleartextRepliesFollowTheFramesModeAndTlsRepliesAreText) {
    StartServer({.plain = true, .configSet = "content", .extraArgs = {}});
    auto plain = Connect(true);
    auto secure = Connect();
    ASSERT_TRUE(plain && secure);
    const auto markerOfNextBeat = [&](BrixelTest::DevServerClient& client) -> int {
        EXPECT_TRUE(Send(client, "C2S_heartbeat", Json()));
        const auto frame = client.Read();
        if (!frame) {
            return -1;
        }
        if (frame->text) {
            return 'T';
        }
        // The frame must also read as a heartbeat reply.
        EXPECT_TRUE(frame->bytes.size() > 1);
        return static_cast<uint8_t>(frame->bytes[0]);
    };
    ASSERT_EQ(server.Command("frames plain"), "ok");
    EXPECT_EQ(markerOfNextBeat(*plain), 0);
    EXPECT_EQ(markerOfNextBeat(*secure), 'T');
    ASSERT_EQ(server.Command("frames lz4"), "ok");
    EXPECT_EQ(markerOfNextBeat(*plain), 1);
    ASSERT_EQ(server.Command("frames enciphered"), "ok");
    for (int i = 0; i < 20; ++i) {
        EXPECT_GE(markerOfNextBeat(*plain), 2);
    }
    ASSERT_EQ(server.Command("frames mixed"), "ok");
    std::set<int> layouts;
    for (int i = 0; i < 3; ++i) {
        const int marker = markerOfNextBeat(*plain);
        layouts.insert(marker >= 2 ? 2 : marker);
    }
    EXPECT_EQ(layouts, (std::set<int>{0, 1, 2}));
    // Each layout decodes to the reply itself.
    for (const char* mode : {"plain", "lz4", "enciphered"}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(server.Command(std::string("frames ") + mode), "ok");
        ASSERT_TRUE(Send(*plain, "C2S_heartbeat", Json()));
        const std::optional<Json> beat = Next(*plain);
        ASSERT_TRUE(beat);
        EXPECT_EQ((*beat)["type"], "S2C_heartbeat");
        EXPECT_TRUE((*beat)["data"]["time"].is_number_integer());
    }
}

TEST_F(DevServerFrames, BadInputIsAnsweredWithAnExceptAndTheConnectionKept) {
    StartServer({.plain = true, .configSet = "content", .extraArgs = {}});
    auto client = Connect(true);
    ASSERT_TRUE(client);
    ASSERT_TRUE(server.Command("frames plain") == "ok");
    LogIn(*client, std::nullopt);
    struct Case {
        const char* name;
        std::string text;
        std::vector<uint8_t> binary;
    };
    std::vector<uint8_t> unaligned = ClientBinary("{}", 3);
    unaligned.pop_back();
    const std::vector<Case> cases = {
        {"malformed JSON", "{\"type\":", {}},
        {"not an object", "[1,2]", {}},
        {"missing type", R"({"data":{}})", {}},
        {"type not a string", R"({"type":5,"data":null})", {}},
        {"unknown type", R"({"type":"C2S_nothing","data":null})", {}},
        {"wrong kind of uid", Envelope("C2S_reg_login", Json{{"crypt_info", {{"uid", 5}}}}), {}},
        {"data not an object", Envelope("C2S_info", "basic"), {}},
        {"fields not strings", Envelope("C2S_info", Json{{"fields", {1, 2}}}), {}},
        {"data_ver not a number", Envelope("C2S_preferences", Json{{"data_ver", "2"}}), {}},
        {"timeout not a number",
         Envelope("C2S_timer_add", Json{{"id", "t"}, {"timeout", "60"}, {"data", nullptr}}),
         {}},
        {"empty binary", "", {}},
        {"binary shorter than its filler", "", {9, 'a', 'b'}},
        {"binary of no whole block", "", unaligned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool binary = c.text.empty();
        ASSERT_TRUE(binary ? client->SendBinary(c.binary) : client->SendText(c.text));
        const std::optional<Json> reply = Next(*client);
        ASSERT_TRUE(reply);
        EXPECT_EQ((*reply)["type"], "S2C_except");
        EXPECT_FALSE((*reply)["err"].get<std::string>().empty());
        ASSERT_TRUE(Send(*client, "C2S_heartbeat", Json()));
        const std::optional<Json> beat = Next(*client);
        ASSERT_TRUE(beat);
        EXPECT_EQ((*beat)["type"], "S2C_heartbeat");
    }
}

TEST_F(DevServerFrames, AFrameAboveSixteenMebibytesClosesWith1009) {
    StartServer();
    auto client = Connect();
    ASSERT_TRUE(client);
    // Just below the limit: read (and refused as JSON), the connection kept.
    ASSERT_TRUE(client->SendText(std::string(16u << 20, ' ')));
    const std::optional<Json> refused = Next(*client, std::chrono::seconds(20));
    ASSERT_TRUE(refused);
    EXPECT_EQ((*refused)["type"], "S2C_except");
    client->SendText(std::string((16u << 20) + 1, ' '));
    EXPECT_FALSE(Next(*client, std::chrono::seconds(20)));
    EXPECT_TRUE(client->Closed());
    EXPECT_EQ(client->CloseCode(), 1009);
}

}  // namespace
}  // namespace DevServerTests
