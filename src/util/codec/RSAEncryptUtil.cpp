/*
 * Generates RSA key pairs as XML text and encrypts or decrypts one block of data with such a key.
 * GenerateKey takes the numbers out of an OpenSSL key through ParametersOf and lets RSAKeyXml
 * write them. Encrypt and Decrypt go the other way: KeyFromXml parses the text and rebuilds an
 * OpenSSL key, then Run performs one padded operation with it. Both directions share the two
 * parameter tables, so a name and its member are paired in one place. The key is rebuilt on each
 * call and nothing is kept between calls.
 */
#include "util/codec/RSAEncryptUtil.h"

#include <openssl/core_names.h>
#include <openssl/rsa.h>

#include <algorithm>

#include "util/codec/OpenSslHandles.h"
#include "util/codec/RSAKeyXml.h"

namespace QuorelCore {
namespace {

// OpenSSL's own default modulus size.
constexpr unsigned int kKeyBits = 2048;

// How wide the XML form writes a parameter, so that every key of one size has
// texts of one length: its own size, the modulus size, or half of it.
enum class Width { Own, Modulus, Half };

// Pairs an OpenSSL parameter name with the RSAParameters member that holds its value. `width`
// counts only when a key is exported; PushParams ignores it.
struct ParamName {
    const char* name;
    std::vector<uint8_t> RSAParameters::*member;
    Width width;
};

constexpr ParamName kPublicParams[] = {
    {OSSL_PKEY_PARAM_RSA_N, &RSAParameters::Modulus, Width::Own},
    {OSSL_PKEY_PARAM_RSA_E, &RSAParameters::Exponent, Width::Own}};
// The order does not matter to OpenSSL, which goes by name; the order of the XML elements is set
// in RSAKeyXml.
constexpr ParamName kPrivateParams[] = {
    {OSSL_PKEY_PARAM_RSA_D, &RSAParameters::D, Width::Modulus},
    {OSSL_PKEY_PARAM_RSA_FACTOR1, &RSAParameters::P, Width::Half},
    {OSSL_PKEY_PARAM_RSA_FACTOR2, &RSAParameters::Q, Width::Half},
    {OSSL_PKEY_PARAM_RSA_EXPONENT1, &RSAParameters::DP, Width::Half},
    {OSSL_PKEY_PARAM_RSA_EXPONENT2, &RSAParameters::DQ, Width::Half},
    {OSSL_PKEY_PARAM_RSA_COEFFICIENT1, &RSAParameters::InverseQ, Width::Half}};

// A parameter as a big-endian integer of at least `width` bytes.
std::vector<uint8_t> ParamBytes(const EVP_PKEY* pkey, const char* name, int width) {
    // Must start as null: OpenSSL then allocates the number itself, and the handle below takes
    // over freeing it.
    BIGNUM* raw = nullptr;
    if (EVP_PKEY_get_bn_param(pkey, name, &raw) != 1) {
        OpenSsl::ThrowLastError("The RSA key has no parameter " + std::string(name) + ".");
    }
    const OpenSsl::BigNum value(raw);
    const int size = std::max(width, BN_num_bytes(value.get()));
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // Fills up with leading zeros to `size`, which is never below the number's own length, so the
    // value fits. With `width` 0 the exponent 65537 takes 3 bytes; a 127-byte DP with `width` 128
    // gets one zero in front.
    BN_bn2binpad(value.get(), bytes.data(), size);
    return bytes;
}

RSAParameters ParametersOf(const EVP_PKEY* pkey) {
    RSAParameters key;
    // The public parameters go first because the length of the modulus sets the widths of the
    // private ones.
    for (const ParamName& param : kPublicParams) {
        key.*param.member = ParamBytes(pkey, param.name, 0);
    }
    const int modulus = static_cast<int>(key.Modulus.size());
    for (const ParamName& param : kPrivateParams) {
        // A 2048-bit modulus has 256 bytes, so D gets 256 and the other five get 128 each. Adding
        // 1 rounds an odd modulus length up.
        const int width = param.width == Width::Modulus ? modulus : (modulus + 1) / 2;
        key.*param.member = ParamBytes(pkey, param.name, width);
    }
    return key;
}

// The builder stores only pointers to the numbers until OSSL_PARAM_BLD_to_param copies them, so
// `keep` has to hold them until that call is done.
void PushParams(OSSL_PARAM_BLD* builder, const RSAParameters& key,
                std::span<const ParamName> params, std::vector<OpenSsl::BigNum>& keep) {
    for (const ParamName& param : params) {
        const std::vector<uint8_t>& bytes = key.*param.member;
        keep.emplace_back(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
        if (!keep.back() || OSSL_PARAM_BLD_push_BN(builder, param.name, keep.back().get()) != 1) {
            OpenSsl::ThrowLastError("The RSA key could not be built.");
        }
    }
}

// With `needPrivate` false, private elements in the text are parsed but not passed on, so a
// private key text also serves for encryption.
OpenSsl::PKey KeyFromXml(std::string_view xml, bool needPrivate) {
    const RSAParameters key = RSAKeyXml::Read(xml);
    // HasPrivate looks at D alone, which is enough because Read accepts the private elements only
    // all together or not at all.
    if (needPrivate && !key.HasPrivate()) {
        throw CryptographicException("The RSA key text holds no private key.");
    }
    OpenSsl::ParamBld builder(OSSL_PARAM_BLD_new());
    std::vector<OpenSsl::BigNum> keep;
    if (!builder) {
        OpenSsl::ThrowLastError("The RSA key could not be built.");
    }
    PushParams(builder.get(), key, kPublicParams, keep);
    if (needPrivate) {
        PushParams(builder.get(), key, kPrivateParams, keep);
    }
    const OpenSsl::Params params(OSSL_PARAM_BLD_to_param(builder.get()));
    const OpenSsl::PKeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* pkey = nullptr;
    // Checked from left to right, so a null `params` or `ctx` ends the test before OpenSSL is
    // given it. The selection has to match what was pushed above: a key pair or the public half.
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &pkey, needPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY,
                          params.get()) != 1) {
        OpenSsl::ThrowLastError("The RSA key could not be built.");
    }
    return OpenSsl::PKey(pkey);
}

// Sets PKCS #1 v1.5 padding, with a padding failure reported as an error
// rather than answered with random bytes where OpenSSL offers that choice.
void UsePkcs1(EVP_PKEY_CTX* ctx) {
    if (EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) != 1) {
        OpenSsl::ThrowLastError("PKCS #1 padding is not available.");
    }
#ifdef OSSL_ASYM_CIPHER_PARAM_IMPLICIT_REJECTION
    unsigned int implicit = 0;
    OSSL_PARAM params[] = {
        OSSL_PARAM_construct_uint(OSSL_ASYM_CIPHER_PARAM_IMPLICIT_REJECTION, &implicit),
        OSSL_PARAM_construct_end()};
    EVP_PKEY_CTX_set_params(ctx, params);
#endif
}

