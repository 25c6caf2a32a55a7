#include "DevServerFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "util/codec/AESEncryptUtil.h"
#include "util/codec/LZ4Helper.h"
#include "util/json/SerializeUtil.h"

namespace DevServerTests {
namespace {

struct Cipher {
    std::string key;
    std::string iVector;
};

const Cipher& Settings() {
    static const Cipher cipher = [] {
        std::ifstream in(BrixelTest::DevServerProcess::ServerSettingsFile());
        const nlohmann::json settings = nlohmann::json::parse(in);
        return Cipher{settings.at("AESKey").get<std::string>(),
                      settings.at("AESIVector").get<std::string>()};
    }();
    return cipher;
}

// A server binary frame read by its first byte, as the client's channel reads it.
std::optional<std::string> ReadBinary(const std::string& bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const std::span<const uint8_t> frame(data, bytes.size());
    const uint8_t marker = frame[0];
    if (marker == 0) {
        return bytes.substr(1);
    }
    if (marker == 1) {
        if (bytes.size() < 5) {
            return std::nullopt;
        }
        const int32_t length =
            static_cast<int32_t>(uint32_t{frame[1]} | uint32_t{frame[2]} << 8 |
                                 uint32_t{frame[3]} << 16 | uint32_t{frame[4]} << 24);
        std::span<const uint8_t> out;
        const int got =
            QuorelCore::LZ4Helper::DecompressBufferPartialFixed(frame, 0, 5, length, out);
        if (got <= 0) {
            return std::nullopt;
        }
        return std::string(reinterpret_cast<const char*>(out.data()),
                           static_cast<std::size_t>(got));
    }
    if (frame.size() <= 1u + marker) {
        return std::nullopt;
    }
    return QuorelCore::AESEncryptUtil::Decrypt(frame.subspan(1u + marker), Settings().key,
                                               Settings().iVector);
}

}  // namespace

void DevServerFixture::SetUp() {}

void DevServerFixture::StartServer(BrixelTest::DevServerProcess::Options options) {
    ASSERT_TRUE(server.Start(std::move(options)));
}

std::unique_ptr<BrixelTest::DevServerClient> DevServerFixture::Connect(bool plain,
                                                                       const std::string& path) {
    auto client = std::make_unique<BrixelTest::DevServerClient>();
    std::string fault;
    const bool connected =
        client->Connect("localhost", plain ? server.PlainPort() : server.Port(), !plain, path,
                        BrixelTest::DevServerProcess::CAFile(), fault);
    EXPECT_TRUE(connected) << fault;
    return connected ? std::move(client) : nullptr;
}

std::unique_ptr<BrixelTest::DevServerClient> DevServerFixture::ConnectRegistered() {
    auto client = Connect();
    if (client == nullptr) {
        return nullptr;
    }
    const bool answered =
        Send(*client, "C2S_heartbeat", Json()) && NextOf(*client, "S2C_heartbeat").has_value();
    EXPECT_TRUE(answered) << "no heartbeat reply";
    return answered ? std::move(client) : nullptr;
}

bool DevServerFixture::Send(BrixelTest::DevServerClient& client, const std::string& type,
                            const Json& data) {
    Json message = Json::object();
    message["type"] = type;
    message["data"] = data;
    return client.SendText(QuorelCore::SerializeUtil::Dump(message));
}

std::optional<Json> DevServerFixture::Next(BrixelTest::DevServerClient& client,
                                           std::chrono::milliseconds timeout) {
    const std::optional<BrixelTest::DevServerClient::Frame> frame = client.Read(timeout);
    if (!frame) {
        return std::nullopt;
    }
    const std::optional<std::string> text = frame->text ? frame->bytes : ReadBinary(frame->bytes);
    if (!text) {
        return std::nullopt;
    }
    try {
        return QuorelCore::SerializeUtil::Parse(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Json> DevServerFixture::NextOf(BrixelTest::DevServerClient& client,
                                             const std::string& type,
                                             std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        std::optional<Json> message = Next(client, left);
        if (!message && client.Closed()) {
            return std::nullopt;
        }
        if (message && message->value("type", "") == type) {
            return message;
        }
    }
    return std::nullopt;
}

Json DevServerFixture::LoginRequest(const std::optional<std::string>& uid, bool secure) {
    Json crypt = {{"aid", "aid-1"},   {"rc", nullptr},    {"umid", "umid-1"},
                  {"idfa", "idfa-1"}, {"hash", "hash-1"}, {"uid", nullptr}};
    if (uid) {
        crypt["uid"] = *uid;
    }
    Json request = Json::object();
    request["pg"] = "com.brixel.game";
    request["ver_code"] = 1;
    request["info"] = Json{{"pg", "com.brixel.game"},
                           {"ver", "1.0.0"},
                           {"ver_code", 1},
                           {"sdk_int", 33},
                           {"lang", "en"},
                           {"dev_fac", "Brixel"},
                           {"dev_model", "Desk"},
                           {"network", "wifi"},
                           {"resolution", "405x720"},
                           {"channel", "local"},
                           {"root", 0},
                           {"imsi", ""},
                           {"tz", 0},
                           {"os_ver", "13"}};
    request["crypt_info"] = crypt;
    request["network_config"] = Json::array();
    request["conf_hash"] = nullptr;
    request["d"] = true;
    request["relogin"] = false;
    request["game_settings"] = true;
    request["game_settings_info"] = secure ? Json{{"hash", nullptr}, {"zip", true}} : Json();
    request["extra_fields"] = {"invite_wakeup", "invite", "redeem_spec_coin_history"};
    return request;
}

Json DevServerFixture::LogIn(BrixelTest::DevServerClient& client,
                             const std::optional<std::string>& uid) {
    EXPECT_TRUE(Send(client, "C2S_reg_login", LoginRequest(uid)));
    const std::optional<Json> reply = NextOf(client, "S2C_reg_login");
    EXPECT_TRUE(reply.has_value());
    if (!reply) {
        return Json();
    }
    EXPECT_EQ(reply->value("err", "?"), "");
    return reply->value("data", Json());
}

std::vector<std::string> DevServerFixture::Keys(const Json& object) {
    std::vector<std::string> keys;
    if (object.is_object()) {
        for (const auto& [key, value] : object.items()) {
            keys.push_back(key);
        }
    }
    return keys;
}

const std::string& DevServerFixture::Key() {
    return Settings().key;
}
const std::string& DevServerFixture::IVector() {
    return Settings().iVector;
}

std::string DevServerFixture::From(const Json& position, const std::string& table) {
    if (!position.is_array()) {
        return table;
    }
    std::string text;
    for (const Json& item : position) {
        text +=
            (text.empty() ? "" : "_") + (item.is_string() ? item.get<std::string>() : item.dump());
    }
    return text;
}

Json DevServerFixture::CreditReport(int64_t change, const Json& position,
                                    const std::string& table) {
    return Json{{"change", change}, {"from", From(position, table)}, {"conf_pos", position}};
}

}  // namespace DevServerTests
