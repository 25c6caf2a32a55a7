/*
 * Computes the MD5 digest of a text in memory or of a file read in slices, and spells it out as
 * hexadecimal digits. Both public methods hand DigestOf a feeder that passes on its data, so the
 * OpenSSL context is set up, updated and finished in one place. GetFileMD5 catches what goes wrong
 * on the way and rethrows it under one prefix.
 */
#include "util/codec/MD5EncryptUtil.h"

#include <openssl/evp.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "util/codec/OpenSslHandles.h"

namespace QuorelCore {
namespace {

using Digest = std::array<unsigned char, 16>;

// Digest of everything `feed` passes to its callback, one slice at a time.
template <class Feed>
Digest DigestOf(Feed&& feed) {
    OpenSsl::MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) {
        OpenSsl::ThrowLastError("MD5 is not available.");
    }
    feed([&](const void* data, size_t size) {
        if (EVP_DigestUpdate(ctx.get(), data, size) != 1) {
            OpenSsl::ThrowLastError("MD5 failed.");
        }
    });
    Digest digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1 || length != digest.size()) {
        OpenSsl::ThrowLastError("MD5 failed.");
    }
    return digest;
}

// `digits` holds the sixteen digit characters in order and so decides the letter case. The high
// half of a byte comes first: 0x3F becomes "3f" with the lower-case set.
std::string HexOf(const Digest& digest, const char* digits) {
    std::string text;
    text.reserve(digest.size() * 2);
    for (unsigned char b : digest) {
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

Digest FileDigest(const std::filesystem::path& file) {
    // Some platforms open a directory like a file and fail only on the first read, so it is turned
    // away here with a clear message.
    if (std::filesystem::is_directory(file)) {
        throw std::runtime_error("the path is a directory");
    }
    // Cleared so that a nonzero value after the open belongs to this attempt and not to an earlier
    // call.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error(errno != 0 ? std::strerror(errno) : "the file cannot be opened");
    }
    return DigestOf([&](auto update) {
        std::array<char, 64 * 1024> buffer;
        // The last read usually comes up short and fails the stream, but gcount still tells its
        // bytes: a file of 100,000 bytes gives 65,536 and then 34,464.
        while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
            update(buffer.data(), static_cast<size_t>(in.gcount()));
        }
        // Reaching the end sets only eofbit and failbit. badbit means a real read error, which
        // would otherwise pass as the digest of a shortened file.
        if (in.bad()) {
            throw std::runtime_error("the file cannot be read");
        }
    });
}

}  // namespace

std::optional<std::string> MD5EncryptUtil::GetStringMD5(std::string_view str) {
    if (str.empty()) {
        return std::nullopt;
    }
    const Digest digest = DigestOf([&](auto update) { update(str.data(), str.size()); });
    return HexOf(digest, "0123456789ABCDEF");
}

std::string MD5EncryptUtil::GetFileMD5(const std::filesystem::path& file) {
    try {
        return HexOf(FileDigest(file), "0123456789abcdef");
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("GetFileMD5 fail error: ") + e.what());
    }
}

}  // namespace QuorelCore