using Transform = int (*)(EVP_PKEY_CTX*, unsigned char*, size_t*, const unsigned char*, size_t);

std::vector<uint8_t> Run(EVP_PKEY* pkey, bool encrypt, std::span<const uint8_t> data) {
    const OpenSsl::PKeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, pkey, nullptr));
    // A missing context counts as a failed init, so one check covers both.
    const int init = !ctx      ? 0
                     : encrypt ? EVP_PKEY_encrypt_init(ctx.get())
                               : EVP_PKEY_decrypt_init(ctx.get());
    if (init != 1) {
        OpenSsl::ThrowLastError("The RSA key cannot be used.");
    }
    // Has to follow the init call, since padding can be set only once the context knows its
    // operation.
    UsePkcs1(ctx.get());
    const Transform transform = encrypt ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
    size_t length = 0;
    // With a null output the call does no work and only reports the room needed, 256 bytes for a
    // 2048-bit key.
    if (transform(ctx.get(), nullptr, &length, data.data(), data.size()) != 1) {
        OpenSsl::ThrowLastError("The RSA operation failed.");
    }
    std::vector<uint8_t> out(length);
    // `length` goes in as the room available and comes back as the bytes written. PKCS #1 v1.5
    // padding takes at least 11 bytes, so a 2048-bit key encrypts at most 256 - 11 = 245.
    if (transform(ctx.get(), out.data(), &length, data.data(), data.size()) != 1) {
        OpenSsl::ThrowLastError(encrypt ? "The data is too long for the RSA key."
                                        : "The data does not decipher with this RSA key.");
    }
    // Decrypted data is shorter than the room reported, so the unused tail is cut off.
    out.resize(length);
    return out;
}

}  // namespace

void RSAEncryptUtil::GenerateKey(std::string& privateKey, std::string& publicKey) {
    // The function is variadic and reads the bit count as a size_t, so the constant must be passed
    // in exactly that type.
    const OpenSsl::PKey pkey(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t{kKeyBits}));
    if (!pkey) {
        OpenSsl::ThrowLastError("The RSA key pair could not be generated.");
    }
    // Both texts come from this one export; a failure up to here leaves the two arguments as they
    // were.
    const RSAParameters key = ParametersOf(pkey.get());
    privateKey = RSAKeyXml::Write(key, true);
    publicKey = RSAKeyXml::Write(key, false);
}

std::vector<uint8_t> RSAEncryptUtil::Encrypt(std::span<const uint8_t> data,
                                             std::string_view publicKey) {
    const OpenSsl::PKey pkey = KeyFromXml(publicKey, false);
    return Run(pkey.get(), true, data);
}

std::vector<uint8_t> RSAEncryptUtil::Decrypt(std::span<const uint8_t> data,
                                             std::string_view privateKey) {
    const OpenSsl::PKey pkey = KeyFromXml(privateKey, true);
    return Run(pkey.get(), false, data);
}

}  // namespace QuorelCore
