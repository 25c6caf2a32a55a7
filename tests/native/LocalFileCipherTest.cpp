// Local files go through the bridge's cipher: the host's where the device has one, the
// framework's otherwise; files the framework's cipher wrote before still read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/config/PathConst.h"
#include "engine/app/Application.h"
#include "host/DeviceCipher.h"
#include "native/AndroidChannel.h"
#include "native/BridgeFixture.h"
#include "util/codec/EncryptConst.h"
#include "util/json/JsonCodec.h"
#include "util/json/JsonEncryptUtil.h"

namespace {

using Host::AndroidHost;
using QuorelCore::Json;
using QuorelCore::JsonEncryptUtil;

// Binary mode keeps the bytes as they are on disk, with no line-end conversion. A file that cannot
// be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Whether the framework's cipher reads the text as `json`.
bool FrameworkReads(const std::string& text, const std::string& json) {
    // Text from another cipher may fail to decode or may decode to something else, so an exception
    // and a mismatch both count as unreadable.
    try {
        return JsonEncryptUtil::DecryptString("", text, "") == json;
    } catch (const std::exception&) {
        return false;
    }
}

// Starts each test with a reset device cipher and fixed framework keys. No bridge is made here: a
// test calls StartBridge at the point where it wants one, which lets it write files beforehand.
class LocalFileCipherTest : public BrixelTest::BridgeFixture {
  protected:
    void SetUp() override {
        Engine::Application::SetPersistentDataPath(DataDir());
        Host::DeviceCipher::Reset();
        // Key and vector are sixteen characters each, which fits AES-128 and the AES block size.
        // Fixed values also make the framework's output repeatable.
        QuorelCore::EncryptConst::SetAES_Key("TestKey123456789");
        QuorelCore::EncryptConst::SetAES_IVector("TestIV1234567890");
        std::filesystem::create_directories(QuorelCore::PathConst::CacheDir());
    }
    void TearDown() override { Host::DeviceCipher::Reset(); }

    // The SDK level is what selects the cipher in these tests: 23 and 33 lead to the host's, 22 to
    // the framework's. It is scripted after Init, so it must be set before the first file is
    // written or read.
    void StartBridge(int32_t sdk) {
        auto made = std::make_shared<QuorelCore::AndroidChannel>();
        channel = made.get();
        QuorelCore::Channel::Init(made);
        AndroidHost::Script().answers["vanto_sdk_int"] = sdk;
    }

    const std::string path = QuorelCore::PathConst::CacheDir() + "CacheLocalPreferences.bytes";
    const std::string json = R"({"level":3,"nick":"Ann"})";
    QuorelCore::AndroidChannel* channel = nullptr;
};

TEST_F(LocalFileCipherTest, TheHostsCipherWritesAndReadsLocalFilesWhereTheDeviceHasOne) {
    StartBridge(23);
    // Runs once with an empty key and once with a real one, because the same key has to be given
    // for writing and reading.
    for (const std::string key : {"", "conf-hash-1"}) {
        JsonEncryptUtil::WriteInLocalFile(path, json, key);
        const std::string text = ReadAll(path);
        // Asking the device cipher directly proves who wrote the file. A write followed by a read
        // through JsonEncryptUtil would also pass if both used the framework's cipher.
        EXPECT_EQ(Host::DeviceCipher::Decrypt(path, text, key), json) << key;
        EXPECT_FALSE(FrameworkReads(text, json)) << key;
        const std::optional<Json> read = JsonEncryptUtil::ReadFormText<Json>(path, text, key);
        ASSERT_TRUE(read.has_value()) << key;
        EXPECT_EQ(read->dump(), json) << key;
    }
}

// A file the framework's cipher wrote (every desktop run before the host's cipher took over)
// reads as before, and its next write is the host's.
TEST_F(LocalFileCipherTest, AFileTheFrameworksCipherWroteStillReadsAndIsRewrittenByTheHost) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read back below.
    std::ofstream(path, std::ios::binary) << JsonEncryptUtil::EncryptString(path, json, "");
    StartBridge(33);
    const std::optional<Json> read = JsonEncryptUtil::ReadFormLocalFile<Json>(path, ReadAll(path));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->dump(), json);

    JsonEncryptUtil::WriteInLocalFile(path, json, "");
    EXPECT_EQ(Host::DeviceCipher::Decrypt(path, ReadAll(path), ""), json);
    EXPECT_FALSE(FrameworkReads(ReadAll(path), json));
}

TEST_F(LocalFileCipherTest, WithoutTheHostsCipherTheFrameworksCipherDoesTheWork) {
    struct Case {
        const char* name;
        std::optional<int32_t> sdk;
    };
    // 22 is the last level before 23, where the other tests find the host's cipher in use. The
    // empty optional means StartBridge is not called, so that pass runs with the channel disposed.
    const Case cases[] = {{"device below API 23", 22}, {"no bridge", std::nullopt}};
    for (const Case& c : cases) {
        // Without this the second pass would still have the bridge made by the first.
        QuorelCore::Channel::Dispose();
        if (c.sdk) {
            StartBridge(*c.sdk);
        }
        AndroidHost::ClearCalls();
        JsonEncryptUtil::WriteInLocalFile(path, json, "");
        // Comparing the enciphered texts works because the framework's cipher gives the same
        // output for the same path, text and key. The check on the host calls below shows that the
        // host was not tried first.
        EXPECT_EQ(ReadAll(path), JsonEncryptUtil::EncryptString(path, json, "")) << c.name;
        EXPECT_TRUE(AndroidHost::CallsOf("vanto_encryptedString").empty()) << c.name;
    }
}

// A host that cannot encipher writes nothing: the file that was there stays.
TEST_F(LocalFileCipherTest, AHostThatRefusesToEncipherLeavesTheOldFile) {
    StartBridge(23);
    JsonEncryptUtil::WriteInLocalFile(path, json, "");
    const std::string before = ReadAll(path);
    // Set only after the first write has succeeded, so that there is an old file to lose. The
    // second write has different content, so an overwritten or truncated file would differ from
    // the saved text.
    AndroidHost::Script().raising["vanto_encryptedString"] = "KeyStoreException";
    EXPECT_THROW(JsonEncryptUtil::WriteInLocalFile(path, R"({"level":4})", ""), std::runtime_error);
    EXPECT_EQ(ReadAll(path), before);
}

}  // namespace
