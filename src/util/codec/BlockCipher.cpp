/*
 * Runs a whole input through an OpenSSL cipher context in one call, either direction, with or
 * without PKCS #7 padding. Run sets the context up, feeds the input slice by slice, then lets the
 * final step flush the held-back block and check padding or completeness. Nothing is kept between
 * calls, as each one makes its own context.
 */
#include "util/codec/BlockCipher.h"

#include <algorithm>

#include "util/codec/OpenSslHandles.h"

namespace QuorelCore {
namespace {

// OpenSSL counts in int: feed large inputs in slices well inside that range.
constexpr size_t kSlice = size_t{1} << 20;

}  // namespace

std::vector<uint8_t> BlockCipher::Run(const EVP_CIPHER* cipher, std::span<const uint8_t> key,
                                      std::span<const uint8_t> iv, Direction direction,
                                      Padding padding, std::span<const uint8_t> input) {
    OpenSsl::CipherCtx ctx(EVP_CIPHER_CTX_new());
    const int enc = direction == Direction::Encrypt ? 1 : 0;
    if (!ctx || cipher == nullptr ||
        EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), enc) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), padding == Padding::Pkcs7 ? 1 : 0) != 1) {
        OpenSsl::ThrowLastError("The cipher could not be set up.");
    }
    const size_t block = static_cast<size_t>(EVP_CIPHER_CTX_get_block_size(ctx.get()));
    // One spare block covers padding: with a 16-byte block, 16 input bytes encrypt to 32 under
    // Pkcs7. The vector never grows later, so the raw write pointers stay valid.
    std::vector<uint8_t> output(input.size() + block);
    size_t written = 0;
    // Empty input skips the loop, yet encrypting with Pkcs7 still gives one padding block from the
    // final call.
    for (size_t at = 0; at < input.size(); at += kSlice) {
        const size_t count = std::min(kSlice, input.size() - at);
        int outLength = 0;
        if (EVP_CipherUpdate(ctx.get(), output.data() + written, &outLength, input.data() + at,
                             static_cast<int>(count)) != 1) {
            OpenSsl::ThrowLastError("The data could not be transformed.");
        }
        // This can lag behind the bytes fed, because a padded decryption holds its last block back
        // for the final call.
        written += static_cast<size_t>(outLength);
    }
    int finalLength = 0;
    if (EVP_CipherFinal_ex(ctx.get(), output.data() + written, &finalLength) != 1) {
        OpenSsl::ThrowLastError(padding == Padding::Pkcs7
                                    ? "Padding is invalid and cannot be removed."
                                    : "The input data is not a complete block.");
    }
    output.resize(written + static_cast<size_t>(finalLength));
    return output;
}

}  // namespace QuorelCore
