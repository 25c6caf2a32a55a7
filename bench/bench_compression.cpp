// LZ4 frame decoding and zlib inflating through the system's helpers, each
// beside the bare library call on the same input.
#include <benchmark/benchmark.h>
#include <lz4.h>
#include <zlib.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/codec/LZ4Helper.h"
#include "util/codec/ZlibHelper.h"
#include "util/text/TextFormat.h"

namespace {

using QuorelCore::LZ4Helper;
using QuorelCore::TextFormat;
using QuorelCore::ZlibHelper;
using Bytes = std::vector<uint8_t>;

// A JSON text of player records of exactly `size` bytes, varied enough not to
// compress to nothing.
Bytes JsonText(std::size_t size) {
    std::string text = "{\"players\":[";
    uint32_t seed = 12345;
    for (int i = 0; text.size() < size; ++i) {
        // Multiplier and increment are both odd, so the lowest bit flips at each step and "online"
        // alternates, starting with false. The fixed seed makes the input the same in each run.
        seed = seed * 1103515245u + 12345u;
        text += TextFormat::Of(
            "{{\"uid\":{0},\"nick\":\"player{1}\",\"coin\":\"{2}\",\"level\":{3},"
            "\"cash\":{4:0.00},\"online\":{5}}},",
            100000 + i, seed % 9973, seed % 1000003, seed % 500, (seed % 100000) / 100.0,
            (seed & 1) != 0 ? "true" : "false");
    }
    // The loop overshoots and this cuts back to the exact size, usually in the middle of a record.
    // The result need not be valid JSON, since the compressors see only bytes.
    text.resize(size);
    return Bytes(text.begin(), text.end());
}

// Keeps the raw bytes beside the frame because both LZ4 benchmarks take the expected output length
// from them.
struct Lz4Input {
    Bytes raw;
    Bytes frame;  // flag, raw size (4 bytes little-endian), block
};

const Lz4Input& Lz4Frame() {
    // Built once, on the first call, which each benchmark makes before its loop, so compression is
    // never timed. If the lambda throws, the static stays uninitialised and the next call tries
    // again.
    static const Lz4Input input = [] {
        Lz4Input made{JsonText(256 * 1024), {}};
        std::span<const uint8_t> out;
        // `out` is a view of memory it does not own, so the block is copied into the frame below
        // before the lambda returns.
        int length = LZ4Helper::CompressBufferPartialFixed(made.raw, 0, out);
        if (length <= 0) {
            throw std::runtime_error("LZ4 compression failed");
        }
        made.frame = {1};
        for (int i = 0; i < 4; ++i) {
            // Writes the lowest byte first: 256 KiB is 262144, or 0x00040000, which gives the
            // bytes 0, 0, 4, 0.
            made.frame.push_back(static_cast<uint8_t>(made.raw.size() >> (8 * i)));
        }
        made.frame.insert(made.frame.end(), out.begin(), out.begin() + length);
        return made;
    }();
    return input;
}

struct ZlibInput {
    Bytes raw;
    Bytes stream;
};

const ZlibInput& ZlibStream() {
    static const ZlibInput input = [] {
        ZlibInput made{JsonText(1024 * 1024), {}};
        // The stream is stored here, outside any timed loop, so both inflate benchmarks read
        // identical input.
        made.stream = *ZlibHelper::CompressBytes(made.raw, 6);
        return made;
    }();
    return input;
}

void BM_LZ4DecodeHelper(benchmark::State& state) {
    const Lz4Input& input = Lz4Frame();
    const int rawSize = static_cast<int>(input.raw.size());
    std::span<const uint8_t> out;
    for (auto _ : state) {
        // The helper receives the whole frame, header included, whereas the bare benchmark steps
        // over the five header bytes itself.
        int decoded = LZ4Helper::DecompressBufferPartialFixed(input.frame, 1, 4, rawSize, out);
        if (decoded != rawSize) {
            state.SkipWithError("decode failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * rawSize);
}
BENCHMARK(BM_LZ4DecodeHelper);

void BM_LZ4DecodeBare(benchmark::State& state) {
    const Lz4Input& input = Lz4Frame();
    const int rawSize = static_cast<int>(input.raw.size());
    // Allocated once and reused by each round. It must hold at least the 262144 raw bytes, because
    // the decoder is told it may write that many.
    std::vector<char> out(LZ4Helper::FixedOutBufferSize);
    const char* block = reinterpret_cast<const char*>(input.frame.data() + 5);
    const int blockSize = static_cast<int>(input.frame.size() - 5);
    for (auto _ : state) {
        int decoded = LZ4_decompress_safe(block, out.data(), blockSize, rawSize);
        // LZ4_decompress_safe returns the number of bytes written, or a negative value for
        // malformed input, so this one comparison catches both a failure and a short result.
        if (decoded != rawSize) {
            state.SkipWithError("decode failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * rawSize);
}
BENCHMARK(BM_LZ4DecodeBare);

void BM_ZlibInflateHelper(benchmark::State& state) {
    const ZlibInput& input = ZlibStream();
    for (auto _ : state) {
        // The result is a new vector in each round, so its allocation and release are part of the
        // time; the bare version below writes into one kept buffer.
        Bytes inflated = ZlibHelper::DeCompressBytes(input.stream);
        if (inflated.size() != input.raw.size()) {
            state.SkipWithError("inflate failed");
            break;
        }
        benchmark::DoNotOptimize(inflated.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(input.raw.size()));
}
BENCHMARK(BM_ZlibInflateHelper);

void BM_ZlibInflateBare(benchmark::State& state) {
    const ZlibInput& input = ZlibStream();
    Bytes out(input.raw.size());
    for (auto _ : state) {
        // `length` goes in as the room available and comes back as the bytes written, so it has to
        // be set again before each call.
        uLongf length = static_cast<uLongf>(out.size());
        int code = uncompress(out.data(), &length, input.stream.data(),
                              static_cast<uLong>(input.stream.size()));
        // Z_OK alone would also accept a stream that inflates to fewer bytes than expected, hence
        // the second test.
        if (code != Z_OK || length != input.raw.size()) {
            state.SkipWithError("inflate failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(input.raw.size()));
}
BENCHMARK(BM_ZlibInflateBare);

}  // namespace

BENCHMARK_MAIN();
