#include "util/codec/AESEncryptUtil.h"

#include <openssl/evp.h>

#include "util/codec/BlockCipher.h"
#include "util/codec/CryptographicException.h"
#include "util/codec/EncodeConst.h"
#include "util/codec/EncryptConst.h"

namespace QuorelCore {
namespace {

std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

const EVP_CIPHER* CipherFor(std::string_view key, std::string_view iVector) {
    if (iVector.size() != AESEncryptUtil::byteMatrixSize) {
        throw CryptographicException(
            "Specified initialization vector (IV) does not match the block size for this "
            "algorithm.");
    }
    switch (key.size()) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw CryptographicException("Specified key is not a valid size for this algorithm.");
    }
}

std::vector<uint8_t> ZeroPadded(std::string_view text) {
    std::vector<uint8_t> bytes = EncodeConst::UTF8.GetBytes(text);
    const size_t rest = bytes.size() % AESEncryptUtil::byteMatrixSize;
    if (rest != 0) {
        bytes.resize(bytes.size() + AESEncryptUtil::byteMatrixSize - rest, 0);
    }
    return bytes;
}

}  // namespace

std::vector<uint8_t> AESEncryptUtil::Encrypt(std::string_view text, std::string_view key,
                                             std::string_view iVector) {
    const EVP_CIPHER* cipher = CipherFor(key, iVector);
    return BlockCipher::Run(cipher, BytesOf(key), BytesOf(iVector), BlockCipher::Direction::Encrypt,
                            BlockCipher::Padding::None, ZeroPadded(text));
}

std::vector<uint8_t> AESEncryptUtil::Encrypt(std::string_view text) {
    return Encrypt(text, EncryptConst::AES_Key(), EncryptConst::AES_IVector());
}

std::string AESEncryptUtil::Decrypt(std::span<const uint8_t> bytes, std::string_view key,
                                    std::string_view iVector) {
    const EVP_CIPHER* cipher = CipherFor(key, iVector);
    if (bytes.size() % byteMatrixSize != 0) {
        throw CryptographicException("The input data is not a complete block.");
    }
    const std::vector<uint8_t> plain =
        BlockCipher::Run(cipher, BytesOf(key), BytesOf(iVector), BlockCipher::Direction::Decrypt,
                         BlockCipher::Padding::None, bytes);
    std::string text = EncodeConst::UTF8.GetString(plain);
    const size_t nul = text.find(zeroString);
    if (nul != std::string::npos && nul > 0) {
        text.resize(nul);
    }
    return text;
}

std::string AESEncryptUtil::Decrypt(std::span<const uint8_t> bytes) {
    return Decrypt(bytes, EncryptConst::AES_Key(), EncryptConst::AES_IVector());
}

}  // namespace QuorelCore
