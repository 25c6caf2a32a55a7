#include "host/DeviceCipher.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Application.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using Host::DeviceCipher;

class DeviceCipherTest : public BrixelTest::EngineFixture {};

TEST_F(DeviceCipherTest, DecryptsOnlyWithTheSameNameAndAssociatedData) {
    const std::optional<std::string> sealed =
        DeviceCipher::Encrypt("/data/Cache/CacheLoginMsg.bytes", "{\"uid\":7}", "key");
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(std::string("{\"uid\":7}"),
              DeviceCipher::Decrypt("/data/Cache/CacheLoginMsg.bytes", *sealed, "key"));
    EXPECT_EQ(std::nullopt,
              DeviceCipher::Decrypt("/data/Cache//CacheLoginMsg.bytes", *sealed, "key"));
    EXPECT_EQ(std::nullopt,
              DeviceCipher::Decrypt("/data/Cache/CacheLoginMsg.bytes", *sealed, "other"));
    // Moving one character between name and associated data must not match either.
    EXPECT_EQ(std::nullopt,
              DeviceCipher::Decrypt("/data/Cache/CacheLoginMsg.byte", *sealed, "skey"));
}

TEST_F(DeviceCipherTest, AlteredOrForeignTextsDecryptToNothing) {
    std::string sealed = *DeviceCipher::Encrypt("n", "secret text", "");
    std::string altered = sealed;
    altered[5] = altered[5] == 'A' ? 'B' : 'A';
    for (const std::string& text : {altered, std::string("not base64!"), std::string(),
                                    std::string("AAAA"), sealed.substr(0, 8)}) {
        EXPECT_EQ(std::nullopt, DeviceCipher::Decrypt("n", text, "")) << text;
    }
    // Another device: another data folder, so another key.
    BrixelTest::TempDir otherPhone("brixel-other-phone");
    Engine::Application::SetPersistentDataPath(otherPhone.Path());
    EXPECT_EQ(std::nullopt, DeviceCipher::Decrypt("n", sealed, ""));
}

TEST_F(DeviceCipherTest, KeyIsKeptForTheUserOnlyAndSurvivesARestart) {
    const std::string sealed = *DeviceCipher::Encrypt("n", "", "");
    const std::filesystem::path key = DataDir() / std::string(DeviceCipher::KeyFileName);
    ASSERT_TRUE(std::filesystem::exists(key));
    const auto perms = std::filesystem::status(key).permissions();
    EXPECT_EQ(std::filesystem::perms::none,
              perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all));
    DeviceCipher::Reset();
    EXPECT_EQ(std::string(), DeviceCipher::Decrypt("n", sealed, ""));
}

}  // namespace
