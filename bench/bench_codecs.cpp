// The system's stateless codecs beside the bare library call on the same input, at 1 KiB and
// 64 KiB: AES-128-CBC deciphering (AESEncryptUtil::Decrypt against EVP_DecryptUpdate into a
// kept buffer), the UTF-8 check alone, and JSON parsing (SerializeUtil::Parse against
// ordered_json::parse).
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/codec/AESEncryptUtil.h"
#include "util/json/SerializeUtil.h"
#include "util/text/Utf16.h"

namespace {

using QuorelCore::AESEncryptUtil;
using Bytes = std::vector<uint8_t>;

// The bare benchmark passes this key and the vector below to OpenSSL as plain pointers, and
// AES-128-CBC reads 16 bytes from each without being told a length, so both literals must stay 16
// characters long.
constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIv = "fedcba9876543210";

// A JSON array of player records of about `size` bytes, names with Chinese in them.
std::string JsonText(std::size_t size) {
    std::string text = "[";
    uint32_t seed = 4242;
    // One record takes at most 73 bytes at the sizes used here, so stopping with 80 bytes in hand
    // leaves room for the closing bracket and the text never exceeds `size`. For 1024 the result
    // is between 945 and 1017 bytes.
    for (int i = 0; text.size() + 80 < size; ++i) {
        // The seed is fixed and unsigned arithmetic wraps, so a given size yields the same text on
        // each call and the codecs are compared on equal input.
        seed = seed * 1103515245u + 12345u;
        text += (i > 0 ? "," : "") + std::string("{\"id\":") + std::to_string(i) +
                ",\"name\":\"玩家" + std::to_string(seed % 100000) +
                "\",\"score\":" + std::to_string(seed % 1000003) + ",\"rate\":0." +
                std::to_string(seed % 997) + ",\"vip\":" + (seed % 3 == 0 ? "true" : "false") + "}";
    }
    return text + "]";
}

struct Ciphered {
    std::string plain;
    Bytes cipher;
};

const Ciphered& CipheredText(std::size_t size) {
    // Holding each entry through a unique_ptr keeps its address fixed while the vector grows, so
    // references handed out earlier stay valid. There is no lock, so calls must come from one
    // thread at a time.
    static std::vector<std::unique_ptr<Ciphered>> made;
    for (const auto& c : made) {
        // Entries are found by the length of their text, which falls a little short of the size
        // asked for: for 1024, a length from 925 to 1024 matches.
        if (c->plain.size() <= size && c->plain.size() + 100 > size) {
            return *c;
        }
    }
    auto c = std::make_unique<Ciphered>();
    c->plain = JsonText(size);
    c->cipher = AESEncryptUtil::Encrypt(c->plain, kKey, kIv);
    made.push_back(std::move(c));
    return *made.back();
}

void CountBytes(benchmark::State& state) {
    // Counts the size asked for, not the slightly shorter real text. The benchmarks here all count
    // this way, so their rates compare directly.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_AesDecryptHelper(benchmark::State& state) {
    const Ciphered& input = CipheredText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string text = AESEncryptUtil::Decrypt(input.cipher, kKey, kIv);
        if (text.size() != input.plain.size()) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("decipher failed");
            break;
        }
        benchmark::DoNotOptimize(text.data());
    }
    CountBytes(state);
}
BENCHMARK(BM_AesDecryptHelper)->Arg(1 << 10)->Arg(64 << 10);

void BM_AesDecryptBare(benchmark::State& state) {
    const Ciphered& input = CipheredText(static_cast<std::size_t>(state.range(0)));
    // EVP_DecryptUpdate may write up to one block more than its input length, hence the 16 spare
    // bytes.
    Bytes out(input.cipher.size() + 16);
    for (auto _ : state) {
        // A new context in each round puts its allocation and the key setup into the measured
        // time.
        std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(kKey),
                           reinterpret_cast<const unsigned char*>(kIv));
        // With padding off, the final call strips nothing and the fill bytes stay in `out`. The
        // ciphertext must then be a whole number of 16-byte blocks.
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
        int written = 0;
        int last = 0;
        EVP_DecryptUpdate(ctx.get(), out.data(), &written, input.cipher.data(),
                          static_cast<int>(input.cipher.size()));
        EVP_DecryptFinal_ex(ctx.get(), out.data() + written, &last);
        benchmark::DoNotOptimize(out.data());
    }
    CountBytes(state);
}
BENCHMARK(BM_AesDecryptBare)->Arg(1 << 10)->Arg(64 << 10);

void BM_ValidUtf8(benchmark::State& state) {
    const std::string text = JsonText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuorelCore::Utf16::ValidUtf8(text));
    }
    CountBytes(state);
}
BENCHMARK(BM_ValidUtf8)->Arg(1 << 10)->Arg(64 << 10);

void BM_JsonParseCodec(benchmark::State& state) {
    const std::string text = JsonText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuorelCore::SerializeUtil::Parse(text));
    }
    CountBytes(state);
}
BENCHMARK(BM_JsonParseCodec)->Arg(1 << 10)->Arg(64 << 10);

void BM_JsonParseBare(benchmark::State& state) {
    const std::string text = JsonText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        // The parsed tree is a temporary that dies at the end of this statement, so each round
        // pays for building it and for freeing it.
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    }
    CountBytes(state);
}
BENCHMARK(BM_JsonParseBare)->Arg(1 << 10)->Arg(64 << 10);

}  // namespace

BENCHMARK_MAIN();
