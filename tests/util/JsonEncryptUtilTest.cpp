/*
 * Checks two paths through the JSON cipher helper: encrypted text read back into typed JSON, and
 * byte frames for messages. An encrypted frame is a count byte, that many filler characters and
 * the AES ciphertext; an unencrypted one is a flag byte followed by plain text or by a raw size
 * and an LZ4 block. The fixtures set the static key, vector and package-name hook before a test
 * body runs, and captured log lines show which failures are reported instead of thrown.
 */
#include "util/json/JsonEncryptUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "util/codec/EncryptConst.h"
#include "util/text/TextFormat.h"

namespace {

using QuorelCore::Json;
using QuorelCore::JsonEncryptUtil;

class JsonEncryptUtilTest : public ::testing::Test {
  protected:
    // Key and vector are static settings, so they must be in place before a test encrypts
    // anything. Both have 16 characters, the AES-128 key and block size.
    JsonEncryptUtilTest() {
        QuorelCore::EncryptConst::SetAES_Key("K1234567890abcde");
        QuorelCore::EncryptConst::SetAES_IVector("V1234567890abcde");
    }
    BrixelTest::LogCapture log;
};

TEST_F(JsonEncryptUtilTest, ReadFormTextReadsWhatTheStringCipherWrote) {
    const std::string text = JsonEncryptUtil::EncryptString("f.bytes", R"({"A":[{"id":3}]})", "h");

    const auto tables =
        JsonEncryptUtil::ReadFormText<std::map<std::string, Json>>("f.bytes", text, "h");

    ASSERT_TRUE(tables.has_value());
    EXPECT_EQ(3, tables->at("A").at(0).at("id").get<int>());
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

TEST_F(JsonEncryptUtilTest, ReadFormTextOfAnEmptyDecipheredTextIsNullWithAnErrorNamingThePath) {
    const std::string text = JsonEncryptUtil::EncryptString("", "", "");

    // A text that deciphers to nothing is reported, not thrown: the caller gets nullopt, and the
    // log holds exactly one error line with the path given here.
    EXPECT_EQ(std::nullopt, JsonEncryptUtil::ReadFormText<Json>("/data/W1.bytes", text, "1"));
    EXPECT_EQ(
        std::vector<std::string>{
            "[JsonEncryptUtil]ReadFormText decryptedString Fail: /data/W1.bytes"},
        log.Texts(Engine::LogType::Error));
}

TEST_F(JsonEncryptUtilTest, ReadFormTextLeavesUndecipherableAndMalformedTextsToTheCaller) {
    // These failures do reach the caller, with a type for each stage: "%%%" fails before there is
    // any text to parse, while "{oops" deciphers well and then fails in the JSON parser.
    EXPECT_THROW(JsonEncryptUtil::ReadFormText<Json>("p", "%%%", "k"), QuorelCore::FormatException);
    const std::string notJson = JsonEncryptUtil::EncryptString("", "{oops", "");
    EXPECT_THROW(JsonEncryptUtil::ReadFormText<Json>("p", notJson, "k"), QuorelCore::JsonError);
}

}  // namespace

namespace {

using QuorelCore::FrameFormatError;

// Reads two digits at a time, so "3422" gives 0x34 and 0x22. A single digit left at the end is
// dropped, because the loop needs a full pair, and an empty text gives no bytes.
std::vector<std::uint8_t> Hex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// AES-128-CBC of the zero-padded heartbeat request under the fixture's key and
// vector, from `openssl enc -aes-128-cbc -nopad`.
constexpr std::string_view kHeartbeat = R"({"type":"C2S_heartbeat","data":null})";
// The request has 36 characters, so padding brings it to 48 bytes: three AES blocks, or 96 hex
// digits here.
constexpr std::string_view kHeartbeatCipher =
    "d23efc04e70a2fbf1c2139e8a6f17b5c6d0cded21a56f974b4e9786a2e3fc20b0b7444214236a17c5436a3c6ab0230"
    "4e";

// The PackageName hook returns a reference to this string, so it has to outlive the calls. Tests
// assign to it to change the filler count.
std::string packageName;

class FrameCodecTest : public JsonEncryptUtilTest {
  protected:
    FrameCodecTest() {
        JsonEncryptUtil::PackageName = []() -> const std::string& { return packageName; };
    }
    // The hook is static and would otherwise stay set for tests that run later.
    ~FrameCodecTest() override { JsonEncryptUtil::PackageName = nullptr; }
};

TEST_F(FrameCodecTest, EncryptWritesTheCountTheFillerAndTheKnownCiphertext) {
    packageName = "com.x";
    const auto frame =
        JsonEncryptUtil::Encrypt(kHeartbeat, std::string_view("C2S_heartbeat").size());
    // One count byte, then 13 characters of message name plus 5 of "com.x" make 18 filler bytes,
    // then 48 bytes of ciphertext.
    ASSERT_EQ(frame.size(), 1u + 18u + 48u);
    EXPECT_EQ(frame[0], 18);
    // The filler is drawn at random, so its characters can be checked against the alphabet but not
    // against a fixed text. The ciphertext after it, from index 19, is the same on each run.
    for (std::size_t i = 1; i <= 18; ++i) {
        EXPECT_NE(JsonEncryptUtil::RandomKeys.find(static_cast<char>(frame[i])),
                  std::string_view::npos);
    }
    EXPECT_EQ(std::vector<std::uint8_t>(frame.begin() + 19, frame.end()), Hex(kHeartbeatCipher));
    EXPECT_EQ(JsonEncryptUtil::Decrypt(frame), kHeartbeat);
}

TEST_F(FrameCodecTest, TheFillerCountIsTheNameAndPackageLengthsModulo256) {
    struct Case {
        std::size_t nameLength;
        std::string package;
        std::uint8_t count;
    };
    // The count has to fit one byte, so the sum wraps: 251 + 5 = 256 gives 0, 255 + 2 = 257 gives
    // 1, 13 + 19 = 32 stays 32, and 511 + 1 = 512 gives 0 again. A count of 0 puts the ciphertext
    // directly after the first byte.
    for (const Case& c : {Case{251, "abcde", 0}, Case{0, "", 0}, Case{255, "ab", 1},
                          Case{13, "com.tilegame.brixel", 32}, Case{511, "a", 0}}) {
        packageName = c.package;
        const auto frame = JsonEncryptUtil::Encrypt(kHeartbeat, c.nameLength);
        EXPECT_EQ(frame[0], c.count) << c.nameLength << " " << c.package;
        EXPECT_EQ(frame.size(), 1u + c.count + 48u);
        EXPECT_EQ(JsonEncryptUtil::Decrypt(frame), kHeartbeat);
    }
}

TEST_F(FrameCodecTest, DecryptSkipsExactlyTheCountedFiller) {
    // First byte 7: seven filler bytes, whatever they hold, then the ciphertext.
    std::vector<std::uint8_t> frame{7, 0, 0xff, '{', 1, 2, 3, 4};
    const auto cipher = Hex(kHeartbeatCipher);
    frame.insert(frame.end(), cipher.begin(), cipher.end());
    EXPECT_EQ(JsonEncryptUtil::Decrypt(frame), kHeartbeat);
    // One filler byte fewer misreads the ciphertext's alignment.
    std::vector<std::uint8_t> shifted(frame);
    // With a count of 6 the rest of the 56-byte frame is 49 bytes, which is no multiple of 16, so
    // the frame is refused before it can yield garbage.
    shifted[0] = 6;
    EXPECT_THROW(JsonEncryptUtil::Decrypt(shifted), FrameFormatError);
}

TEST_F(FrameCodecTest, DecryptRefusesFramesItCannotRead) {
    // One block of ciphertext, used here cut to 15 bytes, extended to 17, and whole.
    const auto block = Hex("3422aa2d4d8ae72fde2e5f594261dfea");
    std::vector<std::uint8_t> partial{0};
    partial.insert(partial.end(), block.begin(), block.begin() + 15);
    std::vector<std::uint8_t> overlong{0};
    overlong.insert(overlong.end(), block.begin(), block.end());
    overlong.push_back(9);
    // In order: no count byte, no ciphertext after the count, a count that runs past the end,
    // filler that uses up the whole frame, and ciphertext that is one byte short of or one byte
    // over a block.
    const std::vector<std::vector<std::uint8_t>> frames{
        {}, {0}, {5, 1, 2}, {3, 'a', 'b', 'c'}, partial, overlong};
    for (const auto& frame : frames) {
        EXPECT_THROW(JsonEncryptUtil::Decrypt(frame), FrameFormatError) << frame.size();
    }
    std::vector<std::uint8_t> whole{0};
    whole.insert(whole.end(), block.begin(), block.end());
    // A single block is enough for a frame. Its 16 characters fill the block, so no padding has to
    // come off.
    EXPECT_EQ(JsonEncryptUtil::Decrypt(whole), "0123456789abcdef");
}

TEST_F(FrameCodecTest, PlainFramesGiveTheTextAfterTheFlag) {
    // A lone flag byte is a complete frame with an empty text, while a frame without the flag
    // throws.
    EXPECT_EQ(JsonEncryptUtil::NoDecompressNoEncryptLZ4JsonProto(std::vector<std::uint8_t>{0}), "");
    // The explicit length of 3 keeps the leading zero byte; built from the literal alone, the
    // string would end before it began.
    EXPECT_EQ(JsonEncryptUtil::NoDecompressNoEncryptLZ4JsonProto(Bytes(std::string("\0{}", 3))),
              "{}");
    EXPECT_THROW(JsonEncryptUtil::NoDecompressNoEncryptLZ4JsonProto({}), FrameFormatError);
}

TEST_F(FrameCodecTest, AHandBuiltBlockOfLiteralsDecompresses) {
    // Token 0x50: five literals, no match (the last sequence of a block).
    std::vector<std::uint8_t> hello{1, 5, 0, 0, 0, 0x50, 'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(JsonEncryptUtil::DecompressNoEncryptLZ4JsonProto(hello), "hello");
    // Token 0xF0 with one length byte: 15 + 5 literals.
    std::vector<std::uint8_t> twenty{1, 20, 0, 0, 0, 0xF0, 5};
    const std::string text = "{\"type\":\"S2C_xy\"}...";
    ASSERT_EQ(text.size(), 20u);
    twenty.insert(twenty.end(), text.begin(), text.end());
    EXPECT_EQ(JsonEncryptUtil::DecompressNoEncryptLZ4JsonProto(twenty), text);
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

TEST_F(FrameCodecTest, CompressedFramesWithBadLengthsOrBlocksAreNullWithTheErrorLine) {
    // The four bytes after the flag are a signed size, lowest byte first: 0x01, 0x00, 0x10, 0x00
    // is 0x00100001, one more than 1 MiB, and four 0xff bytes are -1. A size must match the
    // block's yield exactly, so 4 and 6 both fail for "hello".
    const std::vector<std::vector<std::uint8_t>> frames{
        {1, 6, 0, 0, 0, 0x50, 'h', 'e', 'l', 'l', 'o'},              // more than the block yields
        {1, 4, 0, 0, 0, 0x50, 'h', 'e', 'l', 'l', 'o'},              // less
        {1, 0, 0, 0, 0, 0x50, 'h', 'e', 'l', 'l', 'o'},              // zero
        {1, 0xff, 0xff, 0xff, 0xff, 0x50, 'h', 'e', 'l', 'l', 'o'},  // negative
        {1, 0x01, 0x00, 0x10, 0x00, 0x50, 'h', 'e', 'l', 'l', 'o'},  // 1,048,577
        {1, 5, 0, 0, 0, 0x50, 'h', 'e'},                             // literals cut short
        {1, 5, 0},                                                   // no length
        {1, 5, 0, 0, 0},                                             // no block
    };
    for (const auto& frame : frames) {
        // The check below wants exactly one error line, so the line of the preceding frame has to
        // be gone first.
        Engine::LogConsole::Reset();
        // Compressed frames fail with nullopt and a log line, unlike the plain reader, which
        // throws FrameFormatError.
        EXPECT_EQ(JsonEncryptUtil::DecompressNoEncryptLZ4JsonProto(frame), std::nullopt);
        EXPECT_EQ(log.Texts(Engine::LogType::Error),
                  std::vector<std::string>{"[JsonEncryptUtil]DecompressLZ4JsonProto Fail!"});
    }
}

TEST_F(FrameCodecTest, TheLZ4WriterKeepsShortTextsPlainAndCompressesLongerOnes) {
    // The longest text that stays plain: flag 0 and the 128 characters make 129 bytes.
    const std::string short128(128, 'a');
    auto plain = JsonEncryptUtil::NoEncryptLZ4JsonProto(short128);
    ASSERT_EQ(plain.size(), 129u);
    EXPECT_EQ(plain[0], 0);
    EXPECT_EQ(JsonEncryptUtil::NoDecompressNoEncryptLZ4JsonProto(plain), short128);

    // One character more switches to compression. The size 129 is 0x81, which gives the header 1,
    // 0x81, 0, 0, 0, and the run of equal letters packs well below the raw length.
    const std::string long129 = std::string(128, 'a') + "b";
    auto packed = JsonEncryptUtil::NoEncryptLZ4JsonProto(long129);
    ASSERT_GT(packed.size(), 5u);
    EXPECT_EQ(std::vector<std::uint8_t>(packed.begin(), packed.begin() + 5),
              (std::vector<std::uint8_t>{1, 0x81, 0, 0, 0}));
    EXPECT_LT(packed.size(), 129u);
    EXPECT_EQ(JsonEncryptUtil::DecompressNoEncryptLZ4JsonProto(packed), long129);
}

TEST_F(FrameCodecTest, FillerCharactersComeFromTheAlphabetByTheCeilingRule) {
    // The alphabet may stand in any order, so it is sorted first; the comparison then proves that
    // it holds each digit and lower-case letter once.
    std::string sorted(JsonEncryptUtil::RandomKeys);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "0123456789abcdefghijklmnopqrstuvwxyz");
    const auto& keys = JsonEncryptUtil::RandomKeys;
    struct Case {
        float r;
        char expected;
    };
    // The cases fit an index of ceil(r * 36), capped at 35. For 0.5 that is 18, for 0.02 it is
    // ceil(0.72) = 1, and 1.0 would give 36 without the cap. The first character needs a draw of
    // exactly 0, since even 1e-6 rounds up to index 1.
    for (const Case& c :
         {Case{0.0f, keys[0]}, Case{1e-6f, keys[1]}, Case{0.02f, keys[1]}, Case{0.5f, keys[18]},
          Case{34.0f / 36.0f + 1e-4f, keys[35]}, Case{1.0f, keys[35]}}) {
        EXPECT_EQ(JsonEncryptUtil::RandomKeyAt(c.r), c.expected) << c.r;
    }
    EXPECT_TRUE(JsonEncryptUtil::GetRandomChars(0).empty());
    // A negative count is treated like zero and gives an empty text.
    EXPECT_TRUE(JsonEncryptUtil::GetRandomChars(-4).empty());
    const std::string drawn = JsonEncryptUtil::GetRandomChars(300);
    ASSERT_EQ(drawn.size(), 300u);
    EXPECT_EQ(drawn.find_first_not_of(keys), std::string::npos);
}

}  // namespace
