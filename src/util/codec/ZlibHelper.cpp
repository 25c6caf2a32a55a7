#include "util/codec/ZlibHelper.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "util/codec/Base64EncodeUtil.h"
#include "util/codec/DecompressLimit.h"
#include "util/text/TextFormat.h"
#include "util/text/Utf16.h"

namespace QuorelCore {
namespace {

std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string ZlibError(const char* what, int code, const z_stream& stream) {
    return TextFormat::Of("{0}: {1} ({2})", what, stream.msg ? stream.msg : zError(code), code);
}

// Owns one deflate or inflate stream and ends it on every road out.
class ZStream {
  public:
    enum class Kind { Deflate, Inflate };

    ZStream(Kind kind, int level) : kind_(kind) {
        int code = kind == Kind::Deflate ? deflateInit(&stream_, level) : inflateInit(&stream_);
        if (code != Z_OK) {
            throw ZlibException(ZlibError("zlib stream did not start", code, stream_));
        }
    }
    ~ZStream() {
        if (kind_ == Kind::Deflate) {
            deflateEnd(&stream_);
        } else {
            inflateEnd(&stream_);
        }
    }
    ZStream(const ZStream&) = delete;
    ZStream& operator=(const ZStream&) = delete;

    z_stream& operator*() { return stream_; }

  private:
    Kind kind_;
    z_stream stream_{};
};

// Feeds the next chunk of input when the stream has used the last one.
void FeedChunk(z_stream& stream, std::span<const uint8_t> input, std::size_t& fed) {
    if (stream.avail_in == 0 && fed < input.size()) {
        std::size_t chunk = std::min(ZlibHelper::Zlib_Buffer_Size, input.size() - fed);
        stream.next_in = const_cast<Bytef*>(input.data() + fed);
        stream.avail_in = static_cast<uInt>(chunk);
        fed += chunk;
    }
}

// zlib counts in uInt: one step takes or gives at most this many bytes.
constexpr std::size_t kMaxStep = std::size_t{1} << 30;

// Gives the stream the rest of the input once it has used what it had.
void FeedAll(z_stream& stream, std::span<const uint8_t> input, std::size_t& fed) {
    if (stream.avail_in == 0 && fed < input.size()) {
        const std::size_t chunk = std::min(kMaxStep, input.size() - fed);
        stream.next_in = const_cast<Bytef*>(input.data() + fed);
        stream.avail_in = static_cast<uInt>(chunk);
        fed += chunk;
    }
}

// A first guess at the inflated size: texts inflate to a few times their packed size.
std::size_t FirstOutputSize(std::size_t packed) {
    const std::size_t most = std::numeric_limits<std::size_t>::max() / 4;
    return std::max(ZlibHelper::Zlib_Buffer_Size, std::min(packed, most) * 4);
}

// The next size once the output is full: the ratio so far applied to the input left, with a
// quarter to spare, and never less than half as much again, so regrowing stays rare.
std::size_t NextOutputSize(std::size_t produced, std::size_t consumed, std::size_t packed) {
    const double ratio = consumed > 0 ? static_cast<double>(produced) / consumed : 4.0;
    const double left = static_cast<double>(packed - std::min(consumed, packed));
    const double guess = static_cast<double>(produced) + ratio * left * 1.25;
    const double least = static_cast<double>(produced) * 1.5 + 1;
    const double most = static_cast<double>(std::numeric_limits<std::size_t>::max() / 2);
    return static_cast<std::size_t>(std::min(std::max(guess, least), most));
}

// Runs one step with the next output chunk at the end of `out`, which keeps
// what the step produced.
template <class Step>
int Drain(z_stream& stream, ZlibHelper::Bytes& out, Step step) {
    std::size_t before = out.size();
    out.resize(before + ZlibHelper::Zlib_Buffer_Size);
    stream.next_out = out.data() + before;
    stream.avail_out = static_cast<uInt>(ZlibHelper::Zlib_Buffer_Size);
    int code = step();
    out.resize(out.size() - stream.avail_out);
    return code;
}

}  // namespace

std::optional<ZlibHelper::Bytes> ZlibHelper::CompressBytes(
    std::optional<std::span<const uint8_t>> orgBytes, int compressRate) {
    if (!orgBytes) {
        return std::nullopt;
    }
    ZStream stream(ZStream::Kind::Deflate, compressRate);
    z_stream& z = *stream;
    Bytes out;
    std::size_t fed = 0;
    int code = Z_OK;
    while (code != Z_STREAM_END) {
        FeedChunk(z, *orgBytes, fed);
        int flush = (fed == orgBytes->size() && z.avail_in == 0) ? Z_FINISH : Z_NO_FLUSH;
        code = Drain(z, out, [&] { return deflate(&z, flush); });
        if (code == Z_STREAM_ERROR) {
            throw ZlibException(ZlibError("zlib compression failed", code, z));
        }
    }
    return out;
}

ZlibHelper::Bytes ZlibHelper::DeCompressBytes(std::span<const uint8_t> compressedBytes) {
    ZStream stream(ZStream::Kind::Inflate, 0);
    z_stream& z = *stream;
    const std::size_t limit = DecompressLimit::MaxBytes();
    // The output grows by estimates from the ratio so far, so it is rarely moved; it never
    // holds more than one byte past the limit, which proves the overrun.
    const std::size_t room = limit < std::numeric_limits<std::size_t>::max() ? limit + 1 : limit;
    Bytes out(std::min(room, FirstOutputSize(compressedBytes.size())));
    std::size_t produced = 0;
    std::size_t fed = 0;
    while (true) {
        FeedAll(z, compressedBytes, fed);
        const bool noMoreInput = z.avail_in == 0;
        if (produced == out.size()) {
            out.resize(
                std::min(room, NextOutputSize(produced, z.total_in, compressedBytes.size())));
        }
        const std::size_t space = std::min<std::size_t>(out.size() - produced, kMaxStep);
        z.next_out = out.data() + produced;
        z.avail_out = static_cast<uInt>(space);
        const int code = inflate(&z, Z_NO_FLUSH);
        produced += space - z.avail_out;
        if (produced > limit) {
            throw ZlibException(
                TextFormat::Of("zlib data inflates past the limit of {0} bytes", limit));
        }
        if (code == Z_STREAM_END) {
            out.resize(produced);
            return out;
        }
        if (code == Z_BUF_ERROR && noMoreInput) {
            throw ZlibException("zlib stream ends before its end marker");
        }
        if (code != Z_OK && code != Z_BUF_ERROR) {
            throw ZlibException(ZlibError("damaged zlib stream", code, z));
        }
    }
}

std::optional<std::string> ZlibHelper::CompressString(std::optional<std::string_view> sourceString,
                                                      int compressRate) {
    if (!sourceString) {
        return std::nullopt;
    }
    std::optional<Bytes> compressed = CompressBytes(AsBytes(*sourceString), compressRate);
    if (!compressed) {
        return std::nullopt;
    }
    return Base64EncodeUtil::Base64EncodeString(*compressed);
}

std::optional<std::string> ZlibHelper::DecompressString(
    std::optional<std::string_view> sourceString) {
    if (!sourceString) {
        return std::nullopt;
    }
    Bytes packed = Base64EncodeUtil::Base64DecodeBytes(*sourceString);
    return Utf16::ValidUtf8(DeCompressBytes(packed));
}

std::string ZlibHelper::GetStringByGZIPData(std::span<const uint8_t> zipData) {
    return Utf16::ValidUtf8(zipData);
}

}  // namespace QuorelCore
