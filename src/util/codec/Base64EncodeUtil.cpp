#include "util/codec/Base64EncodeUtil.h"

#include <openssl/evp.h>

#include <algorithm>

#include "util/codec/EncodeConst.h"
#include "util/text/TextFormat.h"

namespace QuorelCore {
namespace {

// OpenSSL counts in int: work in slices of whole Base64 groups.
constexpr size_t kGroups = size_t{1} << 16;
constexpr size_t kRawSlice = kGroups * 3;
constexpr size_t kTextSlice = kGroups * 4;

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// Checks the whole text before any of it is decoded; gives the count of "=".
size_t CheckedPadding(std::string_view text) {
    const auto fail = [] {
        throw FormatException(
            "The input is not a valid Base-64 string as it contains a non-base 64 character, more "
            "than two padding characters, or an illegal character among the padding characters.");
    };
    if (text.size() % 4 != 0) {
        fail();
    }
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::string_view body = text.substr(0, text.size() - padding);
    if (!std::all_of(body.begin(), body.end(), InAlphabet)) {
        fail();
    }
    return padding;
}

}  // namespace

std::string Base64EncodeUtil::Base64EncodeString(std::span<const uint8_t> bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    size_t written = 0;
    for (size_t at = 0; at < bytes.size(); at += kRawSlice) {
        const size_t count = std::min(kRawSlice, bytes.size() - at);
        written += static_cast<size_t>(
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written),
                            bytes.data() + at, static_cast<int>(count)));
    }
    text.resize(written);
    return text;
}

std::vector<uint8_t> Base64EncodeUtil::Base64DecodeBytes(std::string_view text) {
    const size_t padding = CheckedPadding(text);
    // EVP_DecodeBlock writes a terminating group's padding as zero bytes.
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    size_t written = 0;
    for (size_t at = 0; at < text.size(); at += kTextSlice) {
        const size_t count = std::min(kTextSlice, text.size() - at);
        const int length = EVP_DecodeBlock(bytes.data() + written,
                                           reinterpret_cast<const unsigned char*>(text.data() + at),
                                           static_cast<int>(count));
        if (length < 0) {
            throw FormatException("The input is not a valid Base-64 string.");
        }
        written += static_cast<size_t>(length);
    }
    bytes.resize(written - padding);
    return bytes;
}

std::string Base64EncodeUtil::Base64Encode(std::string_view source) {
    return Base64Encode(EncodeConst::UTF8, source);
}

std::string Base64EncodeUtil::Base64Encode(const TextEncoding& encoding, std::string_view source) {
    return Base64EncodeString(encoding.GetBytes(source));
}

std::string Base64EncodeUtil::Base64Decode(std::string_view result) {
    return Base64Decode(EncodeConst::UTF8, result);
}

std::string Base64EncodeUtil::Base64Decode(const TextEncoding& encoding, std::string_view result) {
    return encoding.GetString(Base64DecodeBytes(result));
}

std::string Base64EncodeUtil::Base64EncodeUTF8NoBOM(std::string_view source) {
    return Base64Encode(EncodeConst::UTF8_NoBOM, source);
}

std::string Base64EncodeUtil::Base64DecodeUTF8NoBOM(std::string_view result) {
    return Base64Decode(EncodeConst::UTF8_NoBOM, result);
}

}  // namespace QuorelCore
