/*
 * Makes two independent pairs of a CA and a host certificate with OpenSSL and writes them as PEM
 * files. Make prepares the folder and calls MakePair twice; MakePair creates both keys, has
 * NewCert build the self-signed CA first and then the leaf signed by it, and writes the results.
 * Keys and certificates are held by unique_ptr, so early returns release them. The first failure
 * stops the work and leaves its reason in `fault`; files already written stay in the folder.
 */
#include "devserver/CertMaker.h"

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <system_error>

namespace DevServer {
namespace {

// OpenSSL objects must go back to their own free functions, so unique_ptr needs these deleters in
// place of delete.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

// Both spans are in days, as X509_time_adj_ex takes them: 3650 back and 36500 ahead, leap days
// ignored.
constexpr int kValidBeforeDays = 10 * 365;
constexpr int kValidAfterDays = 100 * 365;
using Cert = std::unique_ptr<X509, CertFree>;

Key NewKey() {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_EC, nullptr);
    EVP_PKEY* key = nullptr;
    // Each step depends on the one before, and a failure leaves `key` null, which the caller sees
    // as an empty Key. The context is freed on both paths, as its free function accepts null.
    if (context != nullptr && EVP_PKEY_keygen_init(context) > 0 &&
        EVP_PKEY_CTX_set_ec_paramgen_curve_nid(context, NID_X9_62_prime256v1) > 0) {
        EVP_PKEY_keygen(context, &key);
    }
    EVP_PKEY_CTX_free(context);
    return Key(key);
}

bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The context gives the extension code the certificates to draw on: "hash" for the subject key
    // identifier is computed from the public key of `cert`, so that key must be set before this is
    // called.
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) {
        return false;
    }
    // X509_add_ext stores a copy, so the extension made here is freed whether or not adding
    // worked.
    const bool added = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// A certificate for `key` named `commonName`, signed by the issuer (itself
// when `issuer` is null, which makes it a CA).
Cert NewCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
             const char* altNames, long serial) {
    Cert cert(X509_new());
    if (!cert) {
        return nullptr;
    }
    X509* self = cert.get();
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(self, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(self), serial);
    // Made once per build folder, then used on machines whose clocks need not agree with the one
    // that made them: valid from well before the making to long after any 32-bit end of time.
    X509_time_adj_ex(X509_getm_notBefore(self), -kValidBeforeDays, 0, nullptr);
    X509_time_adj_ex(X509_getm_notAfter(self), kValidAfterDays, 0, nullptr);
    X509_set_pubkey(self, key);
    // This points into the certificate itself, so the entries added below change its subject
    // directly.
    X509_NAME* name = X509_get_subject_name(self);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Brixel local server"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // For a CA the signer is the certificate itself, so its subject must be complete before it is
    // copied as the issuer name.
    X509* signer = issuer != nullptr ? issuer : self;
    X509_set_issuer_name(self, X509_get_subject_name(signer));
    bool good = true;
    if (issuer == nullptr) {
        good = AddExtension(self, signer, NID_basic_constraints, "critical,CA:TRUE") &&
               AddExtension(self, signer, NID_key_usage, "critical,keyCertSign,cRLSign") &&
               AddExtension(self, signer, NID_subject_key_identifier, "hash");
    } else {
        // The leaf may sign no certificates and serves TLS servers alone. Clients match the host
        // against the alternative names, so `altNames` must not be null on this branch.
        good = AddExtension(self, signer, NID_basic_constraints, "critical,CA:FALSE") &&
               AddExtension(self, signer, NID_key_usage, "critical,digitalSignature") &&
               AddExtension(self, signer, NID_ext_key_usage, "serverAuth") &&
               AddExtension(self, signer, NID_subject_alt_name, altNames);
    }
    // `issuer` and `issuerKey` go together: both null for a CA, both set for a leaf. Signing comes
    // last because the signature covers all the fields and extensions set above.
    EVP_PKEY* signingKey = issuerKey != nullptr ? issuerKey : key;
    if (!good || X509_sign(self, signingKey, EVP_sha256()) <= 0) {
        return nullptr;
    }
    return cert;
}

bool WriteCert(const std::filesystem::path& path, X509* cert) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = PEM_write_X509(file, cert) == 1;
    // fclose comes first in the test so that the file is closed even after a failed write; its
    // result counts too, since buffered data may fail to reach the disk only then.
    return std::fclose(file) == 0 && written;
}

// Written readable by the owner only.
bool WriteKey(const std::filesystem::path& path, EVP_PKEY* key) {
    // With this mask a newly created file gets mode 0600. The mask belongs to the whole process,
    // so it is put back straight after fopen, before the failure check can return.
    const mode_t previous = umask(077);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    umask(previous);
    if (file == nullptr) {
        return false;
    }
    const bool written =
        PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    return std::fclose(file) == 0 && written;
}

// One CA and one leaf it signs; the leaf's files are `leafName`.pem and .key.
bool MakePair(const std::filesystem::path& dir, const char* caFile, const char* caName,
              const char* leafName, const char* leafHost, const char* altNames, long serial,
              std::string& fault) {
    Key caKey = NewKey();
    Key leafKey = NewKey();
    if (!caKey || !leafKey) {
        fault = "cannot make a key";
        return false;
    }
    Cert ca = NewCert(caKey.get(), caName, nullptr, nullptr, nullptr, serial);
    // The leaf takes the serial after its CA's, so a pair uses two numbers: 1 and 2 for the first
    // call in Make, 11 and 12 for the second.
    Cert leaf = ca ? NewCert(leafKey.get(), leafHost, ca.get(), caKey.get(), altNames, serial + 1)
                   : nullptr;
    if (!ca || !leaf) {
        fault = "cannot sign a certificate";
        return false;
    }
    const std::string leafBase = leafName;
    if (!WriteCert(dir / caFile, ca.get()) || !WriteCert(dir / (leafBase + ".pem"), leaf.get()) ||
        !WriteKey(dir / (leafBase + ".key"), leafKey.get())) {
        fault = "cannot write the certificates into " + dir.string();
        return false;
    }
    return true;
}

}  // namespace

bool CertMaker::Make(const std::filesystem::path& dir, std::string& fault) {
    std::error_code error;
    // An existing folder is no error, so the call can be repeated and the files are then
    // overwritten.
    std::filesystem::create_directories(dir, error);
    if (error) {
        fault = "cannot make " + dir.string() + ": " + error.message();
        return false;
    }
    // The second pair is tried only after the first succeeds, so `fault` describes the pair that
    // failed. The .invalid ending is reserved and never names a real host.
    return MakePair(dir, "ca.pem", "Brixel local CA", "server", "localhost",
                    "DNS:localhost,IP:127.0.0.1", 1, fault) &&
           MakePair(dir, "other-ca.pem", "Brixel other CA", "other", "other.invalid",
                    "DNS:other.invalid", 11, fault);
}

}  // namespace DevServer
