/*
 * Runs the AES, DES, MD5 and Base64 helpers from eight threads at once, to show that they do not
 * disturb each other. Each thread repeats OneRound 300 times and counts wrong rounds in a shared
 * atomic, which is checked after all threads are joined. The AES key and vector are shared
 * settings, so they are set before any thread starts.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/Bytes.h"
#include "util/codec/AESEncryptUtil.h"
#include "util/codec/Base64EncodeUtil.h"
#include "util/codec/CryptographicException.h"
#include "util/codec/DESEncryptUtil.h"
#include "util/codec/EncryptConst.h"
#include "util/codec/MD5EncryptUtil.h"
#include "util/text/TextFormat.h"

using BrixelTest::BytesOf;
using BrixelTest::FromHex;
using BrixelTest::ToHex;
using namespace QuorelCore;

namespace {

// One round of every stateless helper against vectors made by the command line
// tools; false on any wrong answer.
bool OneRound() {
    // This answer depends on the AES settings made in the test below. From the next line on, &&
    // skips the remaining helpers once one answer is wrong.
    bool ok = AESEncryptUtil::Decrypt(FromHex("7a8a0f74672e69452c200cc243edcdfc")) == "你好，世界";
    ok = ok && ToHex(AESEncryptUtil::Encrypt("hello")) == "bc6de43e5f8ac4a2210613c61425a6d2";
    ok = ok && Base64EncodeUtil::Base64Decode("5L2g5aW977yM5LiW55WM") == "你好，世界";
    ok = ok && MD5EncryptUtil::GetStringMD5("hello") == "5D41402ABC4B2A76B9719D911017C592";
    ok = ok && ToHex(DESEncryptUtil::Encrypt(BytesOf("hello"), BytesOf("12345678"),
                                             BytesOf("87654321"))) == "f46c50bc44536cc5";
    try {
        // 15 bytes are not a whole 16-byte AES block, so this must throw; reaching the next line
        // marks the round as wrong.
        AESEncryptUtil::Decrypt(std::vector<uint8_t>(15));
        ok = false;
    } catch (const CryptographicException&) {
    }
    try {
        // Padded Base64 comes in groups of four characters, and this has three.
        Base64EncodeUtil::Base64DecodeBytes("Zg=");
        ok = false;
    } catch (const FormatException&) {
    }
    return ok;
}

TEST(CipherThreadsTest, HelpersGiveRightAnswersFromManyThreadsAtOnce) {
    EncryptConst::SetAES_Key("TestKey123456789");
    EncryptConst::SetAES_IVector("TestIV9876543210");
    std::atomic<int> wrong{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            // Threads wait here until all eight exist, so that their rounds overlap.
            while (!go) {
                std::this_thread::yield();
            }
            for (int i = 0; i < 300; ++i) {
                if (!OneRound()) {
                    ++wrong;
                }
            }
        });
    }
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(0, wrong.load());
}

}  // namespace
