/*
 * Encrypts and decrypts with DES-CBC by checking the key and vector, obtaining the cipher from a
 * private OpenSSL library context and handing the work to BlockCipher::Run. The context, its
 * providers and the fetched cipher live in one function-local static that all calls share and that
 * does not change once built.
 */
#include "util/codec/DESEncryptUtil.h"

#include <openssl/provider.h>

#include "util/codec/BlockCipher.h"
#include "util/codec/OpenSslHandles.h"

namespace QuorelCore {
namespace {

constexpr size_t kDesBlock = 8;

// The library context holding the legacy and default providers and the
// DES-CBC cipher fetched from it, made once on first use (thread-safe) and
// released at exit, providers before their context.
class LegacyDes {
  public:
    // Does not throw when a step fails: the cipher just stays null and DesCipher reports it. The
    // object is built once, so a failed load lasts for the rest of the process.
    LegacyDes() : context_(OSSL_LIB_CTX_new()) {
        if (!context_) {
            return;
        }
        legacy_ = OSSL_PROVIDER_load(context_.get(), "legacy");
        // Loading any provider explicitly turns off OpenSSL's automatic loading of the default
        // one, so it has to be named here too.
        default_ = OSSL_PROVIDER_load(context_.get(), "default");
        if (legacy_ != nullptr && default_ != nullptr) {
            cipher_.reset(EVP_CIPHER_fetch(context_.get(), "DES-CBC", nullptr));
        }
        // Clears this thread's OpenSSL error queue, so that leftovers from loading are not taken
        // for the cause of a later failure.
        ERR_clear_error();
    }
    ~LegacyDes() {
        // Members are destroyed only after this body, so the cipher is released by hand before its
        // provider is unloaded. The context is the first member and therefore goes last.
        cipher_.reset();
        if (default_ != nullptr) {
            OSSL_PROVIDER_unload(default_);
        }
        if (legacy_ != nullptr) {
            OSSL_PROVIDER_unload(legacy_);
        }
    }
    LegacyDes(const LegacyDes&) = delete;
    LegacyDes& operator=(const LegacyDes&) = delete;

    const EVP_CIPHER* Cipher() const { return cipher_.get(); }

  private:
    OpenSsl::LibCtx context_;
    OSSL_PROVIDER* legacy_ = nullptr;
    OSSL_PROVIDER* default_ = nullptr;
    OpenSsl::Cipher cipher_;
};

const EVP_CIPHER* DesCipher(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    // OpenSSL receives bare pointers and reads 8 bytes from each, so a shorter span must be
    // stopped here. Both checks come before the providers are touched.
    if (key.size() != kDesBlock) {
        throw CryptographicException("Specified key is not a valid size for this algorithm.");
    }
    if (iv.size() != kDesBlock) {
        throw CryptographicException(
            "Specified initialization vector (IV) does not match the block size for this "
            "algorithm.");
    }
    static const LegacyDes des;
    if (des.Cipher() == nullptr) {
        throw CryptographicException("DES-CBC is not available: the legacy provider did not load.");
    }
    return des.Cipher();
}

}  // namespace

std::vector<uint8_t> DESEncryptUtil::Encrypt(std::span<const uint8_t> data,
                                             std::span<const uint8_t> desrgbKey,
                                             std::span<const uint8_t> desrgbIV) {
    return BlockCipher::Run(DesCipher(desrgbKey, desrgbIV), desrgbKey, desrgbIV,
                            BlockCipher::Direction::Encrypt, BlockCipher::Padding::Pkcs7, data);
}

std::vector<uint8_t> DESEncryptUtil::Decrypt(std::span<const uint8_t> data,
                                             std::span<const uint8_t> desrgbKey,
                                             std::span<const uint8_t> desrgbIV) {
    return BlockCipher::Run(DesCipher(desrgbKey, desrgbIV), desrgbKey, desrgbIV,
                            BlockCipher::Direction::Decrypt, BlockCipher::Padding::Pkcs7, data);
}

}  // namespace QuorelCore
